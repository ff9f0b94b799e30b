#!/usr/bin/env python3
"""Writes ente-taller.html: the playground and the viewer in one HTML file that needs nothing
beside it (a teacher can mail it or put it on any static host; it works from disk, offline).

The pages stay the only source: the entry of the playground, taller.html, names the page it
opens and the mode (index.html?taller); that page's stylesheets (<link rel="stylesheet">) and
scripts (<script src>), the engine motor/ente.js among them, are put in place in the order
the page lists them. Every worker the page starts is made from the source text of a function
(a Blob URL), so the inlined scripts start them as the separate files do.

Usage: un_fichero.py VISOR_DIR OUTPUT
Fails (exit 1, saying why) when a file the page names is missing, or when the page refers
to a local file in a way this script does not inline.
"""
import os
import re
import sys

ETIQUETA = re.compile(r"<(script|link)\b([^>]*)>", re.I)
ATRIBUTO = re.compile(r"""([A-Za-z_:][-\w:.]*)(?:\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s"'>]+)))?""")
# A reference that leaves the file: allowed to stay as it is.
FUERA = re.compile(r"^(?:#|[a-z][a-z0-9+.-]*:)", re.I)
# taller.html sends the browser to the page and mode of the playground.
ENTRADA = re.compile(r"""location\.replace\(\s*(['"])([^'"?#]+)(\?[^'"#]*)?\1""")


class Fallo(Exception):
    pass


def leer(ruta):
    try:
        with open(ruta, "rb") as f:
            datos = f.read()
    except OSError as e:
        raise Fallo("cannot read %s: %s" % (ruta, e.strerror))
    try:
        texto = datos.decode("utf-8")
    except UnicodeDecodeError as e:
        raise Fallo("%s is not UTF-8 (byte %d)" % (ruta, e.start))
    return texto[1:] if texto.startswith("\ufeff") else texto


def atributos(texto):
    r = {}
    for m in ATRIBUTO.finditer(texto):
        valor = next((v for v in m.group(2, 3, 4) if v is not None), "")
        r[m.group(1).lower()] = valor
    return r


def dentro(etiqueta, texto):
    # Inside <script> or <style>, only these sequences end the element early or change how
    # the rest is read. Written with an escape they mean the same to JavaScript and CSS in
    # strings, regular expressions (\x3C also under the u flag) and comments, the only places
    # they can stand.
    texto = re.sub(r"</(" + etiqueta + ")", r"<\\/\1", texto, flags=re.I)
    if etiqueta == "script":
        texto = texto.replace("<!--", "\\x3C!--")
    return texto


def unir(visor):
    entrada = leer(os.path.join(visor, "taller.html"))
    m = ENTRADA.search(entrada)
    if not m:
        raise Fallo("taller.html: no location.replace('PAGE?MODE' ...) found: which page is the playground?")
    pagina, modo = m.group(2), m.group(3) or ""
    html = leer(os.path.join(visor, pagina))
    partes = []
    hecho = 0
    fin_script = re.compile(r"\s*</script\s*>", re.I)
    for m in ETIQUETA.finditer(html):
        nombre = m.group(1).lower()
        attrs = atributos(m.group(2))
        if nombre == "script":
            if "src" not in attrs:
                continue  # an inline script stays as it is
            f = fin_script.match(html, m.end())
            if not f:
                raise Fallo("%s: <script src=\"%s\"> is not followed by </script>" % (pagina, attrs["src"]))
            otros = set(attrs) - {"src", "type"}
            if otros or attrs.get("type", "text/javascript") != "text/javascript":
                raise Fallo("%s: <script src=\"%s\"> has %s: not inlined" % (pagina, attrs["src"], ", ".join(sorted(otros)) or "a type"))
            if FUERA.match(attrs["src"]):
                raise Fallo("%s: %s would be loaded from outside the file" % (pagina, attrs["src"]))
            codigo = leer(os.path.join(visor, attrs["src"]))
            nuevo = "<script>/* %s */\n%s\n</script>" % (attrs["src"], dentro("script", codigo))
            final = f.end()
        else:
            href = attrs.get("href")
            if href is None or FUERA.match(href):
                continue
            if attrs.get("rel", "").lower() != "stylesheet":
                raise Fallo("%s: <link href=\"%s\"> is no stylesheet: not inlined" % (pagina, href))
            estilo = leer(os.path.join(visor, href))
            if re.search(r"url\(\s*(?!['\"]?(?:data:|#))", estilo) or "@import" in estilo:
                raise Fallo("%s refers to other files (url() or @import): not inlined" % href)
            nuevo = "<style>/* %s */\n%s\n</style>" % (href, dentro("style", estilo))
            final = m.end()
        partes.append(html[hecho:m.start()])
        partes.append(nuevo)
        hecho = final
    partes.append(html[hecho:])
    # What is left of the page itself (the inlined text is not looked at) refers to no file.
    resto = "".join(p for i, p in enumerate(partes) if i % 2 == 0)
    for m in re.finditer(r"<[A-Za-z][^>]*>", resto):
        for clave, valor in atributos(m.group(0)).items():
            if clave in ("src", "href", "srcset", "poster", "data") and valor and not FUERA.match(valor):
                raise Fallo("%s: %s refers to a file (%s): not inlined" % (pagina, m.group(0), valor))
    html = "".join(partes)
    # The file has one address: open in the playground's mode, as taller.html does, unless the
    # address already says a mode or holds a step of the viewer (a reload of a viewed trace).
    if modo:
        arranque = ("<script>/* the mode taller.html opens */\n"
                    "if (!location.search && !/paso=/.test(location.hash)) "
                    "history.replaceState(null, '', location.pathname + %s + location.hash);\n</script>\n"
                    % ("'" + modo.replace("\\", "\\\\").replace("'", "\\'") + "'"))
        cabeza = re.search(r"<head\b[^>]*>\s*(<meta\s+charset[^>]*>\s*)?", html, re.I)
        if not cabeza:
            raise Fallo("%s has no <head>" % pagina)
        html = html[:cabeza.end()] + arranque + html[cabeza.end():]
    aviso = ("<!-- ente-taller.html: visor/%s with its styles, scripts and engine inside, written by "
             "visor/herramientas/un_fichero.py. Edit the pages, not this file. -->\n" % pagina)
    doctype = re.match(r"\s*<!doctype[^>]*>\s*", html, re.I)
    corte = doctype.end() if doctype else 0
    return html[:corte] + aviso + html[corte:]


def main(args):
    if len(args) != 2:
        print("usage: un_fichero.py VISOR_DIR OUTPUT", file=sys.stderr)
        return 2
    visor, salida = args
    try:
        html = unir(visor).encode("utf-8")
    except Fallo as e:
        print("un_fichero.py: %s" % e, file=sys.stderr)
        return 1
    try:
        with open(salida, "rb") as f:
            if f.read() == html:
                return 0  # unchanged: leave the file and its time alone
    except OSError:
        pass
    temporal = salida + ".tmp"
    with open(temporal, "wb") as f:
        f.write(html)
    os.replace(temporal, salida)
    print("wrote %s (%d KB)" % (salida, (len(html) + 1023) // 1024))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
