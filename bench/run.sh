#!/usr/bin/env bash
# The benchmarks of the released program (a Release build in build-bench/), each against
# its target:
#   - for every program of the set (bench/*.fc but memoria.fc): the size of its trace; the
#     traced run piped to `wc -c`; `cat` of the same bytes piped to `wc -c`; the run with
#     standard output sent to /dev/null; the ratios piped/cat (at most 1.5) and piped/null
#     (at least 5); the peak memory of the piped run; and whether the run to /dev/null
#     wrote the same standard error and exit status as the traced one;
#   - the live-texts pair: vivos.fc with 50 and with 20000 texts alive (within 1.1);
#   - the growth of nested list copies (copias.fc): 1000 and 4000 turns, their ratio (at
#     most 17) and 4000 turns under 2 s;
#   - the compile time of a 32 KB source (under 10 ms);
#   - the peak memory of memoria.fc over 1000, 10000 and 30000 turns (flat: within 10%);
#   - the peers (when lua5.4 and python3 are installed): contador, recursion, listas, entes
#     and textos against their twins in bench/peers/ written in Lua 5.4 and Python 3, each
#     the results-only run (standard output to /dev/null) over the twin's time: at most
#     the Lua twin's on contador and 1.5 times it on the others, and at least 3 times
#     faster than the Python twin; an empty program within 1.5 times `lua5.4 -e ''`
#     (each ratio the median of the ratios of the rounds, in which the runs alternate). The
#     twins must print what ente prints (bench/peers/comprobar.sh).
# Times are medians of several runs; the programs of a pair, and the piped, cat and null
# runs of one program, alternate within each round. Trace files take up to about 2 GB at a
# time, in /dev/shm when it has room and $TMPDIR is not set, else under $TMPDIR or /tmp.
#
# Usage: bench/run.sh [-r N] [-q] [-c A,B] [-t S] [-p CPU] [what ...]
#   -r N    rounds of each measurement (default 5); -q, the quick mode, is -r 1
#   -p CPU  the runs of the peers table on that one processor (taskset): on a shared
#           machine their ratios then move far less from one call to the next
#   -c A,B  turns of the nested copies for the growth figure (default 1000,4000)
#   -t S    stop a run after S seconds (default 10); it is shown as >S, fails its targets
#           and is not run again
#   what    any of: bucle contador recursion listas entes textos copias (one program),
#           vivos (the live-texts pair), crecimiento (growth), compilacion, memoria,
#           pares (the peers), or
#           the path of a program of your own (the .fc files beside it are copied too);
#           default: all of them, in about two minutes. Options and names may
#           come in any order.
# ENTE=path in the environment measures that program instead of build-bench/ente.
# Needs bash 5, cmake, coreutils, awk and GNU time (/usr/bin/time, Debian package "time").
# The exit status is 0 when every target measured is met, 1 otherwise.
set -uo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
rondas=5
tope=10
copias_a=1000
copias_b=4000
pedidos=()
procesador=
while [ $# -gt 0 ]; do
  case $1 in
    -r) rondas=$2; shift ;;
    -p) procesador=$2; shift ;;
    -q) rondas=1 ;;
    -c) copias_a=${2%,*}; copias_b=${2#*,}; shift ;;
    -t) tope=$2; shift ;;
    -h | --help | -*) sed -n '2,/^set /p' "$0" | sed '$d; s/^# \{0,1\}//'; exit 2 ;;
    *) pedidos+=("$1") ;;
  esac
  shift
done
fijar=()
if [ -n "$procesador" ]; then
  command -v taskset >/dev/null || { echo "bench/run.sh -p needs taskset (util-linux)" >&2; exit 2; }
  fijar=(taskset -c "$procesador")
