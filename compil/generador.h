// Helpers shared by the parts of the code generator: emission into the current method and
// the statement branches that compil/asignaciones.cpp compiles for m_sentencia.
#pragma once

#include "compil/compilador.h"

namespace generador {

// Appends one instruction to the method being compiled. A refusal (full method) is left in
// Capacidad, and hay_error() answers true from then on.
inline void emitir(Compilador& c, int accion, int valor = 0) {
    c.metodo->meter(accion, valor);
}

// Failures: the first replaces any message, the second sets one only when the failure left
// none of its own. Both answer false, for "return fallar(...)".
inline bool fallar(Compilador& c, const char* mensaje) {
    c.error(mensaje);
    return false;
}
inline bool fallar_si_no_hay(Compilador& c, const char* mensaje) {
    if (!c.hay_error()) c.error(mensaje);
    return false;
}

inline bool es_palabra_en(const char* f) {
    return es_caracter_palabra(static_cast<unsigned char>(*f));
}

// Two letters in either case, not followed by a word character ("es", "en", "no").
inline bool dos_letras(const char* f, char a, char b) {
    return (f[0] == a || f[0] == a - 32) && (f[1] == b || f[1] == b - 32) && !es_palabra_en(f + 2);
}

// The number of the identifier with this name, entering the name when it is new; 0 when
// the identifier table refuses it.
int numero_identificador(const char* nombre);

// Statement branches entered after the statement's ACC_DEBUG.
int sentencia_padre(Compilador& c);      // "..."
int sentencia_resultado(Compilador& c);  // "=" and "devolver"
int sentencia_simple(Compilador& c);     // assignments, calls and expression statements

}  // namespace generador
