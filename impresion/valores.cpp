/*
 * Prints values as the listings and the trace show them. imprimir_dato writes the name, type and
 * number, then whatever the type adds; lists and entities come back to it for each item through
 * imprimir_elementos, and methods go on to imprimir_metodo. The indentation passed down is also
 * the depth limit, so data that refer to each other in a circle still end.
 */
#include "impresion/valores.h"

#include "base/globales.h"
#include "base/metodo_lista.h"
#include "base/salida.h"
#include "impresion/codigo.h"
#include "impresion/piezas.h"
#include "impresion/textos.h"

using impresion::escribir;
using impresion::escribir_identificador;
using impresion::Pieza;
using impresion::pieza;

namespace {

const Pieza kTipos[] = {
    pieza(tipos_dato[0]), pieza(tipos_dato[1]), pieza(tipos_dato[2]), pieza(tipos_dato[3]),
    pieza(tipos_dato[4]), pieza(tipos_dato[5]), pieza(tipos_dato[6]), pieza(tipos_dato[7]),
};
const Pieza kMetodoInterno = pieza(textos_fijos::kMetodoInterno);
const Pieza kTipoDesconocido = pieza(textos_fijos::kTipoDesconocido);

// Codes 0 to 7 index the table; the built-in method type lies outside it and has its own name, and
// other codes get the unknown one.
const Pieza& nombre_tipo(int t) {
    if (t >= 0 && t < 8) return kTipos[t];
    return t == TIPO_METODO_LISTA ? kMetodoInterno : kTipoDesconocido;
}

// The self-reference member is never expanded. Its identifier, once registered, is the
// first "este" of the table for the rest of the run.
bool es_este(int id) {
    static int este = 0;
    if (!este) {
        int n = identificadores["este"];
        // Not registered yet, so no identifier can match; este stays 0 and the next call looks
        // again.
        if (n == texto_inexistente.referencia()) return false;
        este = n;
    }
    return id == este;
}

// ", lista %d contiene:" and ", ente %d contiene:", before the items.
void cabecera_contenido(const char* que, int ref) {
    salida::txt(que);
    salida::num(ref);
    salida::txt(textos_fijos::kContienePuntos);
}

// The items of a list or an entity, or the marker of one that no longer exists.
template <class Contenedor>
void imprimir_elementos(Contenedor& c, const char* inexistente, int endentado) {
    // A missing container is recognised by address, as the shared null object, so an existing but
    // empty one prints no marker.
    if (&c == &Contenedor::null()) {
        salida::espacios(endentado);
        salida::txt(inexistente);
        return;
    }
    // With the 3 added by imprimir_dato, each level moves 6 to the right: a list at 0 has its
    // items at 6, where kExpandirContenido stops nested lists and entities but a method still
    // expands.
    for (int i = 0; i < c.num(); ++i) imprimir_dato(*c.elemento(i), endentado + 3);
}

char hex(int n) {
    return static_cast<char>(n < 10 ? '0' + n : 'A' + n - 10);
}

}  // namespace

// Copies runs of printable bytes whole and breaks them only at codes 0 to 31. Quotes, backslashes
// and bytes from 127 up go out unchanged.
void imprimir_texto(const char* s) {
    salida::car('"');
    const char* tramo = s;  // the printable run not yet written
    for (const char* p = s;; ++p) {
        unsigned char c = static_cast<unsigned char>(*p);
        if (c > 31) continue;
        // This comes before the test for the closing zero, so the last run is written too.
        if (p > tramo) salida::txt(tramo, static_cast<size_t>(p - tramo));
        tramo = p + 1;
        if (c == 0) break;
        if (c == '\n') {
            salida::txt("\\n", 2);
        } else {
            // The array has no terminating zero, hence the explicit length; byte 27 gives \x1B.
            char esc[4] = {'\\', 'x', hex(c >> 4), hex(c & 15)};
            salida::txt(esc, 4);
        }
    }
    salida::car('"');
}

void imprimir_dato(const Valor& d, int endentado) {
    salida::espacios(endentado);
    // An item without a name keeps the three blanks, so named and unnamed items start in the same
    // column.
    if (d.identificador() != dato_inexistente.identificador()) {
        salida::txt("   ");
        escribir_identificador(d.identificador());
        salida::txt(" = ");
    } else {
        salida::txt("   ");
    }
    const int t = d.tipo();
    const int v = d.valor();
    escribir(nombre_tipo(t));
    salida::car(' ');
    salida::num(v);
    switch (t) {
        case TIPO_BOOLEANO:
            salida::txt(v ? " (cierto)\n" : " (falso)\n");
            return;
        case TIPO_TEXTO:
            salida::car(' ');
            imprimir_texto(textos[v].c_str());
            salida::car('\n');
            return;
        case TIPO_LISTA:
            // Leaving the switch by break ends the line after the number; the cases that return
            // have already written their own line ends.
            if (endentado >= kExpandirContenido) break;
            cabecera_contenido(textos_fijos::kDatoLista, v);
            imprimir_lista(v, endentado + 3);
            return;
        case TIPO_ENTE:
            if (endentado >= kExpandirContenido) break;
            if (es_este(d.identificador())) break;
            cabecera_contenido(textos_fijos::kDatoEnte, v);
            imprimir_ente(v, endentado + 3);
            return;
        case TIPO_METODO: {
            if (endentado >= kExpandirMetodo) break;
            // A parent of -1 means the method has none.
            int padre = metodos[v].padre();
            if (padre != -1) {
                salida::txt(textos_fijos::kConPadre);
                salida::num(padre);
                salida::car(')');
            }
            salida::txt(textos_fijos::kDeCodigo);
            imprimir_metodo(v, endentado + 3);
            return;
        }
        case TIPO_METODO_LISTA: {
            int lista = 0, codigo = 0;
            // The value encodes a list and a method code; when it no longer designates such a
            // pair, the line shows the unknown-method text instead.
            if (descifrar_metodo_lista(v, lista, codigo)) {
                salida::txt(textos_fijos::kListaMetodo);
                salida::num(lista);
                salida::txt(").");
                salida::txt(nombre_miembro_lista(codigo));
                salida::car('\n');
            } else {
                salida::txt(": ");
                salida::txt(textos_fijos::kMetodoDesconocido);
                salida::car('\n');
            }
            return;
        }
        default:
            break;
    }
    salida::car('\n');
}

void imprimir_lista(int n, int endentado) {
    imprimir_elementos(listas[n], textos_fijos::kListaInexistente, endentado);
}

void imprimir_ente(int ref, int endentado) {
    imprimir_elementos(entes[ref], textos_fijos::kEnteInexistente, endentado);
}
