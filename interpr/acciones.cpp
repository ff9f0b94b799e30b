// The execution loop, which switches frames itself at the call instructions, and the
// execution of one instruction: the trace, then the action, then the end of the frame that
// forgets the entity of the last member read.
#include "base/globales.h"
#include "base/plataforma.h"
#include "base/salida.h"
#include "impresion/pila.h"
#include "impresion/traza.h"
#include "interpr/maquina.h"
#include "interpr/operadores.h"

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

template <int codigo>
inline void Maquina::Operar() {
    constexpr OperadorBinario op = kOperadores.por_accion[codigo];
    if (op.descartar && DosEnterosArriba()) {
        const int n = valores.num();
        DosEnteros(op.tipo, op.o(valores[n - 2].valor(), valores[n - 1].valor()));
        return;
    }
    Operacion(op.tipo, op.o, op.descartar);
}

// Inlined into the loop, which calls it at every instruction.
template <bool traza>
[[gnu::always_inline]] inline Paso Maquina::EjecutarAccion(Mnemonico* a, int& accion) {
    if (traza) Traza(a, accion);
    int p = a->valor;
    switch (a->accion) {
        case ACC_DEBUG:
            break;
        case ACC_LOCAL:
            apilar(DatoApilable::prestado(local(p)));
            break;
        case ACC_PARAMETRO:
            apilar(DatoApilable::prestado(parametro(p)));
            break;
        case ACC_ENTERO:
            apilar(TIPO_ENTERO, p, 1);
            break;
        case ACC_TEXTO:
            apilar(TIPO_TEXTO, p, 0);
            break;
        case ACC_BOOLEANO:
            apilar(TIPO_BOOLEANO, p, 1);
            break;
        case ACC_IDENTIFICADOR:
            if (!PushDato(marco->ente, p) && !PushDatoExterno(p)) error("Dato desconocido");
            break;
        case ACC_METODO:
            apilar(TIPO_METODO_IMPLICITO, p, 0);
            break;
        case ACC_SUMAR:
            if (DosEnterosArriba()) {
                const int n = valores.num();
                DosEnteros(TIPO_ENTERO, valores[n - 2].valor() + valores[n - 1].valor());
            } else {
                Sumar();
            }
            break;
        case ACC_DATO:
            LeerDato(p);
            return Paso::seguir;  // keeps ultimo_ente for the next instruction
        case ACC_FIN:
            Fin();
            return Paso::terminar;
        case ACC_ASIGNAR_LOCAL:
            // A plain value into a slot of this method: the common case, without the calls
            // that a method value needs.
            if (p >= 0 && p < marco->num_locales && !valores.vacia() &&
                valores.cima().tipo() < TIPO_METODO) {
                DatoApilable x = valores.pop();
                Dato& d = marco->primera[p];
                d.asignar(x);
                x.soltar();
                if (traza) imprimir_asignacion(true, p, d);
                break;
            }
            [[fallthrough]];
        case ACC_ASIGNAR_PARAMETRO:
        case ACC_ASIGNAR:
        case ACC_ASIGNAR_DATO:
            marco->accion = accion;
            if (Asignar(a->accion, p) == Paso::llamar) return Paso::llamar;
            break;
        case ACC_SI_FALSO_SALTAR:
            if (!SiFalsoSaltar()) break;
            accion = p;
            return Paso::saltar;
        case ACC_SALTAR:
            accion = p;
            return Paso::saltar;
        case ACC_LLAMAR:
        case ACC_LLAMAR_IMPRIMIR:
            marco->accion = accion;
            if (Llamada(p, a->accion == ACC_LLAMAR_IMPRIMIR) == Paso::llamar) return Paso::llamar;
            break;
        case ACC_ANADIR_LISTA:
            AnadirLista(p);
            break;
        case ACC_ANADIR_OBJETO:
            AnadirObjeto(p);
            break;
        case ACC_ANADIR_HEREDEROS:
            AnadirHerederos(p);
            break;
        case ACC_Y:
            Y();
            break;
        case ACC_O:
            O();
            break;
        case ACC_CREAR_OBJETO:
            CrearObjeto();
            break;
        case ACC_CREAR_LISTA:
            CrearLista();
            break;
        case ACC_CREAR_RANGO:
            CrearRango();
            break;
        case ACC_LLAMAR_PADRE: {
            marco->accion = accion;
            const bool padre = marco->metodo->padre() != -1;
            const Paso paso = LlamarPadre();
            if (paso == Paso::llamar || !padre) return paso;  // without a parent, ultimo_ente kept
            break;
        }
        case ACC_NEGAR:
            Negar();
            break;
        case ACC_DESCARTAR:
            sacar().soltar();
            break;
        case ACC_RESTAR:
            Operar<ACC_RESTAR>();
            break;
        case ACC_MULTIP:
            Operar<ACC_MULTIP>();
            break;
        case ACC_DIVIDIR:
            Operar<ACC_DIVIDIR>();
            break;
        case ACC_MOD:
            Operar<ACC_MOD>();
            break;
        case ACC_IGUAL:
            Operar<ACC_IGUAL>();
            break;
        case ACC_DISTINTO:
            Operar<ACC_DISTINTO>();
            break;
        case ACC_MAYOR:
            Operar<ACC_MAYOR>();
            break;
        case ACC_MENOR:
            Operar<ACC_MENOR>();
            break;
        case ACC_NO_MAYOR:
            Operar<ACC_NO_MAYOR>();
            break;
        case ACC_NO_MENOR:
            Operar<ACC_NO_MENOR>();
            break;
        case ACC_IGUAL_SIN_DESCARTAR:
            Operar<ACC_IGUAL_SIN_DESCARTAR>();
            break;
        case ACC_MAYOR_IGUAL_SIN_DESCARTAR:
            Operar<ACC_MAYOR_IGUAL_SIN_DESCARTAR>();
            break;
        case ACC_MENOR_IGUAL_SIN_DESCARTAR:
            Operar<ACC_MENOR_IGUAL_SIN_DESCARTAR>();
            break;
        default:  // ACC_ES has no execution
            error("Accion desconocida");
            break;
    }
    ultimo_ente = nullptr;
    return Paso::seguir;
}

