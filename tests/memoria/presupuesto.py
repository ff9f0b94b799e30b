#!/usr/bin/env python3
"""The memory budget, on machines and containers laid out in a folder (ENTE_RAIZ_MEMORIA).

Each case writes the files the program reads its figures from (proc/meminfo,
proc/self/cgroup, the control group files under sys/fs/cgroup) and runs two programs:
a list of texts of 16 KB whose peak is about half of what the case allows, which must give
its result, and a list that grows forever (tests/memoria/test.fc), which must end with
status 2 and "Memoria agotada" after its peak memory came to between 70% and 100% of the
figure that binds (so the container's limit, when it binds, is never passed). Traced runs
must end their standard output with a whole line, and the run with less memory must write
the start of what the run with more memory writes.

Then the address-space limit of the user: under `ulimit -v 100000` a list of 3000 texts of
16 KB (about 51 MB) gives its result.

Usage: presupuesto.py ENTE [--sanitized]
  --sanitized  a build with AddressSanitizer: its peak memory is its allocator's, not the
               program's, so peaks and the address-space limit are not checked.
"""
import os
import resource
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
AGOTADA = b"[Int\xe9rprete] ERROR: Memoria agotada"
MB = 1 << 20
V1_SIN_LIMITE = "9223372036854771712"  # what cgroup v1 writes when there is no limit


def textos(n):
    """A list of n texts of 16 KB, each its own copy; prints n."""
    return (
        "main {\n  locales s, l, t, i\n  s = \"x\"; i = 0\n"
        "  mientras i < 14 { s = s + s; i = i + 1 }\n"
        f"  l = <>; i = 0\n  mientras i < {n} {{ t = l.anadir(s + \"\"); i = i + 1 }}\n"
        "  l.num\n}\n"
    )


# name, MB the machine has available, files under sys/fs/cgroup, /proc/self/cgroup, the
# figure that binds in MB.
CASOS = [
    ("busy machine, no control group files", 256, {}, "0::/\n", 256),
    ("64 MB container (v2)", 20000, {"memory.max": "67108864\n"}, "0::/\n", 64),
    ("container above the machine", 200, {"memory.max": str(1 << 30)}, "0::/\n", 200),
    ("v2 limit of max", 300, {"memory.max": "max\n"}, "0::/\n", 300),
    ("v2 group listed, file missing", 300, {}, "0::/servicio/ente\n", 300),
    ("v2 nested groups: the outer limit binds, max inside", 20000,
     {"app/memory.max": "100663296\n", "app/ente/memory.max": "max\n"}, "0::/app/ente\n", 96),
    ("v1 container", 20000,
     {"memory/docker/c1/memory.limit_in_bytes": "83886080\n",
      "memory/memory.limit_in_bytes": V1_SIN_LIMITE + "\n"},
     "12:pids:/docker/c1\n4:memory:/docker/c1\n0::/\n", 80),
    ("v1 huge number", 300, {"memory/memory.limit_in_bytes": V1_SIN_LIMITE + "\n"},
     "4:memory:/\n", 300),
]


def correr(ente, carpeta, entorno=None, traza=None, limite_as=None):
    """Runs ente in carpeta: (status, stderr, peak KB); stdout to traza or discarded."""
    def antes():
        if limite_as:
            resource.setrlimit(resource.RLIMIT_AS, (limite_as, limite_as))

    with open(traza or os.devnull, "wb") as salida, open(os.path.join(carpeta, "err"), "wb") as err:
        p = subprocess.Popen([ente], cwd=carpeta, stdout=salida, stderr=err, env=entorno,
                             preexec_fn=antes)
        _, estado, uso = os.wait4(p.pid, 0)
        p.returncode = os.waitstatus_to_exitcode(estado)
    with open(os.path.join(carpeta, "err"), "rb") as f:
        return p.returncode, f.read(), uso.ru_maxrss


