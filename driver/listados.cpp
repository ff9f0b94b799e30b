// The listings of texts, module data, values, entities, method code, instructions and the
// value stack. The trace calls them for every instruction, so each line is put together by
// hand from whole pieces.
#include "driver/listados.h"

#include "base/globales.h"
#include "base/metodo_lista.h"
#include "base/salida.h"
#include "compil/compilador.h"

namespace {

// Lists and entities are expanded below this indentation, methods below the next.
constexpr int kExpandirContenido = 6;
constexpr int kExpandirMetodo = 9;

const char* nombre_tipo(int t) {
    if (t >= 0 && t < 8) return tipos_dato[t];
    if (t == TIPO_METODO_LISTA) return "m\xE9todo interno";
    return "desconocido";
}

char hex(int n) {
    return static_cast<char>(n < 10 ? '0' + n : 'A' + n - 10);
}

}  // namespace

void imprimir_espacios(int n) {
    salida::espacios(n);
}

void imprimir_texto(const char* s) {
    salida::car('"');
    const char* tramo = s;  // the printable run not yet written
    for (const char* p = s;; ++p) {
        unsigned char c = static_cast<unsigned char>(*p);
        if (c > 31) continue;
        if (p > tramo) salida::txt(tramo, static_cast<size_t>(p - tramo));
        tramo = p + 1;
        if (c == 0) break;
        if (c == '\n') {
            salida::txt("\\n", 2);
        } else {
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
    salida::txt(
        " datos en m\xF3"
        "dulo\n");
    for (int i = 0; i < m.num(); ++i) imprimir_dato(*m.elemento(i), 0);
}

void imprimir_dato(const Dato& d, int endentado) {
    salida::espacios(endentado);
    if (d.identificador() != dato_inexistente.identificador()) {
        salida::txt("   ");
        salida::txt(identificadores[d.identificador()]);
        salida::txt(" = ");
    } else {
        salida::txt("   ");
    }
    const int t = d.tipo();
    const int v = d.valor();
    salida::txt(nombre_tipo(t));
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
            if (endentado >= kExpandirContenido) break;
            salida::txt(", lista ");
            salida::num(v);
            salida::txt(" contiene:\n");
            imprimir_lista(v, endentado + 3);
            return;
        case TIPO_ENTE:
            if (endentado >= kExpandirContenido) break;
            if (d.identificador() == identificadores["este"]) break;
            salida::txt(", ente ");
            salida::num(v);
            salida::txt(" contiene:\n");
            imprimir_ente(v, endentado + 3);
            return;
        case TIPO_METODO: {
            if (endentado >= kExpandirMetodo) break;
            int padre = metodos[v].padre();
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
    if (a < 0 || a >= NUM_ACCIONES) {
        salida::txt("? ");
        salida::num(n->valor);
        salida::car('\n');
        return;
    }
    salida::txt(acciones_txt[a]);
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
            salida::txt(identificadores[static_cast<int>(n->valor)]);
            break;
        case ACC_TEXTO:
            imprimir_texto(textos[n->valor].c_str());
            break;
        default:
            if (a < ACC_IGUAL) salida::num(n->valor);
            break;
    }
    salida::car('\n');
}

void imprimir_pila(Array<DatoApilable>& d) {
    if (d.num() == 0) return;
    salida::txt("      Contenido de la pila:\n");
    for (int i = 0; i < d.num(); ++i) imprimir_dato(d[i], 9);
}
