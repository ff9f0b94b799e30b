// The dump of the value stack that precedes every traced instruction.
#pragma once

#include "base/array.h"
#include "base/dato.h"

void imprimir_pila(Array<DatoApilable>& d);
