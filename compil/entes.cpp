// Entity literals: « [miembros] » and « es padres [miembros] », with inheritance clauses
// that copy their ancestors' members into the new entity.
#include "base/globales.h"
#include "compil/compilador.h"

namespace {

// The ancestors after "es", separated by "+" or ","; in the headed shape also the "[" that
// opens the body.
bool c_herencia(Compilador& c, Ente& nuevo, bool& conllave) {
    for (;;) {
        c.c_espacios();
        if (*c.fuente == '[' && !conllave) break;
        Dato* antecesor = new Dato(0);
        // A value that failed is no entity, and the test below reports it.
        const bool ente_creado = c.c_tipo(*antecesor).ente_creado;
        if (antecesor->tipo() != TIPO_ENTE) {
            c.fallar("Se requiere heredar de un ente.");
            antecesor->tipo(TIPO_BOOLEANO);  // what a failed value made stays in its store
            delete antecesor;
            return false;
        }
        nuevo += entes[antecesor->valor()];
        if (ente_creado) entes.destruir(antecesor->valor());
        delete antecesor;
        if (c.hay_error()) return false;
        c.c_espacios();
        if (!c.fuente.tomar('+') && !c.fuente.tomar(',')) break;
    }
    if (!conllave) {
        c.c_espacios();
        if (!c.fuente.tomar('[')) return c.fallar("Se requiere [");
        conllave = true;
    }
    return true;
}

}  // namespace

Ente* Compilador::c_ente() {
    c_espacios();
    bool conllave = fuente.tomar('[');
    Ente* nuevo = entes.crear();
    if (!nuevo) return nullptr;
    ente = nuevo;
    nuevo->nuevo_dato(new Dato(TIPO_ENTE, nuevo->referencia(), identificadores["este"]));

    while (!fuente.al_final() && *fuente != ']') {
        c_separador();
        // Inside a body the two letters e and s open a clause in any case.
        if (fuente.tomar_palabra("es", Caso::kCualquiera)) {
            if (!c_herencia(*this, *nuevo, conllave)) return nullptr;
            continue;
        }
        Dato* d = c_dato();
        if (!d) return nullptr;
        nuevo->nuevo_dato(d);
        if (hay_error()) return nullptr;  // a full entity
    }
    if (!fuente.tomar(']')) {
        fallar("Se esperaba signo ].\n");
        return nullptr;
    }
    return nuevo;
}
