// The machine that runs a program: the value stack, the slots of the running methods, their
// frames, the one error of the run and its counters. Every call switches frames in the run
// loop, which never recurses: an explicit call, and also the implicit call of a method
// that an action needs in the middle of its own work (a method operand of an operator, a
// module datum holding a method that is assigned). Such an action keeps what it still has
// to do in its frame (Espera) and goes on with it when the callee ends (Continuar).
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
//     while such an action's callee runs, the stack watches the lowest position taken
//     (PilaValores::marcar), so that the action knows whether the item it kept there is
//     still its own.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "base/dato.h"
#include "base/ente.h"
#include "base/globales.h"
#include "base/metodo.h"
#include "base/metodo_lista.h"
#include "base/pila_valores.h"
#include "base/plataforma.h"
#include "interpr/ranuras.h"

// How a method's run ended: at its FIN, stopped on the error, or suspended where the
// platform asked (at a step, for a page that shows the state there), which ends nothing.
enum class FinEjecucion { completa, error, detenida };

// What the run loop does after one instruction or action routine.
enum class Paso {
    seguir,    // on to the next instruction
    saltar,    // the jump's target is the next instruction
    terminar,  // the method returned (FIN)
    llamar,    // a callee's frame started: the loop runs it, then Continuar ends this instruction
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

    // The state as JSON: every frame from main's on, the stack, the module data, the live
    // entities, lists and texts (interpr/descripcion.cpp).
    std::string Describir();

  private:
    // Which step of its instruction a frame waits in while the callee it started runs.
    enum Etapa : int8_t {
        ETAPA_NINGUNA,           // an explicit call: Continuar reads the instruction only
        ETAPA_VALOR,             // an assignment whose value is a method: its result is assigned
        ETAPA_EXTERNO,           // an assignment to a module datum that holds a method (espera.a)
        ETAPA_IZQUIERDO,         // the left operand's method (the right one in espera.b)
        ETAPA_DERECHO,           // the right operand's method (the left one in espera.a)
        ETAPA_RETENIDO,          // the kept operand's method, in place (the right one in espera.b)
        ETAPA_DERECHO_RETENIDO,  // the right operand's method, the kept one in place
    };
    // What an interrupted instruction keeps until its callee ends: the operands it took off
    // the stack, and for a kept operand its position and the watch opened for it.
    struct Espera {
        Etapa etapa = ETAPA_NINGUNA;
        DatoApilable a{TIPO_BOOLEANO, 0, 1};
        DatoApilable b{TIPO_BOOLEANO, 0, 1};
        int posicion = 0;
        int vigilancia = 0;  // what PilaValores::marcar answered
    };

    // One running method. Its slots are ranuras[base ...]: the locals, then the parameters;
    // primera points at the first while the method runs (a call may move the region).
    // While a callee runs, accion is the position of the instruction that started it; in
    // the innermost frame, the position to go on from when the loop enters it.
    struct Marco {
        Metodo* metodo;
        // The method's code and the place where it ends, which the loop loads at each call
        // and each return (the code does not change while the program runs).
        Mnemonico* codigo;
        Mnemonico* fin_codigo;
        Ente* ente;
        int num_parametros;
        int base;
        int num_locales;
        int num_ranuras;
        Dato* primera;
        Ente* ultimo_ente_llamador;  // the caller's, given back when this frame ends
        int accion;
        bool conservar;  // the slots outlive the frame (main's)
        // Opened by a plain call (LLAMAR of a method value), whose end has nothing to finish.
        bool llamada_simple;
    };
    // No frame is written before a call opens it: the places of the deepest calls are never
    // touched by a program that does not go there.
    static_assert(std::is_trivially_default_constructible_v<Marco>, "frames made unwritten");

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

    // A slot out of range (code that no compiler emits) reads as false and ignores writes.
    Dato& local(int p) {
        return p >= 0 && p < marco->num_locales ? marco->primera[p] : dato_inexistente;
    }
    Dato& parametro(int p) {
        return p >= 0 && p < marco->num_ranuras - marco->num_locales
                   ? marco->primera[marco->num_locales + p]
                   : dato_inexistente;
    }

    // Frames (marcos.h).
    // Makes m's frame the innermost, taking nargs arguments from the stack, and the debajo
    // items that lie under them (the method value of a call) off with them.
    void Abrir(Metodo* m, int nargs, Ente* e, bool conservar, int debajo);
    // Starts m's frame with nargs arguments (and debajo items under them taken off), while
    // a method runs, unless kMaxAnidados methods run already: then the error is recorded, the
    // arguments and the items under them released, and the answer is false.
    bool Llamar(Metodo* m, int nargs, Ente* e, int debajo = 0);
    // Starts the frame of the method item x with no arguments, on ultimo_ente.
    bool LlamarImplicito(const DatoApilable& x);
    // The result of the frame whose slots begin at primera (local 0, or false without
    // locals), which it hands over.
    static DatoApilable Resultado(Dato* primera, int num_locales);
    // Leaves the innermost frame: the caller's last entity back, its slots found again,
    // this one's given back unless they are kept. simple: a frame of a plain call (a
    // caller, no kept slots), whose caller forgets its last entity anyway.
    template <bool simple>
    void Salir();
    // Ends the innermost frame, which stopped as paso says (terminar: at its FIN), and
    // answers how it ended.
    FinEjecucion Cerrar(Paso paso);
    void Fin();
    // What the instruction at accion, which started a callee, does once the callee has
    // ended: a call that prints writes the result, an assignment assigns it, an operator
    // goes on with its operands. Answers Paso::llamar when that starts another callee.
    Paso Continuar(int accion);

