// Reading and assigning data by name: the members of an entity and the module data.
#include "base/globales.h"
#include "base/metodo_lista.h"
#include "base/modulo.h"
#include "interpr/maquina.h"
#include "interpr/marcos.h"

bool Maquina::PushDato(Ente* e, int identificador) {
    if (!e) return false;
    Dato& d = (*e)[identificador];
    if (&d == &Dato::null()) return false;
    apilar(DatoApilable::prestado(d));
    return true;
}

bool Maquina::AsignarDato(Ente* e, int identificador, const DatoApilable& que) {
    if (!e) return false;
    Dato& d = (*e)[identificador];
    if (&d == &Dato::null()) return false;
    asignar_y_soltar(d, que);
    return true;
}

bool Maquina::PushDatoExterno(int identificador) {
    Dato& d = modulo[identificador];
    if (&d != &Dato::null()) {
        apilar(DatoApilable::prestado(d));
        return true;
    }
    // A module datum named random hides the built-in method.
    if (identificador == identificadores["random"]) {
        apilar(TIPO_METODO_LISTA, kMetodoRandom, 1);
        return true;
    }
    return false;
}

bool Maquina::AsignarDatoExterno(int identificador, const DatoApilable& que, Paso& paso) {
    Dato& d = modulo[identificador];
    if (&d == &Dato::null()) return false;
    if (d.tipo() != TIPO_METODO) {
        asignar_y_soltar(d, que);
        return true;
    }
    // The datum keeps its method: the value lands on the method's result, once the method
    // has run (AcabarAsignacionExterna), so the only lasting effects are the run and what
    // the assignment itself does (a copy of a text made and destroyed, a parent learnt).
    espera().etapa = ETAPA_EXTERNO;
    espera().a = que;
    if (LlamarImplicito(DatoApilable::prestado(d))) {
        paso = Paso::llamar;
        return true;
    }
    espera().etapa = ETAPA_NINGUNA;
    AcabarAsignacionExterna();
    return true;
}

void Maquina::AcabarAsignacionExterna() {
    // A borrowed result is not ours to release: it stands as false.
    const DatoApilable r = sacar();
    Dato resultado(r.propio() ? r.tipo() : TIPO_BOOLEANO, r.valor(), r.identificador());
    if (resultado.tipo() == TIPO_METODO_IMPLICITO) resultado.tipo(TIPO_METODO);
    asignar_y_soltar(resultado, espera().a);
}
