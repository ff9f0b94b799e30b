# Twin of bench/contador.fc: forty passes of 20000 turns; s and p wrap around in 16 bits.
import sys


def main():
    s, p = 0, 1
    vuelta = 0
    while vuelta < 40:
        i = 0
        while i < 20000:
            i = i + 1
            s = ((s + i % 7 - i // 1000 + 32768) & 0xFFFF) - 32768
            p = ((p * 3 + i + 32768) & 0xFFFF) - 32768
        vuelta = vuelta + 1
    sys.stdout.write("%d %d" % (s, p))


main()
