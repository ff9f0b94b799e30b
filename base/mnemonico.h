// An instruction: one action code (base/acciones.h) and one operand.
#pragma once

#include <cstdint>

#include "base/acciones.h"

struct Mnemonico {
    int8_t accion;
    int16_t valor;
};

// The action of the instruction that every method keeps after its last one: not part of
// its code, it lets a run loop find the end of the code where it finds the next action.
constexpr int8_t kAccionFinDeCodigo = -1;
