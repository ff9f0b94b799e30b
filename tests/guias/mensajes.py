#!/usr/bin/env python3
"""Checks that docs/mensajes.md documents every message of the program.

The messages are the string literals that the sources of the compiler, the interpreter and
the driver pass to their error routines (error, fallar, fallar_si_no_hay), and the named
message constants (const char kName[] = "..."). Each one must be the title of a section of
the guide ("### message", without a final line end), and that section must hold an example
whose expected output shows the message, or say why none can (a line starting with
"No example:", or "Sin ejemplo:" in the Spanish guide, docs/es/mensajes.md).

Each such section is announced by the line `<a id="ID"></a>` right above its title, so
that a page can link a message to its entry; both languages use the same ids. The id is
the message's kind, a dash and the message written with plain letters (see anchor()):
  compila-   a message that ends a compile error report (the sources in compil/);
  ejecuta-   a message that follows "[Intérprete] ERROR: " (interpr/, and the driver's
             "Memoria agotada", which is written that way at compile time too);
  inicio-    a line of its own given before the program starts, when test.fc cannot be
             read or the program's thread cannot be made (the rest of driver/).
"Caracter inválido" is compila-caracter-invalido, "Se esperaba signo ]." is
compila-se-esperaba-signo-cierra-corchete, "Capacidad agotada" ejecuta-capacidad-agotada.

Usage: mensajes.py SOURCE_ROOT GUIDE.md      (--list prints the messages found)
"""
import os
import re
import sys
import unicodedata

CALL = re.compile(r"\b(?:error|fallar|fallar_si_no_hay)\s*\(")
CONSTANT = re.compile(r'const\s+char\s+k\w+\s*\[\]\s*=\s*((?:"(?:[^"\\]|\\.)*"\s*)+);')
LITERAL = re.compile(r'"((?:[^"\\]|\\.)*)"')
NOT_MESSAGES = {"", "()"}  # the empty message and the marker of a printed report


# Brackets are the only difference between some messages ("Se esperaba {", "Se esperaba }"),
# so they are written as words; every other sign only separates words.
BRACKET_WORDS = {"{": " abre-llave ", "}": " cierra-llave ", "[": " abre-corchete ",
                 "]": " cierra-corchete ", "$": " dolar "}


def kind(path):
    """The kind of a message by the source that gives it (see anchor())."""
    if path.startswith("compil"):
        return "compila"
    if path.startswith("interpr") or path == os.path.join("driver", "memoria.cpp"):
        return "ejecuta"
    return "inicio"


def anchor(msg, path):
    """The id of the message's section: kind, then the words of the message in lower case
    without accents, joined by dashes."""
    text = "".join(BRACKET_WORDS.get(c, c) for c in msg)
    text = unicodedata.normalize("NFD", text.lower())
    text = "".join(c for c in text if not unicodedata.combining(c))
    words = re.findall(r"[a-z0-9]+", text)
    return kind(path) + "-" + "-".join(words)


ANCHOR_LINE = re.compile(r'^<a id="([a-z0-9-]+)"></a>$')


def anchors(guide):
    """Title of each ### section -> the id announced on the line above it, if any."""
    out = {}
    lines = guide.split("\n")
    fenced = False
    for i, line in enumerate(lines):
        if line.startswith("```"):
            fenced = not fenced
        if not fenced and line.startswith("### "):
            m = ANCHOR_LINE.match(lines[i - 1]) if i else None
            out[line[4:].strip()] = m.group(1) if m else None
    return out


def decode(body):
    out = bytearray()
    i = 0
    while i < len(body):
        c = body[i]
        if c == "\\":
            n = body[i + 1]
            if n == "x":
                j = i + 2
                while j < len(body) and j < i + 4 and body[j] in "0123456789abcdefABCDEF":
                    j += 1
                out.append(int(body[i + 2:j], 16))
                i = j
                continue
            out += {"n": b"\n", "t": b"\t", '"': b'"', "\\": b"\\"}[n]
            i += 2
            continue
        out += c.encode("latin-1")
        i += 1
    return out.decode("latin-1")


