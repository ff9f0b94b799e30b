// The operator levels, from "y" down to "*". Every operator groups to the right: a chain
// « a + b - c » emits a, b, c, RESTAR, SUMAR, as the right side of each operator were a
// whole phrase of the same level. The chain is read in a loop with the pending operators
// kept on a small stack, so that a long flat chain does not recurse once per operator.
#include <vector>

#include "compil/compilador.h"
#include "compil/generador.h"

using generador::emitir;
using generador::es_palabra_en;

namespace {

// The action of the operator at f and its length, or -1 when none of the level is there.
using Operador = int (*)(const char* f, int& largo);

int operador_y(const char* f, int& largo) {
    largo = 1;
    return (*f == 'y' || *f == 'Y') && !es_palabra_en(f + 1) ? ACC_Y : -1;
}

int operador_o(const char* f, int& largo) {
    largo = 1;
    return (*f == 'o' || *f == 'O') && !es_palabra_en(f + 1) ? ACC_O : -1;
}

int operador_comparacion(const char* f, int& largo) {
    largo = 2;
    if (f[0] == '<' && f[1] == '>') return ACC_DISTINTO;
    if (f[0] == '>' && f[1] == '=') return ACC_NO_MENOR;
    if (f[0] == '<' && f[1] == '=') return ACC_NO_MAYOR;
    if (generador::dos_letras(f, 'e', 's')) return ACC_ES;
    largo = 1;
    switch (f[0]) {
        case '=':
            return ACC_IGUAL;
        case '>':
            return ACC_MAYOR;
        case '<':
            return ACC_MENOR;
        default:
            return -1;
    }
}

int operador_suma(const char* f, int& largo) {
    largo = 1;
    if (*f == '+') return ACC_SUMAR;
    if (*f == '-') return ACC_RESTAR;
    return -1;
}

int operador_producto(const char* f, int& largo) {
    largo = 1;
    switch (*f) {
        case '*':
            return ACC_MULTIP;
        case '/':
            return ACC_DIVIDIR;
        case '%':
            return ACC_MOD;
        default:
            return -1;
    }
}

// One phrase of a level: phrases of the next tighter level joined by its operators.
bool cadena(Compilador& c, bool (Compilador::*siguiente)(), Operador operador) {
    std::vector<int> pendientes;
    for (;;) {
        if (!(c.*siguiente)()) return false;
        c.c_espacio();
        int largo = 0;
        int accion = operador(c.fuente, largo);
        if (accion < 0) break;
        c.fuente += largo;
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
