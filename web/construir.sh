#!/usr/bin/env bash
# Builds the engine for the browser with emscripten: the program's sources into one file,
# visor/motor/ente.js, which the playground loads and web/ente_node.js runs under node.
# Usage: web/construir.sh [BUILD_DIR]   (default build-web/ in the checkout)
# Needs emcc (Debian: apt-get install emscripten). Its JavaScript optimiser runs under node
# and needs acorn; Debian keeps it in /usr/share/nodejs, which a node that is not Debian's
# own does not search.
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-$raiz/build-web}
command -v emcmake >/dev/null || { echo "web/construir.sh: emcmake (emscripten) not found" >&2; exit 1; }
[ -d /usr/share/nodejs/acorn ] && export NODE_PATH=${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs
if [ ! -f "$dir/CMakeCache.txt" ]; then
  emcmake cmake -S "$raiz" -B "$dir" -DCMAKE_BUILD_TYPE=Release -DENTE_TESTS=OFF >/dev/null
fi
# Run from the normal build, whose make does not hand its job server down: jobs of its own.
unset MAKEFLAGS MFLAGS
cmake --build "$dir" -j"${ENTE_JOBS:-6}"
echo "built $raiz/visor/motor/ente.js"
