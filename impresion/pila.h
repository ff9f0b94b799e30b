// The dump of the value stack that precedes every traced instruction.
#pragma once

#include "base/pila_valores.h"

void imprimir_pila(const PilaValores& d);
