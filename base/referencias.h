// Reference numbers: one counter per class, 16-bit, starting at 1. The numbers 0 and -1
// are never given; once a counter has come round, numbers still carried by live objects
// are skipped, so two live objects of a class never share a number.
#pragma once

#include <cstdint>

class Numerador {
  public:
    static constexpr int kUtiles = 65534;  // every 16-bit number but 0 and -1

    constexpr Numerador() {
        // 0 and -1 (65535 as unsigned) count as always taken, so the search skips them.
        vivos[0] = 1;
        vivos[kPalabras - 1] = uint64_t{1} << 63;
    }

    bool hay_libre() const { return tomados < kUtiles; }
    int libres() const { return kUtiles - tomados; }

    // The first free number from the one after the last given, going round; 0 when none is
    // free. The search looks at 64 numbers at a time, so a long run of live numbers costs
    // at most a thousand steps.
    int tomar() {
        if (!hay_libre()) return 0;
        int n = libre_desde(static_cast<uint16_t>(siguiente));
        vivos[n >> 6] |= uint64_t{1} << (n & 63);
        ++tomados;
        siguiente = static_cast<int16_t>(static_cast<uint16_t>(n + 1));
        return static_cast<int16_t>(static_cast<uint16_t>(n));
    }
    void liberar(int n) {
        uint16_t u = static_cast<uint16_t>(n);
        uint64_t bit = uint64_t{1} << (u & 63);
        if (n == 0 || n == -1 || !(vivos[u >> 6] & bit)) return;
        vivos[u >> 6] &= ~bit;
        --tomados;
    }
    int proximo() const { return siguiente; }
    // Where the search starts: for tests of the wrap, and for the fuzzing build, whose
    // counters start near it.
    void proximo(int n) { siguiente = static_cast<int16_t>(n); }

  private:
    static constexpr int kPalabras = 65536 / 64;

    // Some number is free (hay_libre), so the search ends within one round.
    int libre_desde(int desde) const {
        int p = desde >> 6;
        uint64_t libres = ~vivos[p] & (~uint64_t{0} << (desde & 63));
        while (!libres) {
            p = (p + 1) % kPalabras;
            libres = ~vivos[p];
        }
        return p * 64 + __builtin_ctzll(libres);
    }

    int16_t siguiente = 1;
    int tomados = 0;
    uint64_t vivos[kPalabras] = {};
};

// Texts and identifiers draw from the same counter.
extern Numerador ultima_referencia_texto;
extern Numerador ultima_referencia_lista;
extern Numerador ultima_referencia_ente;
extern Numerador ultima_referencia_metodo;
