/*
 * Prints method code, either as a whole listing through imprimir_metodo or as one trace line
 * through imprimir_paso. Both reach imprimir_accion, which takes an instruction's label and the
 * form of its operand from the table of actions. When salida is direct, trace lines are kept by
 * LineasPaso and written again while their key still matches, instead of being formatted anew.
 */
#include "impresion/codigo.h"

#include <cstdint>
#include <string>
#include <vector>

#include "base/globales.h"
#include "base/modulo.h"
#include "base/salida.h"
#include "impresion/piezas.h"
#include "impresion/textos.h"
#include "impresion/valores.h"

using impresion::escribir;
using impresion::escribir_identificador;
using impresion::Pieza;
using impresion::pieza;

namespace {

Pieza kEtiquetas[NUM_ACCIONES];
// The initialiser runs for its effect: it fills kEtiquetas in the order of kAcciones, so one
// action code indexes both.
const bool kEtiquetasMedidas = [] {
    for (int a = 0; a < NUM_ACCIONES; ++a) kEtiquetas[a] = pieza(kAcciones[a].etiqueta);
    return true;
}();

}  // namespace

void imprimir_metodo(int n, int endentado) {
    Metodo& m = metodos[n];
    salida::espacios(endentado);
    salida::txt(textos_fijos::kRecibe);
    salida::num(m.contar_parametros());
    salida::txt(textos_fijos::kParametrosUsa);
    salida::num(m.contar_locales());
    salida::txt(textos_fijos::kLocales);
    for (int i = 0; i < m.contar_mnemonicos(); ++i) {
        const Mnemonico* instr = m.elemento(i);
        salida::espacios(endentado);
        // Here valor is a source line number. The marker prints without its index but still
        // counts: with one at 0, the next instruction is listed as 1.
        if (instr->accion == ACC_DEBUG) {
            imprimir_sentencia(instr->valor);
        } else {
            salida::txt("   ");
            salida::num(i);
            salida::txt(": ");
            imprimir_accion(instr);
        }
    }
}

void imprimir_sentencia(int linea) {
    if (!salida::visible()) return;
    salida::txt(textos_fijos::kSeparadorSentencia);
    salida::txt(modulo.texto_linea(linea));
    salida::car('\n');
}

void imprimir_accion(const Mnemonico* n) {
    const int a = n->accion;
    // The code indexes two tables below, so one out of range must stop here.
    if (a < 0 || a >= NUM_ACCIONES) {
        salida::txt("? ");
        salida::num(n->valor);
        salida::car('\n');
        return;
    }
    (void)kEtiquetasMedidas;
    escribir(kEtiquetas[a]);
    salida::car(' ');
    switch (kAcciones[a].muestra) {
        case MUESTRA_NADA:
            break;
        case MUESTRA_NOMBRE:
            escribir_identificador(n->valor);
            break;
        case MUESTRA_TEXTO:
            imprimir_texto(textos[n->valor].c_str());
            break;
        case MUESTRA_NUMERO:
            salida::num(n->valor);
            break;
    }
    salida::car('\n');
}

namespace {

void linea_paso(const Mnemonico* n, int posicion) {
    salida::car('[');
    salida::num(posicion);
    salida::txt("] ");
    imprimir_accion(n);
}

// The trace line of an instruction depends only on the instruction, its position and, for
// a text, what the text store holds; the lines of the instructions run last are kept.
class LineasPaso {
  public:
    void imprimir(const Mnemonico* n, int posicion) {
        const unsigned version = n->accion == ACC_TEXTO ? Texto::version() : 0;
        // Instructions side by side in memory take successive slots; two that lie 4096 apart share
        // one and displace each other.
        Entrada& e = entradas[(reinterpret_cast<uintptr_t>(n) / sizeof(Mnemonico)) % kEntradas];
        // The address alone is not enough, since a different instruction may later stand there;
        // the version catches a changed text store.
        if (e.instruccion == n && e.accion == n->accion && e.valor == n->valor &&
            e.posicion == posicion && e.version == version) {
            salida::txt(e.linea.data(), e.linea.size());
            return;
        }
        // The span must be opened before the line is written, to capture it. If it is not whole,
        // the line is merely not kept, and the slot's older entry stays valid under its own key.
        const salida::Tramo escrito;
        linea_paso(n, posicion);
        if (!escrito.entero()) return;
        e = Entrada{n,        n->accion, n->valor,
                    posicion, version,   std::string(escrito.datos(), escrito.largo())};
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
    if (!salida::visible()) return;
    if (salida::directa()) {
        static LineasPaso lineas;
        lineas.imprimir(n, posicion);
        return;
    }
    linea_paso(n, posicion);
}
