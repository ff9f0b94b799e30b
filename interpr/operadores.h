// The two-operand operators other than the sum, by action code: the type of their result,
// the operation on two integers, and whether the left operand is consumed.
#pragma once

#include "base/dato.h"
#include "base/mnemonico.h"

// The operators that Operacion runs, by action code. descartar: 1 if the left operand is
// consumed, 0 if it stays on the stack (the comparisons of "segun", which test one value
// against several).
struct OperadorBinario {
    int tipo = 0;  // of the result
    int (*o)(int, int) = nullptr;
    int descartar = 0;
};

struct TablaOperadores {
    OperadorBinario por_accion[NUM_ACCIONES] = {};

    constexpr TablaOperadores() {
        fila(ACC_RESTAR, TIPO_ENTERO, 1, [](int a, int b) { return a - b; });
        fila(ACC_MULTIP, TIPO_ENTERO, 1, [](int a, int b) { return a * b; });
        // In int, -32768 / -1 is 32768, which wraps back to -32768; -32768 % -1 is 0.
        fila(ACC_DIVIDIR, TIPO_ENTERO, 1, [](int a, int b) { return b == 0 ? 0 : a / b; });
        fila(ACC_MOD, TIPO_ENTERO, 1, [](int a, int b) { return b == 0 ? 0 : a % b; });
        fila(ACC_IGUAL, TIPO_BOOLEANO, 1, [](int a, int b) { return int{a == b}; });
        fila(ACC_DISTINTO, TIPO_BOOLEANO, 1, [](int a, int b) { return int{a != b}; });
        fila(ACC_MAYOR, TIPO_BOOLEANO, 1, [](int a, int b) { return int{a > b}; });
        fila(ACC_MENOR, TIPO_BOOLEANO, 1, [](int a, int b) { return int{a < b}; });
        fila(ACC_NO_MAYOR, TIPO_BOOLEANO, 1, [](int a, int b) { return int{a <= b}; });
        fila(ACC_NO_MENOR, TIPO_BOOLEANO, 1, [](int a, int b) { return int{a >= b}; });
        sin_descartar(ACC_IGUAL_SIN_DESCARTAR, ACC_IGUAL);
        sin_descartar(ACC_MAYOR_IGUAL_SIN_DESCARTAR, ACC_NO_MENOR);
        sin_descartar(ACC_MENOR_IGUAL_SIN_DESCARTAR, ACC_NO_MAYOR);
    }
    constexpr void fila(int accion, int tipo, int descartar, int (*o)(int, int)) {
        por_accion[accion] = OperadorBinario{tipo, o, descartar};
    }
    constexpr void sin_descartar(int accion, int como) {
        por_accion[accion] = OperadorBinario{por_accion[como].tipo, por_accion[como].o, 0};
    }
};

inline constexpr TablaOperadores kOperadores;
