/*
 * Prints the interpreter's own trace lines and its messages on standard error. The trace routines
 * return at once when output is not visible; the error line and imprimir_valor do not depend on
 * that.
 */
#include "impresion/traza.h"

#include <cstring>

#include "base/globales.h"
#include "base/salida.h"
#include "impresion/textos.h"
#include "impresion/valores.h"

void imprimir_inicio_interprete(int metodo) {
    if (!salida::visible()) return;
    salida::txt(textos_fijos::kNuevoInterprete);
    salida::num(metodo);
    salida::car('\n');
}

void imprimir_fin_interprete() {
    if (!salida::visible()) return;
    salida::txt(textos_fijos::kFinInterprete);
}

// One write, formatted on the stack: reporting an error needs no memory.
void imprimir_error_interprete(const char* mensaje) {
    const auto& prefijo = textos_fijos::kErrorInterprete;
    char linea[sizeof prefijo + 256];
    // The prefix has 20 characters, so sizeof gives 21, linea has 277 bytes and cabe is 255: the
    // longest message puts the line end at 275 and the NUL at 276. Longer messages are cut.
    const size_t cabe = sizeof linea - sizeof prefijo - 1;  // room for the line end and NUL
    size_t n = strlen(mensaje);
    if (n > cabe) n = cabe;
    memcpy(linea, prefijo, sizeof prefijo - 1);
    memcpy(linea + sizeof prefijo - 1, mensaje, n);
    linea[sizeof prefijo - 1 + n] = '\n';
    linea[sizeof prefijo + n] = 0;
    salida::err_txt(linea);
}

void imprimir_asignacion(bool local, int n, const Dato& d) {
    if (!salida::visible()) return;
    salida::txt(local ? textos_fijos::kLocalContiene : textos_fijos::kParamContiene);
    salida::num(n);
    salida::txt(textos_fijos::kContiene);
    imprimir_dato(d, 3);
}

void imprimir_contenido_lista(int ref) {
    if (!salida::visible()) return;
    salida::txt(textos_fijos::kListaContiene);
    salida::num(ref);
    salida::txt(textos_fijos::kContienePuntos);
    // Items are printed 3 further in, at 9, where nested lists, entities and methods are no longer
    // expanded.
    imprimir_lista(ref, 6);
}

void imprimir_valor(const Valor& d) {
    if (d.tipo() == TIPO_TEXTO) {
        salida::err_txt(textos[d.valor()].c_str());
    } else if (d.tipo() == TIPO_ENTERO) {
        salida::err_num(d.valor());
    }
    salida::car('\n');
}
