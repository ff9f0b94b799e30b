// The printing of method code: a method's listing, one instruction, and the trace line of
// an instruction about to run. The listing and the trace share the same routines.
#pragma once

#include "base/mnemonico.h"

void imprimir_metodo(int n, int endentado);
void imprimir_accion(const Mnemonico* n);
// The separator line of a statement: its source line as the module keeps it.
void imprimir_sentencia(int linea);
// "[%d] " with the instruction's position, then the instruction: the trace line.
void imprimir_paso(const Mnemonico* n, int posicion);
