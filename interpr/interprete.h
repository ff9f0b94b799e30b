// One invocation of one method. All interpreters share the value stack and the error.
//
// How a run-time error travels. The error is one message for the whole run: once it is set,
// no interpreter starts another instruction, but none is unwound either. The interpreter
// that meets it stops and writes the message; the action that called it then finishes its
// own work on the one shared stack, and may record a newer message while doing so; its
// interpreter stops and writes the message it finds, and so on down to main. So an action
// must finish sensibly whatever a failed callee left: fewer items than it expects, or none.
//
// - sacar() on a missing item invents an owned boolean false, which the action may keep,
//   push or destroy like any item it took.
// - mirar() on a missing item hands out one shared false, which must be neither changed,
//   pushed nor destroyed.
// - A callee that stopped on an error may even have taken items that lay below its own, the
//   caller's: an action that keeps an operand on the stack across a call (the comparisons
//   that do not discard) must know whether it is still there. fondo_tomado records the
//   lowest stack position taken off, and a VigilanciaFondo around the call answers whether
//   that reached a given position.
#pragma once

#include "base/array.h"
#include "base/dato.h"
#include "base/ente.h"
#include "base/globales.h"
#include "base/metodo.h"
#include "base/reciclaje.h"

// How a method's run ended: at its FIN, or stopped on the error.
enum class FinEjecucion { completa, error };

// What the execution loop does after one instruction.
enum class Paso {
    seguir,    // on to the next instruction
    saltar,    // accion already holds the instruction to run next
    terminar,  // the method returned (FIN)
};

class Interprete {
  public:
    static constexpr int kMaxAnidados = 10000;

    Interprete(Metodo* m, int nparametros, Ente* e);
    ~Interprete();
    Interprete(const Interprete&) = delete;
    Interprete& operator=(const Interprete&) = delete;

    // Every call makes one and destroys it: freed ones are kept for the next call.
    static void* operator new(size_t tam) { return Reciclaje<Interprete>::tomar(tam); }
    static void operator delete(void* p, size_t tam) { Reciclaje<Interprete>::dejar(p, tam); }

    FinEjecucion Ejecutar();
    Paso EjecutarAccion(Mnemonico* accion);

    static void error(const char* n);
    // A refused addition (Capacidad) counts as an error; the method that was running
    // reports it as "Capacidad agotada".
    static int hay_error() { return error_buffer[0] != 0 || Capacidad::agotada; }

    static Array<DatoApilable>& pila;

    // For tests of the machine alone: forgets the recorded error, empties the stack and
    // starts the random sequence again.
    static void reiniciar();

  private:
    // Stack access. The stack is shared: an action takes what lies there, whichever
    // interpreter pushed it. An item that is not there at all reads as an owned boolean
    // false; mirar answers a shared false that must be neither changed nor destroyed.
    // The most frequent paths are inline: every instruction takes or pushes an item.
    DatoApilable* sacar() {
        const int posicion = pila.num() - 1;
        if (posicion < 0) return sacar(0);
        if (posicion < fondo_tomado) fondo_tomado = posicion;
        return pila.pop();
    }
    DatoApilable* sacar(int k);
    DatoApilable* mirar(int k);
    static void apilar(DatoApilable* d) { pila.push(d); }
    static void apilar(int tipo, int valor, int nuevo) {
        pila.push(new DatoApilable(tipo, valor, nuevo));
    }

    // A slot out of range (code that no compiler emits) reads as false and ignores writes.
    Dato& local(int p) {
        return p >= 0 && p < metodo->contar_locales() ? locales[p] : dato_inexistente;
    }
    Dato& parametro(int p) {
        return p >= 0 && p < metodo->contar_parametros() ? parametros[p] : dato_inexistente;
    }

    // Runs m in a nested interpreter that takes nargs arguments from the stack, and answers
    // how it ended.
    FinEjecucion Llamar(Metodo* m, int nargs, Ente* e);
    // Runs the method item x (destroying it) and answers its result, taken off the stack.
    DatoApilable* LlamadaImplicita(DatoApilable* x);

    // While it lives, tells whether the stack was taken off down to a position: around a
    // call, whether the callee took an item of the caller's. Guards nest: the one outside
    // still learns what was taken while an inner one lived.
    class VigilanciaFondo {
      public:
        VigilanciaFondo() : antes(fondo_tomado) { fondo_tomado = kMaxElementos; }
        ~VigilanciaFondo() {
            if (antes < fondo_tomado) fondo_tomado = antes;
        }
        VigilanciaFondo(const VigilanciaFondo&) = delete;
        VigilanciaFondo& operator=(const VigilanciaFondo&) = delete;
        bool tomado(int posicion) const { return fondo_tomado <= posicion; }

      private:
        int antes;
    };

    void Traza(Mnemonico* a);

    // Actions (acciones.cpp).
    void LeerDato(int p);
    void Fin();
    void Asignar(int codigo, int p);  // codigo: which of the four ACC_ASIGNAR actions
    bool SiFalsoSaltar(int p);
    void Llamada(int p, bool imprimir);
    bool LlamarPadre();  // false: no parent, nothing called
    void Negar();

    // Data access (acceso.cpp).
    // Each answers false, doing nothing, when no datum has that name.
    bool PushDato(Ente* e, int identificador);
    bool AsignarDato(Ente* e, int identificador, DatoApilable* que);
    bool PushDatoExterno(int identificador);
    bool AsignarDatoExterno(int identificador, DatoApilable* que);

    // Arithmetic, comparison and logic (aritmetica.cpp). Subtraction, multiplication,
    // division, remainder and the comparisons are rows of one table of operators, by action
    // code; Operacion(codigo) runs the row through the generic Operacion, or answers false
    // when the action has none.
    bool Operacion(int codigo);
    void Operacion(int tipo, int (*o)(int, int), int descartar);
    void Sumar();
    void Y();
    void O();

    // List and system methods (metodos_sistema.cpp).
    bool DatoLista(int lista, int id_dato);  // false: id_dato names no member of lists
    // Runs the built-in method that valor (of type TIPO_METODO_LISTA) designates, with the n
    // arguments on top of the stack.
    void MetodoSistema(int valor, int n);
    void DescartarArgumentos(int n);
    static void ReiniciarRandom();

    // Construction (construccion.cpp).
    void CrearObjeto();
    void CrearLista();
    void AnadirLista(int n);
    void AnadirObjeto(int n);
    void AnadirHerederos(int n);
    void CrearRango();

    Ente* ente;
    Ente* ultimo_ente = nullptr;
    Metodo* metodo;
    int num_parametros;
    // Most methods have a few slots: they live in the interpreter itself.
    static constexpr int kSlotsPropios = 8;
    Dato propios[kSlotsPropios];
    Dato* locales;     // metodo->contar_locales() values, then the parameters
    Dato* parametros;  // metodo->contar_parametros() values
    int accion = 0;    // the position of the instruction being run

    static char error_buffer[128];
    static int activos;  // interpreters running now, main included
    // The lowest stack position taken off since the innermost VigilanciaFondo began.
    static int fondo_tomado;
};
