#include "base/ente.h"

#include "base/globales.h"
#include "base/salida.h"

Ente::Ente() : ref(static_cast<int16_t>(numerador().tomar())) {}

Ente::~Ente() {
    for (int i = 0; i < datos.num(); ++i) delete datos.elemento(i);
    std::vector<int16_t>().swap(antecesores);
    salida::ente_destruido(ref);
    numerador().liberar(ref);
}

Dato* Ente::buscar(int id) {
    auto it = por_id.find(id);
    return it == por_id.end() ? nullptr : it->second;
}

void Ente::meter(Dato* d) {
    int id = d->identificador();
    if (datos.meter(d)) por_id.emplace(id, d);  // a full entity refuses it and destroys it
}

Dato& Ente::operator[](int id) {
    Dato* d = buscar(id);
    return d ? *d : dato_inexistente;
}

int Ente::nuevo_dato(Dato* d) {
    Dato* existente = this == &ente_inexistente ? nullptr : buscar(d->identificador());
    if (existente) {
        *existente = *d;
        delete d;
    } else if (this == &ente_inexistente) {
        delete d;
    } else {
        meter(d);
    }
    return 0;
}

int Ente::nuevo_dato(const Dato& d) {
    if (this == &ente_inexistente) return 0;
    Dato* existente = buscar(d.identificador());
    if (existente) {
        *existente = d;
    } else if (datos.admite()) {  // refused before the copy makes anything
        meter(new Dato(d));
    }
    return 0;
}

int Ente::nuevo_antecesor(int ref_antecesor) {
    if (this == &ente_inexistente || es_antecesor(ref_antecesor)) return 0;
    if (!Capacidad::admitir(antecesores.size() < static_cast<size_t>(kMaxElementos))) return 0;
    antecesores.push_back(static_cast<int16_t>(ref_antecesor));
    return 0;
}

int Ente::nuevos_antecesores(int num, const int16_t* donde) {
    for (int i = 0; i < num; ++i) nuevo_antecesor(donde[i]);
    return 0;
}

int Ente::es_antecesor(int ref_antecesor) const {
    for (int16_t a : antecesores)
        if (a == ref_antecesor) return 1;
    return 0;
}

Ente& Ente::operator+=(Ente& o) {
    // A copy: merging an entity into itself grows the very table being read.
    std::vector<int16_t> suyos = o.antecesores;
    nuevos_antecesores(static_cast<int>(suyos.size()), suyos.data());
    nuevo_antecesor(o.ref);
    for (int i = 0; i < o.num(); ++i) nuevo_dato(*o.elemento(i));
    return *this;
}

Ente& Ente::null() {
    return ente_inexistente;
}

Numerador& Ente::numerador() {
    return ultima_referencia_ente;
}
