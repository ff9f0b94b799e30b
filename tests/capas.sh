#!/usr/bin/env bash
# Fails when a source file includes a header of a layer above its own. Each layer may use
# its own files and those of the layers before it in this list, never those after it.
set -u
capas=(base impresion compil interpr driver)

raiz=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$raiz" || exit 2
nivel() {
    local i
    for i in "${!capas[@]}"; do
        [ "${capas[$i]}" = "$1" ] && { echo "$i"; return; }
    done
    echo -1
}
fallos=0
for capa in "${capas[@]}"; do
    propio=$(nivel "$capa")
    for f in "$capa"/*.h "$capa"/*.cpp; do
        [ -e "$f" ] || continue
        while IFS= read -r linea; do
            destino=${linea#*\"}
            destino=${destino%%/*}
            otro=$(nivel "$destino")
            if [ "$otro" -lt 0 ] || [ "$otro" -gt "$propio" ]; then
                echo "$f includes \"${linea#*\"} from a layer above its own ($capa)"
                fallos=1
            fi
        done < <(grep -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$f")
    done
done
[ "$fallos" -eq 0 ] && echo "layers: every include points down (${capas[*]})"
exit "$fallos"
