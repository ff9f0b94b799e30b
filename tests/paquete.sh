#!/usr/bin/env bash
# The packages: runs cpack in a build folder, checks that the .tar.gz and the .deb hold what
# the README's Install section lists (each listed path, and nothing outside them), the guides,
# examples and viewer of the sources, and the engine and the one file of the build; then
# unpacks the .deb into a scratch root and runs its ente on every installed example, which
# must write the same bytes and exit status as the build's ente.
# Usage: tests/paquete.sh BUILD_DIR [SOURCE_DIR]   (run after the build; CI does)
set -eu
trap 'echo "FAIL: \"$BASH_COMMAND\" failed (line $LINENO)"' ERR
build=$(cd "$1" && pwd)
raiz=$(cd "${2:-$(dirname "$0")/..}" && pwd)
falla() { echo "FAIL: $*"; exit 1; }
for p in cpack dpkg-deb tar; do
  command -v "$p" >/dev/null || falla "$p not found (Debian: cmake, dpkg, tar)"
done
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ -n "$version" ] || falla "$build/CMakeCache.txt names no project version"
[ -f "$build/ente-taller.html" ] ||
  falla "$build has no ente-taller.html (the build makes it when emcc is installed): the packages would miss the engine and the one file"
dir=$(mktemp -d) || falla "cannot make a temporary folder (TMPDIR=${TMPDIR:-/tmp})"
trap 'rm -rf "$dir"' EXIT

(cd "$build" && cpack -B "$dir/paquetes" >"$dir/cpack.log" 2>&1) || { cat "$dir/cpack.log"; falla "cpack failed"; }
tgz="$dir/paquetes/ente-$version-Linux.tar.gz"
deb=$(ls "$dir"/paquetes/ente_"$version"_*.deb 2>/dev/null || true)
[ -f "$tgz" ] || falla "cpack made no ente-$version-Linux.tar.gz: $(ls "$dir/paquetes")"
[ -n "$deb" ] && [ -f "$deb" ] || falla "cpack made no ente_${version}_*.deb: $(ls "$dir/paquetes")"
[ "$(dpkg-deb -f "$deb" Package)" = ente ] || falla "the .deb is not named ente"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || falla "the .deb's version is not $version"

# The files of each package, relative to its prefix (the .deb's is /usr).
tar -tzf "$tgz" | grep -v '/$' | sed 's|^[^/]*/||' | sort >"$dir/tgz.txt"
dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sed 's|^\./usr/||' | sort >"$dir/deb.txt"
cmp -s "$dir/tgz.txt" "$dir/deb.txt" || { diff "$dir/tgz.txt" "$dir/deb.txt" || true; falla "the .tar.gz and the .deb hold different files"; }
grep -q '^\./' "$dir/deb.txt" && falla "the .deb holds files outside /usr: $(grep '^\./' "$dir/deb.txt" | head -3)"

# What the README says they hold: the items "- `PATH`: ..." of its Install section.
sed -n '/^## Install/,/^## /p' "$raiz/README.md" | sed -n 's/^- `\([^`]*\)`.*/\1/p' >"$dir/lista.txt"
[ -s "$dir/lista.txt" ] || falla "the README's Install section lists no path the packages hold"
while read -r p; do
  case "$p" in
    */) awk -v p="$p" 'index($0, p) == 1 { n++ } END { exit !n }' "$dir/deb.txt" || falla "the README says the packages hold $p; they hold nothing there" ;;
    *) grep -qxF "$p" "$dir/deb.txt" || falla "the README says the packages hold $p; they do not" ;;
  esac
done <"$dir/lista.txt"
while read -r f; do
  dentro=0
  while read -r p; do
    case "$p" in
      */) [ "${f#"$p"}" != "$f" ] && dentro=1 ;;
      *) [ "$f" = "$p" ] && dentro=1 ;;
    esac
  done <"$dir/lista.txt"
  [ $dentro = 1 ] || falla "the packages hold $f, which the README's list does not name"
done <"$dir/deb.txt"

# The guides (every language), the examples and the viewer as the sources have them; the
# engine and the one file as the build made them.
mkdir "$dir/raiz"
dpkg -x "$deb" "$dir/raiz"
usr="$dir/raiz/usr"
doc="$usr/share/doc/ente"
while read -r f; do
  cmp -s "$raiz/$f" "$doc/$f" || falla "$f is not in the packages as it is in the sources"
done < <(cd "$raiz" && find docs examples -type f)
cmp -s "$raiz/README.md" "$doc/README.md" || falla "README.md is not in the packages"
# (what only the sources need stays out, as the install leaves it out)
while read -r f; do
  cmp -s "$raiz/visor/$f" "$usr/share/ente/visor/$f" || falla "visor/${f#./} is not in the packages as it is in the sources"
done < <(cd "$raiz/visor" && find . \( -path ./node_modules -o -path ./tests -o -path ./bench -o -path ./herramientas \
  -o -name 'package*.json' -o -name .gitignore \) -prune -o -type f -print)
[ -f "$usr/share/ente/visor/motor/ente.js" ] || falla "the viewer's engine motor/ente.js is not in the packages"
cmp -s "$build/ente-taller.html" "$usr/share/ente/ente-taller.html" || falla "ente-taller.html is not in the packages as the build made it"

# The installed program against the build's, on every installed example, from an empty folder.
n=0
for ej in "$doc"/examples/*/; do
  [ -f "$ej/test.fc" ] || continue
  for quien in paquete build; do
    d="$dir/corre/$quien/$(basename "$ej")"
    mkdir -p "$d"
    cp "$ej"/*.fc "$d/"
    programa="$usr/bin/ente"
    [ $quien = build ] && programa="$build/ente"
    estado=0
    (cd "$d" && "$programa" >salida 2>errores) || estado=$?
    echo "$estado" >"$d/estado"
  done
  for f in salida errores estado; do
    cmp -s "$dir/corre/paquete/$(basename "$ej")/$f" "$dir/corre/build/$(basename "$ej")/$f" ||
      falla "example $(basename "$ej"): the installed ente's $f differs from the build's"
  done
  n=$((n + 1))
done
[ $n -gt 0 ] || falla "no example with a test.fc was installed"
echo "packages of ente $version: $(basename "$tgz") and $(basename "$deb") hold what the README lists;" \
  "the installed ente ran $n examples as the build's"
