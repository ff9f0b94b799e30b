#!/usr/bin/env bash
# Checks that every twin in this folder prints what its program in bench/ prints: the
# twin's standard output against the standard error of ente run with the trace discarded.
#
# Usage: bench/peers/comprobar.sh ENTE [program ...]   (default: every twin's program)
# Prints one line per twin ("same" or "DIFFERENT", with both results when they differ);
# the exit status is 0 when all are the same, 1 when one is not, 2 when lua5.4 or python3
# is missing.
set -uo pipefail
aqui=$(cd "$(dirname "$0")" && pwd)
[ $# -ge 1 ] || { sed -n '2,/^set /p' "$0" | sed '$d; s/^# \{0,1\}//'; exit 2; }
ente=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
shift
for herramienta in lua5.4 python3; do
  command -v "$herramienta" >/dev/null || { echo "$herramienta is not installed" >&2; exit 2; }
done
programas=("$@")
[ ${#programas[@]} -gt 0 ] || programas=(contador recursion listas entes textos)
trabajo=$(mktemp -d) || exit 2
trap 'rm -rf "$trabajo"' EXIT
distintos=0
for p in "${programas[@]}"; do
  mkdir -p "$trabajo/$p" && cp "$aqui/../$p.fc" "$trabajo/$p/test.fc" || exit 2
  (cd "$trabajo/$p" && "$ente" >/dev/null 2>esperado.txt)
  for gemelo in "lua5.4 $aqui/$p.lua" "python3 $aqui/$p.py"; do
    $gemelo >"$trabajo/$p/gemelo.txt" 2>&1
    if cmp -s "$trabajo/$p/gemelo.txt" "$trabajo/$p/esperado.txt"; then
      echo "$p: ${gemelo##*/} same"
    else
      echo "$p: ${gemelo##*/} DIFFERENT: $(head -c 200 "$trabajo/$p/gemelo.txt") against ente's $(head -c 200 "$trabajo/$p/esperado.txt")"
      distintos=$((distintos + 1))
    fi
  done
done
[ "$distintos" -eq 0 ]
