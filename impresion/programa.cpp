/*
 * Prints the text store and the module's data, each after its count, and the heading and line end
 * around the run. Values are left to imprimir_texto and imprimir_dato.
 */
#include "impresion/programa.h"

#include "base/globales.h"
#include "base/modulo.h"
#include "base/salida.h"
#include "impresion/textos.h"
#include "impresion/valores.h"

void imprimir_textos() {
    salida::num(textos.num());
    salida::txt(textos_fijos::kTextos);
    for (int i = 0; i < textos.num(); ++i) {
        Texto* t = textos.elemento(i);
        salida::txt(textos_fijos::kTexto);
        salida::num(t->referencia());
        salida::txt(": ");
        imprimir_texto(t->c_str());
        salida::car('\n');
    }
}

void imprimir_principal(Modulo& m) {
    salida::num(m.num());
    salida::txt(textos_fijos::kDatosEnModulo);
    // Indentation 0 is under both expansion limits, so lists, entities and methods show their
    // contents.
    for (int i = 0; i < m.num(); ++i) imprimir_dato(*m.elemento(i), 0);
}

void imprimir_rotulo_interprete() {
    if (!salida::visible()) return;
    salida::txt(textos_fijos::kRotuloInterprete);
}

void imprimir_fin_programa() {
    salida::car('\n');
}
