// The global stores and sentinels of the object model, defined in base/globales.cpp in the
// order in which start-up constructs them.
#pragma once

#include "base/dato.h"
#include "base/ente.h"
#include "base/lista.h"
#include "base/metodo.h"
#include "base/referencias.h"
#include "base/texto.h"

extern Listas& listas;
extern Textos& textos;
extern Identificadores& identificadores;
extern Entes& entes;
extern Metodos& metodos;

extern Lista lista_inexistente;
extern Texto texto_inexistente;
extern Dato dato_inexistente;
extern Ente ente_inexistente;
extern Metodo metodo_inexistente;
