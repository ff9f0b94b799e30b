#!/usr/bin/env bash
# Memory check: runs bench/memoria.fc for growing numbers of turns and prints the peak
# memory of each run (it must stay flat), the peak of a list that grows until the budget of
# a simulated busy machine or small container stops it, then runs memoria.fc under
# valgrind, which must find nothing lost: what is still reachable at exit is what the
# design keeps until then (the stores, the module, main's interpreter).
# Usage: bench/memoria.sh
set -euo pipefail
trap 'echo "bench/memoria.sh: stopped: \"$BASH_COMMAND\" failed (line $LINENO)" >&2' ERR
raiz=$(cd "$(dirname "$0")/.." && pwd)
cmake -S "$raiz" -B "$raiz/build-bench" -DCMAKE_BUILD_TYPE=Release -DENTE_TESTS=OFF -DENTE_WEB=OFF >/dev/null
cmake --build "$raiz/build-bench" -j >/dev/null
dir=$(mktemp -d) || { echo "bench/memoria.sh: cannot make a temporary folder (TMPDIR=${TMPDIR:-/tmp})" >&2; exit 2; }
trap 'rm -rf "$dir"' EXIT
cd "$dir"
for vueltas in 1000 10000 30000; do
  sed "s/VUELTAS/$vueltas/" "$raiz/bench/memoria.fc" >test.fc
  estado=0
  /usr/bin/time -f %M -o pico.txt "$raiz/build-bench/ente" >/dev/null 2>errores.txt || estado=$?
  printf '%6d turns: peak memory %6s KiB, exit status %d, stderr ends "%s"\n' "$vueltas" \
    "$(tail -n 1 pico.txt)" "$estado" "$(tail -c 24 errores.txt)"
done
# The growing list of tests/memoria under the figures of a busy machine (256 MB available)
# and of a 64 MB container, laid out as the program reads them: its peak must come near the
# figure and stay under it.
mkdir -p raiz/proc/self raiz/sys/fs/cgroup crece
cp "$raiz/tests/memoria/test.fc" crece/test.fc
echo '0::/' >raiz/proc/self/cgroup
for caso in "256 MB available:262144:" "64 MB container:20000000:67108864"; do
  IFS=: read -r nombre disponible limite <<<"$caso"
  printf 'MemAvailable: %s kB\n' "$disponible" >raiz/proc/meminfo
  rm -f raiz/sys/fs/cgroup/memory.max
  [ -z "$limite" ] || echo "$limite" >raiz/sys/fs/cgroup/memory.max
  estado=0
  (cd crece && ENTE_RAIZ_MEMORIA="$dir/raiz" /usr/bin/time -f %M -o ../pico.txt "$raiz/build-bench/ente" \
    >/dev/null 2>../errores.txt) || estado=$?
  printf 'growing list, %s: peak memory %6s KiB, exit status %d, stderr ends "%s"\n' "$nombre" \
    "$(tail -n 1 pico.txt)" "$estado" "$(tail -c 16 errores.txt | tr -d '\n')"
done
if command -v valgrind >/dev/null; then
  sed "s/VUELTAS/1000/" "$raiz/bench/memoria.fc" >test.fc
  valgrind --leak-check=full --show-leak-kinds=definite,indirect,possible --errors-for-leak-kinds=definite,indirect,possible \
    --error-exitcode=3 "$raiz/build-bench/ente" >/dev/null 2>valgrind.txt && estado=0 || estado=$?
  grep -E "definitely|indirectly|possibly|still reachable|ERROR SUMMARY" valgrind.txt | sed 's/^==[0-9]*== */valgrind: /'
  [ "$estado" -eq 0 ] || { echo "valgrind found errors or lost memory" >&2; exit 1; }
fi
