// Texts, and the identifier table, which is a store of texts holding names.
#pragma once

#include <string>
#include <unordered_map>

#include "base/array.h"

class Texto {
  public:
    Texto();
    explicit Texto(const char* d);
    explicit Texto(int len);  // room for len characters, terminator included; empty
    Texto(const Texto&) = delete;
    ~Texto();

    operator const char*() const { return txt.c_str(); }
    const char* c_str() const { return txt.c_str(); }
    int longitud() const { return static_cast<int>(txt.size()); }
    void anadir(const char* d) {
        txt.append(d);
        ++cambios;
    }

    const char* operator=(const char* d);
    Texto& operator=(const Texto& d);

    int referencia() const { return ref; }
    static Texto& null();

    // Changes whenever a text is created, changed or destroyed: what a text number shows
    // can only have changed if this has.
    static unsigned version() { return cambios; }

  private:
    static inline unsigned cambios = 0;

    std::string txt;
    int16_t ref;
};

// Folds the ASCII letters only: ñ and Ñ, like every other byte, compare exactly.
inline char mayuscula_ascii(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
}
bool iguales_sin_mayusculas(const char* a, const char* b);

class Identificadores : public ArrayRef<Texto> {
  public:
    // The number of the first identifier with this name, ignoring ASCII case; the number
    // of texto_inexistente when there is none.
    int operator[](const char* t);
    // The name of identifier n, or the text of texto_inexistente.
    const char* operator[](int n);
    // The same name as a text, whose length is known.
    const Texto& texto(int n) { return ArrayRef<Texto>::operator[](n); }

    Texto* meter(Texto* t);

  private:
    std::unordered_map<std::string, int> por_nombre;
};

using Textos = ArrayRef<Texto>;

// Appends a new text with the characters of s to a store of texts. A full store records the
// refusal and no text is made at all: a refused text would print its destruction line.
template <class Almacen>
Texto* meter_texto(Almacen& almacen, const char* s) {
    if (almacen.lleno()) {
        Capacidad::agotar();
        return nullptr;
    }
    return almacen.meter(new Texto(s));
}
