// Texts, and the identifier table, which is a store of texts holding names.
#pragma once

#include <string>
#include <unordered_map>

#include "base/array.h"
#include "base/reciclaje.h"
#include "base/referencias.h"

class Texto {
  public:
    Texto();
    explicit Texto(const char* d);
    explicit Texto(int len);  // room for len characters, terminator included; empty
    Texto(const Texto&) = delete;
    ~Texto();

    static void* operator new(size_t tam) { return Reciclaje<Texto>::tomar(tam); }
    static void operator delete(void* p, size_t tam) { Reciclaje<Texto>::dejar(p, tam); }

    operator const char*() const { return txt.c_str(); }
    const char* c_str() const { return txt.c_str(); }
    int longitud() const { return static_cast<int>(txt.size()); }
    // Every text is built from C strings, so none holds a zero byte: appending the whole
    // of another text is appending its C string, without measuring it again.
    void anadir(const Texto& d) {
        txt.append(d.txt);
        ++cambios;
    }

    const char* operator=(const char* d);
    Texto& operator=(const Texto& d);
    // The same characters as d, taken from it: d is left empty.
    void tomar_de(Texto& d);
    // A new number for this text, as a new text made and this one destroyed after it would:
    // the new number is taken, then this one is given back. Answers the new number.
    int renumerar();

    int referencia() const { return ref; }
    static Texto& null();
    // Shared with the identifiers.
    static Numerador& numerador() { return ultima_referencia_texto; }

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

// Identifiers are never removed. The name index is filled with the table, through the one
// way in.
class Identificadores {
  public:
    // The number of the first identifier with this name, ignoring ASCII case; the number
    // of texto_inexistente when there is none.
    int operator[](const char* t);
    // The name of identifier n, or the text of texto_inexistente.
    const char* operator[](int n) { return tabla[n].c_str(); }
    // The same name as a text, whose length is known.
    const Texto& texto(int n) { return tabla[n]; }
    int num() const { return tabla.num(); }

    // A new identifier; null, with the refusal recorded, when the table is full or no
    // text number is free.
    Texto* crear(const char* nombre);

  private:
    ArrayRef<Texto> tabla;
    std::unordered_map<std::string, int> por_nombre;
};

using Textos = ArrayRef<Texto>;
