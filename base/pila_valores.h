// The interpreter's value stack: items held by value in one block of kMaxElementos places,
// reserved when the stack is made and touched only as far as a program goes. Its top is
// the last item. Whoever pushes checks llena() first: a full stack is the caller's refusal.
// The stack also remembers the lowest position that anything was taken from since a mark
// (marcar), which the interpreter's error rules need.
#pragma once

#include <cstddef>
#include <memory>
#include <new>

#include "base/array.h"
#include "base/dato.h"

class PilaValores {
  public:
    PilaValores()
        : fondo(static_cast<DatoApilable*>(::operator new(sizeof(DatoApilable) * kMaxElementos))),
          tope(fondo.get()),
          fin(fondo.get() + kMaxElementos),
          minimo(fin) {}
    PilaValores(const PilaValores&) = delete;
    PilaValores& operator=(const PilaValores&) = delete;

    int num() const { return static_cast<int>(tope - fondo.get()); }
    bool vacia() const { return tope == fondo.get(); }
    bool llena() const { return tope >= fin; }
    const DatoApilable& operator[](int i) const { return fondo.get()[i]; }
    DatoApilable& operator[](int i) { return fondo.get()[i]; }
    DatoApilable& cima() { return tope[-1]; }

    void push(const DatoApilable& d) { new (tope++) DatoApilable(d); }
    DatoApilable pop() {
        if (--tope < minimo) minimo = tope;
        return *tope;
    }
    // Takes out the item at position i; the few above it move down one place.
    DatoApilable quitar(int i) {
        DatoApilable* p0 = fondo.get() + i;
        if (p0 < minimo) minimo = p0;
        DatoApilable d = *p0;
        for (DatoApilable* p = fondo.get() + i + 1; p < tope; ++p) p[-1] = *p;
        --tope;
        return d;
    }
    void vaciar() { tope = fondo.get(); }

    // The lowest position taken since the last mark, or kMaxElementos if none; marcar starts
    // a new watch and answers the old one's position, which desmarcar merges back, so that
    // watches nest.
    int tomado() const { return static_cast<int>(minimo - fondo.get()); }
    int marcar() {
        const int antes = tomado();
        minimo = fin;
        return antes;
    }
    void desmarcar(int antes) {
        if (antes < tomado()) minimo = fondo.get() + antes;
    }

  private:
    struct Liberar {
        void operator()(DatoApilable* p) const { ::operator delete(p); }
    };
    std::unique_ptr<DatoApilable, Liberar> fondo;
    DatoApilable* tope;
    DatoApilable* fin;
    DatoApilable* minimo;
};
