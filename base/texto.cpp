#include "base/texto.h"

#include "base/globales.h"
#include "base/salida.h"

Texto::Texto() : ref(static_cast<int16_t>(ultima_referencia_texto.tomar())) {
    ++cambios;
}

Texto::Texto(const char* d) : txt(d), ref(static_cast<int16_t>(ultima_referencia_texto.tomar())) {
    ++cambios;
}

Texto::Texto(int len) : ref(static_cast<int16_t>(ultima_referencia_texto.tomar())) {
    if (len > 0) txt.reserve(static_cast<size_t>(len));
    ++cambios;
}

Texto::~Texto() {
    salida::texto_destruido(ref);
    ultima_referencia_texto.liberar(ref);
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

Texto& Texto::null() {
    return texto_inexistente;
}

bool iguales_sin_mayusculas(const char* a, const char* b) {
    for (; *a && *b; ++a, ++b)
        if (mayuscula_ascii(*a) != mayuscula_ascii(*b)) return false;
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

const char* Identificadores::operator[](int n) {
    return ArrayRef<Texto>::operator[](n).c_str();
}

Texto* Identificadores::meter(Texto* t) {
    if (!ArrayRef<Texto>::meter(t)) return nullptr;
    por_nombre.emplace(clave(t->c_str()), t->referencia());
    return t;
}
