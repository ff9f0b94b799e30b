// The operator levels, from "y" down to "*". Every operator groups to the right: a chain
// « a + b - c » emits a, b, c, RESTAR, SUMAR, as the right side of each operator were a
// whole phrase of the same level. A phrase is read in one loop, whatever its levels and
// parentheses, with the pending operators kept on a small stack of its own.
#include <cstdint>
#include <vector>

#include "compil/compilador.h"
#include "compil/generador.h"

using generador::Abierto;
using generador::emitir;
using generador::kOperando;
using generador::kProducto;
using generador::kY;
using generador::Lector;
using generador::Paso;
using generador::Pendiente;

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

// The levels, loosest first (generador::NivelOperador). A phrase of a level is phrases of
// the next tighter level joined by its operators.
const Operador kOperadores[kOperando] = {operador_y, operador_o, operador_comparacion,
                                         operador_suma, operador_producto};

}  // namespace

// A phrase whose loosest level is techo. Parentheses and "no" are kept on the phrase's own
// stack with the operators; the other operands that nest (lists, entities, methods, calls)
// are constructs of their own on the reader's stack. marca says that the phrase waits for
// such an operand; m is the loosest level of the innermost open parenthesis.
Paso generador::frase(Lector& l, Abierto& a, bool hijo) {
    Compilador& c = l.c;
    std::vector<Pendiente>& pila = a.pendientes;
    if (a.paso == 0) a.m = a.techo;
    for (;;) {
        if (a.paso == 1) {
            a.paso = 2;
        } else {
            // An operand, after the "no" and "(" that open before it.
            c.c_espacio();
            if (c.fuente.hay_palabra("no", Caso::kCualquiera)) {
                if (!c.entrar_nivel()) return Paso::kMal;
                c.fuente.tomar_palabra("no", Caso::kCualquiera);
                pila.push_back({Pendiente::kNegacion, 0, 0});
                continue;
            }
            if (*c.fuente == '(') {
                if (!c.entrar_nivel()) return Paso::kMal;
                c.fuente.avanzar();
                pila.push_back({Pendiente::kParentesis, static_cast<int8_t>(a.m), 0});
                a.m = kY;
                continue;
            }
            const Paso p = generador::operando(l, a, 1);
            if (p == Paso::kAbierto) return p;
            hijo = p == Paso::kBien;
        }
        a.paso = 2;
        if (!hijo) return Paso::kMal;
        // The operand is complete: close what it completes, up to the next operator.
        for (;;) {
            if (!pila.empty() && pila.back().clase == Pendiente::kNegacion) {
                emitir(c, ACC_NEGAR);
                pila.pop_back();
                c.salir_nivel();
                continue;
            }
            if (a.m == kOperando) return Paso::kBien;  // an operand alone: nothing after it
            c.c_espacio();
            int nivel = kProducto;
            int accion = -1;
            for (; nivel >= a.m; --nivel)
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
            if (pila.empty()) return Paso::kBien;
            // The phrase inside the innermost parenthesis ends here.
            if (!c.fuente.tomar(')')) {
                c.fallar("Par\xE9ntesis no acabados");
                return Paso::kMal;
            }
            a.m = pila.back().nivel;
            pila.pop_back();
            c.salir_nivel();
        }
    }
}
