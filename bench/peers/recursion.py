# Twin of bench/recursion.fc: fib(15) and suma(200), 150 times; r wraps around in 16 bits
# (fib(15) and suma(200) themselves fit).
import sys


def fib(n):
    if n < 2:
        return n
    return fib(n - 1) + fib(n - 2)


def suma(n):
    if n == 0:
        return 0
    return n + suma(n - 1)


def main():
    r, i = 0, 0
    while i < 150:
        r = ((r + fib(15) + suma(200) + 32768) & 0xFFFF) - 32768
        i = i + 1
    sys.stdout.write("%d" % r)


main()