def preparar_raiz(raiz, disponible, ficheros, grupos):
    shutil.rmtree(raiz, ignore_errors=True)
    os.makedirs(os.path.join(raiz, "proc", "self"))
    os.makedirs(os.path.join(raiz, "sys", "fs", "cgroup"))
    with open(os.path.join(raiz, "proc", "meminfo"), "w") as f:
        f.write(f"MemTotal:       25000000 kB\nMemFree:          102400 kB\n"
                f"MemAvailable:   {disponible * 1024:8d} kB\nBuffers:            2000 kB\n")
    with open(os.path.join(raiz, "proc", "self", "cgroup"), "w") as f:
        f.write(grupos)
    for ruta, texto in ficheros.items():
        camino = os.path.join(raiz, "sys", "fs", "cgroup", ruta)
        os.makedirs(os.path.dirname(camino), exist_ok=True)
        with open(camino, "w") as f:
            f.write(texto)


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    ente = os.path.abspath(sys.argv[1])
    sanitizada = "--sanitized" in sys.argv[2:]
    fallos = []
    with tempfile.TemporaryDirectory() as tmp:
        raiz = os.path.join(tmp, "raiz")
        crece = os.path.join(tmp, "crece")
        cabe = os.path.join(tmp, "cabe")
        os.makedirs(crece)
        os.makedirs(cabe)
        shutil.copy(os.path.join(HERE, "test.fc"), crece)
        entorno = dict(os.environ, ENTE_RAIZ_MEMORIA=raiz)
        trazas = []
        for nombre, disponible, ficheros, grupos, cifra in CASOS:
            preparar_raiz(raiz, disponible, ficheros, grupos)
            # Half of the budget, which is the figure less an eighth.
            n = int(cifra * MB * 7 / 8 / 2 / (16 * 1024 + 64))
            with open(os.path.join(cabe, "test.fc"), "w") as f:
                f.write(textos(n))
            estado, err, pico = correr(ente, cabe, entorno)
            if estado != 0 or err != str(n).encode():
                fallos.append(f"{nombre}: {n} texts, half the budget: status {estado}, "
                              f"stderr {err[-80:]!r}")
            traza = os.path.join(tmp, f"traza{len(trazas)}")
            estado, err, pico = correr(ente, crece, entorno, traza)
            if estado != 2 or not err.endswith(AGOTADA + b"\n"):
                fallos.append(f"{nombre}: growing list: status {estado}, stderr ends {err[-80:]!r}")
            if not sanitizada and not 0.7 * cifra * 1024 <= pico <= cifra * 1024:
                fallos.append(f"{nombre}: growing list: peak {pico // 1024} MB, "
                              f"expected between 70% and 100% of {cifra} MB")
            with open(traza, "rb") as f:
                texto = f.read()
            if not texto.endswith(b"\n"):
                fallos.append(f"{nombre}: the trace does not end with a whole line")
            trazas.append((cifra, texto))
            os.remove(traza)
        # The growing list writes the same trace whatever the memory: each run's is the
        # start of the run's with more memory.
        trazas.sort(key=lambda t: (t[0], len(t[1])))
        for (c1, t1), (c2, t2) in zip(trazas, trazas[1:]):
            if not t2.startswith(t1):
                fallos.append(f"the trace of the run with {c1} MB is not the start of the one with {c2} MB")
        if trazas and len(trazas[0][1]) >= len(trazas[-1][1]):
            fallos.append("more memory gave no longer trace")

        if not sanitizada:
            with open(os.path.join(cabe, "test.fc"), "w") as f:
                f.write(textos(3000))
            estado, err, pico = correr(ente, cabe, limite_as=100000 * 1024)
            if estado != 0 or err != b"3000":
                fallos.append(f"3000 texts under ulimit -v 100000: status {estado}, stderr {err[-80:]!r}")

    for f in fallos:
        print("FAIL:", f)
    if fallos:
        sys.exit(1)
    print(f"memory budget: {len(CASOS)} machines and containers, the address-space limit")


if __name__ == "__main__":
    main()
