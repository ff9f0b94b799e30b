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

// Where a name stands among the method's own data: a local or a parameter, and its position.
struct Ubicacion {
    enum Tabla { kNinguna, kLocal, kParametro } tabla;
    int posicion;
};
enum class Orden { kLocalesPrimero, kParametrosPrimero };

// Looks a name up among the locals and the parameters of the method being compiled. A name
// can stand in both (a "cada" variable named like a parameter), and the two lookups differ
// there: a statement's first name looks among the locals first, an operand among the
// parameters first (the case cg_local_y_parametro shows it).
inline Ubicacion ubicar(const Compilador& c, int id, Orden orden) {
    const Metodo& m = *c.metodo;
    const int local = m.ref_local(id);
    const int parametro = m.ref_parametro(id);
    const bool hay_local = local != Metodo::kSinPosicion;
    const bool hay_parametro = parametro != Metodo::kSinPosicion;
    if (hay_local && (orden == Orden::kLocalesPrimero || !hay_parametro))
        return {Ubicacion::kLocal, local};
    if (hay_parametro) return {Ubicacion::kParametro, parametro};
    return {Ubicacion::kNinguna, 0};
}

// The number of the identifier with this name, entering the name when it is new;
// Compilador::kSinIdentificador when the identifier table refuses it.
int numero_identificador(const char* nombre);

// Statement branches entered after the statement's ACC_DEBUG.
bool sentencia_padre(Compilador& c);  // "..."
// After "=" (fin false) or "devolver" (fin true, which ends the method).
bool sentencia_resultado(Compilador& c, bool fin);
bool sentencia_simple(Compilador& c);  // assignments, calls and expression statements

}  // namespace generador
