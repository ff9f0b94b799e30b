// placeholder until the code generator lands
#include "compil/compilador.h"
Metodo* Compilador::m_metodo() { return nullptr; }
