/*
 * Holds the single message that a failed run reports. Reading the state and setting a message both
 * first take a pending refusal from Capacidad, so a limit outranks the messages that follow from
 * it.
 */
#include "compil/error_compilacion.h"

#include "base/array.h"

namespace {

const char kCapacidadAgotada[] = "Capacidad agotada.";

}  // namespace

ErrorCompilacion::Estado ErrorCompilacion::estado() {
    tomar_capacidad();
    return estado_;
}

void ErrorCompilacion::fallar(const char* mensaje, Peso peso) {
    tomar_capacidad();  // a refusal before this message outweighs it
    poner(mensaje, peso);
}

void ErrorCompilacion::tomar_capacidad() {
    if (Capacidad::tomar()) poner(kCapacidadAgotada, Peso::kDefinitivo);
}

void ErrorCompilacion::poner(const char* mensaje, Peso peso) {
    switch (estado_) {
        case Estado::kInformado:
        case Estado::kDefinitivo:
            return;
        case Estado::kMensaje:
            // An explanation counts only from kNinguno: whatever failed first has already named
            // the cause more closely.
            if (peso == Peso::kExplicacion) return;
            break;
        case Estado::kNinguno:
            break;
    }
    mensaje_ = mensaje;
    estado_ = peso == Peso::kDefinitivo ? Estado::kDefinitivo : Estado::kMensaje;
}
