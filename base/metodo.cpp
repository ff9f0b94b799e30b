/*
 * Builds up a method's code, parameters and locals, each addition leaving the code ended by
 * kAccionFinDeCodigo, and finds parameters and locals by number.
 */
#include "base/metodo.h"

#include "base/globales.h"

Metodo::Metodo() : ref(static_cast<int16_t>(ultima_referencia_metodo.tomar())) {
    bin.reserve(8);
    bin.push_back(Mnemonico{kAccionFinDeCodigo, 0});
    locales.reserve(32);
}

Metodo::~Metodo() {
    ultima_referencia_metodo.liberar(ref);
}

Mnemonico* Metodo::meter(int accion, int valor) {
    if (!Capacidad::admitir(contar_mnemonicos() < kMaxElementos)) return nullptr;
    // The new instruction overwrites the end mark, which is appended again after it; the returned
    // pointer holds only until bin next grows.
    bin.back() = Mnemonico{static_cast<int8_t>(accion), static_cast<int16_t>(valor)};
    bin.push_back(Mnemonico{kAccionFinDeCodigo, 0});
    return &bin[bin.size() - 2];
}

bool Metodo::nuevo_parametro(int n) {
    // A full parameter table answers false without leaving a mark in Capacidad, unlike
    // nuevo_local.
    if (num_parametros >= kMaxParametros) return false;
    parametros[num_parametros++] = static_cast<int16_t>(n);
    return true;
}

int Metodo::ref_parametro(int n) const {
    for (int i = 0; i < num_parametros; ++i)
        if (parametros[i] == n) return i;
    return kSinPosicion;
}

int Metodo::nuevo_local(int n) {
    if (!Capacidad::admitir(contar_locales() < kMaxElementos)) return 0;
    locales.push_back(static_cast<int16_t>(n));
    return contar_locales() - 1;
}

// The first match wins, so a repeated number yields its lowest position.
int Metodo::ref_local(int n) const {
    for (size_t i = 0; i < locales.size(); ++i)
        if (locales[i] == n) return static_cast<int>(i);
    return kSinPosicion;
}

void Metodo::padre(int p) {
    if (this != &metodo_inexistente) id_padre = static_cast<int16_t>(p);
}

Metodo& Metodo::null() {
    return metodo_inexistente;
}
