// The slots of the running methods, innermost last, in one contiguous region: a call takes
// its locals and parameters from the end and gives them back when it ends. Growing moves
// the slots (their content goes with them), so a frame keeps its first slot's position and
// asks for the pointer again after a call.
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
        for (int i = 0; i < usadas; ++i) region.get()[i].~Dato();
    }

    int num() const { return usadas; }
    Dato* en(int i) { return region.get() + i; }

    // n new slots at the end, each false and anonymous; answers the position of the first.
    int tomar(int n) {
        if (usadas + n > capacidad) crecer(usadas + n);
        // A method has a few slots: a plain loop, which the compiler does not vectorise.
        for (Dato *p = region.get() + usadas, *fin = p + n; p != fin; ++p) ::new (p) Dato(0);
        const int primera = usadas;
        usadas += n;
        return primera;
    }
    // Releases the slots from position primera on, in slot order, and gives them back.
    void dejar(int primera) {
        for (int i = primera; i < usadas; ++i) {
            region.get()[i].soltar();
            region.get()[i].~Dato();
        }
        usadas = primera;
    }

  private:
    void crecer(int minimo) {
        int nueva = capacidad ? 2 * capacidad : 256;
        while (nueva < minimo) nueva *= 2;
        Bloque otra(static_cast<Dato*>(::operator new(sizeof(Dato) * static_cast<size_t>(nueva))));
        for (int i = 0; i < usadas; ++i) {
            ::new (otra.get() + i) Dato(std::move(region.get()[i]));
            region.get()[i].~Dato();
        }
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
