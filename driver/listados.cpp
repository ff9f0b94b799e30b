// The listings of texts, module data, values, entities, method code, instructions and the
// value stack. The trace calls them for every instruction, so each line is put together by
// hand from whole pieces.
#include "driver/listados.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "base/globales.h"
#include "base/metodo_lista.h"
#include "base/salida.h"
#include "compil/compilador.h"

namespace {

// Lists and entities are expanded below this indentation, methods below the next.
constexpr int kExpandirContenido = 6;
constexpr int kExpandirMetodo = 9;

// Names printed for every traced item: their lengths are measured once.
struct Pieza {
    const char* txt;
    size_t len;
};

// Keeps the pointer it is given without copying, so the characters must outlive the piece; the
// callers here pass string literals and the name tables.
Pieza pieza(const char* s) {
    return Pieza{s, strlen(s)};
}

void escribir(const Pieza& p) {
    salida::txt(p.txt, p.len);
}

const Pieza kTipos[] = {
    pieza(tipos_dato[0]), pieza(tipos_dato[1]), pieza(tipos_dato[2]), pieza(tipos_dato[3]),
    pieza(tipos_dato[4]), pieza(tipos_dato[5]), pieza(tipos_dato[6]), pieza(tipos_dato[7]),
};
const Pieza kMetodoInterno = pieza("m\xE9todo interno");
const Pieza kTipoDesconocido = pieza("desconocido");

// Types 0 to 7 index the measured names directly. The list-method type is tested apart, and any
// other number, negative ones included, gets the unknown name instead of reading outside the
// table.
const Pieza& nombre_tipo(int t) {
    if (t >= 0 && t < 8) return kTipos[t];
    return t == TIPO_METODO_LISTA ? kMetodoInterno : kTipoDesconocido;
}

Pieza kAcciones[NUM_ACCIONES];
// The initializer is run for its effect: it fills kAcciones, so imprimir_accion can write a name
// without measuring it each time. The bool exists just to give that loop a place to run.
const bool kAccionesMedidas = [] {
    for (int a = 0; a < NUM_ACCIONES; ++a) kAcciones[a] = pieza(acciones_txt[a]);
    return true;
}();

void escribir_identificador(int id) {
    const Texto& nombre = identificadores.texto(id);
    salida::txt(nombre.c_str(), static_cast<size_t>(nombre.longitud()));
}

// The self-reference member is never expanded. Its identifier, once registered, is the
// first "este" of the table for the rest of the run.
bool es_este(int id) {
    // Zero means not found yet. While "este" is not registered the lookup is repeated on each
    // call, since the name may still be added; once found, later calls compare two integers.
    static int este = 0;
    if (!este) {
        int n = identificadores["este"];
        if (n == texto_inexistente.referencia()) return false;
        este = n;
    }
    return id == este;
}

char hex(int n) {
    return static_cast<char>(n < 10 ? '0' + n : 'A' + n - 10);
}

}  // namespace

void imprimir_espacios(int n) {
    salida::espacios(n);
}

// Printable runs are written whole and broken only at a control byte. For a, newline, b the loop
// writes a, then a backslash and n, then b when it reaches the terminator. Bytes above 31,
// accented letters included, pass through unchanged.
void imprimir_texto(const char* s) {
    salida::car('"');
    const char* tramo = s;  // the printable run not yet written
    for (const char* p = s;; ++p) {
        unsigned char c = static_cast<unsigned char>(*p);
        if (c > 31) continue;
        // The pending run must go out before its control byte is handled, the final zero included,
        // or the tail of the text would be lost.
        if (p > tramo) salida::txt(tramo, static_cast<size_t>(p - tramo));
        tramo = p + 1;
        if (c == 0) break;
        if (c == '\n') {
            salida::txt("\\n", 2);
        } else {
            // Two hex digits, high half first: byte 27 gives 1 and 11, written as \x1B.
            char esc[4] = {'\\', 'x', hex(c >> 4), hex(c & 15)};
            salida::txt(esc, 4);
        }
    }
    salida::car('"');
}

void imprimir_textos() {
    salida::num(textos.num());
    salida::txt(" textos\n");
    for (int i = 0; i < textos.num(); ++i) {
        Texto* t = textos.elemento(i);
        salida::txt("Texto ");
        salida::num(t->referencia());
        salida::txt(": ");
        imprimir_texto(t->c_str());
        salida::car('\n');
    }
}

void imprimir_principal(Compilador& m) {
    salida::num(m.num());
    // The literal is split because a hex escape takes in every hex digit after it: the d of the
    // next piece would otherwise become part of the escape.
    salida::txt(
        " datos en m\xF3"
        "dulo\n");
    for (int i = 0; i < m.num(); ++i) imprimir_dato(*m.elemento(i), 0);
}

