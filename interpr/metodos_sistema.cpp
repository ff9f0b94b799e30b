// The built-in members of lists and the system method random.
#include <cstdint>

#include "base/globales.h"
#include "base/metodo_lista.h"
#include "base/salida.h"
#include "impresion/traza.h"
#include "interpr/interprete.h"

namespace {

// Identifier numbers of the list members' names, looked up again only when the identifier
// table has grown (identifiers are never removed).
struct NombresLista {
    int identificadores_vistos = -1;
    int id[kMiembrosLista] = {};
    int de(int codigo) const { return id[codigo - LISTA_NUM]; }
};

const NombresLista& nombres_lista() {
    static NombresLista n;
    if (n.identificadores_vistos != identificadores.num()) {
        n.identificadores_vistos = identificadores.num();
        for (int i = 0; i < kMiembrosLista; ++i) n.id[i] = identificadores[metodos_lista[i]];
    }
    return n;
}

// The C standard's sample generator, never seeded: every run draws the same numbers.
uint32_t siguiente_random = 1;

int sacar_random() {
    siguiente_random = siguiente_random * 1103515245u + 12345u;
    return static_cast<int>((siguiente_random / 65536u) % 32768u);
}

// Position of the first element with the type and value of d, or -1.
int posicion_igual(Lista& l, const Dato& d) {
    for (int i = 0; i < l.num(); ++i)
        if (l[i].tipo() == d.tipo() && l[i].valor() == d.valor()) return i;
    return -1;
}

}  // namespace

void Interprete::ReiniciarRandom() {
    siguiente_random = 1;
}

bool Interprete::DatoLista(int lista, int id_dato) {
    const NombresLista& nombres = nombres_lista();
    if (id_dato == nombres.de(LISTA_NUM)) {
        apilar(TIPO_ENTERO, listas[lista].num(), 1);
        return true;
    }
    for (int codigo = LISTA_ELEMENTO; codigo < LISTA_FIN_CODIGOS; ++codigo) {
        if (id_dato != nombres.de(codigo)) continue;
        int valor = designar_metodo_lista(lista, codigo);
        if (valor < 0) {
            Capacidad::agotar();
            apilar(TIPO_BOOLEANO, 0, 1);
        } else {
            apilar(TIPO_METODO_LISTA, valor, 1);
        }
        return true;
    }
    return false;
}

// Takes off and destroys the arguments after the first, which is left on top.
void Interprete::DescartarArgumentos(int n) {
    for (int i = 1; i < n; ++i) delete sacar();
}

void Interprete::MetodoSistema(int valor, int n) {
    int lista = 0, codigo = 0;
    if (descifrar_metodo_lista(valor, lista, codigo)) {
        if (n <= 0) {
            error(codigo == LISTA_ELEMENTO ? "Elemento fuera de rango"
                                           : "Se requiere un par\xE1metro");
            apilar(TIPO_BOOLEANO, 0, 1);
            return;
        }
        // The list is looked up by number only once the extra arguments are destroyed: one
        // of them may own the very list the value designates, and then it no longer exists.
        DescartarArgumentos(n);
        Lista& l = listas[lista];
        if (codigo == LISTA_ANADIR) {
            if (pila.num() == 0) apilar(TIPO_BOOLEANO, 0, 1);
            l.crear(*mirar(0));  // the argument itself stays as the result
            imprimir_contenido_lista(l.referencia());
            return;
        }
        DatoApilable* d = sacar();
        if (codigo == LISTA_ELEMENTO) {
            if (d->tipo() != TIPO_ENTERO || d->valor() < 1 || d->valor() > l.num()) {
                error("Elemento fuera de rango");
                apilar(TIPO_BOOLEANO, 0, 1);
            } else {
                apilar(new DatoApilable(l[d->valor() - 1]));
            }
        } else {  // LISTA_ELIMINAR, LISTA_CONTIENE
            int i = posicion_igual(l, *d);
            if (i >= 0 && codigo == LISTA_ELIMINAR) l.destruir(i);
            apilar(TIPO_BOOLEANO, i >= 0, 1);
        }
        delete d;
        return;
    }
    if (valor == kMetodoRandom) {
        if (n <= 0) {
            error("Se requiere un par\xE1metro");
            apilar(TIPO_BOOLEANO, 0, 1);
            return;
        }
        DescartarArgumentos(n);
        DatoApilable* d = sacar();
        int r = sacar_random();
        int v = d->valor();
        apilar(TIPO_ENTERO, v == 0 ? 0 : r % v, 1);
        delete d;
        return;
    }
    for (int i = 0; i < n; ++i) delete sacar();
    error("M\xE9todo del sistema desconocido");
}
