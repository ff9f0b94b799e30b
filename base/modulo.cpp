/*
 * Stores statement lines and answers their text by position, counting from 0.
 */
#include "base/modulo.h"

namespace {
constexpr size_t kPasoLineas = 128;
}

int Modulo::meter_linea(const char* txt, size_t len) {
    if (lineas.size() >= static_cast<size_t>(kMaxElementos)) return -1;
    // Grows by a fixed step, from 256 to 384 places; growing may invalidate pointers texto_linea
    // gave out.
    if (lineas.size() == lineas.capacity()) lineas.reserve(lineas.capacity() + kPasoLineas);
    lineas.emplace_back(txt, len);
    return static_cast<int>(lineas.size()) - 1;
}

const char* Modulo::texto_linea(int n) const {
    if (n < 0 || static_cast<size_t>(n) >= lineas.size()) return "";
    return lineas[static_cast<size_t>(n)].c_str();
}
