#!/usr/bin/env bash
# Fuzzes the whole program for a number of seconds with AFL++: every input is written as
# test.fc in a work folder and run there, so it goes through the compiler and, when it
# compiles, the interpreter, under AddressSanitizer and UndefinedBehaviorSanitizer.
# Seeds: the suite's and the examples' small programs, plus fuzz/semillas/ (some include
# themselves, so the same bytes go through inclusion too). Afterwards every input the
# fuzzer kept is run once more with LeakSanitizer. Crashing, leaking and hanging inputs are
# copied into fuzz/crashes/; the script fails when any input crashed or leaked.
#
# Usage: fuzz/run.sh SECONDS [INSTANCES]     (INSTANCES run in parallel, default 1)
# Environment: FUZZ_TIMEOUT (ms per run, default 5000), FUZZ_OUT (work folder, default
# fuzz/out; it is emptied first).
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
segundos=${1:?usage: fuzz/run.sh SECONDS [INSTANCES]}
instancias=${2:-1}
limite=${FUZZ_TIMEOUT:-5000}
# Any step that fails stops the script, and says which.
trap 'echo "fuzz/run.sh: stopped: \"$BASH_COMMAND\" failed (line $LINENO)" >&2' ERR
# Every folder the runs need is made inside this one, before anything else is touched.
tmp=$(mktemp -d) || { echo "fuzz/run.sh: cannot make a temporary folder (TMPDIR=${TMPDIR:-/tmp})" >&2; exit 2; }
trap 'rm -rf "$tmp"' EXIT

"$raiz/fuzz/build.sh"
programa=$raiz/build-fuzz/ente
out=${FUZZ_OUT:-$raiz/fuzz/out}
crashes=$raiz/fuzz/crashes
rm -rf "$out"
mkdir -p "$out/semillas" "$crashes"

# Seeds: small and quick programs only, each once (a slow seed costs time at every step of
# the fuzzer).
prueba=$tmp/semilla
mkdir "$prueba"
for f in "$raiz"/tests/cases/*/test.fc "$raiz"/examples/test.fc "$raiz"/examples/*/test.fc \
  "$raiz"/fuzz/semillas/*.fc; do
  [ -f "$f" ] && [ "$(stat -c %s "$f")" -le 4096 ] || continue
  cp "$f" "$prueba/test.fc"
  t0=$(date +%s%N)
  (cd "$prueba" && ASAN_OPTIONS=detect_leaks=0 timeout 5 "$programa" >/dev/null 2>&1) || true
  t1=$(date +%s%N)
  [ $(((t1 - t0) / 1000000)) -le 100 ] || continue
  cp "$f" "$out/semillas/$(md5sum <"$f" | cut -c1-16).fc"
done

export AFL_SKIP_CPUFREQ=1 AFL_I_DONT_CARE_ABOUT_MISSING_CRASHES=1 AFL_NO_UI=1
export AFL_NO_AFFINITY=1 AFL_SKIP_CRASHES=1 AFL_QUIET=1 AFL_NO_WARN_INSTABILITY=1
export AFL_FAST_CAL=1 AFL_CMPLOG_ONLY_NEW=1
# Symbolising is left to the triage below, leak checking to the pass after fuzzing.
# UndefinedBehaviorSanitizer traps (the build says so), so it needs no options; setting
# UBSAN_OPTIONS at all makes every run of this program ten times slower.
export ASAN_OPTIONS=abort_on_error=1:symbolize=0:detect_leaks=0:allocator_may_return_null=0
unset UBSAN_OPTIONS

pids=()
planes=(fast explore coe rare lin exploit quad)
for i in $(seq 1 "$instancias"); do
  trabajo=$out/trabajo$i
  mkdir -p "$trabajo"
  # The secondary instances try other power schedules, for variety.
  if [ "$i" -eq 1 ]; then papel=(-M f1); else papel=(-S "f$i" -p "${planes[$(((i - 1) % 7))]}"); fi
  # Each instance runs in its own folder: the program reads test.fc from there.
  (cd "$trabajo" && exec afl-fuzz "${papel[@]}" -i "$out/semillas" -o "$out/sync" -f test.fc \
    -x "$raiz/fuzz/fc.dict" -m none -t "$limite" -V "$segundos" -- "$programa" \
    >"$out/afl$i.log" 2>&1) &
  pids+=($!)
done
estado_afl=0
for p in "${pids[@]}"; do wait "$p" || estado_afl=1; done

# Collect findings, and say what each one does.
encontrados=()
num_crashes=0
num_hangs=0
ejecuciones=0
for inst in "$out"/sync/*/; do
  nombre=$(basename "$inst")
  if [ -f "$inst/fuzzer_stats" ]; then
    e=$(awk -F: '/^execs_done/ { gsub(/ /, "", $2); print $2 }' "$inst/fuzzer_stats")
    ejecuciones=$((ejecuciones + ${e:-0}))
  fi
  for clase in crash hang; do
    for f in "$inst/${clase}s"/id:*; do
      [ -f "$f" ] || continue
      id=$(basename "$f" | cut -d, -f1 | tr -dc '0-9')
      destino=$crashes/$clase-$nombre-$id.fc
      cp "$f" "$destino"
      if [ "$clase" = crash ]; then
        num_crashes=$((num_crashes + 1))
        encontrados+=("$destino")
      else
        num_hangs=$((num_hangs + 1))
      fi
    done
  done
