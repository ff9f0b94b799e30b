#!/usr/bin/env bash
# A program that grows a list without bound, run under two address-space limits: each run
# ends with status 2 and "Memoria agotada" as the last line of standard error, standard
# output ends with a whole line, and the shorter output is the start of the longer one.
set -u
programa=$1
fuente=$(cd "$(dirname "$0")" && pwd)/test.fc
dir=$(mktemp -d) || { echo "FAIL: cannot make a temporary folder (TMPDIR=${TMPDIR:-/tmp})"; exit 1; }
trap 'rm -rf "$dir"' EXIT
cp "$fuente" "$dir/test.fc" && cd "$dir" || { echo "FAIL: cannot copy test.fc into $dir"; exit 1; }
fallo() { echo "FAIL: $*"; exit 1; }
for limite in 300000 500000; do
    estado=0
    (ulimit -v "$limite" && exec "$programa" >"out$limite" 2>"err$limite") || estado=$?
    [ "$estado" -eq 2 ] || fallo "limit $limite: status $estado, expected 2"
    [ "$(tail -n 1 "err$limite")" = $'[Int\xe9rprete] ERROR: Memoria agotada' ] ||
        fallo "limit $limite: last line of stderr is: $(tail -n 1 "err$limite" | od -c | head -2)"
    [ -s "out$limite" ] && [ "$(tail -c 1 "out$limite" | od -An -c | tr -d ' ')" = '\n' ] ||
        fallo "limit $limite: stdout does not end with a whole line"
done
[ "$(stat -c %s out300000)" -lt "$(stat -c %s out500000)" ] || fallo "more memory gave no longer run"
cmp -s out300000 <(head -c "$(stat -c %s out300000)" out500000) ||
    fallo "the shorter output is not the start of the longer one"
echo "memory exhaustion: status 2, whole lines, nothing lost"
