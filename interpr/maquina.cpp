// The machine: a run's start, the trace of one instruction, the shared error, and the stack
// access of the error rules.
#include "interpr/maquina.h"

#include <cstring>
#ifdef ENTE_FUZZ
#include <ctime>
#endif

#include "base/globales.h"
#include "base/salida.h"
#include "impresion/codigo.h"
#include "impresion/pila.h"
#include "impresion/traza.h"
#include "interpr/marcos.h"

FinEjecucion Maquina::Ejecutar(Metodo* m, int nargs, Ente* e, bool conservar) {
    if (!marcos) marcos.reset(new Marco[kMaxAnidados]);
    Abrir(m, nargs, e, conservar, 0);
    Marco* const antes = marco_inicial;
    marco_inicial = marco;
    const FinEjecucion fin = Correr();
    marco_inicial = antes;
    return fin;
}

#ifdef ENTE_FUZZ
// A loop without end is no fault, and neither is a short loop whose every step dumps a
// stack of thousands of items or copies a list of thousands of elements. Processor time is
// read every 64 instructions.
bool Maquina::DemasiadasInstrucciones() {
    constexpr long kMaxInstrucciones = 200000;
    constexpr clock_t kMaxReloj = CLOCKS_PER_SEC;
    ++instrucciones;
    if (instrucciones <= kMaxInstrucciones && (instrucciones % 64 != 0 || clock() <= kMaxReloj))
        return false;
    error("Demasiadas instrucciones");
    return true;
}
#endif

void Maquina::error(const char* n) {
    strncpy(error_buffer, n, sizeof error_buffer - 1);
    error_buffer[sizeof error_buffer - 1] = 0;
}

void Maquina::Traza(Mnemonico* a, int accion) {
    imprimir_pila(valores);
    if (a->accion == ACC_DEBUG) {
        imprimir_sentencia(a->valor);
        return;
    }
    imprimir_paso(a, accion);
}

const DatoApilable& Maquina::mirar(int k) const {
    static const DatoApilable ausente(TIPO_BOOLEANO, 0, 1);
    const int num = valores.num();
    if (k < 0 || k >= num) return ausente;
    return valores[num - 1 - k];
}

DatoApilable& Maquina::cima() {
    if (valores.vacia()) apilar_falso();
    return valores.cima();
}
