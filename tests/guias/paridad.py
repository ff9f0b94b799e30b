#!/usr/bin/env python3
"""Checks that a guide and its Spanish version (docs/X.md, docs/es/X.md) hold the same
examples: the same programs, in the same order, with the same expected output.

Only the words may differ. The comments of a program are compared without their text
(a comment may be translated, but it stays on its line), the headings of the output
sections are read in either language, and CARPETA stands for FOLDER. A line of a program
whose comment was translated may be echoed in an output (a compile error shows its line):
there it is read as the English line.

Both guides must also announce the same ids (<a id="..."></a>), in the same order, so that a
link to an entry works in either language.

Usage: paridad.py GUIDE.md GUIDE_ES.md
"""
import re
import sys

import ejemplos

ID = re.compile(r'<a id="([^"]+)"></a>')


def ids(path):
    with open(path, encoding="utf-8") as f:
        return ID.findall(f.read())


def without_comment(lines):
    """The lines of a file with each comment emptied to its "#"; texts (between double or
    single quotes, which may span lines) keep their "#"."""
    out = []
    quote = None
    for line in lines:
        kept = []
        for c in line:
            if quote:
                if c == quote:
                    quote = None
            elif c in "\"'":
                quote = c
            elif c == "#":
                kept.append("#")
                break
            kept.append(c)
        out.append("".join(kept).rstrip())
    return out


def file_key(name, content):
    # A "# file: NAME" line is compared by the name alone, whatever the language.
    if content and ejemplos.FILE_HEADER.match(content[0]):
        content = ["# file: " + name] + content[1:]
    return without_comment(content)


def compare(en, es, where):
    problems = []
    files_en = [(n, o) for n, _, _, o in en["files"]]
    files_es = [(n, o) for n, _, _, o in es["files"]]
    if files_en != files_es:
        return [f"{where}: files {files_es}, in English {files_en}"]
    echoed = []  # (Spanish line, English line) of lines whose comment differs
    for (name, c_en, _, _), (_, c_es, _, _) in zip(en["files"], es["files"]):
        if len(c_en) != len(c_es):
            problems.append(f"{where}: {name} has {len(c_es)} lines, in English {len(c_en)}")
            continue
        for k, (a, b) in enumerate(zip(file_key(name, c_en), file_key(name, c_es))):
            if a != b or ejemplos.repeat_count(c_en[k]) != ejemplos.repeat_count(c_es[k]):
                problems.append(f"{where}: {name}, line {k + 1}:\n  {c_es[k]}\n"
                                f"  in English:\n  {c_en[k]}")
        echoed += [(b, a) for a, b in zip(c_en, c_es) if a != b]
    if (en["pending"] is None) != (es["pending"] is None):
        problems.append(f"{where}: pending in one language only")

    def english(lines):
        if lines is None:
            return None
        out = []
        for line in lines:
            line = line.replace("CARPETA", "FOLDER")
            for b, a in echoed:
                line = line.replace(b, a)
            out.append(line)
        return out

    x, y = en["exp"], es["exp"]
    for key in ("status", "limit", "discard"):
        if x[key] != y[key]:
            problems.append(f"{where}: {key} {y[key]!r}, in English {x[key]!r}")
    for key in ("stderr", "stdout"):
        if x[key] != english(y[key]):
            problems.append(f"{where}: expected {key} differs:\n  " +
                            "\n  ".join(y[key] or ["(none)"]) + "\n  in English:\n  " +
                            "\n  ".join(x[key] or ["(none)"]))
    for key in ("contains", "err_contains"):
        if x[key] != [english(p) for p in y[key]]:
            problems.append(f"{where}: the excerpts of {key} differ")
    return problems


def main(argv):
    if len(argv) != 2:
        print(__doc__)
        return 2
    try:
        _, found_en = ejemplos.examples(argv[0])
        _, found_es = ejemplos.examples(argv[1])
    except ejemplos.GuideError as e:
        print(f"error: {e}")
        return 1
    problems = []
    for en, es in zip(found_en, found_es):
        problems += compare(en, es, f"{argv[1]}:{es['line']} (in English line {en['line']})")
        if len(problems) > 20:
            break  # one missing example misaligns the rest: the first ones tell
    ids_en, ids_es = ids(argv[0]), ids(argv[1])
    if ids_en != ids_es:
        missing = [i for i in ids_en if i not in ids_es]
        extra = [i for i in ids_es if i not in ids_en]
        problems.append(f"{argv[1]}: the ids differ from the English guide's (missing "
                        f"{missing}, extra {extra}" + (", or in another order)" if not
                                                      missing and not extra else ")"))
    if len(found_en) != len(found_es) and len(problems) <= 20:
        problems.append(f"{argv[1]} has {len(found_es)} examples, {argv[0]} {len(found_en)}")
    for p in problems:
        print("DIFFER " + p)
    print(f"{len(found_es)} examples in Spanish, {len(found_en)} in English, "
          f"{len(problems)} differences")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
