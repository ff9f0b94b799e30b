#!/usr/bin/env python3
"""Runs every example of a guide (docs/*.md) and compares what it prints.

An example is one or more ```fc blocks followed by one ```output block:

  - An fc block is the program, test.fc. A block whose first line is "# file: NAME" is an
    extra file of the example, written as NAME next to test.fc (for "requiere"). The info
    string "fc crlf" writes the file with CR LF line ends; "fc utf-8" writes it in UTF-8, as
    most editors save, not in ISO-8859-1. A line that ends with the comment
    "# this line N times" stands N times in the file (for the examples of the limits).
  - The output block holds sections, each started by a heading line:
        standard error:             the whole standard error (absent: it must be empty)
        standard output:            the whole standard output
        standard output contains:   lines that stand together somewhere in standard output
        standard error contains:    the same for standard error (which is then not compared
                                    whole)
        exit status: N              the exit status (absent: 0)
        run under: ulimit -v KB     run with that address-space limit
        run as: ente > /dev/null    run with standard output on the null device, where
                                    the program writes no listing and no trace (for the
                                    examples whose trace would be too long to keep)
    A final line end is not compared. At least one of the output sections must be there.
  - An example whose blocks all have a "# file:" line runs in a folder without test.fc.
  - The folder an example runs in changes from run to run: where the program names it, the
    expected output reads FOLDER.
  - A line "<!-- pending: why -->" before the example's first block marks an example that
    waits for a change of the program: it is checked for its form but only run with
    --pending.

The guides are UTF-8; the program's files and output are ISO-8859-1, so files are encoded
and output decoded accordingly. Each example runs in a fresh temporary folder.

The Spanish guides (docs/es/) write the same things in Spanish: "# fichero: NOMBRE",
"# esta línea N veces", "salida de errores:", "salida estándar:", "la salida estándar
contiene:", "la salida de errores contiene:", "estado de salida: N", "se ejecuta con:
ulimit -v KB", "se ejecuta así: ente > /dev/null", "<!-- pendiente: por qué -->" and
CARPETA for the folder. Either form is
read in any guide; the folder is written CARPETA in a guide whose folder is named "es".

Usage: ejemplos.py [--pending] [--no-limits] [--write] ENTE GUIDE.md
  --no-limits  skip (and say so) the examples that need an address-space limit, which a
               build with AddressSanitizer cannot run under.
  --write      rewrite the standard error, standard output and exit status sections with
               what the program printed, for review before committing.
"""
import os
import re
import resource
import shutil
import subprocess
import sys
import tempfile

FENCE = re.compile(r"^```(\S*)(.*)$")
PENDING = re.compile(r"^<!--\s*(?:pending|pendiente):\s*(.*?)\s*-->\s*$")
FILE_HEADER = re.compile(r"^# (?:file|fichero): (\S+)\s*$")
STATUS = re.compile(r"^(?:exit status|estado de salida): (-?\d+)$")
LIMIT = re.compile(r"^(?:run under|se ejecuta con): ulimit -v (\d+)$")
DISCARD = re.compile(r"^(?:run as|se ejecuta así): ente > /dev/null$")
REPEAT = re.compile(r"#\s*(?:this line (\d+) times|esta línea (\d+) veces)\s*$")
# Each section heading in English and in Spanish, and what it holds.
SECTION_KINDS = {
    "standard error:": "stderr", "salida de errores:": "stderr",
    "standard output:": "stdout", "salida estándar:": "stdout",
    "standard output contains:": "contains", "la salida estándar contiene:": "contains",
    "standard error contains:": "err_contains", "la salida de errores contiene:": "err_contains",
}
SECTIONS = tuple(SECTION_KINDS)
HEADINGS = {  # what --write writes, by language
    "en": {"stderr": "standard error:", "stdout": "standard output:",
           "status": "exit status: {}", "limit": "run under: ulimit -v {}",
           "discard": "run as: ente > /dev/null"},
    "es": {"stderr": "salida de errores:", "stdout": "salida estándar:",
           "status": "estado de salida: {}", "limit": "se ejecuta con: ulimit -v {}",
           "discard": "se ejecuta así: ente > /dev/null"},
}


def repeat_count(text):
    """How many times a line of an example stands in its file."""
    m = REPEAT.search(text)
    return int(m.group(1) or m.group(2)) if m else 1


def language(guide):
    """"es" for a guide in a folder named es, else "en"."""
    return "es" if os.path.basename(os.path.dirname(os.path.abspath(guide))) == "es" else "en"


def folder_word(guide):
    return "CARPETA" if language(guide) == "es" else "FOLDER"


