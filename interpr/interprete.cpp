// The machine: invocation set-up, the execution loop with its trace, the shared error and
// the stack helpers every action uses.
#include "interpr/interprete.h"

#include <cstring>

#include "base/globales.h"
#include "base/modulo.h"
#include "base/plataforma.h"
#include "impresion/codigo.h"
#include "impresion/pila.h"
#include "impresion/traza.h"

#ifdef ENTE_FUZZ
#include <ctime>

namespace {
// The fuzzing build stops programs that run long: a loop without end is no fault, and
// neither is a short loop whose every step dumps a stack of thousands of items or copies
// a list of thousands of elements. Processor time is read every 64 instructions.
constexpr long kMaxInstrucciones = 200000;
constexpr clock_t kMaxReloj = CLOCKS_PER_SEC;
long instrucciones = 0;

bool demasiadas_instrucciones() {
    ++instrucciones;
    if (instrucciones > kMaxInstrucciones) return true;
    return instrucciones % 64 == 0 && clock() > kMaxReloj;
}
}  // namespace
#endif

char Interprete::error_buffer[128];
int Interprete::activos = 0;
int Interprete::fondo_tomado = kMaxElementos;

Interprete::Interprete(Metodo* m, int nparametros, Ente* e)
    : ente(e), metodo(m ? m : &Metodo::null()), num_parametros(nparametros) {
    int nloc = metodo->contar_locales();
    int npar = metodo->contar_parametros();
    const int total = nloc + npar;
    locales = total <= kSlotsPropios ? propios : new Dato[static_cast<size_t>(total)];
    parametros = locales + nloc;
    // The arguments come off the stack, the last one first.
    for (int i = 0; i < nparametros; ++i) {
        DatoApilable* d = sacar();
        int k = nparametros - 1 - i;
        if (k < npar) parametros[k] = *d;
        delete d;
    }
}

Interprete::~Interprete() {
    // Slot order, locals before parameters; the array's own destruction then releases
    // nothing more.
    int total = metodo->contar_locales() + metodo->contar_parametros();
    for (int i = 0; i < total; ++i) {
        locales[i].destruirContenido();
        locales[i].tipo(TIPO_BOOLEANO);
    }
    if (locales != propios) delete[] locales;
}

// Shared by every level; never destroyed, like the stores, so that what it still holds at
// exit stays reachable.
Array<DatoApilable>& Interprete::pila = *new Array<DatoApilable>;

FinEjecucion Interprete::Ejecutar() {
    const int num_mnemonicos = metodo->contar_mnemonicos();
    accion = 0;
    imprimir_inicio_interprete(metodo->referencia());
    ++activos;
    Paso paso = Paso::seguir;
    while (!hay_error()) {
        if (accion < 0 || accion >= num_mnemonicos) {
            error("Fin de m\xE9todo");
            break;
        }
#ifdef ENTE_FUZZ
        if (demasiadas_instrucciones()) {
            error("Demasiadas instrucciones");
            break;
        }
#endif
        plataforma::contar_paso();
        paso = EjecutarAccion(metodo->elemento(accion));
        if (paso == Paso::terminar) break;
        if (paso == Paso::saltar) continue;
        if (++accion == num_mnemonicos) error("Fin de m\xE9todo");
    }
    --activos;
    // A refused addition is reported as the error, whatever the instruction said.
    if (Capacidad::tomar()) error("Capacidad agotada");
    if (paso == Paso::terminar) {
        imprimir_fin_interprete();
        return FinEjecucion::completa;
    }
    imprimir_error_interprete(error_buffer);
    return FinEjecucion::error;
}

void Interprete::error(const char* n) {
    strncpy(error_buffer, n, sizeof error_buffer - 1);
    error_buffer[sizeof error_buffer - 1] = 0;
}

void Interprete::Traza(Mnemonico* a) {
    imprimir_pila(pila);
    if (a->accion == ACC_DEBUG) {
        imprimir_sentencia(a->valor);
        return;
    }
    imprimir_paso(a, accion);
}

FinEjecucion Interprete::Llamar(Metodo* m, int nargs, Ente* e) {
    if (activos >= kMaxAnidados) {
        error("Demasiadas llamadas anidadas");
        for (int i = 0; i < nargs; ++i) delete sacar();
        return FinEjecucion::error;
    }
    // On the heap: each level of a deep recursion then costs only a few native frames.
    Interprete* sub = new Interprete(m, nargs, e);
    FinEjecucion fin = sub->Ejecutar();
    delete sub;
    return fin;
}

DatoApilable* Interprete::LlamadaImplicita(DatoApilable* x) {
    Metodo* m = &metodos[x->valor()];
    delete x;
    Llamar(m, 0, ultimo_ente);
    return sacar();
}

DatoApilable* Interprete::sacar(int k) {
    if (k < 0 || k >= pila.num()) return new DatoApilable(TIPO_BOOLEANO, 0, 1);
    int posicion = pila.num() - 1 - k;
    if (posicion < fondo_tomado) fondo_tomado = posicion;
    return pila.pop(k);
}

DatoApilable* Interprete::mirar(int k) {
    static DatoApilable ausente(TIPO_BOOLEANO, 0, 1);
    if (k < 0 || k >= pila.num()) return &ausente;
    return pila.npop(k);
}

void Interprete::reiniciar() {
    error_buffer[0] = 0;
    Capacidad::tomar();
    while (pila.num()) delete pila.pop();
    activos = 0;
    fondo_tomado = kMaxElementos;
    ReiniciarRandom();
}
