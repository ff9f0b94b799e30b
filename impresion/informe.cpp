/*
 * Prints a compilation error with its source line and a caret, and the lines that name the
 * including files. The source line is cut out of the whole text by scanning both ways from the
 * error position, so origen must end in NUL.
 */
#include "impresion/informe.h"

#include <cstring>

#include "base/salida.h"
#include "impresion/textos.h"

namespace {

void cabecera(const char* antes, const char* fichero, int linea) {
    salida::txt(antes);
    salida::txt(fichero);
    salida::txt(textos_fijos::kEnLinea);
    salida::num(linea);
}

}  // namespace

void imprimir_error_compilacion(const char* fichero, int linea, const char* origen,
                                const char* posicion, const char* mensaje) {
    const char* fin_texto = origen + strlen(origen);
    const char* p = posicion;
    // Without this, the two scans below could start outside the buffer.
    if (p < origen || p > fin_texto) p = fin_texto;
    // In "ab\ncd" with the position at d, inicio stops at c and fin at the NUL: "cd" is printed,
    // then one space and the caret.
    const char* inicio = p;
    while (inicio > origen && inicio[-1] != '\n') --inicio;
    const char* fin = p;
    while (*fin && *fin != '\n') ++fin;

    cabecera(textos_fijos::kErrorEn, fichero, linea);
    salida::txt(textos_fijos::kFinCabeceraError);
    salida::txt(inicio, static_cast<size_t>(fin - inicio));
    salida::car('\n');
    // Tabs stay tabs, so that the caret stands under the position at any tab width.
    for (const char* q = inicio; q < p; ++q) salida::car(*q == '\t' ? '\t' : ' ');
    salida::txt(textos_fijos::kMarcaError);
    salida::txt(mensaje);
    salida::car('\n');
}

void imprimir_inclusion_fallida(const char* fichero, int linea) {
    cabecera(textos_fijos::kIncluidoEn, fichero, linea);
    salida::txt(textos_fijos::kFinIncluido);
}
