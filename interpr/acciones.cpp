// The action routines that the run loop calls for the instructions it does not finish in
// its own registers, and what an instruction does once the callee it started has ended.
#include "base/globales.h"
#include "base/metodo_lista.h"
#include "base/salida.h"
#include "impresion/pila.h"
#include "impresion/traza.h"
#include "interpr/maquina.h"
#include "interpr/marcos.h"

Paso Maquina::Asignar(int codigo, int p) {
    DatoApilable x = sacar();
    if (x.tipo() == TIPO_METODO) {
        // A method value assigns its result, once its frame has ended (Continuar).
        espera().etapa = ETAPA_VALOR;
        if (LlamarImplicito(x)) return Paso::llamar;
        espera().etapa = ETAPA_NINGUNA;
        x = sacar();
    } else if (x.tipo() == TIPO_METODO_LISTA) {
        MetodoSistema(x.valor(), 0);  // a built-in method value owns nothing
        x = sacar();
    }
    return AsignarValor(codigo, p, x);
}

Paso Maquina::AsignarValor(int codigo, int p, DatoApilable x) {
    if (x.tipo() == TIPO_METODO_IMPLICITO) x.tipo(TIPO_METODO);
    switch (codigo) {
        case ACC_ASIGNAR_PARAMETRO:
        case ACC_ASIGNAR_LOCAL: {
            Dato& d = codigo == ACC_ASIGNAR_LOCAL ? local(p) : parametro(p);
            asignar_y_soltar(d, x);
            imprimir_asignacion(codigo == ACC_ASIGNAR_LOCAL, p, d);
            break;
        }
        case ACC_ASIGNAR: {
            if (AsignarDato(marco->ente, p, x)) break;
            Paso paso = Paso::seguir;
            if (AsignarDatoExterno(p, x, paso)) return paso;
            error("Dato no asignable o existente");
            x.soltar();
            break;
        }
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
    return Paso::seguir;
}

void Maquina::Llamada(int p, bool imprimir) {
    // The run loop starts a method value's frame itself; what is left is a list's method,
    // which runs at once, or a plain value, which goes back on top of its arguments.
    DatoApilable f = sacar(p);
    if (f.tipo() == TIPO_METODO_LISTA) {
        MetodoSistema(f.valor(), p);
    } else {
        apilar(f);
    }
    if (imprimir) ImprimirResultado();
}

void Maquina::ImprimirResultado() {
    const DatoApilable r = sacar();
    imprimir_valor(r);
    r.soltar();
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

Paso Maquina::Continuar(int accion) {
    const Mnemonico& a = marco->metodo->codigo()[accion];
    Paso paso = Paso::seguir;
    switch (a.accion) {
        case ACC_LLAMAR_IMPRIMIR:
            ImprimirResultado();
            break;
        case ACC_ASIGNAR_LOCAL:
        case ACC_ASIGNAR_PARAMETRO:
        case ACC_ASIGNAR:
        case ACC_ASIGNAR_DATO:
            if (espera().etapa == ETAPA_EXTERNO) {
                espera().etapa = ETAPA_NINGUNA;
                AcabarAsignacionExterna();
            } else {
                espera().etapa = ETAPA_NINGUNA;
                paso = AsignarValor(a.accion, a.valor, sacar());
            }
            break;
        case ACC_SUMAR:
            paso = SeguirSuma();
            break;
        case ACC_IGUAL_SIN_DESCARTAR:
        case ACC_MAYOR_IGUAL_SIN_DESCARTAR:
        case ACC_MENOR_IGUAL_SIN_DESCARTAR:
            paso = SeguirRetenida(a.accion);
            break;
        case ACC_RESTAR:
        case ACC_MULTIP:
        case ACC_DIVIDIR:
        case ACC_MOD:
        case ACC_IGUAL:
        case ACC_DISTINTO:
        case ACC_MAYOR:
        case ACC_MENOR:
        case ACC_NO_MAYOR:
        case ACC_NO_MENOR:
            paso = SeguirOperacion(a.accion);
            break;
        default:  // ACC_LLAMAR, ACC_LLAMAR_PADRE
            break;
    }
    if (paso != Paso::llamar) ultimo_ente = nullptr;
    return paso;
}
