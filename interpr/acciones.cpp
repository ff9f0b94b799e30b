// Execution of one instruction: the trace, then the action, then the end of the frame that
// forgets the entity of the last member read.
#include "base/globales.h"
#include "base/salida.h"
#include "impresion/pila.h"
#include "impresion/traza.h"
#include "interpr/interprete.h"

Paso Interprete::EjecutarAccion(Mnemonico* a) {
    if (salida::visible()) Traza(a);
    int p = a->valor;
    switch (a->accion) {
        case ACC_DEBUG:
            break;
        case ACC_LOCAL:
            apilar(new DatoApilable(local(p)));
            break;
        case ACC_PARAMETRO:
            apilar(new DatoApilable(parametro(p)));
            break;
        case ACC_ENTERO:
            apilar(TIPO_ENTERO, p, 1);
            break;
        case ACC_TEXTO:
            apilar(TIPO_TEXTO, p, 0);
            break;
        case ACC_BOOLEANO:
            apilar(TIPO_BOOLEANO, p, 1);
            break;
        case ACC_IDENTIFICADOR:
            if (!PushDato(ente, p) && !PushDatoExterno(p)) error("Dato desconocido");
            break;
        case ACC_METODO:
            apilar(TIPO_METODO_IMPLICITO, p, 0);
            break;
        case ACC_SUMAR:
            Sumar();
            break;
        case ACC_DATO:
            LeerDato(p);
            return Paso::seguir;  // keeps ultimo_ente for the next instruction
        case ACC_FIN:
            Fin();
            return Paso::terminar;
        case ACC_ASIGNAR_PARAMETRO:
        case ACC_ASIGNAR_LOCAL:
        case ACC_ASIGNAR:
        case ACC_ASIGNAR_DATO:
            Asignar(a->accion, p);
            break;
        case ACC_SI_FALSO_SALTAR:
            if (SiFalsoSaltar(p)) return Paso::saltar;
            break;
        case ACC_SALTAR:
            accion = p;
            return Paso::saltar;
        case ACC_LLAMAR:
            Llamada(p, false);
            break;
        case ACC_LLAMAR_IMPRIMIR:
            Llamada(p, true);
            break;
        case ACC_ANADIR_LISTA:
            AnadirLista(p);
            break;
        case ACC_ANADIR_OBJETO:
            AnadirObjeto(p);
            break;
        case ACC_ANADIR_HEREDEROS:
            AnadirHerederos(p);
            break;
        case ACC_Y:
            Y();
            break;
        case ACC_O:
            O();
            break;
        case ACC_CREAR_OBJETO:
            CrearObjeto();
            break;
        case ACC_CREAR_LISTA:
            CrearLista();
            break;
        case ACC_CREAR_RANGO:
            CrearRango();
            break;
        case ACC_LLAMAR_PADRE:
            if (!LlamarPadre()) return Paso::seguir;  // ultimo_ente kept
            break;
        case ACC_NEGAR:
            Negar();
            break;
        case ACC_DESCARTAR:
            delete sacar();
            break;
        default:
            // The two-operand operators other than Sumar are rows of one table; ACC_ES has
            // no execution.
            if (!Operacion(a->accion)) error("Accion desconocida");
            break;
    }
    ultimo_ente = nullptr;
    return Paso::seguir;
}

void Interprete::LeerDato(int p) {
    DatoApilable* x = sacar();
    if (x->tipo() == TIPO_ENTE) {
        ultimo_ente = &entes[x->valor()];
        if (!PushDato(ultimo_ente, p)) error("El ente no contiene el dato");
    } else if (x->tipo() == TIPO_LISTA) {
        if (!DatoLista(x->valor(), p)) {
            error("Dato inv\xE1lido para una lista");
            delete x;
            apilar(TIPO_BOOLEANO, 0, 1);
            return;
        }
    } else {
        error("No es un ente");
        delete x;
        apilar(TIPO_BOOLEANO, 0, 1);
        return;
    }
    delete x;
}

void Interprete::Fin() {
    DatoApilable* r;
    if (metodo->contar_locales() == 0) {
        r = new DatoApilable(TIPO_BOOLEANO, 0, 1);
    } else {
        // The result item takes over what local 0 owns; the caller gets a method as a
        // value, not to be run.
        Dato& resultado = locales[0];
        if (resultado.tipo() == TIPO_METODO) resultado.tipo(TIPO_METODO_IMPLICITO);
        r = new DatoApilable(resultado);
        r->n = 1;
        resultado.tipo(TIPO_BOOLEANO);
        resultado.valor(0);
    }
    apilar(r);
    imprimir_pila(pila);
}

void Interprete::Asignar(int codigo, int p) {
    DatoApilable* x = sacar();
    if (x->tipo() == TIPO_METODO) {
        x = LlamadaImplicita(x);
    } else if (x->tipo() == TIPO_METODO_LISTA) {
        int v = x->valor();
        delete x;
        MetodoSistema(v, 0);
        x = sacar();
    }
    if (x->tipo() == TIPO_METODO_IMPLICITO) x->tipo(TIPO_METODO);
    switch (codigo) {
        case ACC_ASIGNAR_PARAMETRO:
        case ACC_ASIGNAR_LOCAL: {
            Dato& d = codigo == ACC_ASIGNAR_LOCAL ? local(p) : parametro(p);
            d = *x;
            delete x;
            imprimir_asignacion(codigo == ACC_ASIGNAR_LOCAL, p, d);
            break;
        }
        case ACC_ASIGNAR:
            if (!AsignarDato(ente, p, x) && !AsignarDatoExterno(p, x)) {
                error("Dato no asignable o existente");
                delete x;
            }
            break;
        default: {  // ACC_ASIGNAR_DATO: the entity lies below the value
            DatoApilable* o = sacar();
            if (o->tipo() == TIPO_ENTE) {
                if (!AsignarDato(&entes[o->valor()], p, x)) delete x;
                delete o;
            } else {
                error("No es un ente");
                delete o;
                delete x;
            }
            break;
        }
    }
}

bool Interprete::SiFalsoSaltar(int p) {
    DatoApilable* q = sacar();
    bool salta = q->tipo() == TIPO_BOOLEANO && q->valor() == 0;
    delete q;
    if (salta) accion = p;
    return salta;
}

void Interprete::Llamada(int p, bool imprimir) {
    DatoApilable* f = sacar(p);
    if (f->tipo() == TIPO_METODO) {
        Metodo* m = &metodos[f->valor()];
        delete f;
        Llamar(m, p, ultimo_ente);
    } else if (f->tipo() == TIPO_METODO_LISTA) {
        int v = f->valor();
        delete f;
        MetodoSistema(v, p);
    } else {
        apilar(f);
    }
    if (!imprimir) return;
    DatoApilable* r = sacar();
    imprimir_valor(*r);
    delete r;
}

bool Interprete::LlamarPadre() {
    int padre = metodo->padre();
    if (padre == -1) {
        error("M\xE9todo sin padre");
        apilar(TIPO_BOOLEANO, 0, 1);
        return false;
    }
    int k =
        num_parametros < metodo->contar_parametros() ? num_parametros : metodo->contar_parametros();
    for (int i = 0; i < k; ++i) apilar(new DatoApilable(parametros[i]));
    Llamar(&metodos[padre], k < 0 ? 0 : k, ente);
    return true;
}

void Interprete::Negar() {
    DatoApilable* q = sacar();
    apilar(TIPO_BOOLEANO, q->tipo() == TIPO_BOOLEANO && q->valor() == 0, 1);
    delete q;
}
