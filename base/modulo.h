// The module: one datum per declared name, found by the name's identifier number, and the
// table of statement lines that the code's ACC_DEBUG instructions refer to. The compiler
// fills it; the listings and the interpreter read it.
#pragma once

#include <string>
#include <vector>

#include "base/array.h"
#include "base/dato.h"

class Modulo : public ArrayRef<Dato> {
  public:
    Modulo() { lineas.reserve(256); }

    // The number of the new line, or -1 when the table is full.
    int meter_linea(const char* txt, size_t len);
    // The text of line n; empty for a number that no line has.
    const char* texto_linea(int n) const;

  private:
    std::vector<std::string> lineas;
};

extern Modulo& modulo;
