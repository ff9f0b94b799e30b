# Twin of bench/textos.fc: joins the words of a list with separators, one piece at a time,
# puts every other line in brackets and keeps the last one. The output is ISO-8859-1, as
# the program's is.
import sys

coma = ", "
palabras = ["uno", "dos", "tres", "cuatro", "cinco", "seis", "siete", "ocho",
            "nueve", "diez", "once", "doce", "trece", "catorce", "quince", "diecis\xe9is"]


def unir(l, sep):
    t, n = "", 0
    for p in l:
        if n > 0:
            t = t + sep
        t = t + p
        n = n + 1
    return t


def main():
    ultima = ""
    vuelta = 0
    while vuelta < 20:
        i = 0
        while i < 1000:
            linea = unir(palabras, coma) + "."
            if i % 2 == 0:
                linea = "[" + linea + "]"
            ultima = linea
            i = i + 1
        vuelta = vuelta + 1
    sys.stdout.buffer.write(ultima.encode("latin-1"))


main()
