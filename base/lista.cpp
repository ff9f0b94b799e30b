#include "base/lista.h"

#include "base/globales.h"
#include "base/metodo_lista.h"

Lista::Lista() : ref(static_cast<int16_t>(ultima_referencia_lista.tomar())) {}

Lista::~Lista() {
    liberar_metodos_lista(ref);
    std::vector<Dato*> elementos;
    elementos.swap(punteros);
    for (Dato* d : elementos) delete d;
    ultima_referencia_lista.liberar(ref);
}

int Lista::crear(const Dato& d) {
    if (this == &lista_inexistente) return d.referencia();
    if (lleno()) {
        Capacidad::agotar();
        return d.referencia();
    }
    return meter(new Dato(d))->referencia();
}

void Lista::destruir(int n) {
    Dato* d = elemento(n);
    sacar(n);
    delete d;
}

Lista& Lista::operator=(const Lista& l) {
    if (this == &l || this == &lista_inexistente) return *this;
    std::vector<Dato*> viejos;
    viejos.swap(punteros);
    for (Dato* d : viejos) delete d;
    for (Dato* d : l.punteros) crear(*d);
    return *this;
}

Lista& Lista::null() {
    return lista_inexistente;
}
