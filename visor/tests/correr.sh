#!/bin/sh
# Runs the viewer's browser tests against the ente given as $1; with --motor first, the
# tests of the playground's engine (js/motor.js and motor/ente.js) instead, and with --taller
# first, the playground's. Exits with 77 (skipped, for ctest) when chromium, node, the npm
# packages of visor/ (npm ci) or, for --motor and --taller, the engine are not there
# (ENTE_MOTOR_NATIVO=1 lets the playground's tests stand ente in for a missing engine).
# With --un_fichero first, the tests of the one file ente-taller.html that ENTE_TALLER names.
# With --firefox before any of these, the same tests drive Debian's firefox-esr instead of
# chromium (tests/comun.js), and are skipped, and say so, where it is not installed.
cd "$(dirname "$0")/.." || exit 1
pruebas=$(ls tests/*.test.js | grep -v -e '/motor\.test\.js$' -e '/taller\.test\.js$' -e '/un_fichero\.test\.js$')
nombre=visor
navegador=chromium
if [ "$1" = --firefox ]; then
  navegador=firefox
  shift
fi
case "$1" in
  --motor | --taller | --un_fichero)
    nombre=${1#--}
    pruebas=tests/$nombre.test.js
    shift
    ;;
esac
falta=""
if [ "$navegador" = firefox ]; then
  nombre="$nombre (firefox)"
  FIREFOX=$(command -v firefox-esr || command -v firefox) || falta="$falta firefox-esr (apt-get install firefox-esr)"
  export FIREFOX
else
  CHROMIUM=$(command -v chromium) || falta="$falta chromium"
  export CHROMIUM
fi
command -v node >/dev/null 2>&1 || falta="$falta node"
[ -d node_modules/playwright-core ] || falta="$falta visor/node_modules (npm ci in visor/)"
case "$pruebas" in
  tests/motor.test.js) [ -f motor/ente.js ] || falta="$falta visor/motor/ente.js (web/construir.sh makes it; it needs emscripten)" ;;
  tests/taller.test.js) [ -f motor/ente.js ] || [ "$ENTE_MOTOR_NATIVO" = 1 ] || falta="$falta visor/motor/ente.js (web/construir.sh makes it; it needs emscripten)" ;;
esac
if [ "$pruebas" = tests/un_fichero.test.js ] && [ ! -f "${ENTE_TALLER:-}" ]; then
  falta="$falta ente-taller.html (ENTE_TALLER; the build makes it when emcc is installed)"
fi
if [ -n "$falta" ]; then
  echo "$nombre: browser tests SKIPPED, missing:$falta"
  exit 77
fi
# A few files at a time, each with a browser of its own: node would run as many as the machine
# has cores, and with the other browser's run and the sanitizer build beside them a page could
# wait longer than its test does.
juntas=$(( $(nproc 2>/dev/null || echo 4) / 4 ))
[ "$juntas" -ge 2 ] || juntas=2
# shellcheck disable=SC2086  # the file names have no blanks
ENTE="$1" VISOR_NAVEGADOR=$navegador exec node --test --test-concurrency="$juntas" $pruebas