def call_arguments(text, start):
    """The text between the parenthesis at start and the one that closes it."""
    depth = 0
    i = start
    while i < len(text):
        c = text[i]
        if c == '"':
            i += 1
            while text[i] != '"':
                i += 2 if text[i] == "\\" else 1
        elif c == "(":
            depth += 1
        elif c == ")":
            depth -= 1
            if depth == 0:
                return text[start + 1:i]
        i += 1
    return ""


def without_comments(text):
    return re.sub(r'//[^\n]*|/\*.*?\*/|("(?:[^"\\]|\\.)*")',
                  lambda m: m.group(1) or "", text, flags=re.S)


def messages(root):
    found = {}
    for folder in ("compil", "interpr", "driver"):
        for name in sorted(os.listdir(os.path.join(root, folder))):
            if not name.endswith((".cpp", ".h")):
                continue
            path = os.path.join(folder, name)
            with open(os.path.join(root, path), encoding="latin-1") as f:
                text = without_comments(f.read())
            pieces = [call_arguments(text, m.end() - 1) for m in CALL.finditer(text)]
            for m in CONSTANT.finditer(text):
                pieces.append("".join(LITERAL.findall(m.group(1))))
                pieces[-1] = '"' + pieces[-1] + '"'
            for piece in pieces:
                for body in LITERAL.findall(piece):
                    msg = decode(body)
                    msg = msg[:-1] if msg.endswith("\n") else msg
                    if msg not in NOT_MESSAGES:
                        found.setdefault(msg, path)
    return found


def sections(guide):
    """Title of each ### section -> its text."""
    out = {}
    title = None
    fenced = False
    for line in guide.split("\n"):
        if line.startswith("```"):
            fenced = not fenced
        if line.startswith("#") and not fenced:
            title = line[4:].strip() if line.startswith("### ") else None
            if title is not None:
                out[title] = []
            continue
        if title is not None:
            out[title].append(line)
    return {t: "\n".join(b) for t, b in out.items()}


def shows(body, msg):
    """Whether an output block of the section holds the message."""
    for block in re.findall(r"^```output\n(.*?)^```", body, flags=re.S | re.M):
        if msg in block:
            return True
    return False


def main(argv):
    args = [a for a in argv if not a.startswith("--")]
    if len(args) != 2:
        print(__doc__)
        return 2
    found = messages(args[0])
    if "--list" in argv:
        for msg, path in found.items():
            print(f"{path}: {msg}")
    if len(found) < 20:
        print(f"only {len(found)} messages found in {args[0]}: is the extraction broken?")
        return 1
    with open(args[1], encoding="utf-8") as f:
        text = f.read()
    guide = sections(text)
    ids = anchors(text)
    failures = 0
    given = {}
    for msg, path in sorted(found.items()):
        want = anchor(msg, path)
        if want in given:
            print(f"the messages \"{msg}\" and \"{given[want]}\" would share the id {want}")
            failures += 1
        given[want] = msg
        if msg not in guide:
            print(f"missing: no section \"### {msg}\" for the message of {path}")
            failures += 1
            continue
        body = "\n" + guide[msg]
        if not shows(guide[msg], msg) and "\nNo example:" not in body and \
                "\nSin ejemplo:" not in body:
            print(f"no example: the section \"### {msg}\" shows the message in no output")
            failures += 1
        if ids.get(msg) != want:
            print(f"no anchor: the section \"### {msg}\" needs the line "
                  f"<a id=\"{want}\"></a> right above its title")
            failures += 1
    seen = [i for i in ids.values() if i]
    for dup in sorted({i for i in seen if seen.count(i) > 1}):
        print(f"the id {dup} stands above more than one section")
        failures += 1
    print(f"{len(found)} messages, {failures} not documented")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
