// The listings printed before the run (the text store and the module data), the heading
// between them and the run, and the line end after the run of main.
#pragma once

class Modulo;

void imprimir_textos();
void imprimir_principal(Modulo& m);
void imprimir_rotulo_interprete();
void imprimir_fin_programa();
