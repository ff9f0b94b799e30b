// The run loop with the trace, which switches frames itself at the call instructions.
#include "base/plataforma.h"
#include "interpr/accion.h"

[[gnu::always_inline]] inline Paso Maquina::CorrerMarcoTrazado(int accion, bool dentro) {
    Mnemonico* const codigo = marco->metodo->codigo();
    const int num_mnemonicos = marco->metodo->contar_mnemonicos();
    // The position can leave the code only at the start, after a jump and at the end; each
    // place checks it, so the loop itself need not. Nothing starts once the error is set.
    if (!dentro) {
        if (!hay_error()) error("Fin de m\xE9todo");
        return Paso::seguir;
    }
    for (;;) {
        if (hay_error()) return Paso::seguir;
        if (DemasiadasInstrucciones()) return Paso::seguir;
        plataforma::contar_paso();
        const Paso paso = EjecutarAccion<true>(codigo + accion, accion);
        if (paso == Paso::seguir) {
            if (++accion == num_mnemonicos) error("Fin de m\xE9todo");
            continue;
        }
        if (paso != Paso::saltar) return paso;
        // A jump sets no error, so a target outside the code is the next thing to report.
        if (accion < 0 || accion >= num_mnemonicos) {
            error("Fin de m\xE9todo");
            return paso;
        }
    }
}

FinEjecucion Maquina::Correr() {
#ifdef ENTE_FUZZ
    // The fuzzing build formats all it would print, and runs each program in one of the
    // two loops, by the length of the running method's code, so that both are fuzzed.
    if (marco->metodo->contar_mnemonicos() % 2) return CorrerRapido();
#endif
    return salida::visible() ? CorrerTrazado() : CorrerRapido();
}

FinEjecucion Maquina::CorrerTrazado() {
    // The frames started from here on run in this loop; it answers when the one that is
    // innermost now ends.
    const int fondo = num_marcos();
    int accion = 0;
    // The position is checked where it can leave the code: at the start and after a jump.
    bool dentro = marco->metodo->contar_mnemonicos() > 0;
    for (;;) {
        const Paso paso = CorrerMarcoTrazado(accion, dentro);
        if (paso == Paso::llamar) {
            // On into the callee's frame, from its first instruction.
            accion = 0;
            dentro = marco->metodo->contar_mnemonicos() > 0;
            continue;
        }
        const FinEjecucion fin = Cerrar(paso);
        if (num_marcos() < fondo) return fin;
        // Back in the caller, which ends its call instruction and goes on after it.
        accion = marco->accion;
        AcabarLlamada(accion);
        dentro = true;
        if (++accion == marco->metodo->contar_mnemonicos()) error("Fin de m\xE9todo");
    }
}
