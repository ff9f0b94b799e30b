// The operator levels, from "y" down to "*". Every operator groups to the right: a chain
// « a + b - c » emits a, b, c, RESTAR, SUMAR, as the right side of each operator were a
// whole phrase of the same level. The chain is read in a loop with the pending operators
// kept on a small stack, so that a long flat chain does not recurse once per operator.
#include <vector>

#include "compil/compilador.h"
#include "compil/generador.h"

using generador::emitir;

namespace {

// The action of the operator at the position, which is passed; -1, passing nothing, when
// none of the level stands there.
using Operador = int (*)(Cursor& f);

// "y" and "o" are words: "yo" is a name.
int operador_y(Cursor& f) {
    return f.tomar_palabra("y", Caso::kCualquiera) ? ACC_Y : -1;
}

int operador_o(Cursor& f) {
    return f.tomar_palabra("o", Caso::kCualquiera) ? ACC_O : -1;
}

int operador_comparacion(Cursor& f) {
    if (f.tomar("<>")) return ACC_DISTINTO;
    if (f.tomar(">=")) return ACC_NO_MENOR;
    if (f.tomar("<=")) return ACC_NO_MAYOR;
    if (f.tomar_palabra("es", Caso::kCualquiera)) return ACC_ES;
    if (f.tomar('=')) return ACC_IGUAL;
    if (f.tomar('>')) return ACC_MAYOR;
    if (f.tomar('<')) return ACC_MENOR;
    return -1;
}

int operador_suma(Cursor& f) {
    if (f.tomar('+')) return ACC_SUMAR;
    if (f.tomar('-')) return ACC_RESTAR;
    return -1;
}

int operador_producto(Cursor& f) {
    if (f.tomar('*')) return ACC_MULTIP;
    if (f.tomar('/')) return ACC_DIVIDIR;
    if (f.tomar('%')) return ACC_MOD;
    return -1;
}

// One phrase of a level: phrases of the next tighter level joined by its operators.
bool cadena(Compilador& c, bool (Compilador::*siguiente)(), Operador operador) {
    std::vector<int> pendientes;
    for (;;) {
        if (!(c.*siguiente)()) return false;
        c.c_espacio();
        int accion = operador(c.fuente);
        if (accion < 0) break;
        pendientes.push_back(accion);
    }
    for (auto it = pendientes.rbegin(); it != pendientes.rend(); ++it) emitir(c, *it);
    return true;
}

}  // namespace

bool Compilador::m_condicion() {
    return cadena(*this, &Compilador::m_subcondicion, operador_y);
}

bool Compilador::m_subcondicion() {
    return cadena(*this, &Compilador::m_comparacion, operador_o);
}

bool Compilador::m_comparacion() {
    return cadena(*this, &Compilador::m_expresion, operador_comparacion);
}

bool Compilador::m_expresion() {
    return cadena(*this, &Compilador::m_operacion, operador_suma);
}

bool Compilador::m_operacion() {
    return cadena(*this, &Compilador::m_dato, operador_producto);
}
