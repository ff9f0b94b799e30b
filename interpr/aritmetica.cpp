// Two-operand operators on the top of the stack. Integers are 16-bit: the operator
// functions compute in int and the result item keeps the low 16 bits.
#include <cstring>

#include "base/globales.h"
#include "interpr/maquina.h"
#include "interpr/marcos.h"
#include "interpr/operadores.h"

namespace {

// One character fewer than 32767, so that a text's length and its terminator both fit.
constexpr int kMaxTexto = 32766;

}  // namespace

// The operators that take both operands off the stack: the left one's method runs first,
// then the right one's, and each result takes its operand's place. Starts from the frame's
// waiting step (ETAPA_NINGUNA: both just taken, in espera) and answers Paso::llamar when a
// method's frame started; seguir once both are values, in espera.
Paso Maquina::Resolver() {
    Espera& e = espera();  // the frames do not move while callees run
    if (e.etapa == ETAPA_NINGUNA && e.a.tipo() == TIPO_METODO) {
        e.etapa = ETAPA_IZQUIERDO;
        if (LlamarImplicito(e.a)) return Paso::llamar;
    }
    if (e.etapa == ETAPA_IZQUIERDO) e.a = sacar();  // the result, or what a refusal left
    if (e.etapa != ETAPA_DERECHO && e.b.tipo() == TIPO_METODO) {
        e.etapa = ETAPA_DERECHO;
        if (LlamarImplicito(e.b)) return Paso::llamar;
    }
    if (e.etapa == ETAPA_DERECHO) e.b = sacar();
    e.etapa = ETAPA_NINGUNA;
    return Paso::seguir;
}

Paso Maquina::Operacion(int codigo) {
    Espera& e = espera();
    e.etapa = ETAPA_NINGUNA;
    e.b = sacar();
    if (kOperadores.por_accion[codigo].descartar) {
        e.a = sacar();
        return SeguirOperacion(codigo);
    }
    // The kept operand stays on the stack: a method there runs in place and its result
    // takes its place, and it lies below while the right operand's method runs.
    if (cima().tipo() == TIPO_METODO) {
        e.posicion = valores.num() - 1;
        e.vigilancia = valores.marcar();
        e.etapa = ETAPA_RETENIDO;
        if (Llamar(&metodos[cima().valor()], 0, ultimo_ente)) return Paso::llamar;
    }
    return SeguirRetenida(codigo);
}

Paso Maquina::SeguirOperacion(int codigo) {
    const Paso paso = Resolver();
    if (paso == Paso::llamar) return paso;
    const OperadorBinario op = kOperadores.por_accion[codigo];
    const Espera& e = espera();
    if (e.a.tipo() == TIPO_ENTERO && e.b.tipo() == TIPO_ENTERO) {
        apilar(op.tipo, op.o(e.a.valor(), e.b.valor()), 1);
        e.a.soltar();
    } else {
        apilar(e.a);
    }
    e.b.soltar();
    return Paso::seguir;
}

// Whether the callee of a kept comparison took the item at the kept operand's position; the
// watch opened for it closes.
static bool tomado_y_cerrar(PilaValores& valores, int posicion, int vigilancia) {
    const bool tomado = valores.tomado() <= posicion;
    valores.desmarcar(vigilancia);
    return tomado;
}

Paso Maquina::SeguirRetenida(int codigo) {
    Espera& e = espera();
    if (e.etapa == ETAPA_RETENIDO) {
        e.etapa = ETAPA_NINGUNA;
        if (!tomado_y_cerrar(valores, e.posicion, e.vigilancia)) {
            // The method item goes, and its result stays where it was; a callee that left
            // nothing leaves false there.
            const int encima = valores.num() - 1 - e.posicion;
            sacar(encima).soltar();
            if (encima == 0) apilar_falso();
        }
    }
    if (e.etapa == ETAPA_NINGUNA) {
        // A callee that stopped on an error may have taken the kept operand: whatever is on
        // top then stands for it.
        cima();
        e.posicion = valores.num() - 1;
        if (e.b.tipo() == TIPO_METODO) {
            Metodo* m = &metodos[e.b.valor()];
            e.b.soltar();
            e.vigilancia = valores.marcar();
            e.etapa = ETAPA_DERECHO_RETENIDO;
            if (Llamar(m, 0, ultimo_ente)) return Paso::llamar;
        }
    }
    if (e.etapa == ETAPA_DERECHO_RETENIDO) {
        e.etapa = ETAPA_NINGUNA;
        e.b = sacar();  // still inside the watch: taking the result counts
        if (tomado_y_cerrar(valores, e.posicion, e.vigilancia)) {
            cima();
            e.posicion = valores.num() - 1;
        }
    }
    const OperadorBinario op = kOperadores.por_accion[codigo];
    const DatoApilable a = valores[e.posicion];
    if (a.tipo() == TIPO_ENTERO && e.b.tipo() == TIPO_ENTERO) {
        apilar(op.tipo, op.o(a.valor(), e.b.valor()), 1);
    } else {
        apilar_falso();
    }
    e.b.soltar();
    return Paso::seguir;
}

Paso Maquina::Sumar() {
    Espera& e = espera();
    e.etapa = ETAPA_NINGUNA;
    e.b = sacar();
    e.a = sacar();
    return SeguirSuma();
}

Paso Maquina::SeguirSuma() {
    const Paso paso = Resolver();
    if (paso == Paso::llamar) return paso;
    SumarValores(espera().a, espera().b);
    return Paso::seguir;
}

void Maquina::SumarValores(const DatoApilable& a, const DatoApilable& b) {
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

void Maquina::SumarTextosEn(Dato& d, const Texto& tx, const DatoApilable& x,
                            const DatoApilable& y) {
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
        copia = textos.crear(tx.longitud() + ty.longitud() + 1);
        copia->anadir(tx);
        copia->anadir(ty);
        const Valor viejo = d;
        d.tipo(TIPO_TEXTO);
        d.valor(copia->referencia());
        Dato::soltar_contenido(viejo);
    }
    textos.devolver_numero(suma);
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
