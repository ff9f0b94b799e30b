// One invocation of one method. All interpreters share the value stack and the error.
#pragma once

#include "base/array.h"
#include "base/dato.h"
#include "base/ente.h"
#include "base/metodo.h"

class Interprete {
  public:
    static constexpr int kMaxAnidados = 10000;

    Interprete(Metodo* m, int nparametros, Ente* e);
    ~Interprete();
    Interprete(const Interprete&) = delete;
    Interprete& operator=(const Interprete&) = delete;

    int Ejecutar();
    int EjecutarAccion(Mnemonico* accion);

    static void error(const char* n);
    // A refused addition (Capacidad) counts as an error; the method that was running
    // reports it as "Capacidad agotada".
    static int hay_error();

    static Array<DatoApilable>& pila;

    // For tests of the machine alone: forgets the recorded error, empties the stack and
    // starts the random sequence again.
    static void reiniciar();

  private:
    // Stack access. The stack is shared: an action takes what lies there, whichever
    // interpreter pushed it. An item that is not there at all reads as an owned boolean
    // false; mirar answers a shared false that must be neither changed nor destroyed.
    DatoApilable* sacar();
    DatoApilable* sacar(int k);
    DatoApilable* mirar(int k);
    static void apilar(DatoApilable* d);
    static void apilar(int tipo, int valor, int nuevo);

    Dato& local(int p);
    Dato& parametro(int p);

    // Runs m in a nested interpreter that takes nargs arguments from the stack.
    void Llamar(Metodo* m, int nargs, Ente* e);
    // Runs the method item x (destroying it) and answers its result, taken off the stack.
    DatoApilable* LlamadaImplicita(DatoApilable* x);
    // Runs llamada, which may start nested interpreters, and answers whether it took off
    // the stack the item at posicion or one below it: only a callee that stops on an
    // error and then completes its action takes more than it pushed.
    template <class F>
    static bool Vigilando(int posicion, F llamada) {
        int antes = fondo_tomado;
        fondo_tomado = kMaxElementos;
        llamada();
        bool tomado = fondo_tomado <= posicion;
        if (antes < fondo_tomado) fondo_tomado = antes;
        return tomado;
    }
    void Traza(Mnemonico* a);

    // Actions (acciones.cpp).
    void LeerDato(int p);
    int Fin();
    void Asignar(int que, int p);
    int SiFalsoSaltar(int p);
    void Llamada(int p, bool imprimir);
    int LlamarPadre();
    void Negar();

    // Data access (acceso.cpp).
    int PushDato(Ente* e, int identificador);
    int AsignarDato(Ente* e, int identificador, DatoApilable* que);
    int PushDatoExterno(int identificador);
    int AsignarDatoExterno(int identificador, DatoApilable* que);

    // Arithmetic, comparison and logic (aritmetica.cpp).
    void Operacion(int tipo, int (*o)(int, int), int descartar);
    void Sumar();
    void Restar();
    void Multiplicar();
    void Dividir();
    void Mod();
    void Igual(int d);
    void NoIgual(int d);
    void Mayor(int d);
    void Menor(int d);
    void NoMayor(int d);
    void NoMenor(int d);
    void Y();
    void O();
    static int _resta(int a, int b);
    static int _multiplicacion(int a, int b);
    static int _division(int a, int b);
    static int _mod(int a, int b);
    static int _igual(int a, int b);
    static int _noigual(int a, int b);
    static int _mayor(int a, int b);
    static int _nomayor(int a, int b);
    static int _menor(int a, int b);
    static int _nomenor(int a, int b);

    // List and system methods (metodos_sistema.cpp).
    int DatoLista(int lista, int id_dato);
    void MetodoSistema(int metodo, int parametros);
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
    Dato* locales;     // metodo->contar_locales() values, then the parameters
    Dato* parametros;  // metodo->contar_parametros() values
    int accion = 0;

    static char error_buffer[128];
    static int activos;  // interpreters running now, main included
    // The lowest stack position taken off since it was last reset: tells a caller whether
    // a callee that stopped on an error took items that lay below its own.
    static int fondo_tomado;
};
