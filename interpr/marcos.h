// Frames: how a call opens one, taking its arguments into its slots, and how one ends,
// leaving its result. Inline, for the run loop and the actions that start a callee.
#pragma once

#include "base/globales.h"
#include "base/salida.h"
#include "impresion/pila.h"
#include "impresion/traza.h"
#include "interpr/maquina.h"

[[gnu::always_inline]] inline void Maquina::Abrir(Metodo* m, int nargs, Ente* e, bool conservar,
                                                  int debajo) {
    Metodo* metodo = m ? m : &Metodo::null();
    const int nloc = metodo->contar_locales();
    const int npar = metodo->contar_parametros();
    const int base = ranuras.tomar(nloc + npar);
    Dato* const parametros = ranuras.en(base) + nloc;
    // The arguments are assigned (copied) to the parameters and released, the last one
    // first; those beyond the parameters are only released. They are read where they lie
    // and leave the stack together, with the debajo items under them. A parameter's slot
    // is false and owns nothing yet: an argument that owns nothing is only its two numbers.
    if (nargs + debajo <= valores.num()) {
        DatoApilable* const args = valores.tope_actual() - nargs;
        for (int k = nargs - 1; k >= 0; --k) {
            const DatoApilable& d = args[k];  // read in place, field by field
            if (k < npar) {
                if (d.con_contenido()) {
                    parametros[k].asignar(d);
                } else {
                    parametros[k].fijar(d.tipo(), d.valor());
                }
            }
            d.soltar();
        }
        valores.quitar_desde(args - debajo);
    } else {
        // Fewer items than arguments (each missing one an owned false); nothing lies under.
        for (int k = nargs - 1; k >= 0; --k) {
            const DatoApilable d = sacar();
            if (k < npar) parametros[k].asignar(d);
            d.soltar();
        }
    }
    marco = marco ? marco + 1 : marcos.get();
    *marco = Marco{
        metodo, metodo->codigo(), metodo->fin_de_codigo(), e,           nargs, base,
        nloc,   nloc + npar,      parametros - nloc,       ultimo_ente, 0,     conservar,
        false,
    };
    ultimo_ente = nullptr;
    if (salida::visible()) imprimir_inicio_interprete(metodo->referencia());
}

[[gnu::always_inline]] inline bool Maquina::Llamar(Metodo* m, int nargs, Ente* e, int debajo) {
    if (marco == marcos.get() + (kMaxAnidados - 1)) {  // kMaxAnidados run already
        error("Demasiadas llamadas anidadas");
        for (int i = 0; i < nargs + debajo; ++i) sacar().soltar();
        return false;
    }
    Abrir(m, nargs, e, false, debajo);
    return true;
}

inline bool Maquina::LlamarImplicito(const DatoApilable& x) {
    Metodo* m = &metodos[x.valor()];
    x.soltar();  // a method item owns nothing
    return Llamar(m, 0, ultimo_ente);
}

[[gnu::always_inline]] inline DatoApilable Maquina::Resultado(Dato* primera, int num_locales) {
    if (num_locales == 0) return DatoApilable(TIPO_BOOLEANO, 0, 1);
    // The result item takes over what local 0 owns; the caller gets a method as a value,
    // not to be run.
    Dato& resultado = primera[0];
    if (resultado.tipo() == TIPO_METODO) resultado.tipo(TIPO_METODO_IMPLICITO);
    return DatoApilable::adoptado(resultado.ceder());
}

template <bool simple>
[[gnu::always_inline]] inline void Maquina::Salir() {
    const int base = marco->base;
    if (simple) {
        // A frame opened by a plain call: there is a caller, the slots are not kept, and
        // the call ends by forgetting the entity of the last member read.
        --marco;
    } else {
        const bool conservar = marco->conservar;
        ultimo_ente = marco->ultimo_ente_llamador;
        marco = marco == marcos.get() ? nullptr : marco - 1;
        if (conservar) {
            if (marco) marco->primera = ranuras.en(marco->base);
            return;
        }
        if (!marco) {
            ranuras.dejar(base);
            return;
        }
    }
    marco->primera = ranuras.en(marco->base);
    ranuras.dejar(base);  // slot order, locals before parameters
}

inline FinEjecucion Maquina::Cerrar(Paso paso) {
    // A refused addition is reported as the error, whatever the instruction said.
    if (Capacidad::tomar()) error("Capacidad agotada");
    FinEjecucion fin = FinEjecucion::completa;
    if (paso == Paso::terminar) {
        if (salida::visible()) imprimir_fin_interprete();
    } else {
        imprimir_error_interprete(error_buffer);
        fin = FinEjecucion::error;
    }
    Salir<false>();
    return fin;
}

inline void Maquina::Fin() {
    apilar(Resultado(marco->primera, marco->num_locales));
    if (salida::visible()) imprimir_pila(valores);
}
