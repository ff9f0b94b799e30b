// One invocation of one method. All interpreters share the value stack and the error.
#pragma once

#include <vector>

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
    static int hay_error();

    static Array<DatoApilable>& pila;

private:
    Ente* ente;
    Ente* ultimo_ente = nullptr;
    Metodo* metodo;
    int num_parametros;
    std::vector<Dato> locales;
    std::vector<Dato> parametros;
    int accion = 0;

    static char error_buffer[128];
};