// Writes one item and ends its line, expanding its contents while the indentation allows. Each
// nesting level adds 6 columns, 3 here and 3 in imprimir_lista or imprimir_ente. A list at 0
// therefore shows its items at 6, where an inner list gets just its type and number but a method
// is still expanded. This bound also ends the recursion when lists or entities contain each other.
void imprimir_dato(const Dato& d, int endentado) {
    salida::espacios(endentado);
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
            // Leaving the switch instead of returning ends the line after the type and value, with
            // no contents.
            if (endentado >= kExpandirContenido) break;
            salida::txt(", lista ");
            salida::num(v);
            salida::txt(" contiene:\n");
            imprimir_lista(v, endentado + 3);
            return;
        case TIPO_ENTE:
            if (endentado >= kExpandirContenido) break;
            // Tested by the member's name, so an entity reached through another name is still
            // expanded.
            if (es_este(d.identificador())) break;
            salida::txt(", ente ");
            salida::num(v);
            salida::txt(" contiene:\n");
            imprimir_ente(v, endentado + 3);
            return;
        case TIPO_METODO: {
            if (endentado >= kExpandirMetodo) break;
            int padre = metodos[v].padre();
            // A parent of -1 means there is none, and nothing is written about it.
            if (padre != -1) {
                salida::txt(" (con padre ");
                salida::num(padre);
                salida::car(')');
            }
            salida::txt(
                ", de c\xF3"
                "digo:\n");
            imprimir_metodo(v, endentado + 3);
            return;
        }
        case TIPO_METODO_LISTA: {
            int lista = 0, codigo = 0;
            // The value is decoded only above 256, and the code must fall in the five starting at
            // kCodigoNum, so that the subtraction below gives an index from 0 to 4. Anything else
            // is listed as an unknown method.
            if (v > 256 && descifrar_metodo_lista(v, lista, codigo) && codigo >= kCodigoNum &&
                codigo < kCodigoNum + 5) {
                salida::txt(": lista(");
                salida::num(lista);
                salida::txt(").");
                salida::txt(metodos_lista[codigo - kCodigoNum]);
                salida::car('\n');
            } else {
                salida::txt(": (m\xE9todo desconocido)\n");
            }
            return;
        }
        default:
            break;
    }
    salida::car('\n');
}

void imprimir_lista(int n, int endentado) {
    Lista& l = listas[n];
    // A missing list is recognised by address, as the shared null object, which tells it apart
    // from an existing list that is empty and prints nothing.
    if (&l == &Lista::null()) {
        salida::espacios(endentado);
        salida::txt("   [Lista inexistente]\n");
        return;
    }
    for (int i = 0; i < l.num(); ++i) imprimir_dato(l[i], endentado + 3);
}

void imprimir_ente(int ref, int endentado) {
    Ente& e = entes[ref];
    if (&e == &Ente::null()) {
        salida::espacios(endentado);
        salida::txt("   [Ente inexistente]\n");
        return;
    }
    for (int i = 0; i < e.num(); ++i) imprimir_dato(*e.elemento(i), endentado + 3);
}

void imprimir_metodo(int n, int endentado) {
    Metodo& m = metodos[n];
    salida::espacios(endentado);
    salida::txt("   (recibe ");
    salida::num(m.contar_parametros());
    salida::txt(" parametros, usa ");
    salida::num(m.contar_locales());
    salida::txt(" locales).\n");
    for (int i = 0; i < m.contar_mnemonicos(); ++i) {
        const Mnemonico* instr = m.elemento(i);
        salida::espacios(endentado);
        // A debug entry prints its source line in place of a number, yet still counts in i. With
        // one at 0, the next instruction is shown as 1, so the numbers remain true positions in
        // the method.
        if (instr->accion == ACC_DEBUG) {
            salida::txt("-------------------- ");
            salida::txt(principal.texto_linea(instr->valor));
            salida::car('\n');
        } else {
            salida::txt("   ");
            salida::num(i);
            salida::txt(": ");
            imprimir_accion(instr);
        }
    }
}

void imprimir_accion(const Mnemonico* n) {
    const int a = n->accion;
    // Checked before the action is used as an index into kAcciones; an action out of range still
    // shows its operand.
    if (a < 0 || a >= NUM_ACCIONES) {
        salida::txt("? ");
        salida::num(n->valor);
        salida::car('\n');
        return;
    }
    (void)kAccionesMedidas;
    escribir(kAcciones[a]);
    salida::car(' ');
    switch (a) {
        case ACC_SUMAR:
        case ACC_RESTAR:
        case ACC_MULTIP:
        case ACC_DIVIDIR:
        case ACC_MOD:
        case ACC_FIN:
            break;
        case ACC_IDENTIFICADOR:
        case ACC_DATO:
        case ACC_ASIGNAR:
        case ACC_ASIGNAR_DATO:
            escribir_identificador(n->valor);
            break;
        case ACC_TEXTO:
            imprimir_texto(textos[n->valor].c_str());
            break;
        default:
            // Relies on the order of the action codes: those below ACC_IGUAL not handled above
            // show their operand as a number, and those from it on print the name alone.
            if (a < ACC_IGUAL) salida::num(n->valor);
            break;
    }
    salida::car('\n');
}

