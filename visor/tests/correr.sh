#!/bin/sh
# Runs the viewer's browser tests against the ente given as $1; with --motor first, the
# tests of the playground's engine (js/motor.js and motor/ente.js) instead. Exits with 77
# (skipped, for ctest) when chromium, node, the npm packages of visor/ (npm ci) or, for
# --motor, the engine are not there.
cd "$(dirname "$0")/.." || exit 1
pruebas=tests/pruebas.test.js
nombre=visor
if [ "$1" = "--motor" ]; then
  shift
  pruebas=tests/motor.test.js
  nombre=motor
fi
falta=""
command -v chromium >/dev/null 2>&1 || falta="$falta chromium"
command -v node >/dev/null 2>&1 || falta="$falta node"
[ -d node_modules/playwright-core ] || falta="$falta visor/node_modules (npm ci in visor/)"
if [ "$nombre" = motor ] && [ ! -f motor/ente.js ]; then
  falta="$falta visor/motor/ente.js (web/construir.sh makes it; it needs emscripten)"
fi
if [ -n "$falta" ]; then
  echo "$nombre: browser tests SKIPPED, missing:$falta"
  exit 77
fi
ENTE="$1" CHROMIUM="$(command -v chromium)" exec node --test "$pruebas"
