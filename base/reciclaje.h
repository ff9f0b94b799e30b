// Blocks for the objects made and destroyed by the million (stack items, data, lists,
// texts): a freed block is kept and handed out again, the most recent first, so a long
// run neither pays the general allocator for each object nor scatters them in memory.
#pragma once

#include <cstddef>
#include <new>

#include "base/sanitizador.h"

// Under AddressSanitizer every object comes from the heap, so that a use after its
// destruction is still caught.

// Blocks of sizeof(T); a request of another size (a derived class) goes to the heap.
template <class T>
class Reciclaje {
  public:
    static void* tomar(size_t tam) {
#ifndef ENTE_CON_ASAN
        if (tam == sizeof(T) && libres) {
            Libre* l = libres;
            libres = l->siguiente;
            return l;
        }
#endif
        return ::operator new(tam < sizeof(Libre) ? sizeof(Libre) : tam);
    }
    static void dejar(void* p, size_t tam) {
        (void)tam;
        if (!p) return;
#ifndef ENTE_CON_ASAN
        if (tam == sizeof(T)) {
            Libre* l = static_cast<Libre*>(p);
            l->siguiente = libres;
            libres = l;
            return;
        }
#endif
        ::operator delete(p);
    }

  private:
    union Libre {
        Libre* siguiente;
        alignas(T) unsigned char espacio[sizeof(T)];
    };
    static inline Libre* libres = nullptr;
};

// An allocator for the tables of pointers: most lists hold a handful of elements, so tables
// of up to 8 entries come from blocks kept by size (1, 2, 4 or 8 entries, as the table
// doubles).
template <class T>
struct AsignadorTablas {
    using value_type = T;
    AsignadorTablas() = default;
    template <class U>
    AsignadorTablas(const AsignadorTablas<U>&) {}

    T* allocate(size_t n) {
#ifndef ENTE_CON_ASAN
        int c = clase(n);
        if (c >= 0 && libres[c]) {
            Libre* l = libres[c];
            libres[c] = l->siguiente;
            return reinterpret_cast<T*>(l);
        }
        if (c >= 0) n = size_t{1} << c;
#endif
        return static_cast<T*>(
            ::operator new(n * sizeof(T) < sizeof(Libre) ? sizeof(Libre) : n * sizeof(T)));
    }
    void deallocate(T* p, size_t n) {
        (void)n;
#ifndef ENTE_CON_ASAN
        int c = clase(n);
        if (c >= 0) {
            Libre* l = reinterpret_cast<Libre*>(p);
            l->siguiente = libres[c];
            libres[c] = l;
            return;
        }
#endif
        ::operator delete(p);
    }

    template <class U>
    bool operator==(const AsignadorTablas<U>&) const {
        return true;
    }
    template <class U>
    bool operator!=(const AsignadorTablas<U>&) const {
        return false;
    }

  private:
    struct Libre {
        Libre* siguiente;
    };
    static constexpr int kClases = 4;
    // The class of a table of n entries: the power of two it is rounded up to, or -1.
    static int clase(size_t n) {
        if (n <= 1) return 0;
        if (n <= 2) return 1;
        if (n <= 4) return 2;
        if (n <= 8) return 3;
        return -1;
    }
    static inline Libre* libres[kClases] = {};
};
