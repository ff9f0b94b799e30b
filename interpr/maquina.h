// The machine that runs a program: the value stack, the slots of the running methods, their
// frames, the one error of the run and its counters. A call instruction, or an assignment of
// a method value (which assigns its result), starts a frame that the run loop itself switches
// to and comes back from, without recursing in C++; only an action that needs a callee's
// result in the middle of its own work (an operand that is a method, a module datum holding
// a method) runs the loop again inside itself.
//
// The error rules. The error is one message for the whole run: once it is recorded (or a
// table refuses an addition, which Capacidad records), no frame starts another instruction,
// and none is unwound either:
//  1. The frame that meets the error stops after its instruction and writes the message.
//  2. The action that called it finishes its own work on the one shared stack, whatever the
//     callee left there (fewer items than it expects, or none), and may record a newer
//     message while doing so; its frame then stops in turn by rule 1, down to main.
//  3. An item taken (sacar) that is not there is an owned false, which the action keeps,
//     pushes or releases like any item it took.
//  4. An item looked at (mirar) that is not there is a shared false, which the action must
//     neither change, push nor release.
//  5. An action that keeps its operand on the stack (the comparisons that do not discard,
//     anadir) finds an owned false put there if the stack is empty (cima).
//  6. A callee that stopped on an error may have taken items below its own, the caller's:
//     around a call, LlamarVigilando answers whether the callee took the item at a given
//     position, so that an action that kept it there knows whether it is still its own.
#pragma once

#include <cstdint>
#include <memory>

#include "base/dato.h"
#include "base/ente.h"
#include "base/globales.h"
#include "base/metodo.h"
#include "base/pila_valores.h"
#include "interpr/ranuras.h"

// How a method's run ended: at its FIN, or stopped on the error.
enum class FinEjecucion { completa, error };

// What the execution loop does after one instruction.
enum class Paso {
    seguir,    // on to the next instruction
    saltar,    // accion already holds the instruction to run next
    terminar,  // the method returned (FIN)
    llamar,    // a callee's frame started: the loop runs it, then ends this instruction
};

class Maquina {
  public:
    static constexpr int kMaxAnidados = 10000;

    Maquina() = default;
    Maquina(const Maquina&) = delete;
    Maquina& operator=(const Maquina&) = delete;

    // Runs m, while no method runs, on the entity e (or none) with nargs arguments taken
    // from the top of the stack; the result is left on top. The slots are released when it
    // ends, unless conservar is set (main's locals outlive the run).
    FinEjecucion Ejecutar(Metodo* m, int nargs, Ente* e, bool conservar = false);

    void error(const char* n);
    // A refused addition (Capacidad) counts as an error; the method that was running
    // reports it as "Capacidad agotada".
    bool hay_error() const { return error_buffer[0] != 0 || Capacidad::agotada; }

    PilaValores& pila() { return valores; }

  private:
    // One running method. Its slots are ranuras[base ...]: the locals, then the parameters;
    // primera points at the first while the method runs (a call may move the region).
    // While a callee runs, accion is the position of the call instruction.
    struct Marco {
        Metodo* metodo;
        Ente* ente;
        int num_parametros;
        int base;
        int num_locales;
        int num_ranuras;
        Dato* primera;
        Ente* ultimo_ente_llamador;  // the caller's, given back when this frame ends
        int accion;
        bool conservar;  // the slots outlive the frame (main's)
        // Opened by a plain call of the run loop without the trace, which ends it itself.
        bool llamada_del_bucle = false;
    };

