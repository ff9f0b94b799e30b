// Growable tables of pointers and the reference-numbered stores built on them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/reciclaje.h"

// Every count of the object model is 16-bit: no table ever holds more entries.
constexpr int kMaxElementos = 32767;

// Records that an addition was refused because a table was full or no number was free. The
// compiler and the interpreter take the mark when they report their error and turn it into
// their own message.
struct Capacidad {
    static inline bool agotada = false;
    // The one place where a table refuses: true when there is room; otherwise the refusal
    // is recorded.
    static bool admitir(bool hay_sitio) {
        if (!hay_sitio) agotada = true;
        return hay_sitio;
    }
    // A refusal judged by its caller: a limit other than a table's size, or a table that a
    // loop fills past its end.
    static void agotar() { agotada = true; }
    static bool tomar() {
        bool a = agotada;
        agotada = false;
        return a;
    }
};

// A table of pointers that owns nothing: whoever owns the elements destroys them.
template <class T>
class Array {
  public:
    Array() = default;
    Array(const Array&) = delete;
    Array& operator=(const Array&) = delete;

    int num() const { return static_cast<int>(punteros.size()); }
    // Whether one more entry fits; a full table records the refusal.
    bool admite() const { return Capacidad::admitir(num() < kMaxElementos); }
    T& operator[](int n) { return *punteros[static_cast<size_t>(n)]; }
    T* elemento(int n) { return punteros[static_cast<size_t>(n)]; }
    const T* elemento(int n) const { return punteros[static_cast<size_t>(n)]; }

    // Appends and adopts ptr. A full table refuses it: the element is destroyed and the
    // answer is null.
    T* meter(T* ptr) {
        if (!admite()) {
            delete ptr;
            return nullptr;
        }
        punteros.push_back(ptr);
        return ptr;
    }
    // Appends and adopts ptr, for a caller that knows there is room.
    void meter_con_sitio(T* ptr) { punteros.push_back(ptr); }
    void sacar(int n) { punteros.erase(punteros.begin() + n); }
    using Tabla = std::vector<T*, AsignadorTablas<T*>>;

    // Empties the table, handing its elements over.
    Tabla soltar() {
        Tabla fuera;
        fuera.swap(punteros);
        return fuera;
    }

    // Stack use: the top is the last element.
    T* push(T* d) { return meter(d); }
    T* pop() {
        T* p = punteros.back();
        punteros.pop_back();
        return p;
    }
    T* pop(int n) {
        size_t i = punteros.size() - 1 - static_cast<size_t>(n);
        T* p = punteros[i];
        punteros.erase(punteros.begin() + static_cast<long>(i));
        return p;
    }
    T* npop(int n) { return punteros[punteros.size() - 1 - static_cast<size_t>(n)]; }
    void intercambiar(Array& otra) { punteros.swap(otra.punteros); }
    void reservar(int n) { punteros.reserve(static_cast<size_t>(n)); }

  private:
    Tabla punteros;
};

// Whether the objects of class T carry numbers from a counter of their own
// (T::numerador()), which a store then asks for a free number before it makes one.
template <class T, class = void>
struct con_numerador : std::false_type {};
template <class T>
struct con_numerador<T, std::void_t<decltype(T::numerador())>> : std::true_type {};

// A store of numbered objects. Lookups answer the class's sentinel when
// nothing carries the number; callers recognise it by identity. The first element appended
// with a number is the one found, as a scan in store order would find it.
//
// Every operation is constant time on average: the elements stand in store order in a
// table where a destroyed one leaves a hole, the index gives each number's place, and the
// holes are closed up (keeping the order) once they outnumber the elements by kHuecosDeMas,
// or before the elements are read by position.
template <class T>
class ArrayRef {
  public:
    ArrayRef() = default;
    ArrayRef(const ArrayRef&) = delete;
    ArrayRef& operator=(const ArrayRef&) = delete;

    int num() const { return vivos; }
    // The n-th element in store order.
    T* elemento(int n) {
        compactar();
        return punteros[static_cast<size_t>(n)];
    }

    [[gnu::always_inline]] T& operator[](int ref) {
        int s = indice.lugar(ref);
        return s == kNinguno ? T::null() : *punteros[static_cast<size_t>(s)];
    }

    // The one way in: refuses (recorded in Capacidad, nothing made, so nothing printed)
    // when the store is full or the class has no free number; otherwise constructs the
    // object, which takes its number, and indexes it.
    template <class... A>
    T* crear(A&&... args) {
        bool sitio = vivos < kMaxElementos;
        if constexpr (con_numerador<T>::value) sitio = sitio && T::numerador().hay_libre();
        if (!Capacidad::admitir(sitio)) return nullptr;
        return indexar(new T(std::forward<A>(args)...));
    }

    // Whether n objects would be made, one after another, without a refusal.
    bool caben(int n) const {
        if constexpr (con_numerador<T>::value)
            if (T::numerador().libres() < n) return false;
        return vivos + n <= kMaxElementos;
    }
    // For an object that would be made and destroyed with nothing reading the store in
    // between: its number is taken and counted as crear would take it (when caben(1)), and
    // given back with devolver_numero, and the object is never made.
    int tomar_numero() {
        ++vivos;
        return T::numerador().tomar();
    }
    void devolver_numero(int ref) {
        --vivos;
        T::numerador().liberar(ref);
    }

