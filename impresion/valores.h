// The printing of values: texts with their escapes, data with their type and value, and
// the contents of lists and entities, expanded down to a fixed depth.
#pragma once

#include "base/dato.h"

// Lists and entities are expanded below this indentation, methods below the next.
constexpr int kExpandirContenido = 6;
constexpr int kExpandirMetodo = 9;

void imprimir_texto(const char* s);
void imprimir_dato(const Valor& d, int endentado);
void imprimir_lista(int n, int endentado);
void imprimir_ente(int ref, int endentado);
