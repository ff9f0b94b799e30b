#!/usr/bin/env python3
"""Runs two builds of the program on generated programs and reports where they differ.

    comparar.py A B [--mode M] [--n N] [--seed S] [--jobs J] [--out DIR] [--timeout T] [--max-mb M]

Program i is the generator's program of seed S + i, in the generator's mode M: "mixto" (the
default, every part of the language), "llamadas" (member chains, implicit calls and operands
that reenter their methods), or "cadenas", the fixed set of member-chain programs, whose
program i is the set's program S + i (all of them unless --n and --seed say otherwise). Each runs in a temporary folder of its
own, with both builds, twice: traced (standard output, standard error and exit status are
compared) and with standard output sent to /dev/null (standard error and status compared).
A program whose first line is the generator's mark of a huge trace is only run the second
way. Each program that differs is written into DIR/SEED/ with what each build gave, and
the summary says which streams differed. The exit status is 0 when nothing differed.

Giving the same build twice (A = B) checks the generator and the harness; with
--self-check, A alone is compared with itself the way the suite does: its traced run
against its discarded one (standard error and status).
"""
import argparse
import hashlib
import os
import shutil
import subprocess
import sys
import tempfile
import threading
from concurrent.futures import ThreadPoolExecutor

# The suite runs this from the source tree, which must stay as it is: no __pycache__.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import generador  # noqa: E402

# What is kept of a stream to show a difference; the whole stream is hashed.
GUARDADO = 1 << 20


class Salida:
    """One stream of a run: its size, the hash of its first `tope` bytes, its beginning."""

    def __init__(self):
        self.tam = 0
        self.hash = hashlib.sha256()
        self.principio = bytearray()

    def clave(self):
        return (self.tam, self.hash.hexdigest())


def leer(flujo, salida, tope, proceso):
    while True:
        trozo = flujo.read(1 << 16)
        if not trozo:
            return
        if salida.tam < tope:
            salida.hash.update(trozo[: tope - salida.tam])
        salida.tam += len(trozo)
        if len(salida.principio) < GUARDADO:
            salida.principio += trozo[: GUARDADO - len(salida.principio)]
        if salida.tam > tope:
            salida.tam = tope
            proceso.kill()
            return


def ejecutar(ente, carpeta, trazado, limite_s, tope):
    """Runs ente in carpeta: (status, stdout, stderr); the status is a text ("2",
    "timeout", "too long", "signal 11")."""
    salida_std = open(os.devnull, "wb") if not trazado else subprocess.PIPE
    p = subprocess.Popen([ente], cwd=carpeta, stdin=subprocess.DEVNULL, stdout=salida_std, stderr=subprocess.PIPE)
    out, err = Salida(), Salida()
    hilos = [threading.Thread(target=leer, args=(p.stderr, err, tope, p))]
    if trazado:
        hilos.append(threading.Thread(target=leer, args=(p.stdout, out, tope, p)))
    for h in hilos:
        h.start()
    try:
        p.wait(timeout=limite_s)
        tiempo_agotado = False
    except subprocess.TimeoutExpired:
        p.kill()
        p.wait()
        tiempo_agotado = True
    for h in hilos:
        h.join()
    if not trazado:
        salida_std.close()
    if tiempo_agotado:
        estado = "timeout"
    elif out.tam >= tope or err.tam >= tope:
        estado = "too long"
    elif p.returncode < 0:
        estado = "signal %d" % -p.returncode
    else:
        estado = str(p.returncode)
    return estado, out, err


def pares_de(ra, rb, trazado):
    """What to compare of two runs. A run stopped at the size cap is compared by status and
    by the beginning of the stream that reached the cap: the other stream was cut short at
    a point that depends on timing."""
    pares = [("status", ra[0], rb[0])]
    if ra[0] == rb[0] == "too long":
        if trazado:
            pares.append(("stdout", ra[1].clave(), rb[1].clave()))
        else:
            pares.append(("stderr", ra[2].clave(), rb[2].clave()))
        return pares
    pares.append(("stderr", ra[2].clave(), rb[2].clave()))
    if trazado:
        pares.append(("stdout", ra[1].clave(), rb[1].clave()))
    return pares


