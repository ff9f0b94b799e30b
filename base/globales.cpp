// The global objects of the object model, in the order in which start-up constructs them.
// Shutdown destroys them in reverse order; only the sentinels' destruction is seen (entity
// 1, then text 1).
//
// The stores and the module are never destroyed: destroying them would free only their
// tables and print nothing, and keeping them leaves what they still hold reachable for
// leak checkers.
#include "base/globales.h"

#include "base/modulo.h"
#include "base/salida.h"

Numerador ultima_referencia_texto;
Numerador ultima_referencia_lista;
Numerador ultima_referencia_ente;
Numerador ultima_referencia_metodo;

namespace {
// Constructed first, so destroyed last: flushes what the sentinels print at shutdown.
struct VolcadoFinal {
    ~VolcadoFinal() { salida::volcar(); }
} volcado_final;
}  // namespace

Listas& listas = *new Listas;
Textos& textos = *new Textos;
Identificadores& identificadores = *new Identificadores;
Entes& entes = *new Entes;
Metodos& metodos = *new Metodos;

Modulo& modulo = *new Modulo;

Lista lista_inexistente;
Texto texto_inexistente;
Dato dato_inexistente(0);
Ente ente_inexistente;
Metodo metodo_inexistente;

#ifdef ENTE_FUZZ
namespace {
// The fuzzing build stops a program after a few hundred thousand instructions, far short of
// the tens of thousands of objects it takes for a counter to come round. So, once the
// sentinels have their numbers, every counter starts a few hundred short of the wrap: the
// numbers given after it (skipping 0, -1 and live ones, taking freed ones again) come within
// a few instructions.
constexpr int kAntesDeLaVuelta = -300;
struct CercaDeLaVuelta {
    CercaDeLaVuelta() {
        for (Numerador* n : {&ultima_referencia_texto, &ultima_referencia_lista,
                             &ultima_referencia_ente, &ultima_referencia_metodo})
            n->proximo(kAntesDeLaVuelta);
    }
} cerca_de_la_vuelta;
}  // namespace
#endif
