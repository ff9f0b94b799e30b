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
visor="$dir/prefijo/share/ente/visor"
for f in index.html taller.html visor.css taller.css js/visor.js js/lector.js js/modelo.js js/motor.js js/taller.js js/editor.js js/consola.js js/ejemplos.js; do
  [ -f "$visor/$f" ] || { echo "viewer or playground file not installed: $f"; exit 1; }
done
# The playground's engine goes with the viewer whenever it has been built.
if [ -f "$raiz/visor/motor/ente.js" ]; then
  cmp -s "$raiz/visor/motor/ente.js" "$visor/motor/ente.js" || { echo "engine not installed"; exit 1; }
fi
# So does the one file, ente-taller.html.
if [ -f "$build/ente-taller.html" ]; then
  cmp -s "$build/ente-taller.html" "$dir/prefijo/share/ente/ente-taller.html" || { echo "ente-taller.html not installed"; exit 1; }
fi
for f in tests herramientas bench node_modules; do
  [ ! -e "$visor/$f" ] || { echo "installed what only the sources need: $f"; exit 1; }
done
mkdir "$dir/vacio"
cp "$ejemplos/factorial/test.fc" "$dir/vacio/"
cd "$dir/vacio"
estado=0
"$dir/prefijo/bin/ente" >salida.txt 2>errores.txt || estado=$?
cmp salida.txt "$raiz/examples/factorial/expected.stdout"
cmp errores.txt "$raiz/examples/factorial/expected.stderr"
[ "$estado" = "$(cat "$raiz/examples/factorial/expected.status" 2>/dev/null || echo 0)" ]
echo "installed program ran the example"