fi
[ -n "${EPOCHREALTIME:-}" ] || { echo "bench/run.sh needs bash 5 (EPOCHREALTIME)" >&2; exit 2; }
[ -x /usr/bin/time ] || { echo "bench/run.sh needs GNU time: apt-get install time" >&2; exit 2; }
programas_set=(bucle contador recursion listas entes textos copias)
todo=("${programas_set[@]}" vivos crecimiento compilacion memoria)
todo+=(pares)
[ ${#pedidos[@]} -gt 0 ] || pedidos=("${todo[@]}")
for pedido in "${pedidos[@]}"; do
  case " ${todo[*]} " in *" $pedido "*) continue ;; esac
  [[ $pedido == */* && -f $pedido ]] && continue
  echo "unknown: $pedido (choose among: ${todo[*]}, or give the path of a program)" >&2
  exit 2
done

cmake -S "$raiz" -B "$raiz/build-bench" -DCMAKE_BUILD_TYPE=Release -DENTE_TESTS=OFF -DENTE_WEB=OFF >/dev/null || exit 2
cmake --build "$raiz/build-bench" -j8 >/dev/null || exit 2
ente=$raiz/build-bench/ente
# ENTE=path measures that program instead (another build, to compare with this one).
[ -n "${ENTE:-}" ] && ente=$(cd "$(dirname "$ENTE")" && pwd)/$(basename "$ENTE")
# Trace files take up to about 2 GB at a time: in memory when /dev/shm has room for them.
if [ -z "${TMPDIR:-}" ] && [ -w /dev/shm ] && [ "$(df -Pk /dev/shm | awk 'NR == 2 { print $4 }')" -gt 4000000 ]; then
  trabajo=$(mktemp -d -p /dev/shm)
else
  trabajo=$(mktemp -d)
fi
[ -n "$trabajo" ] || { echo "bench/run.sh: cannot make a temporary folder (TMPDIR=${TMPDIR:-/tmp})" >&2; exit 2; }
trap 'rm -rf "$trabajo"' EXIT

# Elapsed seconds between two readings of EPOCHREALTIME.
lapso() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.6f", b - a }'; }
mediana() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { if (NR) printf "%.6f", (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
# veredicto VALUE OP LIMIT: prints "ok" or "FAIL"; no value fails. It runs in command
# substitutions, so the failures are counted in a file.
veredicto() {
  if [ -n "$1" ] && awk -v x="$1" -v l="$3" -v op="$2" 'BEGIN { exit !((op == "<=") ? x <= l : (op == "<") ? x < l : x >= l) }'; then
    echo ok
  else
    echo >>"$trabajo/fallos.txt"; echo FAIL
  fi
}
# A program's name in the table, and its folder: a test.fc is named after its folder.
etiqueta() { case $1 in */test.fc) basename "$(dirname "$1")" ;; *) basename "$1" .fc ;; esac; }
carpeta() { echo "$trabajo/$(etiqueta "$1")"; }
cociente() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b }'; }