class GuideError(Exception):
    pass


def read_blocks(lines, path):
    """Yields (kind, info, first_line_index, content_lines, pending) for each fenced block."""
    i = 0
    pending = None
    while i < len(lines):
        m = PENDING.match(lines[i])
        if m:
            pending = m.group(1)
            i += 1
            continue
        m = FENCE.match(lines[i])
        if not m:
            if lines[i].strip():
                pending = None if not lines[i].startswith("<!--") else pending
            i += 1
            continue
        kind, info = m.group(1), m.group(2).strip()
        start = i
        i += 1
        content = []
        while i < len(lines) and not lines[i].startswith("```"):
            content.append(lines[i])
            i += 1
        if i == len(lines):
            raise GuideError(f"{path}:{start + 1}: block never closed")
        i += 1
        yield kind, info, start, content, pending
        pending = None


def parse_output(content, path, line):
    exp = {"stderr": None, "stdout": None, "contains": [], "err_contains": [], "status": 0,
           "limit": None, "discard": False}
    current = None
    for text in content:
        if text in SECTION_KINDS:
            current = []
            kind = SECTION_KINDS[text]
            if kind in ("stderr", "stdout"):
                exp[kind] = current
            else:
                exp[kind].append(current)
            continue
        m = STATUS.match(text)
        if m:
            exp["status"] = int(m.group(1))
            current = None
            continue
        m = LIMIT.match(text)
        if m:
            exp["limit"] = int(m.group(1))
            current = None
            continue
        if DISCARD.match(text):
            exp["discard"] = True
            current = None
            continue
        if current is None:
            raise GuideError(f"{path}:{line + 1}: output line outside a section: {text!r}")
        current.append(text)
    if exp["stderr"] is None and exp["stdout"] is None and not exp["contains"] and \
            not exp["err_contains"]:
        raise GuideError(f"{path}:{line + 1}: output block with no expected output")
    if exp["discard"] and (exp["stdout"] is not None or exp["contains"]):
        raise GuideError(f"{path}:{line + 1}: standard output expected from a run that "
                         "discards it")
    return exp


def examples(path):
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    found = []
    files = []
    files_pending = None
    for kind, info, start, content, pending in read_blocks(lines, path):
        if kind == "fc":
            m = FILE_HEADER.match(content[0]) if content else None
            name = m.group(1) if m else "test.fc"
            if any(n == name for n, _, _, _ in files):
                raise GuideError(
                    f"{path}:{start + 1}: a second {name} before the expected output of "
                    f"the example at line {files[0][2] + 1}")
            files.append((name, content, start, info.split()))
            if len(files) == 1:
                files_pending = pending
        elif kind == "output":
            if not files:
                raise GuideError(f"{path}:{start + 1}: expected output with no program")
            exp = parse_output(content, path, start)
            found.append({"files": files, "out": (start, len(content)), "exp": exp,
                          "line": files[0][2] + 1, "pending": files_pending})
            files = []
    if files:
        raise GuideError(f"{path}:{files[0][2] + 1}: example with no expected output")
    return lines, found


MAX_OUTPUT = 256 << 20  # bytes of each output: an example that runs away stops there


def limits(kb):
    def apply():
        resource.setrlimit(resource.RLIMIT_FSIZE, (MAX_OUTPUT, MAX_OUTPUT))
        if kb:
            resource.setrlimit(resource.RLIMIT_AS, (kb * 1024, kb * 1024))
    return apply


def run(ente, ex, folder_name="FOLDER"):
    folder = tempfile.mkdtemp(prefix="guia_")
    try:
        for name, content, line, options in ex["files"]:
            expanded = []
            for text in content:
                expanded += [text] * repeat_count(text)
            text = "\n".join(expanded) + "\n"
            if "crlf" in options:
                text = text.replace("\n", "\r\n")
            encoding = "utf-8" if "utf-8" in options else "latin-1"
            try:
                data = text.encode(encoding)
            except UnicodeEncodeError as e:
                raise GuideError(f"line {line + 1}: not {encoding}: {e}")
            with open(os.path.join(folder, name), "wb") as f:
                f.write(data)
        # The outputs go to files, not pipes, so that their size can be bounded.
        names = [os.path.join(folder, ".stdout"), os.path.join(folder, ".stderr")]
        with open(os.devnull if ex["exp"]["discard"] else names[0], "wb") as out, \
                open(names[1], "wb") as err:
            p = subprocess.run([ente], cwd=folder, stdout=out, stderr=err, timeout=120,
                               preexec_fn=limits(ex["exp"]["limit"]))
        texts = []
        real = os.path.realpath(folder)
        for name in names:
            if not os.path.exists(name):
                texts.append("")
                continue
            with open(name, "rb") as f:
                texts.append(f.read().decode("latin-1").replace(real, folder_name))
        return texts[0], texts[1], p.returncode
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def strip_end(text):
    return text[:-1] if text.endswith("\n") else text


