/*
 * Copies and releases the content a stored value owns, for its constructors and its assignment:
 * texts and lists are duplicated through their global stores, other types share the bare number.
 */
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

// A refused copy comes back as 0, a number no object carries: the value keeps its text or list
// type, and destroying it later finds nothing.
int16_t Dato::copiarContenido(const Valor& d, bool vaciar) {
    if (d.tipo() == TIPO_TEXTO) return static_cast<int16_t>(textos.duplicar(d.valor(), vaciar));
    if (d.tipo() == TIPO_LISTA) return static_cast<int16_t>(listas.duplicar(d.valor(), vaciar));
    return static_cast<int16_t>(d.valor());
}

Dato::Dato(const Valor& d) : Valor(d.tipo(), copiarContenido(d), d.identificador()) {}

Dato::Dato(const Valor& d, int ide) : Valor(d.tipo(), copiarContenido(d), ide) {}

void Dato::asignarContenido(const Valor& d, bool vaciar) {
    if (this == &dato_inexistente) return;
    int viejo_t = t;
    int viejo_v = v;
    // A method that replaces another learns which one it replaces, unless it is the very
    // same method (it would become its own parent).
    if (d.tipo() == TIPO_METODO && t == TIPO_METODO && d.valor() != v) {
        // Method 9 assigned over method 5 gets 5 as its parent while its own is still -1.
        Metodo& m = metodos[d.valor()];
        if (&m != &Metodo::null() && m.padre() == -1) m.padre(v);
    }
    int16_t nuevo_v = copiarContenido(d, vaciar);
    t = static_cast<int8_t>(d.tipo());
    v = nuevo_v;
    destruir(viejo_t, viejo_v);
}

void Dato::destruir(int tipo, int valor) {
    if (tipo == TIPO_LISTA) listas.destruir(valor);
    if (tipo == TIPO_TEXTO) textos.destruir(valor);
}
