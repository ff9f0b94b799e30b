#!/usr/bin/env bash
# Source files the web build under node must open as the native program does, in folders a
# case cannot hold: names that are not UTF-8, symbolic links, absolute paths and "..", and
# a current folder whose own name is not UTF-8. Each folder is run by both programs, traced
# and for the results alone, and the two must give the same standard output, standard error
# and status; the native run must also show what the folder is there for (a datum from the
# file that is included, or none from the one that is not), so that a folder in which both
# fail alike cannot pass.
# Usage: ficheros_web.sh NATIVE_ENTE WEB_ENTE
set -u
nativo=$(realpath "$1")
web=$(realpath "$2")
dir=$(mktemp -d) || { echo "FAIL: cannot make a temporary folder"; exit 1; }
trap 'chmod -R u+rwx "$dir"; rm -rf "$dir"' EXIT
dir=$(cd "$dir" && pwd -P) || exit 1
fallos=0
ene=$'\xf1'      # n with tilde in ISO-8859-1, as the sources are written
ene_utf8=$'\xc3\xb1'

# comparar NAME HAS NOT: runs both programs in $dir/NAME; the native listing must hold the
# line HAS and not the line NOT (either may be empty: no check).
comparar() {
    local nombre=$1 tiene=$2 falta=$3 c="$dir/$1" modo p distinto=0
    for modo in traza descarte; do
        for p in nativo web; do
            local base="$dir/$nombre.$p.$modo" programa=$nativo salida
            [ "$p" = web ] && programa=$web
            salida=$base.out
            [ "$modo" = descarte ] && salida=/dev/null && : >"$base.out"
            local estado=0
            (cd "$c" && "$programa" >"$salida" 2>"$base.err") || estado=$?
            echo "$estado" >"$base.estado"
        done
        for f in out err estado; do
            if ! cmp -s "$dir/$nombre.nativo.$modo.$f" "$dir/$nombre.web.$modo.$f"; then
                echo "FAIL $nombre ($modo): the web build's $f differs from the native one's:"
                diff <(od -c "$dir/$nombre.nativo.$modo.$f") <(od -c "$dir/$nombre.web.$modo.$f") | head -8
                distinto=1
            fi
        done
    done
    local listado="$dir/$nombre.nativo.traza.out"
    if [ -n "$tiene" ] && ! grep -qxF -- "$tiene" "$listado"; then
        echo "FAIL $nombre: the native listing lacks \"$tiene\" (the folder does not show what it should)"
        fallos=1
    elif [ -n "$falta" ] && grep -qxF -- "$falta" "$listado"; then
        echo "FAIL $nombre: the native listing has \"$falta\""
        fallos=1
    elif [ "$distinto" = 1 ]; then
        fallos=1
    else
        echo "ok $nombre: status $(cat "$dir/$nombre.nativo.traza.estado") $(head -n 1 "$dir/$nombre.nativo.traza.err")"
    fi
}

# carpeta NAME: a fresh folder $dir/NAME with the files given as NAME=TEXT pairs.
carpeta() {
    local c="$dir/$1"
    shift
    mkdir -p "$c"
    local par
    for par in "$@"; do
        mkdir -p "$(dirname "$c/${par%%=*}")"
        printf '%s\n' "${par#*=}" >"$c/${par%%=*}"
    done
}

# A name that is not UTF-8, beside test.fc and included by its ISO-8859-1 bytes; the same
# name written in UTF-8 is another file, which the ISO-8859-1 name does not find.
carpeta latin1_presente "test.fc=a 1" "a${ene}o.fc=n 2"
comparar latin1_presente "   a = entero 1" "   n = entero 2"
carpeta latin1_incluido "test.fc=requiere \"a${ene}o.fc\"
requiere \"sub${ene}/b${ene}.fc\"" "a${ene}o.fc=n 2" "sub${ene}/b${ene}.fc=m 3"
comparar latin1_incluido "   m = entero 3" ""
grep -qxF "   n = entero 2" "$dir/latin1_incluido.nativo.traza.out" ||
    { echo "FAIL latin1_incluido: the file was not included"; fallos=1; }
carpeta utf8_otro_fichero "test.fc=requiere \"a${ene}o.fc\"
a 1" "a${ene_utf8}o.fc=n 2"
comparar utf8_otro_fichero "   a = entero 1" "   n = entero 2"

# Symbolic links: test.fc itself, to a file outside the folder and to one whose own name
# is not UTF-8; an included link, also through a linked folder; a dangling test.fc, and
# one that points to a folder.
carpeta fuera "programa.fc=requiere \"incluido.fc\"
p 1" "real${ene}.fc=q 2"
carpeta test_enlace "incluido.fc=i 3"
ln -s ../fuera/programa.fc "$dir/test_enlace/test.fc"
comparar test_enlace "   i = entero 3" ""
carpeta incluido_enlace "test.fc=requiere \"enlace.fc\"
requiere \"otra/q.fc\""
ln -s "../fuera/real${ene}.fc" "$dir/incluido_enlace/enlace.fc"
mkdir "$dir/incluido_enlace/destino" && printf 'r 4\n' >"$dir/incluido_enlace/destino/q.fc"
ln -s destino "$dir/incluido_enlace/otra"
comparar incluido_enlace "   r = entero 4" ""
grep -qxF "   q = entero 2" "$dir/incluido_enlace.nativo.traza.out" ||
    { echo "FAIL incluido_enlace: the linked file was not included"; fallos=1; }
mkdir "$dir/enlace_roto" && ln -s nada.fc "$dir/enlace_roto/test.fc"
comparar enlace_roto "" ""
mkdir -p "$dir/enlace_carpeta/dentro" && ln -s dentro "$dir/enlace_carpeta/test.fc"
comparar enlace_carpeta "" ""

# Paths: absolute, through "..", through "." and a file taken for a folder; a missing
# folder before ".." stops the path, as the system does.
carpeta rutas/dentro "sub/x.fc=x 1"
printf 'a 1\n' >"$dir/rutas/arriba.fc"
printf 'b 2\n' >"$dir/absoluto.fc"
printf 'requiere "%s/absoluto.fc"\nrequiere "../arriba.fc"\nrequiere "./sub/../sub/x.fc"\n' \
    "$dir" >"$dir/rutas/dentro/test.fc"
printf 'requiere "nada/../sub/x.fc"\nrequiere "sub/x.fc/"\nrequiere "sub"\nrequiere "/"\nc 3\n' \
    >>"$dir/rutas/dentro/test.fc"
comparar rutas/dentro "   b = entero 2" ""
grep -qxF "   a = entero 1" "$dir/rutas/dentro.nativo.traza.out" &&
    grep -qxF "   x = entero 1" "$dir/rutas/dentro.nativo.traza.out" ||
    { echo "FAIL rutas/dentro: a relative path was not included"; fallos=1; }

# The message for a test.fc that is missing, or a folder, names the current folder by its
# bytes, here not UTF-8.
mkdir "$dir/sin${ene}fichero"
comparar "sin${ene}fichero" "" ""
mkdir -p "$dir/carpeta${ene}/test.fc"
comparar "carpeta${ene}" "" ""
# An included file that cannot be read is skipped: a pipe.
carpeta tuberia "test.fc=requiere \"fifo.fc\"
t 1"
mkfifo "$dir/tuberia/fifo.fc"
comparar tuberia "   t = entero 1" ""

[ "$fallos" = 0 ] && echo "the web build opens the source files as the native program does"
exit "$fallos"