# Makes the folder of a program: its test.fc and what it includes.
preparar() {  # name folder
  local nombre=$1 dir=$2
  mkdir -p "$dir" || { echo "bench/run.sh: cannot make $dir" >&2; exit 2; }
  case $nombre in
    vivos-*)
      cp "$raiz/bench/vivos.fc" "$dir/test.fc"
      # Three files, each under the 32 KB a source may hold, one empty text per line.
      awk -v n="${nombre#vivos-}" -v d="$dir" 'BEGIN {
        por = int((n + 2) / 3); k = 0
        for (f = 1; f <= 3; f++) {
          out = d "/vivos" f ".fc"; printf "vivos%d <", f > out
          for (c = 0; c < por && k < n; c++) { printf "%s\"\"", (c ? ",\n" : "") > out; k++ }
          print ">" > out; close(out)
        } }' ;;
    copias-*) sed "s/^vueltas [0-9]*/vueltas ${nombre#copias-}/" "$raiz/bench/copias.fc" >"$dir/test.fc" ;;
    */*) cp "$(dirname "$nombre")"/*.fc "$dir/" 2>/dev/null; cp "$nombre" "$dir/test.fc" ;;
    *) cp "$raiz/bench/$nombre.fc" "$dir/test.fc" ;;
  esac || { echo "bench/run.sh: cannot write the program into $dir" >&2; exit 2; }
}

# One traced run piped to wc -c, in the current folder: sets t (empty if stopped by the
# cap), kib, bytes and estado.
tubo() {
  local t0 t1
  t0=$EPOCHREALTIME
  timeout "$tope" /usr/bin/time -f %M -o pico.txt "$ente" 2>err_tubo.txt | wc -c >bytes.txt
  local e=("${PIPESTATUS[@]}")
  t1=$EPOCHREALTIME
  estado=${e[0]}
  bytes=$(cat bytes.txt)
  kib=$(tail -n 1 pico.txt 2>/dev/null)
  if [ "$estado" -eq 124 ]; then t=""; kib=""; else t=$(lapso "$t0" "$t1"); fi
}

# Measures the programs named, alternating them round by round, and prints a table row
# for each. Sets med_tubo[name] and med_nulo[name] for the pair and growth summaries.
declare -A med_tubo med_nulo
medir() {
  local nombre dir r t0 t1
  local -A ts tc tn pico parado igual tam
  for nombre in "$@"; do
    dir=$(carpeta "$nombre")
    preparar "$nombre" "$dir"
    (cd "$dir" && timeout "$tope" "$ente" >traza.txt 2>err_ref.txt; echo $? >estado_ref.txt)
    tam[$nombre]=$(stat -c %s "$dir/traza.txt")
    ts[$nombre]="" tc[$nombre]="" tn[$nombre]="" pico[$nombre]=0 igual[$nombre]=yes parado[$nombre]=""
    [ "$(cat "$dir/estado_ref.txt")" -eq 124 ] && parado[$nombre]=si
  done
  for ((r = 1; r <= rondas; r++)); do
    for nombre in "$@"; do
      [ -n "${parado[$nombre]}" ] && continue
      cd "$(carpeta "$nombre")" || exit 2
      tubo
      if [ -z "$t" ]; then parado[$nombre]=si; cd "$trabajo" || exit 2; continue; fi
      ts[$nombre]+=" $t"
      [ "$bytes" = "${tam[$nombre]}" ] || { echo "$nombre: piped $bytes bytes, the trace file holds ${tam[$nombre]} (disk full?)" >&2; igual[$nombre]=NO; }
      [ "$kib" -gt "${pico[$nombre]}" ] && pico[$nombre]=$kib
      cmp -s err_tubo.txt err_ref.txt && [ "$estado" = "$(cat estado_ref.txt)" ] || igual[$nombre]=NO
      t0=$EPOCHREALTIME
      cat traza.txt | wc -c >/dev/null
      t1=$EPOCHREALTIME
      tc[$nombre]+=" $(lapso "$t0" "$t1")"
      t0=$EPOCHREALTIME
      timeout "$tope" "$ente" >/dev/null 2>err_nulo.txt
      estado=$?
      t1=$EPOCHREALTIME
      if [ "$estado" -eq 124 ]; then parado[$nombre]=si; cd "$trabajo" || exit 2; continue; fi
      tn[$nombre]+=" $(lapso "$t0" "$t1")"
      cmp -s err_nulo.txt err_ref.txt && [ "$estado" = "$(cat estado_ref.txt)" ] || igual[$nombre]=NO
      cd "$trabajo" || exit 2
    done
  done
  for nombre in "$@"; do
    local m_t m_c m_n q_c q_n
    # shellcheck disable=SC2086
    m_t=$(mediana ${ts[$nombre]}); m_c=$(mediana ${tc[$nombre]}); m_n=$(mediana ${tn[$nombre]})
    if [ -n "${parado[$nombre]}" ] && [ -z "$m_t" ]; then m_t=""; fi
    q_c=$(cociente "$m_t" "$m_c"); q_n=$(cociente "$m_t" "$m_n")
    med_tubo[$nombre]=$m_t med_nulo[$nombre]=$m_n
    local v_c v_n
    v_c=$(veredicto "$q_c" "<=" 1.5)
    v_n=$(veredicto "$q_n" ">=" 5)
    [ "${igual[$nombre]}" = yes ] || echo >>"$trabajo/fallos.txt"
    local tope_txt=">$tope"
    printf '%-12s %9.1f %8s %7s %6s %-4s %7s %6s %-4s %9s  %s%s\n' "$(etiqueta "$nombre")" \
      "$(awk -v b="${tam[$nombre]}" 'BEGIN { print b / 1e6 }')" \
      "$( [ -n "$m_t" ] && printf '%.3f' "$m_t" || echo "$tope_txt")" \
      "$( [ -n "$m_c" ] && printf '%.3f' "$m_c" || echo -)" "${q_c:--}" "$v_c" \
      "$( [ -n "$m_n" ] && printf '%.3f' "$m_n" || echo "$tope_txt")" "${q_n:--}" "$v_n" \
      "${pico[$nombre]}" "${igual[$nombre]}" "${parado[$nombre]:+ (stopped at ${tope} s)}"
    rm -f "$(carpeta "$nombre")/traza.txt"
  done
}

cabecera_hecha=""
cabecera() {
  [ -n "$cabecera_hecha" ] && return
  cabecera_hecha=si
  printf '%-12s %9s %8s %7s %11s %7s %11s %9s  %s\n' program "trace MB" "piped s" "cat s" \
    "piped/cat" "null s" "piped/null" "peak KiB" "same stderr+status"
  printf '%-12s %9s %8s %7s %11s %7s %11s %9s  %s\n' "" "" "" "" "(<= 1.5)" "" "(>= 5)" "" ""
}

# The peers: a run of ente with standard output to /dev/null, or of a twin, in the
# current folder; sets t (empty when stopped by the cap). The cap is on processor time,
# set in the subshell that becomes the command: a timeout(1) process in between would
# add its own start-up, which is most of an empty program's time.
correr_par() {  # command...
  local t0 t1
  t0=$EPOCHREALTIME
  (ulimit -t "$tope"; exec "${fijar[@]}" "$@") >/dev/null 2>&1
  local e=$?
  t1=$EPOCHREALTIME
  if [ "$e" -eq 152 ] || [ "$e" -eq 137 ]; then t=""; else t=$(lapso "$t0" "$t1"); fi
}

# The median of the ratios of two lists of times taken in turn, round by round: a pair
# shares the machine's speed of its moment.
cociente_pares() {  # "a1 a2 ..." "b1 b2 ..."
  local -a a b q=()
  read -ra a <<<"$1"; read -ra b <<<"$2"
  local i
  for ((i = 0; i < ${#a[@]} && i < ${#b[@]}; i++)); do q+=("$(cociente "${a[$i]}" "${b[$i]}")"); done
  [ ${#q[@]} -gt 0 ] && mediana "${q[@]}" | awk '{ printf "%.2f", $1 }'
}
segundos() { if [ -n "$1" ]; then printf '%.3f' "$1"; else echo ">$tope"; fi; }

# Times ente and the two twins of each program, alternated round by round, and prints a
# row per program, then the empty program against `lua5.4 -e ''`.
tabla_pares() {
  local p r dir veces
  local -A te tl tp mismo
  local pares=(contador recursion listas entes textos)
  if ! command -v lua5.4 >/dev/null || ! command -v python3 >/dev/null; then
    resumen+=("peers: skipped, they need lua5.4 and python3")
    return
  fi
  for p in "${pares[@]}"; do
    preparar "$p" "$trabajo/par-$p"
    te[$p]="" tl[$p]="" tp[$p]=""
    mismo[$p]=yes
    "$raiz/bench/peers/comprobar.sh" "$ente" "$p" >"$trabajo/par-$p/comprobado.txt" || mismo[$p]=NO
  done
  mkdir -p "$trabajo/par-vacio" && echo "main { }" >"$trabajo/par-vacio/test.fc"
  local tv="" tlv=""
  # The small programs are short: more rounds of them, as the compile figure does.
  veces=$((rondas * 2 + 1))
  for ((r = 1; r <= veces; r++)); do
    if [ "$r" -le "$rondas" ]; then
      for p in "${pares[@]}"; do
        cd "$trabajo/par-$p" || exit 2
        correr_par "$ente"; te[$p]+=" $t"
        correr_par lua5.4 "$raiz/bench/peers/$p.lua"; tl[$p]+=" $t"
        correr_par python3 "$raiz/bench/peers/$p.py"; tp[$p]+=" $t"
      done
    fi
    cd "$trabajo/par-vacio" || exit 2
    correr_par "$ente"; tv+=" $t"
    correr_par lua5.4 -e ''; tlv+=" $t"
  done
  cd "$trabajo" || exit 2
  echo
  echo "peers: results only (ente >/dev/null) against twins in Lua ($(lua5.4 -v 2>&1 | awk '{ print $2 }')) and Python ($(python3 -c 'import platform; print(platform.python_version())'))"
  printf '%-10s %7s %7s %-18s %8s %-18s  %s\n' program "ente s" "Lua s" "ente/Lua" "Python s" "Python/ente" "same result"
  local m_e m_l m_p q_l q_p tope_l
  for p in "${pares[@]}"; do
    # shellcheck disable=SC2086
    m_e=$(mediana ${te[$p]}); m_l=$(mediana ${tl[$p]}); m_p=$(mediana ${tp[$p]})
    q_l=$(cociente_pares "${te[$p]}" "${tl[$p]}"); q_p=$(cociente_pares "${tp[$p]}" "${te[$p]}")
    tope_l=1.5; [ "$p" = contador ] && tope_l=1.0
    [ "${mismo[$p]}" = yes ] || echo >>"$trabajo/fallos.txt"
    printf '%-10s %7s %7s %-18s %8s %-18s  %s\n' "$p" "$(segundos "$m_e")" "$(segundos "$m_l")" \
      "${q_l:--} (<= $tope_l) $(veredicto "$q_l" "<=" "$tope_l")" "$(segundos "$m_p")" \
      "${q_p:--} (>= 3) $(veredicto "$q_p" ">=" 3)" "${mismo[$p]}"
  done
  # shellcheck disable=SC2086
  m_e=$(mediana $tv); m_l=$(mediana $tlv)
  q_l=$(cociente_pares "$tv" "$tlv")
  resumen+=("$(printf 'an empty program: ente %.1f ms, lua5.4 -e %s %.1f ms; ratio %s (target: at most 1.5) %s' \
    "$(awk -v s="$m_e" 'BEGIN { print s * 1000 }')" "''" "$(awk -v s="$m_l" 'BEGIN { print s * 1000 }')" \
    "${q_l:--}" "$(veredicto "$q_l" "<=" 1.5)")")
}

echo "ente: $ente; $rondas round(s), medians; runs stopped after $tope s; $(nproc) cores${procesador:+; the peers on processor $procesador}"
echo
resumen=()
for pedido in "${pedidos[@]}"; do
  case $pedido in
    vivos)
      cabecera
      medir vivos-50 vivos-20000
      a=${med_tubo[vivos-50]} b=${med_tubo[vivos-20000]}
      if [ -n "$a" ] && [ -n "$b" ]; then
        q=$(awk -v a="$a" -v b="$b" 'BEGIN { printf "%.3f", (a > b) ? a / b : b / a }')
      else q=""; fi
      qn=$(awk -v a="${med_nulo[vivos-50]}" -v b="${med_nulo[vivos-20000]}" 'BEGIN { if (a > 0 && b > 0) printf "%.3f", (a > b) ? a / b : b / a }')
      resumen+=("$(printf 'live texts, 20000 against 50: piped %s (target: within 1.1) %s; null %s (for information)' \
        "${q:--}" "$(veredicto "$q" "<=" 1.1)" "${qn:--}")")
      ;;
    crecimiento)
      ta=() tb=() parado=""
      for n in "$copias_a" "$copias_b"; do preparar "copias-$n" "$trabajo/copias-$n"; done
      for ((r = 1; r <= rondas; r++)); do
        cd "$trabajo/copias-$copias_a" || exit 2; tubo; [ -n "$t" ] && ta+=("$t")
        cd "$trabajo/copias-$copias_b" || exit 2; tubo
        cd "$trabajo" || exit 2
        if [ -z "$t" ]; then parado=si; break; fi
        tb+=("$t")
      done
      ma=$(mediana "${ta[@]}")
      [ -n "$ma" ] || ma=$tope
      if [ -n "$parado" ]; then
        mb="" txt_b=">$tope" q="" txt_q=">$(awk -v a="$ma" -v t="$tope" 'BEGIN { printf "%.1f", t / a }')"
      else
        mb=$(mediana "${tb[@]}") txt_b=$(printf '%.3f' "$mb") q=$(cociente "$mb" "$ma") txt_q=$q
      fi
      resumen+=("$(printf 'nested copies « l = <l> »: %s turns %.3f s, %s turns %s s; ratio %s (target: at most 17) %s; %s turns under 2 s %s' \
        "$copias_a" "$ma" "$copias_b" "$txt_b" "$txt_q" "$(veredicto "$q" "<=" 17)" "$copias_b" "$(veredicto "$mb" "<" 2)")")
      ;;
    compilacion)
      dir=$trabajo/compilacion
      mkdir -p "$dir/vacio" || exit 2
      # Methods of the kind users write, until the file nearly reaches the 32 KB limit.
      awk 'BEGIN {
        n = 0; total = 0
        while (total < 32300) {
          n++
          m = sprintf("figura%d [\n  nombre \"figura %d\"\n  lados %d\n  describe { = \"soy \" + nombre }\n]\n", n, n, n % 9) \
            sprintf("calcula%d $a, $b {\n  locales x, y, l\n  x = a * %d + b\n  si x > 100: y = \"grande\" sino y = \"pequeno\"\n", n, n) \
            sprintf("  l = <1, 2, x, a..b>\n  cada e en l donde e %% 2 = 0: x = x + e\n  mientras x > 10: x = x / 2\n  = x\n}\n")
          printf "%s", m; total += length(m)
        }
        print "main { calcula1(3,4) }" }' >"$dir/test.fc"
      echo "main { }" >"$dir/vacio/test.fc"
      (cd "$dir" && "$ente" >salida.txt 2>/dev/null) && ! grep -q "^Error en" "$dir/salida.txt" ||
        echo "compilacion: the 32 KB source does not compile: $(grep -a -A3 "^Error en" "$dir/salida.txt")" >&2
      tc=() tv=()
      for ((r = 1; r <= 4 * rondas + 1; r++)); do
        for d in "$dir" "$dir/vacio"; do
          cd "$d" || exit 2
          t0=$EPOCHREALTIME; "$ente" 2>/dev/null | wc -c >/dev/null; t1=$EPOCHREALTIME
          [ "$d" = "$dir" ] && tc+=("$(lapso "$t0" "$t1")") || tv+=("$(lapso "$t0" "$t1")")
        done
      done
      cd "$trabajo" || exit 2
      mc=$(awk -v s="$(mediana "${tc[@]}")" 'BEGIN { printf "%.2f", s * 1000 }')
      mv=$(awk -v s="$(mediana "${tv[@]}")" 'BEGIN { printf "%.2f", s * 1000 }')
      resumen+=("$(printf 'compiling a %d-byte source (run piped to wc -c): %s ms (target: under 10 ms) %s; an empty program: %s ms' \
        "$(stat -c %s "$dir/test.fc")" "$mc" "$(veredicto "$mc" "<" 10)" "$mv")")
      ;;
    memoria)
      picos=()
      for v in 1000 10000 30000; do
        dir=$trabajo/memoria-$v
        mkdir -p "$dir" && sed "s/VUELTAS/$v/" "$raiz/bench/memoria.fc" >"$dir/test.fc" || exit 2
        cd "$dir" || exit 2; tubo; cd "$trabajo" || exit 2
        picos+=("${kib:-0}")
      done
      crece=$(printf '%s\n' "${picos[@]}" | sort -n | awk 'NR == 1 { a = $1 } { b = $1 } END { if (a > 0) printf "%.3f", b / a }')
      resumen+=("$(printf 'peak memory of memoria.fc over 1000, 10000, 30000 turns: %s KiB; largest/smallest %s (target: flat, at most 1.1) %s' \
        "${picos[*]}" "${crece:--}" "$(veredicto "$crece" "<=" 1.1)")")
      ;;
    pares) tabla_pares ;;
    *)
      [[ $pedido == */* ]] && pedido=$(cd "$(dirname "$pedido")" && pwd)/$(basename "$pedido")
      cabecera
      medir "$pedido"
      ;;
  esac
done
[ ${#resumen[@]} -gt 0 ] && { echo; printf '%s\n' "${resumen[@]}"; }
echo
fallos=$(cat "$trabajo/fallos.txt" 2>/dev/null | wc -l)
if [ "$fallos" -eq 0 ]; then echo "every target met"; else echo "$fallos target(s) missed"; fi
[ "$fallos" -eq 0 ]
