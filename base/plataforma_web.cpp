// The web build's half of base/plataforma.h: the count of executed instructions, told to
// the JavaScript that runs the program, with the step a page stops at and the member it
// watches, and the source files and current folder, asked of it (web/plataforma.js). Every
// call is synchronous.
#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include "base/globales.h"
#include "base/plataforma.h"

// clang-format off
EM_JS(void, ente_avisar_pasos, (double pasos), {
    if (Module['alPaso']) Module['alPaso'](pasos);
});
// A description (JSON) for the page: where each statement stands, the state at a step.
EM_JS(void, ente_describir, (int que, const char* json, size_t n), {
    var f = Module[que ? 'alEstado' : 'alSentencias'];
    if (!f) return;
    var partes = [];  // the text is ASCII: one character a byte
    for (var i = 0; i < n; i += 8192)
        partes.push(String.fromCharCode.apply(null, HEAPU8.subarray(json + i, json + Math.min(n, i + 8192))));
    f(partes.join(''));
});
// The file's number, or minus the reason (plataforma::Apertura) it cannot be opened.
EM_JS(int, ente_abrir_fuente, (const char* nombre, size_t n), {
    return Module['abrirFuente'](HEAPU8.slice(nombre, nombre + n));
});
EM_JS(double, ente_longitud_fuente, (int abierta), {
    return Module['longitudFuente'](abierta);
});
EM_JS(double, ente_leer_fuente, (int abierta, char* destino, size_t n), {
    return Module['leerFuente'](abierta, HEAPU8.subarray(destino, destino + n));
});
EM_JS(void, ente_cerrar_fuente, (int abierta), {
    Module['cerrarFuente'](abierta);
});
// The folder's length in bytes; its first n bytes go to destino.
EM_JS(int, ente_carpeta_actual, (char* destino, size_t n), {
    var carpeta = Module['carpetaActual']();
    HEAPU8.set(carpeta.subarray(0, n), destino);
    return carpeta.length;
});
// clang-format on

namespace plataforma {

unsigned long long pasos = 0;
unsigned long long limite_pasos = ~0ull;
Vigia vigia;

bool vigilar() {
    Dato& d = entes[vigia.ente][vigia.miembro];
    if (&d == &dato_inexistente) {
        // Not made yet, or gone: what it holds when it appears is no change.
        vigia.visto = false;
        return true;
    }
    const bool cambia = vigia.visto && (d.tipo() != vigia.tipo || d.valor() != vigia.valor);
    vigia.visto = true;
    vigia.tipo = d.tipo();
    vigia.valor = d.valor();
    if (!cambia || pasos == 0) return true;
    const unsigned long long paso = pasos - 1;  // the instruction just run
    if (paso >= vigia.desde) {
        vigia.hallado = static_cast<long long>(paso);
        return false;
    }
    vigia.ultimo = static_cast<long long>(paso);
    return true;
}

void sentencias(const std::string& json) {
    ente_describir(0, json.data(), json.size());
}

void estado(const std::string& json) {
    ente_describir(1, json.data(), json.size());
}

void avisar() {
    ente_avisar_pasos(static_cast<double>(pasos));
}

Fuente::~Fuente() {
    if (abierta_ >= 0) ente_cerrar_fuente(abierta_);
}

Apertura Fuente::abrir(const char* nombre) {
    const int r = ente_abrir_fuente(nombre, std::char_traits<char>::length(nombre));
    if (r < 0) return static_cast<Apertura>(-r);
    abierta_ = r;
    longitud_ = static_cast<long>(ente_longitud_fuente(abierta_));
    return Apertura::kAbierto;
}

size_t Fuente::leer(char* destino, size_t n) {
    return abierta_ < 0 ? 0 : static_cast<size_t>(ente_leer_fuente(abierta_, destino, n));
}

std::string carpeta_actual() {
    std::string ruta(256, '\0');
    const size_t n = static_cast<size_t>(ente_carpeta_actual(&ruta[0], ruta.size()));
    if (n > ruta.size()) {
        ruta.resize(n);
        ente_carpeta_actual(&ruta[0], ruta.size());
    }
    ruta.resize(n);
    return ruta.empty() ? "." : ruta;
}

}  // namespace plataforma

// The count at the end of a run.
extern "C" EMSCRIPTEN_KEEPALIVE double ente_pasos() {
    return static_cast<double>(plataforma::pasos);
}

// The step to stop at, set before the run: after that many instructions.
extern "C" EMSCRIPTEN_KEEPALIVE void ente_parar_en(double paso) {
    plataforma::limite_pasos = static_cast<unsigned long long>(paso);
}

// A watch on member miembro (an identifier's number) of entity ente, set before the run: it
// stops at the first step from desde on that gives the member another value.
extern "C" EMSCRIPTEN_KEEPALIVE void ente_vigilar(int ente, int miembro, double desde) {
    plataforma::vigia = plataforma::Vigia();
    plataforma::vigia.activa = true;
    plataforma::vigia.ente = ente;
    plataforma::vigia.miembro = miembro;
    plataforma::vigia.desde = static_cast<unsigned long long>(desde);
}
// After the run: the first step from desde on, and the last before it, that changed the
// member; -1 for none.
extern "C" EMSCRIPTEN_KEEPALIVE double ente_vigia_hallado() {
    return static_cast<double>(plataforma::vigia.hallado);
}
extern "C" EMSCRIPTEN_KEEPALIVE double ente_vigia_ultimo() {
    return static_cast<double>(plataforma::vigia.ultimo);
}
#endif
