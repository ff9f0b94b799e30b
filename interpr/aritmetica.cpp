// Two-operand operators on the top of the stack. Integers are 16-bit: the operator
// functions compute in int and the result item keeps the low 16 bits.
#include <cstring>

#include "base/globales.h"
#include "interpr/maquina.h"

namespace {

// One character fewer than 32767, so that a text's length and its terminator both fit.
constexpr int kMaxTexto = 32766;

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

constexpr TablaOperadores kOperadores;

}  // namespace

bool Maquina::Operacion(int codigo) {
    if (codigo < 0 || codigo >= NUM_ACCIONES) return false;
    const OperadorBinario& op = kOperadores.por_accion[codigo];
    if (!op.o) return false;
    const int n = valores.num();
    if (op.descartar && n >= 2 && valores[n - 1].tipo() == TIPO_ENTERO &&
        valores[n - 2].tipo() == TIPO_ENTERO) {
        DosEnteros(op.tipo, op.o(valores[n - 2].valor(), valores[n - 1].valor()));
        return true;
    }
    Operacion(op.tipo, op.o, op.descartar);
    return true;
}

void Maquina::Operacion(int tipo, int (*o)(int, int), int descartar) {
    DatoApilable b = sacar();
    if (descartar) {
        DatoApilable a = sacar();
        if (a.tipo() == TIPO_METODO) a = LlamadaImplicita(a);
        if (b.tipo() == TIPO_METODO) b = LlamadaImplicita(b);
        if (a.tipo() == TIPO_ENTERO && b.tipo() == TIPO_ENTERO) {
            apilar(tipo, o(a.valor(), b.valor()), 1);
            a.soltar();
        } else {
            apilar(a);
        }
        b.soltar();
        return;
    }
    // The kept operand stays on the stack: a method there runs in place and its result
    // takes its place, and it lies below while the right operand's method runs.
    if (cima().tipo() == TIPO_METODO) {
        const int posicion = valores.num() - 1;
        Metodo* m = &metodos[cima().valor()];
        if (!LlamarVigilando(m, posicion, nullptr)) {
            const int encima = valores.num() - 1 - posicion;
            sacar(encima).soltar();
            if (encima == 0) apilar_falso();
        }
    }
    // A callee that stopped on an error may have taken the kept operand: whatever is on
    // top then stands for it.
    cima();
    int posicion = valores.num() - 1;
    if (b.tipo() == TIPO_METODO) {
        Metodo* m = &metodos[b.valor()];
        b.soltar();
        if (LlamarVigilando(m, posicion, &b)) {
            cima();
            posicion = valores.num() - 1;
        }
    }
    const DatoApilable a = valores[posicion];
    if (a.tipo() == TIPO_ENTERO && b.tipo() == TIPO_ENTERO) {
        apilar(tipo, o(a.valor(), b.valor()), 1);
    } else {
        apilar_falso();
    }
    b.soltar();
}

void Maquina::Sumar() {
    const int n = valores.num();
    if (n >= 2 && valores[n - 1].tipo() == TIPO_ENTERO && valores[n - 2].tipo() == TIPO_ENTERO) {
        DosEnteros(TIPO_ENTERO, valores[n - 2].valor() + valores[n - 1].valor());
        return;
    }
    DatoApilable b = sacar();
    DatoApilable a = sacar();
    if (a.tipo() == TIPO_METODO) a = LlamadaImplicita(a);
    if (b.tipo() == TIPO_METODO) b = LlamadaImplicita(b);
    if (a.tipo() == TIPO_ENTERO && b.tipo() == TIPO_ENTERO) {
        apilar(TIPO_ENTERO, a.valor() + b.valor(), 1);
    } else if (a.tipo() == TIPO_TEXTO && b.tipo() == TIPO_TEXTO) {
        const Texto& ta = textos[a.valor()];
        const Texto& tb = textos[b.valor()];
        int largo = ta.longitud() + tb.longitud();
        Texto* t = nullptr;
        if (largo > kMaxTexto) {
            Capacidad::agotar();
        } else {
            t = textos.crear(largo + 1);
        }
        if (t) {
            t->anadir(ta);
            t->anadir(tb);
            apilar(TIPO_TEXTO, t->referencia(), 1);
        } else {
            apilar_falso();
        }
    } else {
        apilar(a);
        b.soltar();
        return;
    }
    a.soltar();
    b.soltar();
}

void Maquina::Y() {
    DatoApilable b = sacar();
    DatoApilable a = sacar();
    bool cierto = a.tipo() == TIPO_BOOLEANO && b.tipo() == TIPO_BOOLEANO && a.valor() && b.valor();
    apilar(TIPO_BOOLEANO, cierto, 1);
    a.soltar();
    b.soltar();
}

void Maquina::O() {
    DatoApilable b = sacar();
    DatoApilable a = sacar();
    bool cierto =
        a.tipo() == TIPO_BOOLEANO && b.tipo() == TIPO_BOOLEANO && (a.valor() || b.valor());
    apilar(TIPO_BOOLEANO, cierto, 1);
    a.soltar();
    b.soltar();
}
