// Reading and assigning data by name: the members of an entity and the module data.
#include "base/globales.h"
#include "base/metodo_lista.h"
#include "base/modulo.h"
#include "interpr/interprete.h"

bool Interprete::PushDato(Ente* e, int identificador) {
    if (!e) return false;
    Dato& d = (*e)[identificador];
    if (&d == &Dato::null()) return false;
    apilar(new DatoApilable(d));
    return true;
}

bool Interprete::AsignarDato(Ente* e, int identificador, DatoApilable* que) {
    if (!e) return false;
    Dato& d = (*e)[identificador];
    if (&d == &Dato::null()) return false;
    d = *que;
    delete que;
    return true;
}

bool Interprete::PushDatoExterno(int identificador) {
    Dato& d = modulo[identificador];
    if (&d != &Dato::null()) {
        apilar(new DatoApilable(d));
        return true;
    }
    // A module datum named random hides the built-in method.
    if (identificador == identificadores["random"]) {
        apilar(TIPO_METODO_LISTA, kMetodoRandom, 1);
        return true;
    }
    return false;
}

bool Interprete::AsignarDatoExterno(int identificador, DatoApilable* que) {
    Dato& d = modulo[identificador];
    if (&d == &Dato::null()) return false;
    if (d.tipo() != TIPO_METODO) {
        d = *que;
        delete que;
        return true;
    }
    // The datum keeps its method: the value lands on the method's result, which is then
    // dropped, so the only lasting effect is the run.
    DatoApilable* r = LlamadaImplicita(new DatoApilable(d));
    if (!r->n) r->tipo(TIPO_BOOLEANO);  // a borrowed result is not ours to release
    r->n = 1;
    if (r->tipo() == TIPO_METODO_IMPLICITO) r->tipo(TIPO_METODO);
    static_cast<Dato&>(*r) = *que;
    delete que;
    delete r;
    return true;
}
