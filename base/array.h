// Growable tables of pointers and the reference-numbered stores built on them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <unordered_map>
#include <vector>

// Every count of the object model is 16-bit: no table ever holds more entries.
constexpr int kMaxElementos = 32767;

// Records that an addition was refused because a table was full. The compiler and the
// interpreter take the mark at their next check and report it as their own error.
struct Capacidad {
    static inline bool agotada = false;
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
    Array() { punteros.reserve(16); }
    Array(const Array&) = delete;
    Array& operator=(const Array&) = delete;

    int num() const { return static_cast<int>(punteros.size()); }
    bool lleno() const { return num() >= kMaxElementos; }
    T& operator[](int n) { return *punteros[static_cast<size_t>(n)]; }
    T* elemento(int n) { return punteros[static_cast<size_t>(n)]; }

    // Appends and adopts ptr. A full table refuses it: the element is destroyed, the
    // refusal is recorded in Capacidad and the answer is null.
    T* meter(T* ptr) {
        if (lleno()) {
            Capacidad::agotar();
            delete ptr;
            return nullptr;
        }
        punteros.push_back(ptr);
        return ptr;
    }
    void sacar(int n) { punteros.erase(punteros.begin() + n); }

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

  protected:
    std::vector<T*> punteros;
};

// A store of numbered objects. Lookups answer the class's sentinel when nothing carries
// the number; callers recognise it by identity. The first element appended with a number
// is the one found, as a scan in store order would find it; the index only makes it fast.
template <class T>
class ArrayRef : public Array<T> {
  public:
    virtual ~ArrayRef() = default;

    T& operator[](int ref) {
        auto it = indice.find(ref);
        return it == indice.end() ? T::null() : *it->second;
    }

    virtual T* crear() {
        if (this->lleno()) {
            Capacidad::agotar();
            return nullptr;
        }
        return meter(new T);
    }
    virtual T* crear(T* e) { return meter(e); }

    // The copy's number, or 0 (which no object carries) when there is nothing to copy.
    virtual int duplicar(int ref) {
        if constexpr (std::is_copy_assignable_v<T>) {
            T& origen = (*this)[ref];
            if (&origen == &T::null()) return 0;
            T* copia = crear();
            if (!copia) return 0;
            *copia = origen;
            return copia->referencia();
        } else {
            (void)ref;
            return 0;
        }
    }

    // The element leaves the table before its destructor runs: destroying a list
    // destroys the lists it holds through this same store.
    void destruir(int ref) {
        auto it = indice.find(ref);
        if (it == indice.end()) return;
        T* e = it->second;
        int n = posicion(e);
        sacar(n);
        ultima_sacada = n;
        delete e;
    }

    T* meter(T* ptr) {
        if (!Array<T>::meter(ptr)) return nullptr;
        if (!indice.emplace(ptr->referencia(), ptr).second) ++repetidos;
        return ptr;
    }

    void sacar(int n) {
        T* e = this->punteros[static_cast<size_t>(n)];
        Array<T>::sacar(n);
        auto it = indice.find(e->referencia());
        if (it == indice.end() || it->second != e) return;
        indice.erase(it);
        // Live objects never share a number, so the scan for another element that now
        // answers the lookup is needed only in a store that was ever given a repeated one.
        if (repetidos == 0) return;
        for (T* otro : this->punteros) {
            if (otro->referencia() == e->referencia()) {
                indice.emplace(otro->referencia(), otro);
                break;
            }
        }
    }

  private:
    int posicion(T* e) const {
        // A copied list and the lists it holds were created one after the other, so when
        // it is destroyed each next one stands where the previous one was taken out.
        // Otherwise recent objects are the ones usually destroyed: look from the end.
        if (ultima_sacada < this->num() && this->punteros[static_cast<size_t>(ultima_sacada)] == e)
            return ultima_sacada;
        for (size_t i = this->punteros.size(); i-- > 0;)
            if (this->punteros[i] == e) return static_cast<int>(i);
        return -1;
    }

    std::unordered_map<int, T*> indice;
    int repetidos = 0;      // elements appended with a number already in the store
    int ultima_sacada = 0;  // position of the element destroyed last
};
