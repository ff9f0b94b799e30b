// placeholder until the compiler lands
#include "compil/compilador.h"
Compilador::Compilador() {}
Compilador::~Compilador() {}
int Compilador::compilar_fichero(const char*) { return 1; }
int Compilador::hay_error() { return !error_buffer.empty(); }
