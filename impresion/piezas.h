// Pieces of text that the listings and the trace print again and again: each is measured
// once, and printing one is a copy into the output buffer.
#pragma once

#include <cstddef>
#include <cstring>

#include "base/globales.h"
#include "base/salida.h"

namespace impresion {

struct Pieza {
    const char* txt;
    size_t len;
};

inline Pieza pieza(const char* s) {
    return Pieza{s, strlen(s)};
}

inline void escribir(const Pieza& p) {
    salida::txt(p.txt, p.len);
}

// The name of an identifier, as the identifier table holds it.
inline void escribir_identificador(int id) {
    const Texto& nombre = identificadores.texto(id);
    salida::txt(nombre.c_str(), static_cast<size_t>(nombre.longitud()));
}

}  // namespace impresion