    // For an object about to be replaced by one made from it and destroyed right after (a
    // copy assigned over it, or t = t + x): the object itself becomes the new one
    // (T::renumerar: the new number is taken before the old one is given back, as making
    // and then destroying would) and keeps its place in the store. Null, with nothing done,
    // when no object carries ref or a new one would be refused.
    T* renovar(int ref) {
        const int s = indice.lugar(ref);
        if (s == kNinguno || !caben(1)) return nullptr;
        T* e = punteros[static_cast<size_t>(s)];
        indice.fijar(ref, kNinguno);
        indice.fijar(e->renumerar(), s);
        return e;
    }

    // A copy of origen assigned over viejo, which is destroyed right after: viejo's object
    // becomes the copy (renovar). 0 when either is missing, when they are the same, or when
    // the copy would be refused: nothing is done then. Not inline: the run loop that calls
    // it keeps its registers for the frequent instructions.
    [[gnu::noinline]] int copiar_sobre(int ref_origen, int ref_viejo) {
        const T& origen = (*this)[ref_origen];
        if (&origen == &T::null() || ref_origen == ref_viejo) return 0;
        T* e = renovar(ref_viejo);
        if (!e) return 0;
        *e = origen;
        return e->referencia();
    }

    // Adopts an element made elsewhere, for stores of unnumbered elements (the module's
    // data, found by name). A full store refuses it and destroys it.
    T* meter(T* e) {
        static_assert(!con_numerador<T>::value, "numbered objects come in through crear");
        if (!Capacidad::admitir(vivos < kMaxElementos)) {
            delete e;
            return nullptr;
        }
        return indexar(e);
    }

    // The copy's number, or 0 (which no object carries) when there is nothing to copy.
    // vaciar: the original is destroyed right after, so the copy may take over what it
    // holds (T::tomar_de) instead of duplicating it; the copy is made and numbered alike.
    int duplicar(int ref, bool vaciar = false) {
        if constexpr (std::is_copy_assignable_v<T>) {
            T& origen = (*this)[ref];
            if (&origen == &T::null()) return 0;
            T* copia = crear();
            if (!copia) return 0;
            if (vaciar) {
                copia->tomar_de(origen);
            } else {
                *copia = origen;
            }
            return copia->referencia();
        } else {
            (void)ref;
            return 0;
        }
    }

    // The element leaves the store before its destructor runs: destroying a list destroys
    // the lists it holds, which it takes out of this same store (sacar).
    void destruir(int ref) { delete sacar(ref); }

    // Takes the element carrying ref out of the store and hands it over; null when none
    // carries it.
    T* sacar(int ref) {
        int s = indice.lugar(ref);
        if (s == kNinguno) return nullptr;
        T* e = punteros[static_cast<size_t>(s)];
        quitar(s);
        return e;
    }

  private:
    static constexpr int kNinguno = -1;
    // A call that destroys a list it made destroys its elements first to last: holes that
    // wait this long are mostly gone from the end of the table before they are closed up.
    static constexpr int kHuecosDeMas = 64;

    // The place of the element each of the 65536 numbers finds, or kNinguno. Kept as place
    // + 1 in memory that the system hands out zeroed, so a store costs nothing until its
    // numbers are used: the program makes several at start, and most runs use few numbers.
    class Indice {
      public:
        Indice() : lugares(static_cast<int*>(calloc(65536, sizeof(int)))) {
            if (!lugares) std::abort();  // at start-up, before any handler is installed
        }
        int lugar(int ref) const { return lugares.get()[clave(ref)] - 1; }
        void fijar(int ref, int s) { lugares.get()[clave(ref)] = s + 1; }

      private:
        static size_t clave(int ref) { return static_cast<uint16_t>(ref); }
        struct Liberar {
            void operator()(int* p) const { free(p); }
        };
        std::unique_ptr<int, Liberar> lugares;
    };

    T* indexar(T* e) {
        int s = static_cast<int>(punteros.size());
        punteros.push_back(e);
        ++vivos;
        if (indice.lugar(e->referencia()) == kNinguno) {
            indice.fijar(e->referencia(), s);
        } else {
            ++repetidos;
        }
        return e;
    }

    // Takes out the element at place s, which the index gives for its number.
    void quitar(int s) {
        T* e = punteros[static_cast<size_t>(s)];
        punteros[static_cast<size_t>(s)] = nullptr;
        --vivos;
        ++huecos;
        indice.fijar(e->referencia(), kNinguno);
        // Live objects never share a number, so looking for another element that now
        // answers the lookup is needed only in a store that was given a repeated one.
        if (repetidos > 0) {
            for (size_t k = 0; k < punteros.size(); ++k) {
                if (punteros[k] && punteros[k]->referencia() == e->referencia()) {
                    indice.fijar(e->referencia(), static_cast<int>(k));
                    --repetidos;
                    break;
                }
            }
        }
        // Recent objects are the ones usually destroyed: holes at the end simply go.
        while (!punteros.empty() && !punteros.back()) {
            punteros.pop_back();
            --huecos;
        }
        if (huecos > vivos + kHuecosDeMas) compactar();
    }

    void compactar() {
        if (huecos == 0) return;
        size_t j = 0;
        for (size_t k = 0; k < punteros.size(); ++k) {
            T* e = punteros[k];
            if (!e) continue;
            if (indice.lugar(e->referencia()) == static_cast<int>(k))
                indice.fijar(e->referencia(), static_cast<int>(j));
            punteros[j++] = e;
        }
        punteros.resize(j);
        huecos = 0;
    }

    std::vector<T*> punteros;  // store order, with holes
    Indice indice;
    int vivos = 0;
    int huecos = 0;
    int repetidos = 0;  // elements appended with a number the store already held
};
