// The machine: frames and their slots, the execution loop with its trace, the shared error
// and the stack access of the error rules.
#include "interpr/maquina.h"

#include <cstring>

#include "base/globales.h"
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
}  // namespace
#endif

FinEjecucion Maquina::Ejecutar(Metodo* m, int nargs, Ente* e, bool conservar) {
    Metodo* metodo = m ? m : &Metodo::null();
    const int nloc = metodo->contar_locales();
    const int npar = metodo->contar_parametros();
    const int base = static_cast<int>(ranuras.size());
    Marco nuevo{metodo, e, nullptr, nargs, base, nloc, nloc + npar, 0};
    ranuras.resize(static_cast<size_t>(base + nloc + npar));
    // The arguments come off the stack, the last one first, and are assigned (copied) to
    // the parameters.
    for (int i = 0; i < nargs; ++i) {
        DatoApilable d = sacar();
        const int k = nargs - 1 - i;
        if (k < npar) ranuras[static_cast<size_t>(base + nloc + k)].asignar(d);
        d.soltar();
    }
    Marco* anterior = marco;
    marco = &nuevo;

    const int num_mnemonicos = metodo->contar_mnemonicos();
    imprimir_inicio_interprete(metodo->referencia());
    ++activos;
    Paso paso = Paso::seguir;
    while (!hay_error()) {
        if (nuevo.accion < 0 || nuevo.accion >= num_mnemonicos) {
            error("Fin de m\xE9todo");
            break;
        }
#ifdef ENTE_FUZZ
        ++instrucciones;
        if (instrucciones > kMaxInstrucciones || (instrucciones % 64 == 0 && clock() > kMaxReloj)) {
            error("Demasiadas instrucciones");
            break;
        }
#endif
        paso = EjecutarAccion(metodo->elemento(nuevo.accion));
        if (paso == Paso::terminar) break;
        if (paso == Paso::saltar) continue;
        if (++nuevo.accion == num_mnemonicos) error("Fin de m\xE9todo");
    }
    --activos;
    marco = anterior;
    // A refused addition is reported as the error, whatever the instruction said.
    if (Capacidad::tomar()) error("Capacidad agotada");
    FinEjecucion fin = FinEjecucion::completa;
    if (paso == Paso::terminar) {
        imprimir_fin_interprete();
    } else {
        imprimir_error_interprete(error_buffer);
        fin = FinEjecucion::error;
    }
    if (!conservar) {
        // Slot order, locals before parameters.
        for (size_t i = static_cast<size_t>(base); i < ranuras.size(); ++i) ranuras[i].soltar();
        ranuras.resize(static_cast<size_t>(base));
    }
    return fin;
}

void Maquina::error(const char* n) {
    strncpy(error_buffer, n, sizeof error_buffer - 1);
    error_buffer[sizeof error_buffer - 1] = 0;
}

void Maquina::Traza(Mnemonico* a) {
    imprimir_pila(valores);
    if (a->accion == ACC_DEBUG) {
        imprimir_sentencia(a->valor);
        return;
    }
    imprimir_paso(a, marco->accion);
}

FinEjecucion Maquina::Llamar(Metodo* m, int nargs, Ente* e) {
    if (activos >= kMaxAnidados) {
        error("Demasiadas llamadas anidadas");
        for (int i = 0; i < nargs; ++i) sacar().soltar();
        return FinEjecucion::error;
    }
    return Ejecutar(m, nargs, e);
}

bool Maquina::LlamarVigilando(Metodo* m, int posicion, DatoApilable* resultado) {
    // Calls nest: the watch outside still learns what was taken while this one lasted.
    const int antes = fondo_tomado;
    fondo_tomado = kMaxElementos;
    Llamar(m, 0, marco->ultimo_ente);
    if (resultado) *resultado = sacar();
    const bool tomado = fondo_tomado <= posicion;
    if (antes < fondo_tomado) fondo_tomado = antes;
    return tomado;
}

DatoApilable Maquina::LlamadaImplicita(const DatoApilable& x) {
    Metodo* m = &metodos[x.valor()];
    x.soltar();
    Llamar(m, 0, marco->ultimo_ente);
    return sacar();
}

DatoApilable Maquina::sacar(int k) {
    const int num = static_cast<int>(valores.size());
    if (k < 0 || k >= num) return DatoApilable(TIPO_BOOLEANO, 0, 1);
    const int posicion = num - 1 - k;
    if (posicion < fondo_tomado) fondo_tomado = posicion;
    DatoApilable d = valores[static_cast<size_t>(posicion)];
    valores.erase(valores.begin() + posicion);
    return d;
}

const DatoApilable& Maquina::mirar(int k) const {
    static const DatoApilable ausente(TIPO_BOOLEANO, 0, 1);
    const int num = static_cast<int>(valores.size());
    if (k < 0 || k >= num) return ausente;
    return valores[static_cast<size_t>(num - 1 - k)];
}

DatoApilable& Maquina::cima() {
    if (valores.empty()) apilar_falso();
    return valores.back();
}
