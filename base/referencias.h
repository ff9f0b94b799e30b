// Reference numbers: one counter per class, 16-bit, starting at 1. The numbers 0 and -1
// are never given; once a counter has come round, numbers still carried by live objects
// are skipped, so two live objects of a class never share a number.
#pragma once

#include <bitset>
#include <cstdint>

class Numerador {
  public:
    constexpr Numerador() = default;

    int tomar() {
        for (int intento = 0; intento < 65536; ++intento) {
            int16_t n = siguiente;
            siguiente = static_cast<int16_t>(static_cast<uint16_t>(siguiente) + 1);
            if (n == 0 || n == -1 || vivos[static_cast<uint16_t>(n)]) continue;
            vivos.set(static_cast<uint16_t>(n));
            return n;
        }
        return 0;  // every number is taken: unreachable within the 16-bit table sizes
    }
    void liberar(int n) { vivos.reset(static_cast<uint16_t>(n)); }
    int proximo() const { return siguiente; }
    void proximo(int n) { siguiente = static_cast<int16_t>(n); }  // for tests of the wrap

  private:
    int16_t siguiente = 1;
    std::bitset<65536> vivos;
};

// Texts and identifiers draw from the same counter.
extern Numerador ultima_referencia_texto;
extern Numerador ultima_referencia_lista;
extern Numerador ultima_referencia_ente;
extern Numerador ultima_referencia_metodo;
