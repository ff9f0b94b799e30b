// placeholder until the interpreter lands
#include "interpr/interprete.h"
char Interprete::error_buffer[128];
Interprete::Interprete(Metodo* m, int n, Ente* e) : ente(e), metodo(m), num_parametros(n) {}
Interprete::~Interprete() {}
int Interprete::Ejecutar() { return 0; }
int Interprete::hay_error() { return error_buffer[0] != 0; }
