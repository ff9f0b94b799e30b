// The actions of the instructions that EjecutarAccion does not do in place.
#include "base/globales.h"
#include "base/salida.h"
#include "impresion/pila.h"
#include "impresion/traza.h"
#include "interpr/maquina.h"
#include "interpr/marcos.h"

// Carries out the instructions that read a member, assign, test for false, call, call the parent
// method and negate. Each takes its operands from the value stack with sacar, and releases with
// soltar what it does not pass on. Where a method has to run, Llamar opens its frame and
// Paso::llamar sends the run loop into it, so the rest of that instruction waits until the callee
// ends; Paso::seguir goes on in the same frame.
void Maquina::LeerDato(int p) {
    DatoApilable x = sacar();
    if (x.tipo() == TIPO_ENTE) {
        // Kept for the next instruction: Asignar and Llamada pass it to Llamar as the entity to
        // run on.
        ultimo_ente = &entes[x.valor()];
        if (!PushDato(ultimo_ente, p)) error("El ente no contiene el dato");
    } else if (x.tipo() == TIPO_LISTA) {
        if (!DatoLista(x.valor(), p)) {
            error("Dato inv\xE1lido para una lista");
            x.soltar();
            apilar_falso();
            return;
        }
    } else {
        error("No es un ente");
        x.soltar();
        apilar_falso();
        return;
    }
    x.soltar();
}

Paso Maquina::Asignar(int codigo, int p) {
    DatoApilable x = sacar();
    if (x.tipo() == TIPO_METODO) {
        // A method value assigns its result: the loop runs it and then AcabarLlamada
        // assigns what it left on top.
        Metodo* m = &metodos[x.valor()];
        x.soltar();
        if (Llamar(m, 0, ultimo_ente)) return Paso::llamar;
        x = sacar();
    } else if (x.tipo() == TIPO_METODO_LISTA) {
        MetodoSistema(x.valor(), 0);  // a built-in method value owns nothing
        x = sacar();
    }
    AsignarValor(codigo, p, x);
    return Paso::seguir;
}

void Maquina::AsignarValor(int codigo, int p, DatoApilable x) {
    // Asignar runs a TIPO_METODO but not an implicit one, so a method named directly is stored
    // here as a value, and assigning from that value later runs it.
    if (x.tipo() == TIPO_METODO_IMPLICITO) x.tipo(TIPO_METODO);
    switch (codigo) {
        case ACC_ASIGNAR_PARAMETRO:
        case ACC_ASIGNAR_LOCAL: {
            Dato& d = codigo == ACC_ASIGNAR_LOCAL ? local(p) : parametro(p);
            asignar_y_soltar(d, x);
            imprimir_asignacion(codigo == ACC_ASIGNAR_LOCAL, p, d);
            break;
        }
        case ACC_ASIGNAR:
            // The running entity's own member comes first; the outside datum is tried only when
            // that is refused, and x is released here only if both refuse.
            if (!AsignarDato(marco->ente, p, x) && !AsignarDatoExterno(p, x)) {
                error("Dato no asignable o existente");
                x.soltar();
            }
            break;
        default: {  // ACC_ASIGNAR_DATO: the entity lies below the value
            DatoApilable o = sacar();
            if (o.tipo() == TIPO_ENTE) {
                if (!AsignarDato(&entes[o.valor()], p, x)) x.soltar();
            } else {
                error("No es un ente");
                o.soltar();
                x.soltar();
            }
            break;
        }
    }
}

bool Maquina::SiFalsoSaltar() {
    DatoApilable q = sacar();
    // Only the truth value false jumps: an integer 0 or a text goes on.
    bool salta = q.tipo() == TIPO_BOOLEANO && q.valor() == 0;
    q.soltar();
    return salta;
}

Paso Maquina::Llamada(int p, bool imprimir) {
    // A method value under its p arguments: the callee takes both off the stack.
    const int num = valores.num();
    // With 5 items and p = 2 the method value is at index 2, under its arguments at 3 and 4.
    if (p >= 0 && p < num && valores[num - 1 - p].tipo() == TIPO_METODO) {
        if (Llamar(&metodos[valores[num - 1 - p].valor()], p, ultimo_ente, 1)) return Paso::llamar;
    } else {
        DatoApilable f = sacar(p);
        if (f.tipo() == TIPO_METODO_LISTA) {
            MetodoSistema(f.valor(), p);
        } else {
            // A value that cannot be called goes back on the stack, so with p = 0 the call leaves
            // it as it was.
            apilar(f);
        }
    }
    // Not reached when a frame was opened, as the result does not exist yet.
    if (!imprimir) return Paso::seguir;
    DatoApilable r = sacar();
    imprimir_valor(r);
    r.soltar();
    return Paso::seguir;
}

Paso Maquina::LlamarPadre() {
    Metodo* metodo = marco->metodo;
    int padre = metodo->padre();
    if (padre == -1) {
        error("M\xE9todo sin padre");
        apilar_falso();
        return Paso::seguir;
    }
    // The smaller of the passed and declared counts: 3 passed to a method declaring 2 forwards 2.
    int k = marco->num_parametros < metodo->contar_parametros() ? marco->num_parametros
                                                                : metodo->contar_parametros();
    // Lent, not given: this frame still owns its parameters, and the parent gets their present
    // values.
    for (int i = 0; i < k; ++i) apilar(DatoApilable::prestado(parametro(i)));
    return Llamar(&metodos[padre], k < 0 ? 0 : k, marco->ente) ? Paso::llamar : Paso::seguir;
}

void Maquina::Negar() {
    DatoApilable q = sacar();
    // Anything but a truth value gives false, so negating an integer 0 is false too.
    apilar(TIPO_BOOLEANO, q.tipo() == TIPO_BOOLEANO && q.valor() == 0, 1);
    q.soltar();
}