    // Stack access, by the rules above. The most frequent paths are inline.
    DatoApilable sacar() {
        if (valores.vacia()) return DatoApilable(TIPO_BOOLEANO, 0, 1);
        return valores.pop();
    }
    DatoApilable sacar(int k) {
        const int num = valores.num();
        if (k < 0 || k >= num) return DatoApilable(TIPO_BOOLEANO, 0, 1);
        return valores.quitar(num - 1 - k);
    }
    const DatoApilable& mirar(int k) const;
    DatoApilable& cima();
    // A full stack refuses the item (Capacidad records it) and releases it.
    void apilar(const DatoApilable& d) {
        if (!valores.llena()) {
            valores.push(d);
        } else {
            Capacidad::agotar();
            d.soltar();
        }
    }
    void apilar(int tipo, int valor, int nuevo) { apilar(DatoApilable(tipo, valor, nuevo)); }
    void apilar_falso() { apilar(TIPO_BOOLEANO, 0, 1); }
    bool DosEnterosArriba() const {
        const int n = valores.num();
        return n >= 2 && valores[n - 1].tipo() == TIPO_ENTERO &&
               valores[n - 2].tipo() == TIPO_ENTERO;
    }
    // The two integers on top, which own nothing, give way to the result of an operation on
    // them: what taking both and pushing the result does, without the round trip.
    void DosEnteros(int tipo, int resultado) {
        valores.pop();
        valores.pop();
        valores.push(DatoApilable(tipo, resultado, 1));
    }

    // A slot out of range (code that no compiler emits) reads as false and ignores writes.
    Dato& local(int p) {
        return p >= 0 && p < marco->num_locales ? marco->primera[p] : dato_inexistente;
    }
    Dato& parametro(int p) {
        return p >= 0 && p < marco->num_ranuras - marco->num_locales
                   ? marco->primera[marco->num_locales + p]
                   : dato_inexistente;
    }

    // Makes m's frame the innermost, taking nargs arguments from the stack, and the debajo
    // items that lie under them (the method value of a call) off with them.
    void Abrir(Metodo* m, int nargs, Ente* e, bool conservar, int debajo);
    // Ends the innermost frame, which stopped as paso says (terminar: at its FIN), and
    // answers how it ended.
    FinEjecucion Cerrar(Paso paso);
    // Starts m's frame with nargs arguments (and debajo items under them taken off),
    // unless kMaxAnidados methods run already: then the error is recorded, the arguments
    // and the items under them released, and the answer is false.
    bool Llamar(Metodo* m, int nargs, Ente* e, int debajo = 0);
    // The re-entry: runs m to its end before answering, for the actions that need a callee's
    // result in the middle of their own work.
    void LlamarYEsperar(Metodo* m, int nargs, Ente* e) {
        if (Llamar(m, nargs, e)) Correr();
    }
    // Runs m with no arguments on ultimo_ente and, when resultado is given, takes the result
    // off into it; answers whether that took the item at posicion (rule 6).
    bool LlamarVigilando(Metodo* m, int posicion, DatoApilable* resultado);
    // Runs the method item x and answers its result, taken off the stack.
    DatoApilable LlamadaImplicita(const DatoApilable& x);

    // Runs the innermost frame, and the frames its calls start, until it ends or stops;
    // answers how it ended. Whether the run is traced is known before it starts and never
    // changes: the loop with the trace is CorrerTrazado (bucle.cpp), and the one without
    // it, where the frequent instructions are done in place, CorrerRapido
    // (bucle_rapido.cpp).
    FinEjecucion Correr();
    FinEjecucion CorrerTrazado();
    FinEjecucion CorrerRapido();
    template <bool vigilada>
    FinEjecucion CorrerRapidoEn();
    // Runs the innermost frame from the instruction at accion (dentro: whether that lies in
    // its code) until it ends, stops or starts a callee's frame (Paso::llamar).
    Paso CorrerMarcoTrazado(int accion, bool dentro);
    // The fuzzing build stops a run that goes on too long, with the error set; no other
    // build ever does.
    bool DemasiadasInstrucciones();
#ifdef ENTE_FUZZ
    static constexpr bool kInstruccionesContadas = true;
#else
    static constexpr bool kInstruccionesContadas = false;
#endif
    void Traza(Mnemonico* a, int accion);
    // Executes the instruction at accion; a jump sets accion to its target.
    template <bool traza>
    Paso EjecutarAccion(Mnemonico* a, int& accion);
    // What the instruction at accion, which started a callee, does once the callee has
    // ended: a call that prints writes the result, an assignment assigns it.
    void AcabarLlamada(int accion);