namespace {

// The stack changes little from one instruction to the next, and its dump is most of the
// trace: the dump is kept as text, with the key of every line, and only the lines from the
// first changed item on are formatted again. A line depends on the item's type, value and
// name, and for a text on what the text store holds.
class VolcadoPila {
  public:
    // Compares the stack with the kept lines from the bottom up, writes the matching part in one
    // call and formats the rest. If the stack a, b, c becomes a, b, d, e, two lines match, usado
    // goes back to the end of b, and d and e are formatted. After a pop nothing is formatted.
    void imprimir(Array<DatoApilable>& d) {
        // The kept lines belong to one array; another one starts afresh.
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
            char* inicio = salida::pos;
            unsigned long volcados = salida::num_volcados;
            // At indentation 9 no list, entity or method is expanded, so the item takes a single
            // line that does not depend on any contents. A smaller indentation would make the keys
            // insufficient.
            imprimir_dato(d[i], 9);
            // The line is copied back from the output buffer, which is possible only if no flush
            // happened while it was being written. Once one line is missed, the size test rejects
            // those after it too, so lineas stays a prefix without gaps; the next dump formats
            // them again.
            if (volcados != salida::num_volcados || static_cast<int>(lineas.size()) != i) continue;
            guardar(inicio, static_cast<size_t>(salida::pos - inicio));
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
        // Offset in texto just past this line, header included, so cutting the dump after any line
        // needs no search.
        size_t fin;
    };

    // The text store's version counts for texts alone; with 0 elsewhere, a change in the store
    // leaves the other lines valid.
    static Clave clave(const Dato& d) {
        return Clave{d.tipo(), d.valor(), d.identificador(),
                     d.tipo() == TIPO_TEXTO ? Texto::version() : 0};
    }
    void guardar(const char* s, size_t len) {
        // Grows to double what is needed, keeping the earlier bytes: with the 28 of the header and
        // a line of 40, the size becomes 136.
        if (usado + len > texto.size()) texto.resize(2 * (usado + len));
        memcpy(texto.data() + usado, s, len);
        usado += len;
    }

    static inline const std::string kCabecera = "      Contenido de la pila:\n";
    // Held for comparison only and not dereferenced.
    const void* pila = nullptr;
    std::vector<char> texto = std::vector<char>(kCabecera.begin(), kCabecera.end());
    size_t usado = 0;
    std::vector<Linea> lineas;
};

}  // namespace

namespace {

// The trace line of an instruction depends only on the instruction, its position and, for
// a text, what the text store holds; the lines of the instructions run last are kept.
class LineasPaso {
  public:
    void imprimir(const Mnemonico* n, int posicion) {
        const unsigned version = n->accion == ACC_TEXTO ? Texto::version() : 0;
        // The slot comes from the address, so neighbours in an array use consecutive slots and
        // instructions 4096 apart share one, the later replacing the earlier.
        Entrada& e = entradas[(reinterpret_cast<uintptr_t>(n) / sizeof(Mnemonico)) % kEntradas];
        // The address alone is not enough: the slot may hold another instruction, or the same
        // address may now hold different contents.
        if (e.instruccion == n && e.accion == n->accion && e.valor == n->valor &&
            e.posicion == posicion && e.version == version) {
            salida::txt(e.linea.data(), e.linea.size());
            return;
        }
        char* inicio = salida::pos;
        unsigned long volcados = salida::num_volcados;
        salida::car('[');
        salida::num(posicion);
        salida::txt("] ");
        imprimir_accion(n);
        // After a flush the start pointer no longer marks this line, so the old entry stays; the
        // line itself has already been written.
        if (volcados != salida::num_volcados) return;
        e = Entrada{n,        n->accion,
                    n->valor, posicion,
                    version,  std::string(inicio, static_cast<size_t>(salida::pos - inicio))};
    }

  private:
    struct Entrada {
        const Mnemonico* instruccion = nullptr;
        int accion = 0, valor = 0, posicion = 0;
        unsigned version = 0;
        std::string linea;
    };
    static constexpr size_t kEntradas = 4096;
    std::vector<Entrada> entradas = std::vector<Entrada>(kEntradas);
};

}  // namespace

void imprimir_paso(const Mnemonico* n, int posicion) {
    if (salida::directa()) {
        static LineasPaso lineas;
        lineas.imprimir(n, posicion);
        return;
    }
    salida::car('[');
    salida::num(posicion);
    salida::txt("] ");
    imprimir_accion(n);
}

void imprimir_pila(Array<DatoApilable>& d) {
    // An empty stack prints nothing, not even the header.
    if (d.num() == 0) return;
    if (salida::directa()) {
        static VolcadoPila volcado;
        volcado.imprimir(d);
        return;
    }
    // Header and indentation must agree with those of VolcadoPila, so that both paths give the
    // same text.
    salida::txt("      Contenido de la pila:\n");
    for (int i = 0; i < d.num(); ++i) imprimir_dato(d[i], 9);
}
