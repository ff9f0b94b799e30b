// placeholder until the listings land
#include "driver/listados.h"
void imprimir_textos() {}
void imprimir_principal(Compilador&) {}
