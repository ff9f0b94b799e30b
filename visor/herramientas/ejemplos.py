#!/usr/bin/env python3
"""Writes visor/js/ejemplos.js, the playground's menu of examples: every folder of examples/
(and examples/test.fc), then every example of the guides in docs/, found as the guides' test
finds them. A page opened from disk cannot fetch files, so the menu is a script.

Usage: ejemplos.py [--check]
  --check  write nothing; exit 1 (and say so) when visor/js/ejemplos.js is not what this
           script would write, so that a test catches a stale menu.
"""
import json
import os
import re
import sys

RAIZ = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(RAIZ, "tests", "guias"))
import ejemplos as guias  # noqa: E402  (the guides' example reader)

SALIDA = os.path.join(RAIZ, "visor", "js", "ejemplos.js")
HEADING = re.compile(r"^#{2,4} (.+)$")


def leer(path):
    # The examples are ISO-8859-1 files; the menu holds them as text.
    with open(path, "rb") as f:
        return f.read().decode("latin-1")


def de_carpeta():
    base = os.path.join(RAIZ, "examples")
    lista = []
    if os.path.isfile(os.path.join(base, "test.fc")):
        lista.append({"grupo": "examples/", "nombre": "test.fc (recorrido del lenguaje)",
                      "ficheros": {"test.fc": leer(os.path.join(base, "test.fc"))}})
    for nombre in sorted(os.listdir(base)):
        carpeta = os.path.join(base, nombre)
        if not os.path.isdir(carpeta):
            continue
        ficheros = {f: leer(os.path.join(carpeta, f)) for f in sorted(os.listdir(carpeta))
                    if f.endswith(".fc")}
        if "test.fc" in ficheros:
            lista.append({"grupo": "examples/", "nombre": nombre, "ficheros": ficheros})
    return lista


def de_guias():
    lista = []
    docs = os.path.join(RAIZ, "docs")
    for guia in sorted(f for f in os.listdir(docs) if f.endswith(".md")):
        lines, found = guias.examples(os.path.join(docs, guia))
        vistos = {}  # examples so far under each heading
        for ex in found:
            if ex["pending"]:
                continue  # it waits for a change of the program: not what the program does
            titulo = ""
            for i in range(ex["line"] - 1, -1, -1):
                m = HEADING.match(lines[i])
                if m:
                    titulo = m.group(1).replace("`", "")
                    break
            ficheros = {}
            utf8 = []
            for name, content, _, options in ex["files"]:
                expanded = []
                for text in content:
                    m = guias.REPEAT.search(text)
                    expanded += [text] * (int(m.group(1)) if m else 1)
                texto = "\n".join(expanded) + "\n"
                if "utf-8" in options:
                    # The file is saved in UTF-8 to show what the program makes of it: the
                    # playground holds a file as its ISO-8859-1 bytes, so it holds these bytes,
                    # two characters for each accented letter, as the program reads them.
                    texto = texto.encode("utf-8").decode("latin-1")
                    utf8.append(name)
                ficheros[name] = texto
            # Named by heading and rank under it, not by line: an edit elsewhere in the
            # guide leaves the menu as it was.
            vistos[titulo] = vistos.get(titulo, 0) + 1
            nombre = titulo if vistos[titulo] == 1 else f"{titulo} ({vistos[titulo]})"
            entrada = {"grupo": "docs/" + guia, "nombre": nombre, "ficheros": ficheros}
            if utf8:
                entrada["utf8"] = utf8
            lista.append(entrada)
    return lista


def generar():
    datos = de_carpeta() + de_guias()
    cuerpo = json.dumps(datos, ensure_ascii=True, indent=0, sort_keys=True)
    return ("// Written by visor/herramientas/ejemplos.py from examples/ and docs/: do not edit.\n"
            "/* exported EJEMPLOS */\n'use strict';\nconst EJEMPLOS = " + cuerpo + ";\n")


def main(argv):
    texto = generar()
    if "--check" in argv:
        try:
            with open(SALIDA, encoding="utf-8") as f:
                actual = f.read()
        except FileNotFoundError:
            actual = None
        if actual != texto:
            print("visor/js/ejemplos.js is stale: run visor/herramientas/ejemplos.py")
            return 1
        print("visor/js/ejemplos.js is up to date")
        return 0
    with open(SALIDA, "w", encoding="utf-8") as f:
        f.write(texto)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
