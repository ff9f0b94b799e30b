#!/usr/bin/env bash
# Memory check: runs bench/memoria.fc for growing numbers of turns and prints the peak
# memory of each run (it must stay flat), then runs it under valgrind, which must find
# nothing lost: what is still reachable at exit is what the design keeps until then (the
# stores, the module, main's interpreter). Usage: bench/memoria.sh
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
cmake -S "$raiz" -B "$raiz/build-bench" -DCMAKE_BUILD_TYPE=Release -DENTE_TESTS=OFF -DENTE_WEB=OFF >/dev/null
cmake --build "$raiz/build-bench" -j >/dev/null
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir"
for vueltas in 1000 10000 30000; do
  sed "s/VUELTAS/$vueltas/" "$raiz/bench/memoria.fc" >test.fc
  estado=0
  /usr/bin/time -f %M -o pico.txt "$raiz/build-bench/ente" >/dev/null 2>errores.txt || estado=$?
  printf '%6d turns: peak memory %6s KiB, exit status %d, stderr ends "%s"\n' "$vueltas" \
    "$(tail -n 1 pico.txt)" "$estado" "$(tail -c 24 errores.txt)"
done
if command -v valgrind >/dev/null; then
  sed "s/VUELTAS/1000/" "$raiz/bench/memoria.fc" >test.fc
  valgrind --leak-check=full --show-leak-kinds=definite,indirect,possible --errors-for-leak-kinds=definite,indirect,possible \
    --error-exitcode=3 "$raiz/build-bench/ente" >/dev/null 2>valgrind.txt && estado=0 || estado=$?
  grep -E "definitely|indirectly|possibly|still reachable|ERROR SUMMARY" valgrind.txt | sed 's/^==[0-9]*== */valgrind: /'
  [ "$estado" -eq 0 ] || { echo "valgrind found errors or lost memory" >&2; exit 1; }
fi
