# Twin of bench/entes.fc: a hierarchy of shapes whose methods extend their parents', two
# objects, members read and written in a loop; s wraps around in 16 bits.
import sys


class Figura:
    nombre = "figura"
    lados = 0

    def describe(self):
        return "soy " + self.nombre

    def area(self):
        return 0

    def perimetro(self):
        return 0


class Rectangulo(Figura):
    nombre = "rectangulo"
    lados = 4
    ancho = 3
    alto = 2

    def area(self):
        return self.ancho * self.alto

    def perimetro(self):
        return 2 * (self.ancho + self.alto)

    def describe(self):
        return super().describe() + " de cuatro lados"


class Cuadrado(Rectangulo):
    nombre = "cuadrado"
    ancho = 2
    alto = 2

    def describe(self):
        return super().describe() + " iguales"

    def perimetro(self):
        return super().perimetro() + self.lados - 4


def nuevo(clase, **miembros):
    objeto = clase()
    objeto.__dict__.update(miembros)
    return objeto


def main():
    a = nuevo(Cuadrado, ancho=5, alto=5)
    b = nuevo(Rectangulo, ancho=4)
    cuadrado = Cuadrado()
    s, d = 0, None
    vuelta = 0
    while vuelta < 70:
        i = 0
        while i < 1000:
            d = a.describe()
            d = b.describe()
            s = ((s + a.area() + 32768) & 0xFFFF) - 32768
            s = ((s + b.perimetro() + 32768) & 0xFFFF) - 32768
            s = ((s - a.perimetro() + 32768) & 0xFFFF) - 32768
            s = ((s + cuadrado.area() + 32768) & 0xFFFF) - 32768
            a.ancho = i % 10
            a.alto = a.ancho + 1
            i = i + 1
        vuelta = vuelta + 1
    sys.stdout.write("%s %d" % (d, s))


main()
