#!/usr/bin/env bash
# The reasons for an unreadable test.fc that a case folder cannot hold: a file without read
# permission, a folder that cannot be searched, and a pipe. Each run gives the empty listing
# of a folder without test.fc, one line on standard error and status 1. The permission
# reasons need a user that permissions stop: as root the program runs as nobody (setpriv);
# when that cannot be done they are skipped (status 77), and the test says so.
set -u
ente=$(realpath "$1")
vacio=$2  # the case without test.fc, whose expected.stdout every run must print
dir=$(mktemp -d) || { echo "FAIL: cannot make a temporary folder"; exit 1; }
trap 'chmod -R u+rwx "$dir"; rm -rf "$dir"' EXIT
dir=$(cd "$dir" && pwd -P) || exit 1  # as the program names it
chmod 755 "$dir"
fallos=0

como_usuario=()
if [ "$(id -u)" = 0 ]; then
    command -v setpriv >/dev/null && como_usuario=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
# As root, the other user must be able to reach the program.
permisos=yes
if [ "$(id -u)" = 0 ] && { [ ${#como_usuario[@]} = 0 ] || ! "${como_usuario[@]}" test -x "$ente"; }; then
    permisos=no
fi

# comprobar NAME REASON: runs the program in $dir/NAME.
comprobar() {
    local carpeta="$dir/$1" estado=0
    (cd "$carpeta" && exec "${como_usuario[@]}" "$ente" >"$dir/$1.out" 2>"$dir/$1.err") || estado=$?
    local esperado="No se puede leer el fichero \"test.fc\" de la carpeta \"$carpeta\": $2."
    if [ "$estado" != 1 ] || ! cmp -s "$dir/$1.out" "$vacio/expected.stdout" ||
            [ "$(cat "$dir/$1.err")" != "$esperado" ]; then
        echo "FAIL $1: status $estado, standard error: $(cat "$dir/$1.err")"
        echo "  expected status 1, the empty listing, and: $esperado"
        fallos=1
    else
        echo "ok $1: $2"
    fi
}

mkdir "$dir/tuberia" && mkfifo "$dir/tuberia/test.fc"
comprobar tuberia "no es un fichero normal"

if [ "$permisos" = yes ]; then
    mkdir "$dir/ilegible" && echo 'main { "hola" }' >"$dir/ilegible/test.fc"
    chmod 755 "$dir/ilegible" && chmod 000 "$dir/ilegible/test.fc"
    comprobar ilegible "sin permiso de lectura"
    mkdir -p "$dir/cerrada/dentro" && echo 'main { "hola" }' >"$dir/cerrada/dentro/test.fc"
    chmod 755 "$dir/cerrada"
    # The program starts inside the folder it cannot search: cd first, then close it.
    estado=0
    (cd "$dir/cerrada/dentro" && chmod 000 . && exec "${como_usuario[@]}" "$ente" \
        >"$dir/cerrada.out" 2>"$dir/cerrada.err") || estado=$?
    esperado="No se puede leer el fichero \"test.fc\" de la carpeta \"$dir/cerrada/dentro\": sin permiso para entrar en la carpeta."
    if [ "$estado" = 1 ] && [ "$(cat "$dir/cerrada.err")" = "$esperado" ]; then
        echo "ok cerrada: sin permiso para entrar en la carpeta"
    else
        echo "FAIL cerrada: status $estado, standard error: $(cat "$dir/cerrada.err")"
        fallos=1
    fi
else
    echo "SKIPPED the permission reasons: running as root, and no other user can run $ente"
    [ "$fallos" = 0 ] && exit 77
fi
exit "$fallos"
