/*
 * Keeps numbered texts and an index of identifiers by name. Constructors take a number from a
 * shared source; the destructor reports it to salida before giving it back. Creation, change and
 * destruction move one version counter. Entry and lookup fold names with the same helper, or they
 * would not match.
 */
#include "base/texto.h"

#include "base/globales.h"
#include "base/salida.h"

Texto::Texto() : ref(static_cast<int16_t>(numerador().tomar())) {
    ++cambios;
}

Texto::Texto(const char* d) : txt(d), ref(static_cast<int16_t>(numerador().tomar())) {
    ++cambios;
}

Texto::Texto(int len) : ref(static_cast<int16_t>(numerador().tomar())) {
    if (len > 0) txt.reserve(static_cast<size_t>(len));
    ++cambios;
}

Texto::~Texto() {
    salida::texto_destruido(ref);
    numerador().liberar(ref);
    ++cambios;
}

const char* Texto::operator=(const char* d) {
    txt = d;
    ++cambios;
    return txt.c_str();
}

Texto& Texto::operator=(const Texto& d) {
    if (this != &d) txt = d.txt;
    ++cambios;
    return *this;
}

void Texto::tomar_de(Texto& d) {
    if (this != &d) {
        txt = std::move(d.txt);
        // A moved-from string may hold anything, hence the explicit clear.
        d.txt.clear();
    }
    ++cambios;
}

int Texto::renumerar() {
    const int nuevo = static_cast<int16_t>(numerador().tomar());
    salida::texto_destruido(ref);
    numerador().liberar(ref);
    ref = static_cast<int16_t>(nuevo);
    cambios += 2;  // made, destroyed
    return nuevo;
}

Texto& Texto::null() {
    return texto_inexistente;
}

bool iguales_sin_mayusculas(const char* a, const char* b) {
    for (; *a && *b; ++a, ++b)
        if (mayuscula_ascii(*a) != mayuscula_ascii(*b)) return false;
    // True only when both ended together: "ab" against "abc" compares the terminator with 'c' and
    // fails.
    return *a == *b;
}

static std::string clave(const char* t) {
    std::string k(t);
    for (char& c : k) c = mayuscula_ascii(c);
    return k;
}

int Identificadores::operator[](const char* t) {
    auto it = por_nombre.find(clave(t));
    return it == por_nombre.end() ? texto_inexistente.referencia() : it->second;
}

Texto* Identificadores::crear(const char* nombre) {
    Texto* t = tabla.crear(nombre);
    // emplace keeps an entry already there, so a repeated name still finds its first identifier.
    if (t) por_nombre.emplace(clave(nombre), t->referencia());
    return t;
}
