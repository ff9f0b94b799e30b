// The slots of the running methods, innermost last, in one contiguous region: a call takes
// its locals and parameters from the end and gives them back when it ends. Every slot of
// the region that no method holds is false and anonymous, as a call's slots start, so that
// taking them costs nothing; giving them back releases what they hold, which leaves them
// so again. Growing moves the slots (their content goes with them), so a frame keeps its
// first slot's position and asks for the pointer again after a call.
#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <utility>

#include "base/dato.h"

class Ranuras {
  public:
    Ranuras() = default;
    Ranuras(const Ranuras&) = delete;
    Ranuras& operator=(const Ranuras&) = delete;
    ~Ranuras() {
        for (int i = 0; i < capacidad; ++i) region.get()[i].~Dato();
    }

    int num() const { return usadas; }
    Dato* en(int i) { return region.get() + i; }

    // n new slots at the end, each false and anonymous; answers the position of the first.
    int tomar(int n) {
        if (usadas + n > capacidad) crecer(usadas + n);
        const int primera = usadas;
        usadas += n;
        return primera;
    }
    // Releases the slots from position primera on, in slot order, and gives them back.
    void dejar(int primera) {
        Dato* const r = region.get();
        for (int i = primera; i < usadas; ++i) r[i].soltar();
        usadas = primera;
    }

  private:
    void crecer(int minimo) {
        int nueva = capacidad ? 2 * capacidad : 256;
        while (nueva < minimo) nueva *= 2;
        Bloque otra(static_cast<Dato*>(::operator new(sizeof(Dato) * static_cast<size_t>(nueva))));
        for (int i = 0; i < usadas; ++i) ::new (otra.get() + i) Dato(std::move(region.get()[i]));
        for (int i = usadas; i < nueva; ++i) ::new (otra.get() + i) Dato(0);
        for (int i = 0; i < capacidad; ++i) region.get()[i].~Dato();
        region = std::move(otra);
        capacidad = nueva;
    }

    struct Liberar {
        void operator()(Dato* p) const { ::operator delete(p); }
    };
    using Bloque = std::unique_ptr<Dato, Liberar>;
    Bloque region;
    int usadas = 0;
    int capacidad = 0;
};
