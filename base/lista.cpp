/*
 * Creates, copies and empties lists, each owning its elements and carrying a number that it takes
 * at construction and gives back when destroyed.
 */
#include "base/lista.h"

#include "base/globales.h"
#include "base/metodo_lista.h"

Lista::Lista() : ref(static_cast<int16_t>(numerador().tomar())) {}

Lista::~Lista() {
    liberar_metodos_lista(ref);
    for (Dato* d : datos.soltar()) delete d;
    // Given back last, after the elements and the lists nested in them have released their own
    // numbers.
    numerador().liberar(ref);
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
    for (Dato* d : datos.soltar()) delete d;
    // The copy has as many elements as l, which fit.
    datos.reservar(l.num());
    for (int i = 0; i < l.num(); ++i) datos.meter_con_sitio(new Dato(*l.datos.elemento(i)));
    return *this;
}

void Lista::tomar_de(Lista& l) {
    if (this == &l || this == &lista_inexistente) return;
    for (int i = 0; i < l.num(); ++i) {
        if (l.datos[i].con_contenido()) {
            *this = l;
            return;
        }
    }
    for (Dato* d : datos.soltar()) delete d;
    // After the swap l holds the emptied table, so its destructor deletes no element now owned
    // here.
    datos.intercambiar(l.datos);
}

Lista& Lista::null() {
    return lista_inexistente;
}
