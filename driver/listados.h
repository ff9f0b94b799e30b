// Printed listings of the compiled program and of the interpreter's values. The module
// listing, the stack dump and the trace share these routines.
#pragma once

#include "base/array.h"
#include "base/dato.h"
#include "base/mnemonico.h"

class Compilador;

void imprimir_espacios(int n);
void imprimir_texto(const char* s);
void imprimir_textos();
void imprimir_principal(Compilador& m);
void imprimir_dato(const Dato& d, int endentado);
void imprimir_lista(int n, int endentado);
void imprimir_ente(int ref, int endentado);
void imprimir_metodo(int n, int endentado);
void imprimir_accion(const Mnemonico* n);
// "[%d] " with the instruction's position, then the instruction: the trace line.
void imprimir_paso(const Mnemonico* n, int posicion);
void imprimir_pila(Array<DatoApilable>& d);
