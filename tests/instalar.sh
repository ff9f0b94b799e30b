#!/usr/bin/env bash
# Installs the build into a temporary prefix and runs the installed program on a bundled
# example from a folder that holds nothing but the example's test.fc.
set -eu
trap 'echo "FAIL: \"$BASH_COMMAND\" failed (line $LINENO)"' ERR
build=$1
raiz=$2
dir=$(mktemp -d) || { echo "FAIL: cannot make a temporary folder (TMPDIR=${TMPDIR:-/tmp})"; exit 1; }
trap 'rm -rf "$dir"' EXIT
cmake --install "$build" --prefix "$dir/prefijo" >/dev/null
ejemplos="$dir/prefijo/share/doc/ente/examples"
[ -f "$ejemplos/factorial/test.fc" ] || { echo "examples not installed"; exit 1; }
# The playground's engine goes with the viewer whenever it has been built.
if [ -f "$raiz/visor/motor/ente.js" ]; then
  cmp -s "$raiz/visor/motor/ente.js" "$dir/prefijo/share/ente/visor/motor/ente.js" &&
    [ -f "$dir/prefijo/share/ente/visor/js/motor.js" ] || { echo "engine not installed"; exit 1; }
fi
mkdir "$dir/vacio"
cp "$ejemplos/factorial/test.fc" "$dir/vacio/"
cd "$dir/vacio"
estado=0
"$dir/prefijo/bin/ente" >salida.txt 2>errores.txt || estado=$?
cmp salida.txt "$raiz/examples/factorial/expected.stdout"
cmp errores.txt "$raiz/examples/factorial/expected.stderr"
[ "$estado" = "$(cat "$raiz/examples/factorial/expected.status" 2>/dev/null || echo 0)" ]
echo "installed program ran the example"
