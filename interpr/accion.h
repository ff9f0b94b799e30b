// The execution of one instruction, for the two run loops: the trace (in the traced one),
// then the action, then the end of the frame that forgets the entity of the last member
// read. Each loop inlines it.
#pragma once

#include "base/globales.h"
#include "base/salida.h"
#include "impresion/pila.h"
#include "impresion/traza.h"
#include "interpr/maquina.h"
#include "interpr/marcos.h"
#include "interpr/operadores.h"

// Runs the binary operator that the table gives for codigo, chosen at compile time. Two integers
// on top are computed here directly; other operands, and operators that keep theirs on the stack,
// go through the general Operacion.
template <int codigo>
inline void Maquina::Operar() {
    constexpr OperadorBinario op = kOperadores.por_accion[codigo];
    if (op.descartar && DosEnterosArriba()) {
        const int n = valores.num();
        // The left operand was pushed first: for 7 - 2, n - 2 holds 7 and n - 1 holds 2. Swapping
        // them would break subtraction, division and the order comparisons.
        DosEnteros(op.tipo, op.o(valores[n - 2].valor(), valores[n - 1].valor()));
        return;
    }
    Operacion(op.tipo, op.o, op.descartar);
}

// Inlined into the loop, which calls it at every instruction.
template <bool traza>
[[gnu::always_inline]] inline Paso Maquina::EjecutarAccion(Mnemonico* a, int& accion) {
    // Traced before acting, so the stack is shown with the operands still on it. The result tells
    // the loop how to go on: with saltar, accion already holds the target; with seguir it is
    // unchanged.
    if (traza) Traza(a, accion);
    int p = a->valor;
    switch (a->accion) {
        case ACC_DEBUG:
            break;
        case ACC_LOCAL:
            apilar(DatoApilable::prestado(local(p)));
            break;
        case ACC_PARAMETRO:
            apilar(DatoApilable::prestado(parametro(p)));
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
            // The entity's members come first and hide module data of the same name; without an
            // entity, PushDato answers false and the module is tried.
            if (!PushDato(marco->ente, p) && !PushDatoExterno(p)) error("Dato desconocido");
            break;
        case ACC_METODO:
            apilar(TIPO_METODO_IMPLICITO, p, 0);
            break;
        case ACC_SUMAR:
            if (DosEnterosArriba()) {
                const int n = valores.num();
                DosEnteros(TIPO_ENTERO, valores[n - 2].valor() + valores[n - 1].valor());
            } else {
                Sumar();
            }
            break;
        case ACC_DATO:
            LeerDato(p);
            return Paso::seguir;  // keeps ultimo_ente for the next instruction
        case ACC_FIN:
            Fin();
            return Paso::terminar;
        case ACC_ASIGNAR_LOCAL:
            // A plain value into a slot of this method: the common case, without the calls
            // that a method value needs.
            if (p >= 0 && p < marco->num_locales && !valores.vacia() &&
                valores.cima().tipo() < TIPO_METODO) {
                DatoApilable x = valores.pop();
                Dato& d = marco->primera[p];
                asignar_y_soltar(d, x);
                // Printed after the assignment, so the line shows the slot's new content.
                if (traza) imprimir_asignacion(true, p, d);
                break;
            }
            // Nothing has been popped yet, so Asignar finds the value still on the stack.
            [[fallthrough]];
        case ACC_ASIGNAR_PARAMETRO:
        case ACC_ASIGNAR:
        case ACC_ASIGNAR_DATO:
            // Assigning can start a method; the frame must hold its position before another one
            // runs on top of it.
            marco->accion = accion;
            if (Asignar(a->accion, p) == Paso::llamar) return Paso::llamar;
            break;
        case ACC_SI_FALSO_SALTAR:
            // When the jump is not taken, control passes through the common end below; a taken
            // jump returns before it.
            if (!SiFalsoSaltar()) break;
            accion = p;
            return Paso::saltar;
        case ACC_SALTAR:
            accion = p;
            return Paso::saltar;
        case ACC_LLAMAR:
        case ACC_LLAMAR_IMPRIMIR:
            // Saved before the call for the same reason as in an assignment.
            marco->accion = accion;
            if (Llamada(p, a->accion == ACC_LLAMAR_IMPRIMIR) == Paso::llamar) return Paso::llamar;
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
        case ACC_LLAMAR_PADRE: {
            marco->accion = accion;
            // Asked before LlamarPadre, which may start another frame and leave marco pointing
            // elsewhere.
            const bool padre = marco->metodo->padre() != -1;
            const Paso paso = LlamarPadre();
            if (paso == Paso::llamar || !padre) return paso;  // without a parent, ultimo_ente kept
            break;
        }
        case ACC_NEGAR:
            Negar();
            break;
        case ACC_DESCARTAR:
            // Taking the value off the stack does not release it; soltar does.
            sacar().soltar();
            break;
        case ACC_RESTAR:
            Operar<ACC_RESTAR>();
            break;
        case ACC_MULTIP:
            Operar<ACC_MULTIP>();
            break;
        case ACC_DIVIDIR:
            Operar<ACC_DIVIDIR>();
            break;
        case ACC_MOD:
            Operar<ACC_MOD>();
            break;
        case ACC_IGUAL:
            Operar<ACC_IGUAL>();
            break;
        case ACC_DISTINTO:
            Operar<ACC_DISTINTO>();
            break;
        case ACC_MAYOR:
            Operar<ACC_MAYOR>();
            break;
        case ACC_MENOR:
            Operar<ACC_MENOR>();
            break;
        case ACC_NO_MAYOR:
            Operar<ACC_NO_MAYOR>();
            break;
        case ACC_NO_MENOR:
            Operar<ACC_NO_MENOR>();
            break;
        // Whether the operands stay on the stack is decided by descartar in the operator table,
        // not here.
        case ACC_IGUAL_SIN_DESCARTAR:
            Operar<ACC_IGUAL_SIN_DESCARTAR>();
            break;
        case ACC_MAYOR_IGUAL_SIN_DESCARTAR:
            Operar<ACC_MAYOR_IGUAL_SIN_DESCARTAR>();
            break;
        case ACC_MENOR_IGUAL_SIN_DESCARTAR:
            Operar<ACC_MENOR_IGUAL_SIN_DESCARTAR>();
            break;
        default:  // ACC_ES has no execution
            error("Accion desconocida");
            break;
    }
    // Reached by the actions that break. ACC_DATO returns earlier, so the entity it leaves lasts
    // for the next instruction; an action added with its own return must choose whether to clear
    // it.
    ultimo_ente = nullptr;
    return Paso::seguir;
}
