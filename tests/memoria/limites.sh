#!/usr/bin/env bash
# A program that holds about 200 MB, run for its results under address-space limits from
# far too little to plenty: each run either gives the result or ends with status 2 and
# "Memoria agotada", a run never fails under a limit above one that succeeded (more memory
# never makes a program fail), and every limit from three times what it holds gives the
# result.
set -u
programa=$1
fuente=$(cd "$(dirname "$0")" && pwd)/limites/test.fc
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cp "$fuente" "$dir/test.fc"
cd "$dir" || exit 1
fallo() { echo "FAIL: $*"; exit 1; }
resultado=$'12000'
agotada=$'[Int\xe9rprete] ERROR: Memoria agotada'
bastante=600000
corrio=""
for limite in 40000 150000 250000 400000 600000 800000 1000000 1100000 1200000 1300000 2000000; do
    estado=0
    (ulimit -v "$limite" && exec "$programa" >/dev/null 2>err) || estado=$?
    if [ "$estado" -eq 0 ]; then
        [ "$(cat err)" = "$resultado" ] || fallo "limit $limite: status 0 but stderr is: $(head -c 200 err)"
        corrio=$limite
    elif [ "$estado" -eq 2 ]; then
        [ "$(tail -n 1 err)" = "$agotada" ] || fallo "limit $limite: status 2 but stderr ends: $(tail -c 200 err)"
        [ -z "$corrio" ] || fallo "limit $limite: memory ran out, but the run under $corrio KB gave the result"
        [ "$limite" -lt "$bastante" ] || fallo "limit $limite KB: memory ran out"
    else
        fallo "limit $limite: status $estado"
    fi
done
echo "address-space limits: a run that succeeds keeps succeeding with more memory"
