#!/usr/bin/env python3
"""Checks that docs/mensajes.md documents every message of the program.

The messages are the string literals that the sources of the compiler, the interpreter and
the driver pass to their error routines (error, fallar, fallar_si_no_hay), and the named
message constants (const char kName[] = "..."). Each one must be the title of a section of
the guide ("### message", without a final line end), and that section must hold an example
whose expected output shows the message, or say why none can (a line starting with
"No example:").

Usage: mensajes.py SOURCE_ROOT GUIDE.md      (--list prints the messages found)
"""
import os
import re
import sys

CALL = re.compile(r"\b(?:error|fallar|fallar_si_no_hay)\s*\(")
CONSTANT = re.compile(r'const\s+char\s+k\w+\s*\[\]\s*=\s*((?:"(?:[^"\\]|\\.)*"\s*)+);')
LITERAL = re.compile(r'"((?:[^"\\]|\\.)*)"')
NOT_MESSAGES = {"", "()"}  # the empty message and the marker of a printed report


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
        guide = sections(f.read())
    failures = 0
    for msg, path in sorted(found.items()):
        if msg not in guide:
            print(f"missing: no section \"### {msg}\" for the message of {path}")
            failures += 1
        elif not shows(guide[msg], msg) and "\nNo example:" not in "\n" + guide[msg]:
            print(f"no example: the section \"### {msg}\" shows the message in no output")
            failures += 1
    print(f"{len(found)} messages, {failures} not documented")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
