// Two-operand operators on the top of the stack. Integers are 16-bit: the operator
// functions compute in int and the result item keeps the low 16 bits.
#include <cstring>

#include "base/globales.h"
#include "interpr/maquina.h"
#include "interpr/operadores.h"

namespace {

// One character fewer than 32767, so that a text's length and its terminator both fit.
constexpr int kMaxTexto = 32766;

}  // namespace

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

const Texto* Maquina::TextoSumable(const DatoApilable& x, const DatoApilable& y) {
    if (x.tipo() != TIPO_TEXTO || y.tipo() != TIPO_TEXTO || x.propio() || y.propio())
        return nullptr;
    const Texto& tx = textos[x.valor()];
    const bool cabe = tx.longitud() + textos[y.valor()].longitud() <= kMaxTexto && textos.caben(2);
    return cabe ? &tx : nullptr;
}

bool Maquina::SumarTextosEn(Dato& d, const DatoApilable& x, const DatoApilable& y) {
    const Texto* tx = TextoSumable(x, y);
    if (!tx) return false;
    const Texto& ty = textos[y.valor()];
    const int suma = textos.tomar_numero();
    // t = t + y: the local's text would be destroyed right after, so it becomes the sum
    // itself and grows in place.
    Texto* copia = d.tipo() == TIPO_TEXTO && d.valor() == x.valor() && y.valor() != x.valor()
                       ? textos.renovar(x.valor())
                       : nullptr;
    if (copia) {
        copia->anadir(ty);
        d.valor(copia->referencia());
    } else {
        copia = textos.crear(tx->longitud() + ty.longitud() + 1);
        copia->anadir(*tx);
        copia->anadir(ty);
        const Valor viejo = d;
        d.tipo(TIPO_TEXTO);
        d.valor(copia->referencia());
        Dato::soltar_contenido(viejo);
    }
    textos.devolver_numero(suma);
    return true;
}

// Both sides are always evaluated; anything but two truth values gives false.
void Maquina::Logica(bool y) {
    DatoApilable b = sacar();
    DatoApilable a = sacar();
    const bool booleanos = a.tipo() == TIPO_BOOLEANO && b.tipo() == TIPO_BOOLEANO;
    const bool cierto = booleanos && (y ? a.valor() && b.valor() : a.valor() || b.valor());
    apilar(TIPO_BOOLEANO, cierto, 1);
    a.soltar();
    b.soltar();
}
