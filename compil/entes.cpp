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
            if (!c_herencia(*nuevo, conllave)) return nullptr;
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

// The ancestors after "es", separated by "+" or ","; in the headed shape also the "[" that
// opens the body.
int Compilador::c_herencia(Ente& nuevo, bool& conllave) {
    for (;;) {
        c_espacios();
        if (*fuente == '[' && !conllave) break;
        Dato* antecesor = new Dato(0);
        c_tipo(fuente, *antecesor);
        if (antecesor->tipo() != TIPO_ENTE) {
            error("Se requiere heredar de un ente.");
            antecesor->tipo(TIPO_BOOLEANO);  // what a failed value made stays in its store
            delete antecesor;
            return 0;
        }
        nuevo += entes[antecesor->valor()];
        if (ente_creado) entes.destruir(antecesor->valor());
        delete antecesor;
        if (hay_error()) return 0;
        c_espacios();
        if (*fuente != '+' && *fuente != ',') break;
        ++fuente;
    }
    if (!conllave) {
        c_espacios();
        if (*fuente != '[') {
            error("Se requiere [");
            return 0;
        }
        ++fuente;
        conllave = true;
    }
    return 1;
}
