/*
 * Prints one line per destroyed text or entity, such as "Texto 7 destruido" for reference 7;
 * salida reaches these printers through the two hooks that instalar_avisos_destruccion sets.
 */
#include "impresion/destrucciones.h"

#include "base/salida.h"
#include "impresion/textos.h"

namespace {

// Called only while standard output is shown (salida::texto_destruido).
void linea(const char* cabeza, int ref) {
    salida::txt(cabeza);
    salida::num(ref);
    salida::txt(textos_fijos::kDestruido);
}

void texto_destruido(int ref) {
    linea(textos_fijos::kTextoDestruido, ref);
}

void ente_destruido(int ref) {
    linea(textos_fijos::kEnteDestruido, ref);
}

}  // namespace

void instalar_avisos_destruccion() {
    salida::aviso_texto_destruido = texto_destruido;
    salida::aviso_ente_destruido = ente_destruido;
}
