// Two-operand operators on the top of the stack. Integers are 16-bit: the operator
// functions compute in int and the result item keeps the low 16 bits.
#include <cstring>

#include "base/globales.h"
#include "interpr/interprete.h"

namespace {

// One character fewer than 32767, so that a text's length and its terminator both fit.
constexpr int kMaxTexto = 32766;

}  // namespace

int Interprete::_resta(int a, int b) {
    return a - b;
}
int Interprete::_multiplicacion(int a, int b) {
    return a * b;
}
// In int, -32768 / -1 is 32768, which wraps back to -32768; -32768 % -1 is 0.
int Interprete::_division(int a, int b) {
    return b == 0 ? 0 : a / b;
}
int Interprete::_mod(int a, int b) {
    return b == 0 ? 0 : a % b;
}
int Interprete::_igual(int a, int b) {
    return a == b;
}
int Interprete::_noigual(int a, int b) {
    return a != b;
}
int Interprete::_mayor(int a, int b) {
    return a > b;
}
int Interprete::_nomayor(int a, int b) {
    return a <= b;
}
int Interprete::_menor(int a, int b) {
    return a < b;
}
int Interprete::_nomenor(int a, int b) {
    return a >= b;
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
            if (!Vigilando(posicion, [&] { Llamar(m, 0, ultimo_ente); })) {
                int encima = pila.num() - 1 - posicion;
                delete sacar(encima);
                if (encima == 0) apilar(TIPO_BOOLEANO, 0, 1);
            }
        }
        // A callee that stopped on an error may have taken the kept operand: whatever is
        // on top then stands for it.
        if (pila.num() == 0) apilar(TIPO_BOOLEANO, 0, 1);
        int posicion = pila.num() - 1;
        if (b->tipo() == TIPO_METODO && Vigilando(posicion, [&] { b = LlamadaImplicita(b); })) {
            if (pila.num() == 0) apilar(TIPO_BOOLEANO, 0, 1);
            posicion = pila.num() - 1;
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

void Interprete::Restar() {
    Operacion(TIPO_ENTERO, _resta, 1);
}
void Interprete::Multiplicar() {
    Operacion(TIPO_ENTERO, _multiplicacion, 1);
}
void Interprete::Dividir() {
    Operacion(TIPO_ENTERO, _division, 1);
}
void Interprete::Mod() {
    Operacion(TIPO_ENTERO, _mod, 1);
}
void Interprete::Igual(int d) {
    Operacion(TIPO_BOOLEANO, _igual, d);
}
void Interprete::NoIgual(int d) {
    Operacion(TIPO_BOOLEANO, _noigual, d);
}
void Interprete::Mayor(int d) {
    Operacion(TIPO_BOOLEANO, _mayor, d);
}
void Interprete::Menor(int d) {
    Operacion(TIPO_BOOLEANO, _menor, d);
}
void Interprete::NoMayor(int d) {
    Operacion(TIPO_BOOLEANO, _nomayor, d);
}
void Interprete::NoMenor(int d) {
    Operacion(TIPO_BOOLEANO, _nomenor, d);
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
    bool si = a->tipo() == TIPO_BOOLEANO && b->tipo() == TIPO_BOOLEANO && a->valor() && b->valor();
    apilar(TIPO_BOOLEANO, si, 1);
    delete a;
    delete b;
}

void Interprete::O() {
    DatoApilable* b = sacar();
    DatoApilable* a = sacar();
    bool si =
        a->tipo() == TIPO_BOOLEANO && b->tipo() == TIPO_BOOLEANO && (a->valor() || b->valor());
    apilar(TIPO_BOOLEANO, si, 1);
    delete a;
    delete b;
}
