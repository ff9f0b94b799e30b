// The built-in members of lists and the system method random.
#include <cstdint>

#include "base/globales.h"
#include "base/metodo_lista.h"
#include "base/salida.h"
#include "impresion/traza.h"
#include "interpr/maquina.h"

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

// Position of the first element with the type and value of d, or -1.
int posicion_igual(Lista& l, const Valor& d) {
    for (int i = 0; i < l.num(); ++i)
        if (l[i].tipo() == d.tipo() && l[i].valor() == d.valor()) return i;
    return -1;
}

}  // namespace

// The C standard's sample generator.
int Maquina::SacarRandom() {
    siguiente_random = siguiente_random * 1103515245u + 12345u;
    return static_cast<int>((siguiente_random / 65536u) % 32768u);
}

int Maquina::CodigoMiembroLista(int id_dato) {
    const NombresLista& nombres = nombres_lista();
    for (int codigo = LISTA_NUM; codigo < LISTA_FIN_CODIGOS; ++codigo)
        if (id_dato == nombres.de(codigo)) return codigo;
    return 0;
}

// Takes off and destroys the arguments after the first, which is left on top.
void Maquina::DescartarArgumentos(int n) {
    for (int i = 1; i < n; ++i) sacar().soltar();
}

void Maquina::MetodoSistema(int valor, int n) {
    int lista = 0, codigo = 0;
    if (descifrar_metodo_lista(valor, lista, codigo)) {
        if (n <= 0) {
            error(codigo == LISTA_ELEMENTO ? "Elemento fuera de rango"
                                           : "Se requiere un par\xE1metro");
            apilar_falso();
            return;
        }
        // The list is looked up by number only once the extra arguments are destroyed: one
        // of them may own the very list the value designates, and then it no longer exists.
        DescartarArgumentos(n);
        Lista& l = listas[lista];
        if (codigo == LISTA_ANADIR) {
            l.crear(cima());  // the argument itself stays as the result
            imprimir_contenido_lista(l.referencia());
            return;
        }
        DatoApilable d = sacar();
        if (codigo == LISTA_ELEMENTO) {
            if (Dato* elemento = ElementoEn(lista, d)) {
                apilar(DatoApilable::prestado(*elemento));
            } else {
                error("Elemento fuera de rango");
                apilar_falso();
            }
        } else {  // LISTA_ELIMINAR, LISTA_CONTIENE
            int i = posicion_igual(l, d);
            if (i >= 0 && codigo == LISTA_ELIMINAR) l.destruir(i);
            apilar(TIPO_BOOLEANO, i >= 0, 1);
        }
        d.soltar();
        return;
    }
    if (valor == kMetodoRandom) {
        if (n <= 0) {
            error("Se requiere un par\xE1metro");
            apilar_falso();
            return;
        }
        DescartarArgumentos(n);
        DatoApilable d = sacar();
        int r = SacarRandom();
        int v = d.valor();
        apilar(TIPO_ENTERO, v == 0 ? 0 : r % v, 1);
        d.soltar();
        return;
    }
    for (int i = 0; i < n; ++i) sacar().soltar();
    error("M\xE9todo del sistema desconocido");
}
