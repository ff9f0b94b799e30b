# Twin of bench/listas.fc: each turn keeps the multiples of a number from a list of 200,
# then walks both lists; s wraps around in 16 bits.
import sys

numeros = list(range(1, 201))


def multiplos(k):
    r = []
    for e in numeros:
        if e % k == 0:
            r.append(e)
    return r


def main():
    i, s = 0, 0
    while i < 2500:
        p = multiplos(i % 7 + 12)
        for e in p:
            if e > 50:
                s = ((s + e + 32768) & 0xFFFF) - 32768
        for e in numeros:
            if e % 3 == 1:
                s = ((s - e + 32768) & 0xFFFF) - 32768
        s = ((s + len(p) + numeros[i % 200] + 32768) & 0xFFFF) - 32768
        i = i + 1
    sys.stdout.write("%d" % s)


main()
