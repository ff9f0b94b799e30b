#!/usr/bin/env bash
# Measures the traced run against the time it takes to pipe its own output bytes, and the
# peak memory of the run. Usage: bench/run.sh [program.fc]   (default: bench/bucle.fc)
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
programa=${1:-$raiz/bench/bucle.fc}
cmake -S "$raiz" -B "$raiz/build-bench" -DCMAKE_BUILD_TYPE=Release -DENTE_TESTS=OFF >/dev/null
cmake --build "$raiz/build-bench" -j >/dev/null
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cp "$programa" "$dir/test.fc"
cd "$dir"
"$raiz/build-bench/ente" >salida.txt 2>errores.txt || true
bytes=$(stat -c %s salida.txt)

mejor() {  # best of three wall-clock times, in seconds
  local m=999999
  for _ in 1 2 3; do
    local t0 t1
    t0=$(date +%s.%N)
    eval "$1" >/dev/null 2>&1 || true
    t1=$(date +%s.%N)
    m=$(echo "$t1 - $t0" | bc -l | awk -v m="$m" '{ print ($1 < m) ? $1 : m }')
  done
  echo "$m"
}
t_traza=$(mejor "'$raiz/build-bench/ente' 2>/dev/null | cat >/dev/null")
t_tubo=$(mejor "cat salida.txt | cat >/dev/null")
/usr/bin/time -f %M -o memoria.txt "$raiz/build-bench/ente" >/dev/null 2>&1 || true
pico=$(cat memoria.txt)
printf 'trace: %d bytes\n' "$bytes"
printf 'traced run:        %.3f s\n' "$t_traza"
printf 'piping the output: %.3f s\n' "$t_tubo"
printf 'ratio:             %.2f (goal: at most 2)\n' "$(echo "$t_traza / $t_tubo" | bc -l)"
printf 'peak memory:       %s KiB\n' "$pico"
