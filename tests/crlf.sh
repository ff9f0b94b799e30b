#!/usr/bin/env bash
# Runs each given case once more with every CR LF of its source files made a plain "\n"
# and fails unless the output, errors and status are the case's expected ones: a source
# written with CR LF line ends behaves exactly as its twin written with "\n".
set -u
ente=$1
shift
dir=$(mktemp -d) || { echo "FAIL: cannot make a temporary folder (TMPDIR=${TMPDIR:-/tmp})"; exit 1; }
trap 'rm -rf "$dir"' EXIT
fallos=0
for caso in "$@"; do
    nombre=$(basename "$caso")
    rm -rf "${dir:?}/$nombre"
    mkdir "$dir/$nombre" || exit 1
    for f in "$caso"/*.fc; do sed 's/\r$//' "$f" >"$dir/$nombre/$(basename "$f")"; done
    if grep -q $'\r$' "$dir/$nombre"/*.fc; then
        echo "$nombre: a CR LF is left in the twin"
        fallos=1
    fi
    (cd "$dir/$nombre" && "$ente" >salida.txt 2>errores.txt; echo $? >estado.txt)
    cmp -s "$dir/$nombre/salida.txt" "$caso/expected.stdout" || { echo "$nombre: stdout differs"; fallos=1; }
    cmp -s "$dir/$nombre/errores.txt" "$caso/expected.stderr" || { echo "$nombre: stderr differs"; fallos=1; }
    [ "$(cat "$dir/$nombre/estado.txt")" = "$(cat "$caso/expected.status")" ] || { echo "$nombre: status differs"; fallos=1; }
done
[ "$fallos" = 0 ] && echo "the LF twins give the same output"
exit "$fallos"
