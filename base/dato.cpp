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