    // Actions (acciones.cpp).
    void LeerDato(int p);
    void Fin();
    // codigo: which of the four ACC_ASIGNAR actions. Asignar answers Paso::llamar when the
    // value is a method whose frame started; AsignarValor assigns x, the value or the
    // method's result.
    Paso Asignar(int codigo, int p);
    void AsignarValor(int codigo, int p, DatoApilable x);
    bool SiFalsoSaltar();
    // Both answer Paso::llamar when a callee's frame started, and seguir otherwise (with
    // ultimo_ente kept when LlamarPadre found no parent).
    Paso Llamada(int p, bool imprimir);
    Paso LlamarPadre();
    void Negar();

    // Data access (acceso.cpp).
    // Each answers false, doing nothing, when no datum has that name. The assigning ones
    // release que when they answer true.
    bool PushDato(Ente* e, int identificador);
    bool AsignarDato(Ente* e, int identificador, const DatoApilable& que);
    bool PushDatoExterno(int identificador);
    bool AsignarDatoExterno(int identificador, const DatoApilable& que);

    // Arithmetic, comparison and logic (aritmetica.cpp). Subtraction, multiplication,
    // division, remainder and the comparisons are rows of one table of operators, by action
    // code (operadores.h); Operar<codigo> runs its row, on two integers at once, otherwise
    // through the generic Operacion.
    template <int codigo>
    void Operar();
    void Operacion(int tipo, int (*o)(int, int), int descartar);
    void Sumar();
    // x + y assigned at once to d, for two borrowed texts: true when it is done, with the
    // same numbers taken and given back in the same order as the sum and the assignment
    // would (the sum's own text is only a number); false, doing nothing, when either is
    // not a borrowed text or the sum or the copy could be refused.
    bool SumarTextosEn(Dato& d, const DatoApilable& x, const DatoApilable& y);
    bool SumaDeTextosPosible(const DatoApilable& x, const DatoApilable& y) {
        return TextoSumable(x, y) != nullptr;
    }
    // x's text when SumarTextosEn would make the sum; null otherwise.
    const Texto* TextoSumable(const DatoApilable& x, const DatoApilable& y);
    void Y() {
        Logica(true);
    }
    void O() {
        Logica(false);
    }
    void Logica(bool y);

    // List and system methods (metodos_sistema.cpp).
    // The member of lists that id_dato names (CodigoLista), or 0.
    static int CodigoMiembroLista(int id_dato);
    bool DatoLista(int lista, int id_dato);  // false: id_dato names no member of lists
    // Runs the built-in method that valor (of type TIPO_METODO_LISTA) designates, with the n
    // arguments on top of the stack.
    void MetodoSistema(int valor, int n);
    void DescartarArgumentos(int n);
    int SacarRandom();

    // Construction (construccion.cpp).
    void CrearObjeto();
    void CrearLista();
    void AnadirLista(int n);
    void AnadirObjeto(int n);
    void AnadirHerederos(int n);
    void CrearRango();

    PilaValores valores;
    Ranuras ranuras;
    // The running methods, innermost last, in kMaxAnidados places made at the first call
    // (Llamar refuses more; Ejecutar starts with none running); marco is the innermost.
    std::unique_ptr<Marco[]> marcos;
    Marco* marco = nullptr;
    int num_marcos() const {
        return marco ? static_cast<int>(marco - marcos.get()) + 1 : 0;
    }
    // The entity whose member the innermost method's last instruction read; a call starts
    // with none and gives the caller's back when it ends.
    Ente* ultimo_ente = nullptr;
    char error_buffer[128] = {};
    // The C standard's sample generator, never seeded: every run draws the same numbers.
    uint32_t siguiente_random = 1;
#ifdef ENTE_FUZZ
    long instrucciones = 0;
#endif
};

#ifndef ENTE_FUZZ
inline bool Maquina::DemasiadasInstrucciones() {
    return false;
}
#endif
