#include "base/lista.h"

#include <vector>

#include "base/globales.h"
#include "base/metodo_lista.h"

namespace {

// A stack whose first entries live in the object itself, the rest on the heap: the path
// from the outer list to the one being walked, so that a shallow walk allocates nothing
// and a deep one takes no native stack for its depth.
template <class T>
class Camino {
  public:
    bool vacio() const { return n == 0; }
    T& cima() { return n <= kCorta ? corta[n - 1] : larga.back(); }
    void meter(const T& x) {
        if (n < kCorta) {
            corta[n] = x;
        } else {
            larga.push_back(x);
        }
        ++n;
    }
    void sacar() {
        if (n > kCorta) larga.pop_back();
        --n;
    }

  private:
    static constexpr int kCorta = 16;
    T corta[kCorta];
    std::vector<T> larga;
    int n = 0;
};

}  // namespace

Lista::Lista() : ref(static_cast<int16_t>(numerador().tomar())) {}

Lista::~Lista() {
    if (desmontada) return;
    liberar_metodos_lista(ref);
    soltar_elementos();
    numerador().liberar(ref);
}

// Destroys the elements first to last and empties the table. An element that holds a list
// destroys it, and that list's elements, before the next element: the walk goes on in
// soltar_anidadas from the first such element. Most lists hold no list: this loop is
// inlined, the walk kept apart.
inline void Lista::soltar_elementos() {
    const int n = datos.num();
    for (int i = 0; i < n; ++i) {
        Dato* d = datos.elemento(i);
        // The first test is the one the element's destructor makes: numbers pay only it.
        if (d->con_contenido() && d->tipo() == TIPO_LISTA) {
            soltar_anidadas(i);
            return;
        }
        delete d;
    }
    datos.soltar();
}

[[gnu::noinline]] void Lista::soltar_anidadas(int desde) {
    // A list on the path has left the store and given back its method values (as
    // destroying it from the store does first); its elements before i are destroyed.
    struct Paso {
        Lista* lista;
        int i;
    };
    Camino<Paso> camino;
    camino.meter({this, desde});
    while (!camino.vacio()) {
        Paso& p = camino.cima();
        Lista* l = p.lista;
        if (p.i == l->datos.num()) {
            camino.sacar();
            if (l == this) {
                datos.soltar();
                continue;
            }
            numerador().liberar(l->ref);
            l->desmontada = true;  // its table goes with it, holding what is destroyed
            delete l;
            continue;
        }
        Dato* d = l->datos.elemento(p.i++);
        Lista* hija = d->tipo() == TIPO_LISTA ? listas.sacar(d->valor()) : nullptr;
        if (hija) {
            (void)d->ceder();  // its list is destroyed by the walk
            liberar_metodos_lista(hija->ref);
            camino.meter({hija, 0});
        }
        delete d;
    }
}

Dato* Lista::crear(const Valor& d) {
    if (this == &lista_inexistente || !datos.admite()) return nullptr;
    return datos.meter(new Dato(d));
}

void Lista::destruir(int n) {
    Dato* d = datos.elemento(n);
    datos.sacar(n);
    delete d;
}

Lista& Lista::operator=(const Lista& l) {
    if (this == &l || this == &lista_inexistente) return *this;
    soltar_elementos();
    copiar_elementos(l);
    return *this;
}

// Copies l's elements into this empty list first to last. An element that holds a list
// copies it, and that list's elements, before the next element: the walk goes on in
// copiar_anidadas from the first such element.
inline void Lista::copiar_elementos(const Lista& l) {
    // The copy has as many elements as l, which fit.
    const int n = l.num();
    datos.reservar(n);
    for (int i = 0; i < n; ++i) {
        const Dato* d = l.datos.elemento(i);
        // A value that owns nothing is copied as it stands, without the call that
        // duplicates texts.
        if (!d->con_contenido()) {
            datos.meter_con_sitio(new Dato(d->tipo(), d->valor(), d->identificador()));
        } else if (d->tipo() == TIPO_LISTA) {
            copiar_anidadas(l, i);
            return;
        } else {
            datos.meter_con_sitio(new Dato(*d));
        }
    }
}

[[gnu::noinline]] void Lista::copiar_anidadas(const Lista& l, int desde) {
    // A copy on the path holds the copies of its original's elements before i.
    struct Paso {
        const Lista* original;
        Lista* copia;
        int i;
    };
    Camino<Paso> camino;
    camino.meter({&l, this, desde});
    while (!camino.vacio()) {
        Paso& p = camino.cima();
        if (p.i == p.original->num()) {
            camino.sacar();
            continue;
        }
        const Dato* d = p.original->datos.elemento(p.i++);
        Lista* copia = p.copia;
        if (!d->con_contenido()) {
            copia->datos.meter_con_sitio(new Dato(d->tipo(), d->valor(), d->identificador()));
            continue;
        }
        if (d->tipo() != TIPO_LISTA) {
            copia->datos.meter_con_sitio(new Dato(*d));
            continue;
        }
        // As ArrayRef::duplicar copies it: the new list is numbered before the lists it
        // holds, and a missing original or a refused copy leaves the number 0.
        const Lista& original = listas[d->valor()];
        Lista* hija = &original == &lista_inexistente ? nullptr : listas.crear();
        copia->datos.meter_con_sitio(
            new Dato(TIPO_LISTA, hija ? hija->ref : 0, d->identificador()));
        if (!hija) continue;
        hija->datos.reservar(original.num());
        camino.meter({&original, hija, 0});
    }
}

void Lista::tomar_de(Lista& l) {
    if (this == &l || this == &lista_inexistente) return;
    for (int i = 0; i < l.num(); ++i) {
        if (l.datos[i].con_contenido()) {
            *this = l;
            return;
        }
    }
    soltar_elementos();
    datos.intercambiar(l.datos);
}

Lista& Lista::null() {
    return lista_inexistente;
}
