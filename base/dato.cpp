#include "base/dato.h"

#include "base/globales.h"

const char* const tipos_dato[8] = {
    "entero",
    "booleano",
    "texto",
    "lista",
    "ref. ente",
    "metodo",
    "metodo implicito",
    "m\xE9todo del sistema",
};

Dato& Dato::null() {
    return dato_inexistente;
}

int16_t Dato::copiarContenido(const Dato& d) {
    if (d.t == TIPO_TEXTO) return static_cast<int16_t>(textos.duplicar(d.v));
    if (d.t == TIPO_LISTA) return static_cast<int16_t>(listas.duplicar(d.v));
    return d.v;
}

Dato::Dato(const Dato& d) : t(d.t), v(copiarContenido(d)), id(d.id) {}

Dato::Dato(const Dato& d, int ide) : t(d.t), v(copiarContenido(d)), id(static_cast<int16_t>(ide)) {}

Dato& Dato::operator=(const Dato& d) {
    if (this == &dato_inexistente) return *this;
    int viejo_t = t;
    int viejo_v = v;
    // A method that replaces another learns which one it replaces, unless it is the very
    // same method (it would become its own parent).
    if (d.t == TIPO_METODO && t == TIPO_METODO && d.v != v) {
        Metodo& m = metodos[d.v];
        if (&m != &Metodo::null() && m.padre() == -1) m.padre(v);
    }
    int16_t nuevo_v = copiarContenido(d);
    t = d.t;
    v = nuevo_v;
    if (viejo_t == TIPO_TEXTO) textos.destruir(viejo_v);
    if (viejo_t == TIPO_LISTA) listas.destruir(viejo_v);
    return *this;
}

void Dato::destruirContenido() {
    if (t == TIPO_LISTA) listas.destruir(v);
    if (t == TIPO_TEXTO) textos.destruir(v);
}

// Under AddressSanitizer every item comes from the heap, so that a use after its
// destruction is still caught. GCC announces the sanitizer with a macro, clang through
// __has_feature.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENTE_CON_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(ENTE_CON_ASAN)
void* DatoApilable::operator new(size_t tam) {
    return ::operator new(tam);
}
void DatoApilable::operator delete(void* p) {
    ::operator delete(p);
}
#else
namespace {
union Libre {
    Libre* siguiente;
    alignas(DatoApilable) unsigned char espacio[sizeof(DatoApilable)];
};
Libre* libres = nullptr;
}  // namespace

void* DatoApilable::operator new(size_t tam) {
    if (!libres) return ::operator new(sizeof(Libre) > tam ? sizeof(Libre) : tam);
    Libre* l = libres;
    libres = l->siguiente;
    return l;
}

void DatoApilable::operator delete(void* p) {
    if (!p) return;
    Libre* l = static_cast<Libre*>(p);
    l->siguiente = libres;
    libres = l;
}
#endif
