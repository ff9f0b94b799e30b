#include "base/ente.h"

#include <algorithm>
#include <cstdint>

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
    // A few members are found sooner by looking at each than through the table.
    const int n = datos.num();
    if (n <= kPocosDatos) {
        for (int i = 0; i < n; ++i) {
            Dato* d = datos.elemento(i);
            if (d->identificador() == id) return d;
        }
        return nullptr;
    }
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
        existente->asignar(*d);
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
        existente->asignar(d);
    } else if (datos.admite()) {  // refused before the copy makes anything
        meter(new Dato(d));
    }
    return 0;
}

namespace {

// Appends an ancestor that the list does not hold yet, or refuses it when the list is full.
void anadir_antecesor(std::vector<int16_t>& antecesores, int ref_antecesor) {
    if (!Capacidad::admitir(antecesores.size() < static_cast<size_t>(kMaxElementos))) return;
    antecesores.push_back(static_cast<int16_t>(ref_antecesor));
}

}  // namespace

int Ente::nuevo_antecesor(int ref_antecesor) {
    if (this == &ente_inexistente || es_antecesor(ref_antecesor)) return 0;
    anadir_antecesor(antecesores, ref_antecesor);
    return 0;
}

int Ente::nuevos_antecesores(int num, const int16_t* donde) {
    const size_t comparaciones =
        static_cast<size_t>(num) * (antecesores.size() + static_cast<size_t>(num));
    if (comparaciones <= 4096 || this == &ente_inexistente) {
        for (int i = 0; i < num; ++i) nuevo_antecesor(donde[i]);
        return 0;
    }
    // Long lists: a table of the numbers held keeps the merge linear. A file that includes
    // itself merges an ever longer list at every inclusion, and searching the list for each
    // number would make that the cube of the number of files. The loops are plain so that
    // they stay quick in the unoptimised sanitizer build too.
    uint64_t presentes[65536 / 64] = {};
    size_t usados = antecesores.size();
    const size_t sitio =
        std::min(usados + static_cast<size_t>(num), static_cast<size_t>(kMaxElementos));
    antecesores.resize(sitio);  // room for every new one; cut back to what came in below
    int16_t* lista = antecesores.data();
    for (size_t i = 0; i < usados; ++i) {
        const uint16_t a = static_cast<uint16_t>(lista[i]);
        presentes[a / 64] |= uint64_t{1} << (a % 64);
    }
    for (int i = 0; i < num; ++i) {
        const uint16_t a = static_cast<uint16_t>(donde[i]);
        const uint64_t bit = uint64_t{1} << (a % 64);
        if (presentes[a / 64] & bit) continue;
        presentes[a / 64] |= bit;
        if (usados >= sitio) {
            Capacidad::agotar();  // the list is full, as nuevo_antecesor refuses
            continue;
        }
        lista[usados++] = donde[i];
    }
    antecesores.resize(usados);
    return 0;
}

int Ente::es_antecesor(int ref_antecesor) const {
    const int16_t* a = antecesores.data();
    for (size_t i = 0, n = antecesores.size(); i < n; ++i)
        if (a[i] == ref_antecesor) return 1;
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
