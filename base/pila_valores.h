// The interpreter's value stack: items held by value in one block of kMaxElementos places,
// reserved when the stack is made and touched only as far as a program goes. Its top is
// the last item. Whoever pushes checks llena() first: a full stack is the caller's refusal.
// The stack also remembers the lowest position that anything was taken from since a mark
// (marcar), which the interpreter's error rules need. Below the first place lie two items
// that are no integers and never move, so that the two on top can be looked at without
// counting them first.
#pragma once

#include <cstddef>
#include <memory>
#include <new>

#include "base/array.h"
#include "base/dato.h"

class PilaValores {
  public:
    static constexpr int kGuardas = 2;

    PilaValores()
        : bloque(static_cast<DatoApilable*>(
              ::operator new(sizeof(DatoApilable) * (kMaxElementos + kGuardas)))),
          fondo(bloque.get() + kGuardas),
          tope(fondo),
          fin(fondo + kMaxElementos),
          minimo(fin) {
        for (int i = 0; i < kGuardas; ++i) new (bloque.get() + i) DatoApilable(TIPO_BOOLEANO, 0, 0);
    }
    PilaValores(const PilaValores&) = delete;
    PilaValores& operator=(const PilaValores&) = delete;

    int num() const { return static_cast<int>(tope - fondo); }
    bool vacia() const { return tope == fondo; }
    bool llena() const { return tope >= fin; }
    const DatoApilable& operator[](int i) const { return fondo[i]; }
    DatoApilable& operator[](int i) { return fondo[i]; }
    DatoApilable& cima() { return tope[-1]; }

    void push(const DatoApilable& d) { new (tope++) DatoApilable(d); }
    DatoApilable pop() {
        if (--tope < minimo) minimo = tope;
        return *tope;
    }
    // Takes out the item at position i; the few above it move down one place.
    DatoApilable quitar(int i) {
        DatoApilable* p0 = fondo + i;
        if (p0 < minimo) minimo = p0;
        DatoApilable d = *p0;
        if (tope - p0 == 2) {
            p0[0] = p0[1];  // one item above: the call of a method of one argument
        } else {
            for (DatoApilable* p = p0 + 1; p < tope; ++p) p[-1] = *p;
        }
        --tope;
        return d;
    }
    void vaciar() { tope = fondo; }
    // Takes out every item from p up, as popping them one by one does; they own nothing
    // any more (their owner has released or adopted what they held).
    void quitar_desde(DatoApilable* p) {
        tope = p;
        if (p < minimo) minimo = p;
    }

    // For a loop that keeps the top in a register while it pushes and pops in place: the
    // bounds, the top to start from and to give back, and the lowest place it took from.
    DatoApilable* primera() { return fondo; }
    DatoApilable* limite() { return fin; }
    DatoApilable* tope_actual() { return tope; }
    DatoApilable* tomado_desde() { return minimo; }
    void fijar_tope(DatoApilable* p, DatoApilable* tomado) {
        tope = p;
        minimo = tomado;
    }
    // Outside every watch the lowest place taken is never read: such a loop may leave it.
    void fijar_tope(DatoApilable* p) { tope = p; }
    bool vigilada() const { return vigilancias > 0; }

    // The lowest position taken since the last mark, or kMaxElementos if none; marcar starts
    // a new watch and answers the old one's position, which desmarcar merges back, so that
    // watches nest.
    int tomado() const { return static_cast<int>(minimo - fondo); }
    int marcar() {
        ++vigilancias;
        const int antes = tomado();
        minimo = fin;
        return antes;
    }
    void desmarcar(int antes) {
        --vigilancias;
        if (antes < tomado()) minimo = fondo + antes;
    }

  private:
    struct Liberar {
        void operator()(DatoApilable* p) const { ::operator delete(p); }
    };
    std::unique_ptr<DatoApilable, Liberar> bloque;
    DatoApilable* fondo;
    DatoApilable* tope;
    DatoApilable* fin;
    DatoApilable* minimo;
    int vigilancias = 0;  // watches open
};
