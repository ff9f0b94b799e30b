#include "impresion/pila.h"

#include <cstring>
#include <string>
#include <vector>

#include "base/metodo_lista.h"
#include "base/salida.h"
#include "base/texto.h"
#include "impresion/textos.h"
#include "impresion/valores.h"

namespace {

// The stack's items are printed at this indentation.
constexpr int kEndentadoPila = 9;

// The stack changes little from one instruction to the next, and its dump is most of the
// trace: the dump is kept as text, with the key of every line, and only the lines from the
// first changed item on are formatted again. A line depends on the item's type, value and
// name, for a text on what the text store holds, and for a list method on the pair its
// value designates now.
class VolcadoPila {
  public:
    void imprimir(const PilaValores& d) {
        if (&d != pila) {
            pila = &d;
            lineas.clear();
        }
        const int n = d.num();
        size_t iguales = 0;
        while (iguales < lineas.size() && static_cast<int>(iguales) < n &&
               lineas[iguales].clave == clave(d[static_cast<int>(iguales)]))
            ++iguales;
        lineas.resize(iguales);
        usado = iguales ? lineas[iguales - 1].fin : kCabecera.size();
        salida::txt(texto.data(), usado);
        for (int i = static_cast<int>(iguales); i < n; ++i) {
            const salida::Tramo escrito;
            imprimir_dato(d[i], kEndentadoPila);
            if (!escrito.entero() || static_cast<int>(lineas.size()) != i) continue;
            guardar(escrito.datos(), escrito.largo());
            lineas.push_back(Linea{clave(d[i]), usado});
        }
    }

  private:
    struct Clave {
        int t, v, id;
        unsigned version;
        bool operator==(const Clave& o) const {
            return t == o.t && v == o.v && id == o.id && version == o.version;
        }
    };
    struct Linea {
        Clave clave;
        size_t fin;
    };

    // The key leaves out what lists, entities and methods hold, which may change while the
    // item stays the same: right only because nothing is expanded at the stack's indentation.
    static_assert(kEndentadoPila >= kExpandirContenido && kEndentadoPila >= kExpandirMetodo,
                  "a stack line must not show what its item holds");
    static Clave clave(const Valor& d) {
        const int t = d.tipo();
        return Clave{t, d.valor(), d.identificador(),
                     t == TIPO_TEXTO          ? Texto::version()
                     : t == TIPO_METODO_LISTA ? version_metodos_lista()
                                              : 0};
    }
    void guardar(const char* s, size_t len) {
        if (usado + len > texto.size()) texto.resize(2 * (usado + len));
        memcpy(texto.data() + usado, s, len);
        usado += len;
    }

    static inline const std::string kCabecera = textos_fijos::kContenidoPila;
    const void* pila = nullptr;
    std::vector<char> texto = std::vector<char>(kCabecera.begin(), kCabecera.end());
    size_t usado = 0;
    std::vector<Linea> lineas;
};

}  // namespace

void imprimir_pila(const PilaValores& d) {
    if (!salida::visible()) return;
    if (d.vacia()) return;
    if (salida::directa()) {
        static VolcadoPila volcado;
        volcado.imprimir(d);
        return;
    }
    salida::txt(textos_fijos::kContenidoPila);
    for (int i = 0; i < d.num(); ++i) imprimir_dato(d[i], kEndentadoPila);
}