def comparar_uno(semilla, args):
    """Returns (semilla, differences, status of A traced or discarded)."""
    if args.mode == "cadenas":
        archivos = generador.cadena(semilla)
    else:
        archivos = generador.generar(semilla, args.mode)
    solo_descartado = archivos["test.fc"].startswith(generador.MARCA_SOLO_DESCARTADO.encode())
    trabajo = tempfile.mkdtemp(prefix="comparar-")
    try:
        carpetas = {}
        for lado in ("a", "b"):
            carpetas[lado] = os.path.join(trabajo, lado)
            os.makedirs(carpetas[lado])
            for nombre, datos in archivos.items():
                with open(os.path.join(carpetas[lado], nombre), "wb") as f:
                    f.write(datos)
        modos = [False] if solo_descartado else [True, False]
        if args.self_check and solo_descartado:
            return semilla, [], "skipped", 0
        diferencias, resultados = [], {}
        for trazado in modos:
            modo = "traced" if trazado else "discarded"
            if args.self_check:
                ra = ejecutar(args.a, carpetas["a"], True, args.timeout, args.tope)
                rb = ejecutar(args.a, carpetas["b"], False, args.timeout, args.tope)
                pares = [("status", ra[0], rb[0]), ("stderr", ra[2].clave(), rb[2].clave())]
                if ra[0] == "too long":
                    pares = []  # the trace passed the cap: there is nothing to compare
                elif rb[0] == "too long":
                    pares = [("status", ra[0], rb[0])]
                resultados["self"] = (ra, rb)
                for que, x, y in pares:
                    if x != y:
                        diferencias.append("traced/discarded " + que)
                break
            ra = ejecutar(args.a, carpetas["a"], trazado, args.timeout, args.tope)
            rb = ejecutar(args.b, carpetas["b"], trazado, args.timeout, args.tope)
            resultados[modo] = (ra, rb)
            pares = pares_de(ra, rb, trazado)
            for que, x, y in pares:
                if x != y:
                    diferencias.append("%s %s" % (modo, que))
        primero = next(iter(resultados.values()))[0]
        if diferencias:
            guardar(semilla, archivos, resultados, diferencias, args.out)
        return semilla, diferencias, primero[0], primero[1].tam if primero[1] else 0
    finally:
        shutil.rmtree(trabajo, ignore_errors=True)


def guardar(semilla, archivos, resultados, diferencias, out):
    carpeta = os.path.join(out, str(semilla))
    os.makedirs(carpeta, exist_ok=True)
    for nombre, datos in archivos.items():
        with open(os.path.join(carpeta, nombre), "wb") as f:
            f.write(datos)
    with open(os.path.join(carpeta, "differences.txt"), "w") as f:
        f.write("\n".join(diferencias) + "\n")
    for modo, (ra, rb) in resultados.items():
        lados = ("traced", "discarded") if modo == "self" else ("a", "b")
        for lado, (estado, salida, error) in zip(lados, (ra, rb)):
            base = os.path.join(carpeta, "%s.%s" % (modo, lado))
            with open(base + ".status", "w") as f:
                f.write(estado + "\n")
            with open(base + ".stderr", "wb") as f:
                f.write(bytes(error.principio))
            if salida.tam:
                with open(base + ".stdout", "wb") as f:
                    f.write(bytes(salida.principio))


def main():
    p = argparse.ArgumentParser(description="Compare two builds of ente on generated programs.")
    p.add_argument("a")
    p.add_argument("b", nargs="?")
    p.add_argument("--mode", choices=generador.MODOS + ("cadenas",), default="mixto")
    p.add_argument("--n", type=int)
    p.add_argument("--seed", type=int)
    p.add_argument("--jobs", type=int, default=4)
    p.add_argument("--out", default="diferencias")
    p.add_argument("--timeout", type=float, default=20)
    p.add_argument("--max-mb", type=float, default=256, help="stop a run whose stream passes this size")
    p.add_argument("--self-check", action="store_true", help="traced against discarded runs of A alone")
    args = p.parse_args()
    args.a = os.path.abspath(args.a)
    if args.b is None and not args.self_check:
        p.error("give two builds, or one with --self-check")
    if args.b:
        args.b = os.path.abspath(args.b)
    args.tope = int(args.max_mb * (1 << 20))
    if args.mode == "cadenas":
        args.seed = 0 if args.seed is None else args.seed
        args.n = generador.NUM_CADENAS - args.seed if args.n is None else args.n
        if args.seed < 0 or args.n < 0 or args.seed + args.n > generador.NUM_CADENAS:
            p.error("the member-chain set has programs 0 to %d" % (generador.NUM_CADENAS - 1))
    args.seed = 1 if args.seed is None else args.seed
    args.n = 200 if args.n is None else args.n
    # The programs of an earlier run would read as differences of this one.
    if os.path.isdir(args.out):
        for nombre in os.listdir(args.out):
            if nombre.isdigit():
                shutil.rmtree(os.path.join(args.out, nombre), ignore_errors=True)
    estados, distintos, tamanos = {}, [], []
    with ThreadPoolExecutor(max_workers=args.jobs) as ex:
        semillas = range(args.seed, args.seed + args.n)
        for semilla, dif, estado, tam in ex.map(lambda s: comparar_uno(s, args), semillas):
            estados[estado] = estados.get(estado, 0) + 1
            tamanos.append(tam)
            if dif:
                distintos.append(semilla)
                print("seed %d: %s" % (semilla, ", ".join(dif)), flush=True)
    resumen = ", ".join("%s: %d" % (k, v) for k, v in sorted(estados.items()))
    tamanos.sort()
    print("%d programs (seeds %d to %d); exit status of the first build: %s"
          % (args.n, args.seed, args.seed + args.n - 1, resumen))
    if tamanos:
        print("traces: median %.2f MB, 90%% under %.2f MB, largest %.1f MB" % (
            tamanos[len(tamanos) // 2] / 1e6, tamanos[len(tamanos) * 9 // 10] / 1e6, tamanos[-1] / 1e6))
    if distintos:
        print("%d differ; written to %s/" % (len(distintos), args.out))
        return 1
    print("no differences")
    return 0


if __name__ == "__main__":
    sys.exit(main())
