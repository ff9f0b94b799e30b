// The reader's loop: it calls the routine of the innermost open construct until the first
// construct closes, so that nesting takes room on the reader's stack, none on the native one.
#include "compil/generador.h"

namespace generador {

namespace {

using Rutina = Paso (*)(Lector& l, Abierto& a, bool hijo);

// By Construccion.
const Rutina kRutinas[] = {frase,      nombre,    objeto, lista, metodo_literal,  metodo,
                           sentencias, sentencia, si,     segun, mientras,        cada,
                           resultado,  simple,    dato,   tipo,  lista_constante, ente};
static_assert(sizeof(kRutinas) / sizeof(kRutinas[0]) ==
                  static_cast<size_t>(Construccion::kEnte) + 1,
              "one routine per construct");

}  // namespace

bool Lector::leer(Abierto primero) {
    const size_t base = pila.size();
    pila.push_back(std::move(primero));
    bool hijo = false;
    for (;;) {
        Abierto& a = pila.back();
        const Paso paso = kRutinas[static_cast<size_t>(a.que)](*this, a, hijo);
        if (paso == Paso::kAbierto) {
            hijo = false;
            continue;
        }
        hijo = paso == Paso::kBien;
        cerrar(a);
        pila.pop_back();
        if (pila.size() == base) return hijo;
    }
}

void Lector::cerrar(Abierto& a) {
    // The parentheses and "no" of an expression that failed inside them.
    for (const Pendiente& p : a.pendientes)
        if (p.clase != Pendiente::kOperador) c.salir_nivel();
    if (a.nivel) c.salir_nivel();
    if (a.segun) c.en_curso->cerrar_segun();
    if (a.restaura_ente) c.ente = a.ente_previo;
    if (a.restaura_metodo) {
        c.metodo = a.metodo_previo;
        c.en_curso = a.en_curso_previo;
    }
}

}  // namespace generador