def contains(haystack, needle):
    lines = haystack.split("\n")
    n = len(needle)
    return any(lines[i:i + n] == needle for i in range(len(lines) - n + 1))


def compare(ex, out, err, status):
    exp = ex["exp"]
    problems = []
    want_err = "\n".join(exp["stderr"] or [])
    if not exp["err_contains"] and strip_end(err) != want_err:
        problems.append(f"standard error is:\n{err}\n--- expected:\n{want_err}")
    for part in exp["err_contains"]:
        if not contains(err, part):
            problems.append("standard error lacks:\n" + "\n".join(part) +
                            "\n--- it is:\n" + err[:4000])
    if exp["stdout"] is not None and strip_end(out) != "\n".join(exp["stdout"]):
        problems.append("standard output is:\n" + out)
    for part in exp["contains"]:
        if not contains(out, part):
            problems.append("standard output lacks:\n" + "\n".join(part) +
                            "\n--- it is:\n" + out[:4000])
    if status != exp["status"]:
        problems.append(f"exit status is {status}, expected {exp['status']}")
    return problems


def rewrite(lines, ex, out, err, status, lang="en"):
    """The output block of ex with what the program printed."""
    start, n = ex["out"]
    old = lines[start + 1:start + 1 + n]
    exp = ex["exp"]
    words = HEADINGS[lang]
    new = []
    if exp["limit"]:
        new.append(words["limit"].format(exp["limit"]))
    if exp["discard"]:
        new.append(words["discard"])
    if strip_end(err) and not exp["err_contains"]:
        new += [words["stderr"]] + strip_end(err).split("\n")
    if exp["stdout"] is not None:
        new += [words["stdout"]] + strip_end(out).split("\n")
    i = 0
    while i < len(old):  # keep the excerpts as written
        if SECTION_KINDS.get(old[i]) in ("contains", "err_contains"):
            j = i + 1
            while j < len(old) and old[j] not in SECTIONS and not STATUS.match(old[j]) \
                    and not LIMIT.match(old[j]):
                j += 1
            new += old[i:j]
            i = j
        else:
            i += 1
    if status != 0:
        new.append(words["status"].format(status))
    if not any(s in new for s in SECTIONS):
        new += [words["stderr"]]
    return new


def main(argv):
    args = [a for a in argv if not a.startswith("--")]
    flags = {a for a in argv if a.startswith("--")}
    if len(args) != 2:
        print(__doc__)
        return 2
    ente, guide = os.path.abspath(args[0]), args[1]
    try:
        lines, found = examples(guide)
    except GuideError as e:
        print(f"error: {e}")
        return 1
    if not found:
        print(f"error: {guide}: no examples")
        return 1
    failures = 0
    skipped = []
    replacements = []
    for ex in found:
        where = f"{guide}:{ex['line']}"
        if ex["pending"] and "--pending" not in flags:
            skipped.append(f"{where}: pending ({ex['pending']})")
            continue
        if ex["exp"]["limit"] and "--no-limits" in flags:
            skipped.append(f"{where}: needs an address-space limit")
            continue
        try:
            out, err, status = run(ente, ex, folder_word(guide))
        except (GuideError, subprocess.TimeoutExpired) as e:
            print(f"FAIL {where}: {e}")
            failures += 1
            continue
        except OSError as e:  # no temporary folder, a full disk: the rest cannot run either
            print(f"error: {where}: cannot run the example: {e}")
            return 2
        problems = compare(ex, out, err, status)
        if problems:
            failures += 1
            print(f"FAIL {where}:")
            for p in problems:
                print("  " + p.replace("\n", "\n  "))
            if "--write" in flags:
                replacements.append((ex, rewrite(lines, ex, out, err, status, language(guide))))
    for ex, new in sorted(replacements, key=lambda r: -r[0]["out"][0]):
        start, n = ex["out"]
        lines[start + 1:start + 1 + n] = new
    if replacements:
        with open(guide, "w", encoding="utf-8") as f:
            f.write("\n".join(lines))
        print(f"rewrote {len(replacements)} output blocks of {guide}")
    for s in skipped:
        print("skipped " + s)
    print(f"{len(found) - len(skipped) - failures} of {len(found)} examples agree, "
          f"{failures} differ, {len(skipped)} skipped")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