done

# Leak checking slows every run down threefold, so the fuzzer runs without it; instead each
# input the fuzzer kept (one per new path through the program) is run once more with it.
# A run that cannot get its own folder stops the pass (status 255 stops xargs): it would
# otherwise run the program in whatever folder it stood in.
export ENTE_PROGRAMA=$programa ENTE_TMP=$tmp
pase_fugas=0
fugas=$(ls "$out"/sync/*/queue/id:* 2>/dev/null | xargs -r -d '\n' -P "$(nproc)" -n 1 bash -c '
  d=$(mktemp -d -p "$ENTE_TMP") && cp "$1" "$d/test.fc" || exit 255
  (cd "$d" && ASAN_OPTIONS=detect_leaks=1:exitcode=86 timeout 60 "$ENTE_PROGRAMA" >/dev/null 2>&1)
  [ $? -eq 86 ] && echo "$1"; rm -rf "$d"; true' _) || pase_fugas=$?
for f in $fugas; do
  destino=$crashes/leak-$(basename "$(dirname "$(dirname "$f")")")-$(basename "$f" | cut -d, -f1 | tr -dc '0-9').fc
  cp "$f" "$destino"
  num_crashes=$((num_crashes + 1))
  encontrados+=("$destino")
done

echo "fuzzed $segundos s with $instancias instance(s): $ejecuciones executions," \
  "$num_crashes crash(es), $num_hangs hang(s)"
if [ "$pase_fugas" -ne 0 ]; then
  echo "fuzz/run.sh: the leak pass stopped (a temporary folder or a copy failed: is the disk full?);" \
    "the inputs it did not run were not checked for leaks" >&2
  exit 2
fi
if [ "$estado_afl" -ne 0 ] || [ "$ejecuciones" -eq 0 ]; then
  echo "afl-fuzz did not run as expected; its log:" >&2
  tail -n 30 "$out/afl1.log" >&2
  exit 2
fi
[ "$num_hangs" -eq 0 ] || echo "hanging inputs (over $limite ms) are in $crashes"
if [ "$num_crashes" -gt 0 ]; then
  echo "crashing inputs are in $crashes; what the first ones do:"
  for f in "${encontrados[@]:0:5}"; do
    d=$tmp/triaje
    mkdir "$d"
    cp "$f" "$d/test.fc"
    estado=0
    (cd "$d" && ASAN_OPTIONS=detect_leaks=1 timeout 20 "$programa" >/dev/null 2>"$d/informe") ||
      estado=$?
    motivo=$(grep -a -m1 -E 'ERROR|SUMMARY' "$d/informe" || true)
    # UndefinedBehaviorSanitizer traps: an illegal instruction, status 132, and no report.
    [ "$estado" -eq 132 ] && motivo="illegal instruction: UndefinedBehaviorSanitizer trap"
    echo "  $(basename "$f"): ${motivo:-exit status $estado, no sanitizer report}"
    rm -rf "$d"
  done
  exit 1
fi
