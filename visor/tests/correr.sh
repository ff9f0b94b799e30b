#!/bin/sh
# Runs the viewer's browser tests against the ente given as $1. Exits with 77 (skipped, for
# ctest) when chromium, node or the npm packages of visor/ (npm ci) are not installed.
cd "$(dirname "$0")/.." || exit 1
falta=""
command -v chromium >/dev/null 2>&1 || falta="$falta chromium"
command -v node >/dev/null 2>&1 || falta="$falta node"
[ -d node_modules/playwright-core ] || falta="$falta visor/node_modules (npm ci in visor/)"
if [ -n "$falta" ]; then
  echo "visor: browser tests SKIPPED, missing:$falta"
  exit 77
fi
ENTE="$1" CHROMIUM="$(command -v chromium)" exec node --test tests/*.test.js
