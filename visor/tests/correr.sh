#!/bin/sh
# Runs the viewer's browser tests against the ente given as $1; with "taller" as $2, the
# playground's. Exits with 77 (skipped, for ctest) when chromium, node or the npm packages of
# visor/ (npm ci) are not installed, or, for the playground, when its engine file is missing.
cd "$(dirname "$0")/.." || exit 1
falta=""
command -v chromium >/dev/null 2>&1 || falta="$falta chromium"
command -v node >/dev/null 2>&1 || falta="$falta node"
[ -d node_modules/playwright-core ] || falta="$falta visor/node_modules (npm ci in visor/)"
if [ "$2" = taller ] && [ "$ENTE_MOTOR_NATIVO" != 1 ]; then
  [ -f js/motor.js ] || falta="$falta visor/js/motor.js"
  [ -f motor/ente.js ] || falta="$falta visor/motor/ente.js (the engine: web/construir.sh)"
fi
if [ -n "$falta" ]; then
  echo "visor: browser tests SKIPPED, missing:$falta"
  exit 77
fi
if [ "$2" = taller ]; then
  pruebas=tests/taller.test.js
else
  pruebas=$(ls tests/*.test.js | grep -v '/taller\.test\.js$')
fi
# shellcheck disable=SC2086  # the file names have no blanks
ENTE="$1" CHROMIUM="$(command -v chromium)" exec node --test $pruebas
