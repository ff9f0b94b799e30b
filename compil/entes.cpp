// Entity literals: « [miembros] » and « es padres [miembros] », with inheritance clauses
// that copy their ancestors' members into the new entity.
#include "base/globales.h"
#include "compil/compilador.h"
#include "compil/generador.h"

using generador::Abierto;
using generador::Construccion;
using generador::fin;
using generador::Lector;
using generador::Paso;

namespace {

enum PasoEnte : int8_t { kInicio, kMiembro, kAntecesor };

// The next ancestor of an inheritance clause (after "es", separated by "+" or ","), which
// ente waits for at kAntecesor; when none is left, in the headed shape the "[" that opens
// the body. kBien when the clause is over.
Paso antecesor(Lector& l, Abierto& a) {
    Compilador& c = l.c;
    c.c_espacios();
    if (*c.fuente != '[' || a.marca) {
        a.valor = new Dato(0);
        Abierto valor(Construccion::kTipo);
        valor.destino = a.valor;
        return l.abrir(a, kAntecesor, std::move(valor));
    }
    return Paso::kBien;
}

// The end of an inheritance clause.
bool fin_herencia(Compilador& c, Abierto& a) {
    if (!a.marca) {
        c.c_espacios();
        if (!c.fuente.tomar('[')) return c.fallar("Se requiere [");
        a.marca = true;
    }
    return true;
}

}  // namespace

// ente: the new entity, which the compiler's ente designates while its body is read; marca:
// its "[" was passed.
Paso generador::ente(Lector& l, Abierto& a, bool hijo) {
    Compilador& c = l.c;
    switch (a.paso) {
        case kInicio:
            c.c_espacios();
            a.marca = c.fuente.tomar('[');
            a.ente = entes.crear();
            if (!a.ente) return Paso::kMal;
            c.ente = a.ente;
            a.ente->nuevo_dato(new Dato(TIPO_ENTE, a.ente->referencia(), identificadores["este"]));
            break;
        case kMiembro:
            if (!hijo) return Paso::kMal;
            a.ente->nuevo_dato(l.dato);
            if (c.hay_error()) return Paso::kMal;  // a full entity
            break;
        default: {  // kAntecesor
            Dato* padre = a.valor;
            // A value that failed is no entity, and the test below reports it.
            const bool ente_creado = hijo && l.ente_creado;
            if (padre->tipo() != TIPO_ENTE) {
                c.fallar("Se requiere heredar de un ente.");
                padre->tipo(TIPO_BOOLEANO);  // what a failed value made stays in its store
                delete padre;
                return Paso::kMal;
            }
            *a.ente += entes[padre->valor()];
            if (ente_creado) entes.destruir(padre->valor());
            delete padre;
            if (c.hay_error()) return Paso::kMal;
            c.c_espacios();
            if (c.fuente.tomar('+') || c.fuente.tomar(',')) {
                const Paso p = antecesor(l, a);
                if (p != Paso::kBien) return p;
            }
            if (!fin_herencia(c, a)) return Paso::kMal;
            break;
        }
    }
    while (!c.fuente.al_final() && *c.fuente != ']') {
        c.c_separador();
        // Inside a body the two letters e and s open a clause in any case.
        if (c.fuente.tomar_palabra("es", Caso::kCualquiera)) {
            const Paso p = antecesor(l, a);
            if (p != Paso::kBien) return p;
            if (!fin_herencia(c, a)) return Paso::kMal;
            continue;
        }
        return l.abrir(a, kMiembro, Abierto(Construccion::kDato));
    }
    if (!c.fuente.tomar(']')) return fin(c.fallar("Se esperaba signo ].\n"));
    l.ente = a.ente;
    return Paso::kBien;
}
