#!/usr/bin/env python3
"""Writes visor/js/guia_mensajes.js: the entries of the message guides, docs/mensajes.md (English)
and docs/es/mensajes.md (Spanish), by their ids, for the playground to show a message's entry
in the page itself. A page opened from disk, or the one file ente-taller.html, cannot fetch the
guides, and a .md file opened from disk shows as raw text and does not go to an anchor.

An entry runs from its <a id="..."></a> to the next id or heading of the same or a higher level.

Usage: guia_mensajes.py [--check]
  --check  write nothing; exit 1 (and say so) when visor/js/guia_mensajes.js is not what this
           script would write, so that a test catches a stale copy of the guides.
"""
import json
import os
import re
import sys

RAIZ = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SALIDA = os.path.join(RAIZ, "visor", "js", "guia_mensajes.js")
GUIAS = {"es": "docs/es/mensajes.md", "en": "docs/mensajes.md"}
ANCLA = re.compile(r'^<a id="([a-z]+-[a-z0-9-]*)"></a>\s*$')
TITULO = re.compile(r"^(#{1,6}) ")


def entradas(ruta):
    with open(os.path.join(RAIZ, ruta), encoding="utf-8") as f:
        lineas = f.read().split("\n")
    r = {}
    i = 0
    while i < len(lineas):
        m = ANCLA.match(lineas[i])
        if not m:
            i += 1
            continue
        j = i + 1
        while j < len(lineas) and not lineas[j].strip():
            j += 1
        t = TITULO.match(lineas[j]) if j < len(lineas) else None
        nivel = len(t.group(1)) if t else 7
        k = j + 1
        dentro_de_codigo = False
        while k < len(lineas):
            linea = lineas[k]
            if linea.startswith("```"):
                dentro_de_codigo = not dentro_de_codigo
            elif not dentro_de_codigo:
                otro = TITULO.match(linea)
                if ANCLA.match(linea) or (otro and len(otro.group(1)) <= nivel):
                    break
            k += 1
        r[m.group(1)] = "\n".join(lineas[j:k]).strip() + "\n"
        i = k
    return r


def generar():
    datos = {idioma: entradas(ruta) for idioma, ruta in GUIAS.items()}
    cuerpo = json.dumps(datos, ensure_ascii=True, indent=0, sort_keys=True)
    return ("// Written by visor/herramientas/guia_mensajes.py from docs/mensajes.md and\n"
            "// docs/es/mensajes.md: do not edit. Each entry of the guides, as Markdown, by its id.\n"
            "/* exported GUIA_MENSAJES */\n'use strict';\nconst GUIA_MENSAJES = " + cuerpo + ";\n")


def main(argv):
    texto = generar()
    if "--check" in argv:
        try:
            with open(SALIDA, encoding="utf-8") as f:
                actual = f.read()
        except FileNotFoundError:
            actual = None
        if actual != texto:
            print("visor/js/guia_mensajes.js is stale: run visor/herramientas/guia_mensajes.py")
            return 1
        print("visor/js/guia_mensajes.js is up to date")
        return 0
    with open(SALIDA, "w", encoding="utf-8") as f:
        f.write(texto)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
