#!/usr/bin/env bash
# A limit on processes refuses the program's thread: standard error has the one line that
# says so, standard output is empty and the status is 2. As root the limit binds only
# another user, so the program runs as nobody (setpriv) with a limit of one process.
set -u
programa=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
dir=$(mktemp -d) || { echo "FAIL: cannot make a temporary folder (TMPDIR=${TMPDIR:-/tmp})"; exit 1; }
trap 'rm -rf "$dir"' EXIT
chmod 755 "$dir" && cd "$dir" || exit 1
echo 'main { "hola" }' >test.fc
estado=0
if [ "$(id -u)" -eq 0 ]; then
    command -v setpriv >/dev/null && command -v prlimit >/dev/null ||
        { echo "SKIPPED: running as root without setpriv and prlimit (util-linux)"; exit 77; }
    prlimit --nproc=1 setpriv --reuid=65534 --regid=65534 --clear-groups "$programa" >out 2>err ||
        estado=$?
else
    (ulimit -u 1 && exec "$programa" >out 2>err) || estado=$?
fi
if [ "$estado" -eq 126 ] || [ "$estado" -eq 127 ]; then
    echo "SKIPPED: the program cannot be started as another user from here: $(head -c 200 err)"
    exit 77
fi
[ "$estado" -eq 2 ] || { echo "FAIL: status $estado, expected 2; stderr: $(head -c 300 err)"; exit 1; }
[ "$(cat err)" = $'No se puede crear el hilo del programa: l\xedmite de procesos o hilos alcanzado.' ] ||
    { echo "FAIL: stderr is: $(od -c err | head -5)"; exit 1; }
[ ! -s out ] || { echo "FAIL: standard output is not empty: $(head -c 200 out)"; exit 1; }
echo "thread refused by a limit on processes: its own message, status 2"
