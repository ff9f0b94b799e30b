// Captures what the object model prints while it lives.
#pragma once

#include <string>

#include "base/salida.h"
#include "impresion/destrucciones.h"

class Captura {
  public:
    // What the program prints, destruction lines included.
    Captura() {
        instalar_avisos_destruccion();
        salida::capturar(&out, &err);
    }
    ~Captura() { salida::capturar(nullptr, nullptr); }
    std::string tomar() {
        std::string r;
        r.swap(out);
        return r;
    }
    std::string out, err;
};
