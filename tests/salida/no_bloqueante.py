#!/usr/bin/env python3
"""Runs a program whose standard output and standard error are pipes in non-blocking mode
(as a parent process may leave them) that are read slowly, and fails unless both streams
and the exit status are those of a run into ordinary pipes: a full pipe must make the
program wait, never lose what it writes.

Usage: no_bloqueante.py PROGRAM
"""
import fcntl
import os
import subprocess
import sys
import tempfile
import threading
import time

# A trace of megabytes on standard output and, on standard error, more values than a pipe
# holds.
PROGRAMA = """main {
  locales i
  i = 0
  mientras i < 20000 {
    i = i + 1
    i
  }
}
"""


def tubo_no_bloqueante():
    r, w = os.pipe()
    fcntl.fcntl(w, fcntl.F_SETFL, fcntl.fcntl(w, fcntl.F_GETFL) | os.O_NONBLOCK)
    return r, w


def leer_despacio(fd, destino):
    time.sleep(0.3)  # the pipe fills up before the first read
    while True:
        trozo = os.read(fd, 65536)
        if not trozo:
            break
        destino.append(trozo)
        time.sleep(0.001)
    os.close(fd)


def main():
    programa = sys.argv[1]
    with tempfile.TemporaryDirectory() as dir:
        with open(os.path.join(dir, "test.fc"), "w") as f:
            f.write(PROGRAMA)
        esperado = subprocess.run([programa], cwd=dir, capture_output=True)
        ro, wo = tubo_no_bloqueante()
        re_, we = tubo_no_bloqueante()
        p = subprocess.Popen([programa], cwd=dir, stdout=wo, stderr=we)
        os.close(wo)
        os.close(we)
        out, err = [], []
        hilos = [threading.Thread(target=leer_despacio, args=a) for a in ((ro, out), (re_, err))]
        for h in hilos:
            h.start()
        estado = p.wait()
        for h in hilos:
            h.join()
    fallos = 0
    for nombre, real, bueno in (("stdout", b"".join(out), esperado.stdout),
                                ("stderr", b"".join(err), esperado.stderr)):
        if real != bueno:
            print(f"{nombre}: {len(real)} bytes, expected {len(bueno)}")
            fallos += 1
    if estado != esperado.returncode:
        print(f"status {estado}, expected {esperado.returncode}")
        fallos += 1
    if fallos:
        return 1
    print(f"non-blocking pipes: {len(esperado.stdout)} + {len(esperado.stderr)} bytes, none lost")
    return 0


if __name__ == "__main__":
    sys.exit(main())
