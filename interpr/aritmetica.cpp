// Two-operand operators on the top of the stack. Integers are 16-bit: the operator
// functions compute in int and the result item keeps the low 16 bits.
#include <cstring>

#include "base/globales.h"
#include "interpr/interprete.h"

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

bool Interprete::Operacion(int codigo) {
    if (codigo < 0 || codigo >= NUM_ACCIONES) return false;
    const OperadorBinario& op = kOperadores.por_accion[codigo];
    if (!op.o) return false;
    Operacion(op.tipo, op.o, op.descartar);
    return true;
}

void Interprete::Operacion(int tipo, int (*o)(int, int), int descartar) {
    DatoApilable* b = sacar();
    DatoApilable* a;
    if (descartar) {
        a = sacar();
        if (a->tipo() == TIPO_METODO) a = LlamadaImplicita(a);
        if (b->tipo() == TIPO_METODO) b = LlamadaImplicita(b);
    } else {
        // The kept operand stays on the stack: a method there runs in place and its result
        // takes its place, and it lies below while the right operand's method runs.
        if (pila.num() == 0) apilar(TIPO_BOOLEANO, 0, 1);
        if (mirar(0)->tipo() == TIPO_METODO) {
            int posicion = pila.num() - 1;
            Metodo* m = &metodos[mirar(0)->valor()];
            bool tomado;
            {
                VigilanciaFondo vigilancia;
                Llamar(m, 0, ultimo_ente);
                tomado = vigilancia.tomado(posicion);
            }
            if (!tomado) {
                int encima = pila.num() - 1 - posicion;
                delete sacar(encima);
                if (encima == 0) apilar(TIPO_BOOLEANO, 0, 1);
            }
        }
        // A callee that stopped on an error may have taken the kept operand: whatever is
        // on top then stands for it.
        if (pila.num() == 0) apilar(TIPO_BOOLEANO, 0, 1);
        int posicion = pila.num() - 1;
        if (b->tipo() == TIPO_METODO) {
            bool tomado;
            {
                VigilanciaFondo vigilancia;
                b = LlamadaImplicita(b);
                tomado = vigilancia.tomado(posicion);
            }
            if (tomado) {
                if (pila.num() == 0) apilar(TIPO_BOOLEANO, 0, 1);
                posicion = pila.num() - 1;
            }
        }
        a = pila.elemento(posicion);
    }
    if (a->tipo() == TIPO_ENTERO && b->tipo() == TIPO_ENTERO) {
        apilar(tipo, o(a->valor(), b->valor()), 1);
        if (descartar) delete a;
    } else if (descartar) {
        apilar(a);
    } else {
        apilar(TIPO_BOOLEANO, 0, 1);
    }
    delete b;
}

void Interprete::Sumar() {
    DatoApilable* b = sacar();
    DatoApilable* a = sacar();
    if (a->tipo() == TIPO_METODO) a = LlamadaImplicita(a);
    if (b->tipo() == TIPO_METODO) b = LlamadaImplicita(b);
    if (a->tipo() == TIPO_ENTERO && b->tipo() == TIPO_ENTERO) {
        apilar(TIPO_ENTERO, a->valor() + b->valor(), 1);
    } else if (a->tipo() == TIPO_TEXTO && b->tipo() == TIPO_TEXTO) {
        const Texto& ta = textos[a->valor()];
        const Texto& tb = textos[b->valor()];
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
            apilar(TIPO_BOOLEANO, 0, 1);
        }
    } else {
        apilar(a);
        delete b;
        return;
    }
    delete a;
    delete b;
}

void Interprete::Y() {
    DatoApilable* b = sacar();
    DatoApilable* a = sacar();
    bool cierto =
        a->tipo() == TIPO_BOOLEANO && b->tipo() == TIPO_BOOLEANO && a->valor() && b->valor();
    apilar(TIPO_BOOLEANO, cierto, 1);
    delete a;
    delete b;
}

void Interprete::O() {
    DatoApilable* b = sacar();
    DatoApilable* a = sacar();
    bool cierto =
        a->tipo() == TIPO_BOOLEANO && b->tipo() == TIPO_BOOLEANO && (a->valor() || b->valor());
    apilar(TIPO_BOOLEANO, cierto, 1);
    delete a;
    delete b;
}
