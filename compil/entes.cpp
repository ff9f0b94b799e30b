// Entity literals: « [miembros] » and « es padres [miembros] », with inheritance clauses
// that copy their ancestors' members into the new entity.
#include "base/globales.h"
#include "compil/compilador.h"

namespace {

// Inside a body the two letters e and s open a clause in any case.
bool es_clausula(const char* p) {
    return mayuscula_ascii(p[0]) == 'E' && mayuscula_ascii(p[1]) == 'S' &&
           !es_caracter_palabra(static_cast<unsigned char>(p[2]));
}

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
            c.error("Se requiere heredar de un ente.");
            antecesor->tipo(TIPO_BOOLEANO);  // what a failed value made stays in its store
            delete antecesor;
            return false;
        }
        nuevo += entes[antecesor->valor()];
        if (ente_creado) entes.destruir(antecesor->valor());
        delete antecesor;
        if (c.hay_error()) return false;
        c.c_espacios();
        if (*c.fuente != '+' && *c.fuente != ',') break;
        ++c.fuente;
    }
    if (!conllave) {
        c.c_espacios();
        if (*c.fuente != '[') {
            c.error("Se requiere [");
            return false;
        }
        ++c.fuente;
        conllave = true;
    }
    return true;
}

}  // namespace

Ente* Compilador::c_ente() {
    c_espacios();
    bool conllave = false;
    if (*fuente == '[') {
        conllave = true;
        ++fuente;
    }
    Ente* nuevo = entes.crear();
    if (!nuevo) return nullptr;
    ente = nuevo;
    nuevo->nuevo_dato(new Dato(TIPO_ENTE, nuevo->referencia(), identificadores["este"]));

    while (*fuente && *fuente != ']') {
        c_separador();
        if (es_clausula(fuente)) {
            fuente += 2;
            if (!c_herencia(*this, *nuevo, conllave)) return nullptr;
            continue;
        }
        Dato* d = c_dato();
        if (!d) return nullptr;
        nuevo->nuevo_dato(d);
        if (hay_error()) return nullptr;  // a full entity
    }
    if (!*fuente) {
        error("Se esperaba signo ].\n");
        return nullptr;
    }
    ++fuente;
    return nuevo;
}
