// The web build's half of base/plataforma.h: the count of executed instructions, told to
// the JavaScript that runs the program (web/plataforma.js).
#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include "base/plataforma.h"

// clang-format off
EM_JS(void, ente_avisar_pasos, (double pasos), {
    if (Module['alPaso']) Module['alPaso'](pasos);
});
// clang-format on

namespace plataforma {

unsigned long long pasos = 0;

void avisar() {
    ente_avisar_pasos(static_cast<double>(pasos));
}

}  // namespace plataforma

// The count at the end of a run.
extern "C" EMSCRIPTEN_KEEPALIVE double ente_pasos() {
    return static_cast<double>(plataforma::pasos);
}
#endif
