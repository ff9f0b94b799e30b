/*
 * Maps pairs of list number and method code to values and back through two tables that must agree:
 * indices goes from pair to value index, pares from value index to pair. A list's death only
 * queues its values; designar revives or reassigns them later. The free functions share one
 * registry.
 */
#include "base/metodo_lista.h"

const char* const metodos_lista[kMiembrosLista] = {"num", "elemento", "anadir", "eliminar",
                                                   "contiene"};

RegistroMetodosLista::RegistroMetodosLista()
    : indices(static_cast<size_t>(65536) * kCodigos, kNinguno),
      pares(static_cast<size_t>(kValores)) {}

int RegistroMetodosLista::designar(int lista, int codigo) {
    assert(codigo >= LISTA_ELEMENTO && codigo < LISTA_FIN_CODIGOS);
    int16_t& indice = indice_de(lista, codigo - LISTA_ELEMENTO);
    int16_t k = indice;
    // A queued value still belongs to its pair; left in the queue while in use again, it could
    // pass to another pair.
    if (k != kNinguno) {
        if (par(k).en_cola) desencolar(k);
        return kPrimerValor + k;
    }
    // If list 5 with LISTA_ANADIR comes first, slot 5 * 4 + 1 = 21 receives index 0, so the value
    // is 257.
    if (nunca_usados < kValores) {
        k = static_cast<int16_t>(nunca_usados++);
    } else if (primero != kNinguno) {
        k = primero;
        desencolar(k);
        Par& viejo = par(k);
        // Must precede the overwriting of p below, or the old pair would still lead to this value.
        indice_de(viejo.lista, viejo.codigo) = kNinguno;
        ++reasignados;
    } else {
        return -1;
    }
    Par& p = par(k);
    p.lista = static_cast<int16_t>(lista);
    p.codigo = static_cast<int8_t>(codigo - LISTA_ELEMENTO);
    indice = k;
    return kPrimerValor + k;
}

void RegistroMetodosLista::liberar(int lista) {
    for (int c = 0; c < kCodigos; ++c) {
        int16_t k = indice_de(lista, c);
        // The index stays set so that designar can find the pair again; queuing it twice would
        // corrupt the links.
        if (k != kNinguno && !par(k).en_cola) encolar(k);
    }
}

bool RegistroMetodosLista::descifrar(int valor, int& lista, int& codigo) const {
    int k = valor - kPrimerValor;
    // Entries from nunca_usados up hold no pair yet and would decode as list 0.
    if (k < 0 || k >= nunca_usados) return false;
    const Par& p = pares[static_cast<size_t>(k)];
    lista = p.lista;
    codigo = LISTA_ELEMENTO + p.codigo;
    return true;
}

void RegistroMetodosLista::encolar(int16_t k) {
    Par& p = par(k);
    p.en_cola = true;
    p.anterior = ultimo;
    p.siguiente = kNinguno;
    if (ultimo != kNinguno) {
        par(ultimo).siguiente = k;
    } else {
        primero = k;
    }
    ultimo = k;
}

void RegistroMetodosLista::desencolar(int16_t k) {
    Par& p = par(k);
    if (p.anterior != kNinguno) {
        par(p.anterior).siguiente = p.siguiente;
    } else {
        primero = p.siguiente;
    }
    if (p.siguiente != kNinguno) {
        par(p.siguiente).anterior = p.anterior;
    } else {
        ultimo = p.anterior;
    }
    p.en_cola = false;
    p.anterior = p.siguiente = kNinguno;
}

namespace {

// Made on the first designation; lists that die before it have nothing to give back.
RegistroMetodosLista* registro = nullptr;

}  // namespace

int designar_metodo_lista(int lista, int codigo) {
    if (!registro) registro = new RegistroMetodosLista;
    return registro->designar(lista, codigo);
}

void liberar_metodos_lista(int lista) {
    if (registro) registro->liberar(lista);
}

bool descifrar_metodo_lista(int valor, int& lista, int& codigo) {
    return registro && registro->descifrar(valor, lista, codigo);
}

unsigned version_metodos_lista() {
    // A new registry also counts from 0, so creating it changes no version.
    return registro ? registro->version() : 0;
}
