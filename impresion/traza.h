// The lines the interpreter adds to the trace besides the stack and the instructions, and
// what a running program prints on standard error.
#pragma once

#include "base/dato.h"

void imprimir_inicio_interprete(int metodo);
void imprimir_fin_interprete();
// The error line of one stopping interpreter, on standard error.
void imprimir_error_interprete(const char* mensaje);
// After an assignment to a local (or a parameter) of the running method.
void imprimir_asignacion(bool local, int n, const Dato& d);
// After "anadir": the list as it is now.
void imprimir_contenido_lista(int ref);
// The value of a call or expression statement: a text or an integer on standard error,
// nothing for other types, then the line end on standard output.
void imprimir_valor(const Valor& d);