    // The run loop (bucle.cpp): runs the innermost frame, and the frames its calls start,
    // until the frame where the run started ends. The loop is one body instantiated twice,
    // with the trace and without it; vigilada: whether a watch on the stack (rule 6) is
    // open, and so the lowest place taken must be kept. A loop answers nothing when the
    // watches opened or closed: the other instantiation goes on from the same state.
    FinEjecucion Correr();
    template <bool traza, bool vigilada>
    std::optional<FinEjecucion> CorrerEn();
    // The frame where the running loop started, whose end ends the run.
    Marco* marco_inicial = nullptr;
    // The one hook before each instruction: the fuzzing build's bound, the web build's
    // progress and the step a page asked to stop at. False when the run must stop there:
    // with the error set (the bound), or suspended (the step).
    bool Contar();
    // The fuzzing build stops a run that goes on too long, with the error set; no other
    // build ever does.
    bool DemasiadasInstrucciones();
#ifdef ENTE_FUZZ
    static constexpr bool kInstruccionesContadas = true;
#else
    static constexpr bool kInstruccionesContadas = false;
#endif
    void Traza(Mnemonico* a, int accion);

    // Action routines (acciones.cpp). Those answering Paso answer Paso::llamar when a
    // callee's frame started, and seguir otherwise.
    // codigo: which of the four ACC_ASIGNAR actions. AsignarValor assigns x, the value or
    // the method's result.
    Paso Asignar(int codigo, int p);
    Paso AsignarValor(int codigo, int p, DatoApilable x);
    // A call of anything but a method value (the loop starts those itself).
    void Llamada(int p, bool imprimir);
    // What a call that prints does with the value on top: writes it and destroys it.
    void ImprimirResultado();
    // With ultimo_ente kept when it finds no parent.
    Paso LlamarPadre();
    void Negar();
    // The member of lists of that code (not 0) read on the list lista: its count, or a
    // method value (false when no value is left, which Capacidad records).
    static DatoApilable MiembroLista(int lista, int codigo) {
        if (codigo == LISTA_NUM) return DatoApilable(TIPO_ENTERO, listas[lista].num(), 1);
        const int valor = designar_metodo_lista(lista, codigo);
        if (valor >= 0) return DatoApilable(TIPO_METODO_LISTA, valor, 1);
        Capacidad::agotar();
        return DatoApilable(TIPO_BOOLEANO, 0, 1);
    }

    // Data access (acceso.cpp).
    // Each answers false, doing nothing, when no datum has that name. The assigning ones
    // release que when they answer true.
    bool PushDato(Ente* e, int identificador);
    bool AsignarDato(Ente* e, int identificador, const DatoApilable& que);
    bool PushDatoExterno(int identificador);
    // paso: Paso::llamar when the datum holds a method, whose frame started.
    bool AsignarDatoExterno(int identificador, const DatoApilable& que, Paso& paso);
    void AcabarAsignacionExterna();

    // Arithmetic, comparison and logic (aritmetica.cpp). Subtraction, multiplication,
    // division, remainder and the comparisons are rows of one table of operators, by action
    // code (operadores.h); the loop runs a row on two integers itself, and Operacion for
    // anything else. Both operations go on after their operands' methods through
    // Resolver, from the step the frame waits in.
    Paso Operacion(int codigo);
    Paso SeguirOperacion(int codigo);
    Paso SeguirRetenida(int codigo);
    Paso Sumar();
    Paso SeguirSuma();
    // The operands' methods, left first, for the operators that take both off the stack.
    Paso Resolver();
    void SumarValores(const DatoApilable& a, const DatoApilable& b);
    // x + y assigned at once to d, for two borrowed texts whose sum TextoSumable allows
    // (tx is x's text): the same numbers are taken and given back in the same order as the
    // sum and the assignment would (the sum's own text is only a number).
    void SumarTextosEn(Dato& d, const Texto& tx, const DatoApilable& x, const DatoApilable& y);
    // x's text when SumarTextosEn would make the sum; null otherwise.
    const Texto* TextoSumable(const DatoApilable& x, const DatoApilable& y);
    void Logica(bool y);

    // List and system methods (metodos_sistema.cpp).
    // The member of lists that id_dato names (CodigoLista), or 0.
    static int CodigoMiembroLista(int id_dato);
    // The element of the list at place i (counted from 1), or null when i is no integer in
    // range: what the method elemento reads.
    [[gnu::always_inline]] static Dato* ElementoEn(int lista, const Valor& i) {
        Lista& l = listas[lista];
        const bool dentro = i.tipo() == TIPO_ENTERO && i.valor() >= 1 && i.valor() <= l.num();
        return dentro ? &l[i.valor() - 1] : nullptr;
    }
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
    // The running methods, innermost last, in kMaxAnidados places made by the first run
    // (Llamar refuses more; Ejecutar starts with none running); marco is the innermost.
    std::unique_ptr<Marco[]> marcos;
    Marco* marco = nullptr;
    // What each frame's interrupted instruction keeps, beside the frames (a call writes
    // none of it): esperas[i] belongs to marcos[i]. Made when an instruction first needs it.
    std::unique_ptr<Espera[]> esperas;
    Espera& espera() {
        if (!esperas) esperas.reset(new Espera[kMaxAnidados]);
        return esperas[static_cast<size_t>(marco - marcos.get())];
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

inline bool Maquina::Contar() {
    if (DemasiadasInstrucciones()) return false;
    return plataforma::contar_paso();
}
