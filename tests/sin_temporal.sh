#!/usr/bin/env bash
# Runs the repository's scripts where no temporary folder can be made (TMPDIR names a
# missing folder, then a file) and fails unless each one stops with a message saying so,
# with a non-zero status, having written nothing: neither in the folder it was started in
# nor at the root, where a script that went on with an empty folder name would put its
# test.fc. The build steps that come first in bench/ scripts are stubbed, so no build runs.
# Usage: sin_temporal.sh SOURCE_ROOT ENTE BUILD_DIR
set -u
raiz=$1
ente=$2
build=$3
escena=$(mktemp -d) || { echo "FAIL: cannot make the test's own temporary folder"; exit 1; }
trap 'rm -rf "$escena"' EXIT
mkdir "$escena/stubs" "$escena/inicio" && touch "$escena/un_fichero" || exit 1
printf '#!/bin/sh\nexit 0\n' >"$escena/stubs/cmake" && chmod +x "$escena/stubs/cmake" || exit 1
en_raiz_antes=$(ls -A / 2>/dev/null)

guiones=(
    "tests/crlf.sh $ente $raiz/tests/cases/fe_crlf"
    "tests/memoria/agotada.sh $ente"
    "tests/instalar.sh $build $raiz"
    "tests/fuente_ilegible.sh $ente $raiz/tests/cases/fe_sin_fichero"
    "bench/memoria.sh"
    "fuzz/run.sh 1"
)
# bench/run.sh checks for GNU time before anything else.
[ -x /usr/bin/time ] && guiones+=("bench/run.sh -q contador")

fallos=0
for tmpdir in "$escena/no_existe" "$escena/un_fichero"; do
    for guion in "${guiones[@]}"; do
        read -r -a orden <<<"$guion"
        estado=0
        salida=$(cd "$escena/inicio" && TMPDIR=$tmpdir PATH="$escena/stubs:$PATH" FUZZ_OUT="$escena/fuzz" \
            timeout 60 bash "$raiz/${orden[0]}" "${orden[@]:1}" 2>&1) || estado=$?
        problemas=""
        [ "$estado" -ne 0 ] || problemas+=" status 0;"
        [[ $salida == *"cannot make a temporary folder"* ]] || problemas+=" no message about the temporary folder;"
        [ -z "$(ls -A "$escena/inicio")" ] || problemas+=" wrote into the folder it started in: $(ls -A "$escena/inicio");"
        rm -rf "${escena:?}/inicio" && mkdir "$escena/inicio"
        if [ -n "$problemas" ]; then
            echo "FAIL ${orden[0]} (TMPDIR=${tmpdir##*/}):$problemas"
            echo "  it printed: $salida"
            fallos=1
        else
            echo "ok ${orden[0]} (TMPDIR=${tmpdir##*/}): $(echo "$salida" | grep -m1 'cannot make a temporary folder')"
        fi
    done
done
if [ "$(ls -A / 2>/dev/null)" != "$en_raiz_antes" ]; then
    echo "FAIL: the root folder changed: $(diff <(echo "$en_raiz_antes") <(ls -A /) | grep '^[<>]')"
    fallos=1
fi
exit "$fallos"
