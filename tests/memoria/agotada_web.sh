#!/usr/bin/env bash
# The web build's memory limit: the same growing list fills the WebAssembly memory (2 GB) and
# ends with status 2 and "Memoria agotada", as natively: run for its results alone, and
# traced, where the trace (about 150 MB, read through a pipe and not kept) ends with a whole
# line.
set -u
programa=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cp "$(cd "$(dirname "$0")" && pwd)/test.fc" "$dir/test.fc"
cd "$dir" || exit 1
fallo() { echo "FAIL: $*"; exit 1; }
for modo in discarded traced; do
    estado=0
    if [ "$modo" = discarded ]; then
        "$programa" >/dev/null 2>err || estado=$?
    else
        "$programa" 2>err | tail -c 64 >fin
        estado=${PIPESTATUS[0]}
        [ -s fin ] && [ "$(tail -c 1 fin | od -An -c | tr -d ' ')" = '\n' ] ||
            fallo "traced: standard output does not end with a whole line"
    fi
    [ "$estado" -eq 2 ] || { tail -c 500 err; fallo "$modo: status $estado, expected 2"; }
    [ "$(tail -n 1 err)" = $'[Int\xe9rprete] ERROR: Memoria agotada' ] ||
        fallo "$modo: last line of stderr is: $(tail -n 1 err | od -c | head -2)"
done
echo "web build, memory exhausted: status 2 and the message, the trace ends with a whole line"
