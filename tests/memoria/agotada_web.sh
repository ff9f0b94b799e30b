#!/usr/bin/env bash
# The web build's memory limit: the same growing list, run for its results alone, fills the
# WebAssembly memory (2 GB) and ends with status 2 and "Memoria agotada", as natively.
set -u
programa=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cp "$(cd "$(dirname "$0")" && pwd)/test.fc" "$dir/test.fc"
cd "$dir" || exit 1
estado=0
"$programa" >/dev/null 2>err || estado=$?
[ "$estado" -eq 2 ] || { echo "FAIL: status $estado, expected 2"; tail -c 500 err; exit 1; }
[ "$(tail -n 1 err)" = $'[Int\xe9rprete] ERROR: Memoria agotada' ] ||
    { echo "FAIL: last line of stderr is: $(tail -n 1 err | od -c | head -2)"; exit 1; }
echo "web build, memory exhausted: status 2 and the message"