template <bool traza>
[[gnu::always_inline]] inline Paso Maquina::CorrerMarco(int accion, bool dentro) {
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
#ifdef ENTE_FUZZ
        ++instrucciones;
        if (instrucciones > kMaxInstrucciones || (instrucciones % 64 == 0 && clock() > kMaxReloj)) {
            error("Demasiadas instrucciones");
            return Paso::seguir;
        }
#endif
        plataforma::contar_paso();
        const Paso paso = EjecutarAccion<traza>(codigo + accion, accion);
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

// Without the trace, the loads, the integer operations, the plain assignments and the
// jumps keep the top of the stack in a register and cannot fail, so the error is checked
// only after the instructions that EjecutarAccion runs. Each does what its case there does.
inline Paso Maquina::CorrerMarcoRapido(int accion, bool dentro) {
    Mnemonico* const codigo = marco->metodo->codigo();
    const int num_mnemonicos = marco->metodo->contar_mnemonicos();
    if (!dentro) {
        if (!hay_error()) error("Fin de m\xE9todo");
        return Paso::seguir;
    }
    if (hay_error()) return Paso::seguir;
    Mnemonico* const fin_codigo = codigo + num_mnemonicos;
    Mnemonico* a = codigo + accion;
    DatoApilable* const fondo = valores.primera();
    DatoApilable* const lleno = valores.limite();
    DatoApilable* sp = valores.tope_actual();
    DatoApilable* tomado = valores.tomado_desde();
    Dato* primera = marco->primera;
    const int num_locales = marco->num_locales;
    const int num_parametros = marco->num_ranuras - num_locales;
    // The stack keeps two items below its first place whose type is no integer, so that the
    // two items on top can be looked at without counting them first.
    const auto enteros_arriba = [&] { return (sp[-1].tipo() | sp[-2].tipo()) == TIPO_ENTERO; };
    // Two integers on top give way to the result of an operation on them.
    const auto dos_enteros = [&](int tipo, int resultado) {
        sp[-2] = DatoApilable(tipo, resultado, 1);
        --sp;
        if (sp - 1 < tomado) tomado = sp - 1;
    };
    const auto quitar = [&] {
        --sp;
        if (sp < tomado) tomado = sp;
    };
    // An item whose release would destroy something goes the long way.
    const auto sin_contenido_propio = [](const DatoApilable& d) {
        return !(d.propio() && d.con_contenido());
    };
    // Each instruction goes straight to its code; those that are not done here go to lento.
    static_assert(NUM_ACCIONES == 44 && ACC_DESCARTAR == 43, "one place for each action");
    static const void* const destino[64] = {
        &&debug,    &&local,           &&parametro, &&entero,   &&texto,         &&booleano,
        &&lento,    &&metodo,          &&sumar,     &&restar,   &&multip,        &&dividir,
        &&mod,      &&lento,           &&lento,     &&lento,    &&asignar_local, &&lento,
        &&lento,    &&si_falso_saltar, &&saltar,    &&lento,    &&lento,         &&lento,
        &&lento,    &&lento,           &&igual,     &&distinto, &&mayor,         &&menor,
        &&no_mayor, &&no_menor,        &&lento,     &&lento,    &&lento,         &&lento,
        &&lento,    &&lento,           &&lento,     &&lento,    &&lento,         &&lento,
        &&lento,    &&descartar,       &&lento,     &&lento,    &&lento,         &&lento,
        &&lento,    &&lento,           &&lento,     &&lento,    &&lento,         &&lento,
        &&lento,    &&lento,           &&lento,     &&lento,    &&lento,         &&lento,
        &&lento,    &&lento,           &&lento,     &&lento,
    };
    int p;
#define ENTE_DESPACHAR()                                     \
    do {                                                     \
        plataforma::contar_paso();                           \
        p = a->valor;                                        \
        goto* destino[static_cast<uint8_t>(a->accion) & 63]; \
    } while (0)
#define ENTE_SIGUIENTE()                                  \
    do {                                                  \
        ultimo_ente = nullptr;                            \
        if (++a == fin_codigo) goto fin_codigo_alcanzado; \
        ENTE_DESPACHAR();                                 \
    } while (0)
#define ENTE_APILAR(item)            \
    do {                             \
        if (sp == lleno) goto lento; \
        *sp++ = (item);              \
        ENTE_SIGUIENTE();            \
    } while (0)
#define ENTE_OPERADOR(etiqueta, codigo_accion)                                \
    etiqueta : {                                                              \
        constexpr OperadorBinario op = kOperadores.por_accion[codigo_accion]; \
        if (!enteros_arriba()) goto lento;                                    \
        dos_enteros(op.tipo, op.o(sp[-2].valor(), sp[-1].valor()));           \
        ENTE_SIGUIENTE();                                                     \
    }
    ENTE_DESPACHAR();
debug:
    ENTE_SIGUIENTE();
local:
    if (p < 0 || p >= num_locales) goto lento;
    ENTE_APILAR(DatoApilable::prestado(primera[p]));
parametro:
    if (p < 0 || p >= num_parametros) goto lento;
    ENTE_APILAR(DatoApilable::prestado(primera[num_locales + p]));
entero:
    ENTE_APILAR(DatoApilable(TIPO_ENTERO, p, 1));
texto:
    ENTE_APILAR(DatoApilable(TIPO_TEXTO, p, 0));
booleano:
    ENTE_APILAR(DatoApilable(TIPO_BOOLEANO, p, 1));
metodo:
    ENTE_APILAR(DatoApilable(TIPO_METODO_IMPLICITO, p, 0));
sumar:
    if (!enteros_arriba()) goto lento;
    dos_enteros(TIPO_ENTERO, sp[-2].valor() + sp[-1].valor());
    ENTE_SIGUIENTE();
    ENTE_OPERADOR(restar, ACC_RESTAR)
    ENTE_OPERADOR(multip, ACC_MULTIP)
    ENTE_OPERADOR(dividir, ACC_DIVIDIR)
    ENTE_OPERADOR(mod, ACC_MOD)
    ENTE_OPERADOR(igual, ACC_IGUAL)
    ENTE_OPERADOR(distinto, ACC_DISTINTO)
    ENTE_OPERADOR(mayor, ACC_MAYOR)
    ENTE_OPERADOR(menor, ACC_MENOR)
    ENTE_OPERADOR(no_mayor, ACC_NO_MAYOR)
    ENTE_OPERADOR(no_menor, ACC_NO_MENOR)
asignar_local : {
    // A value that owns nothing into a slot that owns nothing: two numbers.
    if (p < 0 || p >= num_locales || sp == fondo) goto lento;
    const DatoApilable x = sp[-1];
    Dato& d = primera[p];
    if (x.con_contenido() || x.tipo() >= TIPO_METODO || d.con_contenido()) goto lento;
    d.asignar(x);
    quitar();
    ENTE_SIGUIENTE();
}
si_falso_saltar:
    if (sp == fondo || !sin_contenido_propio(sp[-1])) goto lento;
    quitar();
    if (sp->tipo() != TIPO_BOOLEANO || sp->valor() != 0) ENTE_SIGUIENTE();
    a = codigo + p;
    goto salto;
saltar:
    a = codigo + p;
    goto salto;
descartar:
    if (sp == fondo || !sin_contenido_propio(sp[-1])) goto lento;
    quitar();
    ENTE_SIGUIENTE();
#undef ENTE_OPERADOR
#undef ENTE_APILAR
salto:
    ultimo_ente = nullptr;
    if (a < codigo || a >= fin_codigo) {
        valores.fijar_tope(sp, tomado);
        error("Fin de m\xE9todo");
        return Paso::saltar;
    }
    ENTE_DESPACHAR();
fin_codigo_alcanzado:
    valores.fijar_tope(sp, tomado);
    error("Fin de m\xE9todo");
    return Paso::seguir;
lento : {
    valores.fijar_tope(sp, tomado);
    accion = static_cast<int>(a - codigo);
    const Paso paso = EjecutarAccion<false>(a, accion);
    if (paso == Paso::seguir) {
        if (++accion == num_mnemonicos) error("Fin de m\xE9todo");
    } else if (paso != Paso::saltar) {
        return paso;
    } else if (accion < 0 || accion >= num_mnemonicos) {
        error("Fin de m\xE9todo");
        return paso;
    }
    if (hay_error()) return Paso::seguir;
    a = codigo + accion;
    sp = valores.tope_actual();
    tomado = valores.tomado_desde();
    primera = marco->primera;  // a method run inside the action may have moved the slots
    ENTE_DESPACHAR();
}
#undef ENTE_SIGUIENTE
#undef ENTE_DESPACHAR
}

FinEjecucion Maquina::Correr() {
    return salida::visible() ? CorrerEn<true>() : CorrerEn<false>();
}

template <bool traza>
FinEjecucion Maquina::CorrerEn() {
    // The frames started from here on run in this loop; it answers when the one that is
    // innermost now ends.
    const int fondo = num_marcos();
    int accion = 0;
    // The position is checked where it can leave the code: at the start and after a jump.
    bool dentro = marco->metodo->contar_mnemonicos() > 0;
    for (;;) {
#ifdef ENTE_FUZZ
        const Paso paso = CorrerMarco<traza>(accion, dentro);  // counts every instruction
#else
        const Paso paso =
            traza ? CorrerMarco<true>(accion, dentro) : CorrerMarcoRapido(accion, dentro);
#endif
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

inline void Maquina::AcabarLlamada(int accion) {
    const Mnemonico& a = marco->metodo->codigo()[accion];
    switch (a.accion) {
        case ACC_LLAMAR_IMPRIMIR: {
            DatoApilable r = sacar();
            imprimir_valor(r);
            r.soltar();
            break;
        }
        case ACC_ASIGNAR_LOCAL:
        case ACC_ASIGNAR_PARAMETRO:
        case ACC_ASIGNAR:
        case ACC_ASIGNAR_DATO:
            AsignarValor(a.accion, a.valor, sacar());
            break;
        default:  // ACC_LLAMAR, ACC_LLAMAR_PADRE
            break;
    }
    ultimo_ente = nullptr;
}

void Maquina::LeerDato(int p) {
    DatoApilable x = sacar();
    if (x.tipo() == TIPO_ENTE) {
        ultimo_ente = &entes[x.valor()];
        if (!PushDato(ultimo_ente, p)) error("El ente no contiene el dato");
    } else if (x.tipo() == TIPO_LISTA) {
        if (!DatoLista(x.valor(), p)) {
            error("Dato inv\xE1lido para una lista");
            x.soltar();
            apilar_falso();
            return;
        }
    } else {
        error("No es un ente");
        x.soltar();
        apilar_falso();
        return;
    }
    x.soltar();
}

void Maquina::Fin() {
    if (marco->num_locales == 0) {
        apilar_falso();
    } else {
        // The result item takes over what local 0 owns; the caller gets a method as a
        // value, not to be run.
        Dato& resultado = local(0);
        if (resultado.tipo() == TIPO_METODO) resultado.tipo(TIPO_METODO_IMPLICITO);
        apilar(DatoApilable::adoptado(resultado.ceder()));
    }
    if (salida::visible()) imprimir_pila(valores);
}

Paso Maquina::Asignar(int codigo, int p) {
    DatoApilable x = sacar();
    if (x.tipo() == TIPO_METODO) {
        // A method value assigns its result: the loop runs it and then AcabarLlamada
        // assigns what it left on top.
        Metodo* m = &metodos[x.valor()];
        x.soltar();
        if (Llamar(m, 0, ultimo_ente)) return Paso::llamar;
        x = sacar();
    } else if (x.tipo() == TIPO_METODO_LISTA) {
        MetodoSistema(x.valor(), 0);  // a built-in method value owns nothing
        x = sacar();
    }
    AsignarValor(codigo, p, x);
    return Paso::seguir;
}

inline void Maquina::AsignarValor(int codigo, int p, DatoApilable x) {
    if (x.tipo() == TIPO_METODO_IMPLICITO) x.tipo(TIPO_METODO);
    switch (codigo) {
        case ACC_ASIGNAR_PARAMETRO:
        case ACC_ASIGNAR_LOCAL: {
            Dato& d = codigo == ACC_ASIGNAR_LOCAL ? local(p) : parametro(p);
            d.asignar(x);
            x.soltar();
            imprimir_asignacion(codigo == ACC_ASIGNAR_LOCAL, p, d);
            break;
        }
        case ACC_ASIGNAR:
            if (!AsignarDato(marco->ente, p, x) && !AsignarDatoExterno(p, x)) {
                error("Dato no asignable o existente");
                x.soltar();
            }
            break;
        default: {  // ACC_ASIGNAR_DATO: the entity lies below the value
            DatoApilable o = sacar();
            if (o.tipo() == TIPO_ENTE) {
                if (!AsignarDato(&entes[o.valor()], p, x)) x.soltar();
            } else {
                error("No es un ente");
                o.soltar();
                x.soltar();
            }
            break;
        }
    }
}

bool Maquina::SiFalsoSaltar() {
    DatoApilable q = sacar();
    bool salta = q.tipo() == TIPO_BOOLEANO && q.valor() == 0;
    q.soltar();
    return salta;
}

Paso Maquina::Llamada(int p, bool imprimir) {
    DatoApilable f = sacar(p);
    if (f.tipo() == TIPO_METODO) {
        if (Llamar(&metodos[f.valor()], p, ultimo_ente)) return Paso::llamar;
    } else if (f.tipo() == TIPO_METODO_LISTA) {
        MetodoSistema(f.valor(), p);
    } else {
        apilar(f);
    }
    if (!imprimir) return Paso::seguir;
    DatoApilable r = sacar();
    imprimir_valor(r);
    r.soltar();
    return Paso::seguir;
}

Paso Maquina::LlamarPadre() {
    Metodo* metodo = marco->metodo;
    int padre = metodo->padre();
    if (padre == -1) {
        error("M\xE9todo sin padre");
        apilar_falso();
        return Paso::seguir;
    }
    int k = marco->num_parametros < metodo->contar_parametros() ? marco->num_parametros
                                                                : metodo->contar_parametros();
    for (int i = 0; i < k; ++i) apilar(DatoApilable::prestado(parametro(i)));
    return Llamar(&metodos[padre], k < 0 ? 0 : k, marco->ente) ? Paso::llamar : Paso::seguir;
}

void Maquina::Negar() {
    DatoApilable q = sacar();
    apilar(TIPO_BOOLEANO, q.tipo() == TIPO_BOOLEANO && q.valor() == 0, 1);
    q.soltar();
}
