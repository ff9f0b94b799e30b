// The operator levels, from "y" down to "*". Every operator groups to the right: a chain
// « a + b - c » emits a, b, c, RESTAR, SUMAR, as the right side of each operator were a
// whole phrase of the same level. A phrase is read in one loop, whatever its levels and
// parentheses, with the pending operators kept on a small stack of its own.
#include <cstdint>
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

// The levels, loosest first. A phrase of a level is phrases of the next tighter level
// joined by its operators; kOperando has none and is a single operand.
enum NivelOperador { kY, kO, kComparacion, kSuma, kProducto, kOperando };
const Operador kOperadores[kOperando] = {operador_y, operador_o, operador_comparacion,
                                         operador_suma, operador_producto};

// What waits on the phrase's stack: an operator for its right side, or an open
// parenthesis or "no" (each counted as an open construct).
struct Pendiente {
    enum Clase : int8_t { kOperador, kParentesis, kNegacion } clase;
    int8_t nivel;    // the operator's level; for a parenthesis, the loosest level outside it
    int16_t accion;  // the operator's action
};

// A phrase whose loosest level is techo. Parentheses and "no" are kept on the stack with the
// operators, so that nesting them costs no native stack; the other operands that nest
// (lists, entities, methods, calls) compile their parts as phrases of their own.
bool frase(Compilador& c, NivelOperador techo) {
    std::vector<Pendiente> pila;
    int dentro = techo;  // the loosest level of the innermost open parenthesis
    const auto abandonar = [&c, &pila]() {
        for (const Pendiente& p : pila)
            if (p.clase != Pendiente::kOperador) c.salir_nivel();
        return false;
    };
    for (;;) {
        // An operand, after the "no" and "(" that open before it.
        c.c_espacio();
        if (c.fuente.hay_palabra("no", Caso::kCualquiera)) {
            if (!c.entrar_nivel()) return abandonar();
            c.fuente.tomar_palabra("no", Caso::kCualquiera);
            pila.push_back({Pendiente::kNegacion, 0, 0});
            continue;
        }
        if (*c.fuente == '(') {
            if (!c.entrar_nivel()) return abandonar();
            c.fuente.avanzar();
            pila.push_back({Pendiente::kParentesis, static_cast<int8_t>(dentro), 0});
            dentro = kY;
            continue;
        }
        if (!generador::operando(c)) return abandonar();
        // The operand is complete: close what it completes, up to the next operator.
        for (;;) {
            if (!pila.empty() && pila.back().clase == Pendiente::kNegacion) {
                emitir(c, ACC_NEGAR);
                pila.pop_back();
                c.salir_nivel();
                continue;
            }
            if (dentro == kOperando) return true;  // an operand alone: nothing after it
            c.c_espacio();
            int nivel = kProducto;
            int accion = -1;
            for (; nivel >= dentro; --nivel)
                if ((accion = kOperadores[nivel](c.fuente)) >= 0) break;
            // Every operator groups to the right: those waiting on a tighter level take
            // their right side now, those of the same level wait for theirs.
            while (!pila.empty() && pila.back().clase == Pendiente::kOperador &&
                   pila.back().nivel > nivel) {
                emitir(c, pila.back().accion);
                pila.pop_back();
            }
            if (accion >= 0) {
                pila.push_back({Pendiente::kOperador, static_cast<int8_t>(nivel),
                                static_cast<int16_t>(accion)});
                break;
            }
            if (pila.empty()) return true;
            // The phrase inside the innermost parenthesis ends here.
            if (!c.fuente.tomar(')')) {
                c.fallar("Par\xE9ntesis no acabados");
                return abandonar();
            }
            dentro = pila.back().nivel;
            pila.pop_back();
            c.salir_nivel();
        }
    }
}

}  // namespace

bool Compilador::m_condicion() {
    return frase(*this, kY);
}

bool Compilador::m_subcondicion() {
    return frase(*this, kO);
}

bool Compilador::m_comparacion() {
    return frase(*this, kComparacion);
}

bool Compilador::m_expresion() {
    return frase(*this, kSuma);
}

bool Compilador::m_operacion() {
    return frase(*this, kProducto);
}

bool Compilador::m_dato() {
    return frase(*this, kOperando);
}
