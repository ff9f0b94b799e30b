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

// The instructions that reach a name, by where it stands: a local and a parameter by their
// position, anything else by the identifier's number.
struct Instrucciones {
    int local;
    int parametro;
    int por_nombre;
};
constexpr Instrucciones kCargar{ACC_LOCAL, ACC_PARAMETRO, ACC_IDENTIFICADOR};
inline void emitir_en(Compilador& c, int id, const Ubicacion& u, const Instrucciones& i) {
    switch (u.tabla) {
        case Ubicacion::kLocal:
            return emitir(c, i.local, u.posicion);
        case Ubicacion::kParametro:
            return emitir(c, i.parametro, u.posicion);
        case Ubicacion::kNinguna:
            return emitir(c, i.por_nombre, id);
    }
}

// An operand other than a parenthesis or a "no" (compil/expresiones.cpp reads those), at
// the position, which stands past the blanks before it.
bool operando(Compilador& c);

// One argument of a call and the "," after it, counted in n.
bool argumento(Compilador& c, int& n);

// The number of the identifier with this name, entering the name when it is new;
// Compilador::kSinIdentificador when the identifier table refuses it.
int numero_identificador(const char* nombre);

// Statements, each followed by a separator, up to the "}" that ends them, which is passed:
// a method's body and a statement group. si_falla explains a failed statement, sin_llave
// the end of the text before the "}".
bool sentencias_hasta_llave(Compilador& c, const char* si_falla, const char* sin_llave);

// Statement branches entered after the statement's ACC_DEBUG.
bool sentencia_padre(Compilador& c);  // "..."
// After "=" (fin false) or "devolver" (fin true, which ends the method).
bool sentencia_resultado(Compilador& c, bool fin);
bool sentencia_simple(Compilador& c);  // assignments, calls and expression statements

}  // namespace generador
