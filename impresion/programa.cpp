#include "impresion/programa.h"

#include "base/globales.h"
#include "base/modulo.h"
#include "base/salida.h"
#include "impresion/valores.h"

void imprimir_textos() {
    salida::num(textos.num());
    salida::txt(" textos\n");
    for (int i = 0; i < textos.num(); ++i) {
        Texto* t = textos.elemento(i);
        salida::txt("Texto ");
        salida::num(t->referencia());
        salida::txt(": ");
        imprimir_texto(t->c_str());
        salida::car('\n');
    }
}

void imprimir_principal(Modulo& m) {
    salida::num(m.num());
    salida::txt(
        " datos en m\xF3"
        "dulo\n");
    for (int i = 0; i < m.num(); ++i) imprimir_dato(*m.elemento(i), 0);
}
