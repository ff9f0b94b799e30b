// The listings printed before the run: the text store and the module data.
#pragma once

class Modulo;

void imprimir_textos();
void imprimir_principal(Modulo& m);
