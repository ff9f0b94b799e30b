// The run loop without the trace.
#include "base/globales.h"
#include "base/metodo_lista.h"
#include "base/modulo.h"
#include "base/plataforma.h"
#include "interpr/accion.h"

// Without the trace, the loads, the integer operations, the plain assignments and the
// jumps keep the top of the stack in a register and cannot fail, so the error is checked
// only after the instructions that EjecutarAccion runs; each does what its case there does.
// Frames are switched here too: a call loads the callee's code and slots into the same
// registers, and its end loads the caller's again.
FinEjecucion Maquina::CorrerRapido() {
    return valores.vigilada() ? CorrerRapidoEn<true>() : CorrerRapidoEn<false>();
}

// vigilada: whether a watch on the stack (LlamarVigilando) is open, which lasts as long as
// this loop does. Only then does the lowest place taken matter, and only then is it kept.
template <bool vigilada>
FinEjecucion Maquina::CorrerRapidoEn() {
    // The frames started from here on run in this loop; it answers when the one that is
    // innermost now ends.
    Marco* const primero = marco;
    DatoApilable* const fondo = valores.primera();
    DatoApilable* const lleno = valores.limite();
    // The innermost frame's code and slots, and the stack's top and lowest place taken
    // while the loop keeps them (valores has them whenever an action runs).
    Mnemonico* codigo;
    Mnemonico* fin_codigo;
    Mnemonico* a;
    Dato* primera;
    int num_locales;
    int num_parametros;
    DatoApilable* sp;
    DatoApilable* tomado = nullptr;
    int accion = 0;
    int p;
    // The last name read after a dot on a list, and the member it names: an identifier
    // always names the same member (identifiers are never removed). Likewise the last
    // module datum read by name and the last method called by number: the compiler made
    // them all, and none is added or removed while the program runs.
    int id_miembro = -1;
    int codigo_miembro = 0;
    int id_modulo = -1;
    Dato* dato_modulo = &Dato::null();
    int num_metodo = -1;
    Metodo* metodo_llamado = &Metodo::null();
    Paso paso;
    // Whether p lies outside 0 to n - 1, in one comparison.
    const auto fuera = [](int i, int n) {
        return static_cast<unsigned>(i) >= static_cast<unsigned>(n);
    };
    const auto tomar_hasta = [&](DatoApilable* q) {
        if (vigilada && q < tomado) tomado = q;
    };
    const auto guardar = [&] {
        if (vigilada) {
            valores.fijar_tope(sp, tomado);
        } else {
            valores.fijar_tope(sp);
        }
    };
    // The innermost frame's code and slots.
    const auto cargar_marco = [&] {
        codigo = marco->metodo->codigo();
        fin_codigo = marco->metodo->fin_de_codigo();
        primera = marco->primera;
        num_locales = marco->num_locales;
        num_parametros = marco->num_ranuras - num_locales;
    };
    const auto cargar = [&] {
        sp = valores.tope_actual();
        if (vigilada) tomado = valores.tomado_desde();
    };
    // The stack keeps two items below its first place whose type is no integer, so that the
    // two items on top can be looked at without counting them first.
    const auto enteros_arriba = [&] { return (sp[-1].tipo() | sp[-2].tipo()) == TIPO_ENTERO; };
    // Two integers on top give way to the result of an operation on them.
    const auto dos_enteros = [&](int tipo, int resultado) {
        sp[-2] = DatoApilable(tipo, resultado, 1);
        --sp;
        tomar_hasta(sp - 1);
    };
    const auto quitar = [&] {
        --sp;
        tomar_hasta(sp);
    };
    // The element of a list at place i (counted from 1), or null when i is no integer in
    // range: what the method elemento reads.
    const auto elemento_en = [](int lista, const Valor& i) -> Dato* {
        Lista& l = listas[lista];
        const bool dentro = i.tipo() == TIPO_ENTERO && i.valor() >= 1 && i.valor() <= l.num();
        return dentro ? &l[i.valor() - 1] : nullptr;
    };
    // An item whose release would destroy something goes the long way.
    const auto sin_contenido_propio = [](const DatoApilable& d) {
        return !(d.propio() && d.con_contenido());
    };
    // Each instruction goes straight to its code; those that are not done here go to lento.
    static_assert(NUM_ACCIONES == 44 && ACC_DESCARTAR == 43, "one place for each action");
    static_assert(static_cast<uint8_t>(kAccionFinDeCodigo) == 255, "the last place");
    // Every code an instruction can hold has its place, so a code that is no action goes to
    // lento, which reports it as the traced loop does.
#define ENTE_LENTO_4 &&lento, &&lento, &&lento, &&lento
#define ENTE_LENTO_16 ENTE_LENTO_4, ENTE_LENTO_4, ENTE_LENTO_4, ENTE_LENTO_4
#define ENTE_LENTO_64 ENTE_LENTO_16, ENTE_LENTO_16, ENTE_LENTO_16, ENTE_LENTO_16
    // clang-format off
    static const void* const destino[] = {
        &&debug, &&local, &&parametro, &&entero, &&texto, &&booleano,
        &&identificador,
        &&metodo, &&sumar, &&restar, &&multip, &&dividir, &&mod,
        &&dato,
        &&fin,
        &&lento,                                            // ACC_ASIGNAR_PARAMETRO
        &&asignar_local,
        &&lento, &&lento,                                   // ASIGNAR, ASIGNAR_DATO
        &&si_falso_saltar, &&saltar,
        &&llamar,
        &&lento, &&lento, &&lento, &&lento,                 // LLAMAR_IMPRIMIR, the additions
        &&igual, &&distinto, &&mayor, &&menor, &&no_mayor, &&no_menor,
        &&lento, &&lento, &&lento, &&lento, &&lento, &&lento, // ES to MENOR_IGUAL_SIN_DESCARTAR
        &&lento, &&lento, &&lento, &&lento, &&lento,        // CREAR_*, LLAMAR_PADRE, NEGAR
        &&descartar,
        // no action has the codes 44 to 254 (211 of them)
        ENTE_LENTO_64, ENTE_LENTO_64, ENTE_LENTO_64, ENTE_LENTO_16, &&lento, &&lento, &&lento,
        &&fin_de_codigo,                                    // kAccionFinDeCodigo
    };
#undef ENTE_LENTO_64
#undef ENTE_LENTO_16
#undef ENTE_LENTO_4
    static_assert(sizeof(destino) / sizeof(destino[0]) == 256, "a place for every code");
    // clang-format on
// The instruction after the last is the end of the code, which is no instruction: where
// instructions are counted (the fuzzing bound, the web build's progress), it is recognised
// before it is counted.
#define ENTE_DESPACHAR()                                                             \
    do {                                                                             \
        if ((kInstruccionesContadas || plataforma::kCuentaPasos) && a == fin_codigo) \
            goto fin_codigo_alcanzado;                                               \
        if (DemasiadasInstrucciones()) goto demasiadas;                              \
        plataforma::contar_paso();                                                   \
        p = a->valor;                                                                \
        goto* destino[static_cast<uint8_t>(a->accion)];                              \
    } while (0)
#define ENTE_SIGUIENTE()       \
    do {                       \
        ultimo_ente = nullptr; \
        ++a;                   \
        ENTE_DESPACHAR();      \
    } while (0)
// After the instructions that usually end a statement, the next statement's marker, which
// does nothing without the trace, is passed over here: it still counts as an instruction.
#define ENTE_SIGUIENTE_TRAS_MARCA()                         \
    do {                                                    \
        ultimo_ente = nullptr;                              \
        ++a;                                                \
        if (a->accion == ACC_DEBUG) {                       \
            if (DemasiadasInstrucciones()) goto demasiadas; \
            plataforma::contar_paso();                      \
            ++a;                                            \
        }                                                   \
        ENTE_DESPACHAR();                                   \
    } while (0)
#define ENTE_APILAR(item)            \
    do {                             \
        if (sp == lleno) goto lento; \
        *sp++ = (item);              \
        ENTE_SIGUIENTE();            \
    } while (0)
// The result of an operation on the two integers on top. When the next instruction assigns
// it to a local that owns nothing, or tests it, that instruction is done here as well: the
// result never reaches the stack.
#define ENTE_RESULTADO(tipo_resultado, valor_resultado)                                 \
    do {                                                                                \
        const int tipo_r = (tipo_resultado);                                            \
        const int r = (valor_resultado);                                                \
        Mnemonico* const n = a + 1;                                                     \
        const int q = n->valor;                                                         \
        const bool asigna = n->accion == ACC_ASIGNAR_LOCAL && !fuera(q, num_locales) && \
                            !primera[q].con_contenido();                                \
        if (asigna || n->accion == ACC_SI_FALSO_SALTAR) {                               \
            if (DemasiadasInstrucciones()) {                                            \
                dos_enteros(tipo_r, r);                                                 \
                a = n;                                                                  \
                goto demasiadas;                                                        \
            }                                                                           \
            plataforma::contar_paso();                                                  \
            sp -= 2;                                                                    \
            tomar_hasta(sp);                                                            \
            a = n;                                                                      \
            if (asigna) {                                                               \
                primera[q].fijar(tipo_r, r); /* a number over a number */               \
            } else if (tipo_r == TIPO_BOOLEANO && r == 0) {                             \
                a = codigo + q;                                                         \
                goto salto;                                                             \
            }                                                                           \
            ENTE_SIGUIENTE_TRAS_MARCA();                                                \
        }                                                                               \
        dos_enteros(tipo_r, r);                                                         \
        ENTE_SIGUIENTE();                                                               \
    } while (0)
#define ENTE_OPERADOR(etiqueta, codigo_accion)                                \
    etiqueta : {                                                              \
        constexpr OperadorBinario op = kOperadores.por_accion[codigo_accion]; \
        if (!enteros_arriba()) {                                              \
            guardar();                                                        \
            Operacion(op.tipo, op.o, op.descartar);                           \
            goto tras_accion;                                                 \
        }                                                                     \
        ENTE_RESULTADO(op.tipo, op.o(sp[-2].valor(), sp[-1].valor()));        \
    }
entrar:
    // The innermost frame runs from accion. Nothing starts once the error is set; a frame
    // whose code is empty meets its end at once.
    cargar_marco();
    cargar();
    a = codigo + accion;
    paso = Paso::seguir;
    if (hay_error()) goto cerrar;
    if (a >= fin_codigo) {
        error("Fin de m\xE9todo");
        goto cerrar;
    }
    ENTE_DESPACHAR();
debug:
    ENTE_SIGUIENTE();
local:
    if (fuera(p, num_locales)) goto lento;
    ENTE_APILAR(DatoApilable::prestado(primera[p]));
parametro:
    if (fuera(p, num_parametros)) goto lento;
    ENTE_APILAR(DatoApilable::prestado(primera[num_locales + p]));
entero:
    ENTE_APILAR(DatoApilable(TIPO_ENTERO, p, 1));
texto:
    ENTE_APILAR(DatoApilable(TIPO_TEXTO, p, 0));
booleano:
    ENTE_APILAR(DatoApilable(TIPO_BOOLEANO, p, 1));
identificador : {
    // A member of the entity the method runs on, or else a module datum.
    Dato* d = marco->ente ? &(*marco->ente)[p] : &Dato::null();
    if (d == &Dato::null()) {
        if (p != id_modulo) {
            id_modulo = p;
            dato_modulo = &modulo[p];
        }
        d = dato_modulo;
    }
    if (d == &Dato::null()) goto lento;
    ENTE_APILAR(DatoApilable::prestado(*d));
}
dato : {
    // A member of the entity on top, which it replaces; the entity is kept for the next
    // instruction (a call runs on it). The members of lists come first.
    if (sp == fondo) goto lento;
    if (sp[-1].tipo() == TIPO_LISTA) {
        // Of a borrowed list, the count or a method value (DatoLista), unless no value is
        // left for the method; anything else goes through LeerDato.
        if (p != id_miembro) {
            id_miembro = p;
            codigo_miembro = CodigoMiembroLista(p);
        }
        const int miembro = sp[-1].propio() ? 0 : codigo_miembro;
        if (miembro == LISTA_NUM) {
            sp[-1] = DatoApilable(TIPO_ENTERO, listas[sp[-1].valor()].num(), 1);
            tomar_hasta(sp - 1);
            ENTE_SIGUIENTE();
        }
        const int lista = sp[-1].valor();
        const int valor = miembro == 0 ? -1 : designar_metodo_lista(lista, miembro);
        if (valor >= 0) {
            sp[-1] = DatoApilable(TIPO_METODO_LISTA, valor, 1);
            tomar_hasta(sp - 1);
            // l.elemento(i), with i a local, a parameter or a number: the place and the
            // call are done here too, when the place is an integer in range. Only after one
            // of those loads is the instruction after the next looked at.
            const Mnemonico* const x = a + 1;
            DatoApilable i(TIPO_BOOLEANO, 0, 1);  // what the next instruction pushes
            if (x->accion == ACC_LOCAL && !fuera(x->valor, num_locales)) {
                i = DatoApilable::prestado(primera[x->valor]);
            } else if (x->accion == ACC_PARAMETRO && !fuera(x->valor, num_parametros)) {
                i = DatoApilable::prestado(primera[num_locales + x->valor]);
            } else if (x->accion == ACC_ENTERO) {
                i = DatoApilable(TIPO_ENTERO, x->valor, 1);
            }
            Dato* const elemento = miembro == LISTA_ELEMENTO && i.tipo() == TIPO_ENTERO &&
                                           a[2].accion == ACC_LLAMAR && a[2].valor == 1 &&
                                           sp != lleno
                                       ? elemento_en(lista, i)
                                       : nullptr;
            if (!elemento) ENTE_SIGUIENTE();
            ultimo_ente = nullptr;
            ++a;
            if (DemasiadasInstrucciones()) goto demasiadas;
            plataforma::contar_paso();
            ++a;
            if (DemasiadasInstrucciones()) {
                *sp++ = i;
                goto demasiadas;
            }
            plataforma::contar_paso();
            sp[-1] = DatoApilable::prestado(*elemento);
            ENTE_SIGUIENTE();
        }
        guardar();
        LeerDato(p);
        goto tras_dato;
    }
    if (sp[-1].tipo() != TIPO_ENTE) goto lento;
    Ente* e = &entes[sp[-1].valor()];
    Dato& d = (*e)[p];
    if (&d == &Dato::null()) goto lento;
    sp[-1] = DatoApilable::prestado(d);
    tomar_hasta(sp - 1);
    ultimo_ente = e;
    ++a;
    ENTE_DESPACHAR();
}
metodo:
    ENTE_APILAR(DatoApilable(TIPO_METODO_IMPLICITO, p, 0));
sumar:
    if (!enteros_arriba()) {
        // Two borrowed texts whose sum the next instruction assigns to a local.
        if (a[1].accion == ACC_ASIGNAR_LOCAL && !fuera(a[1].valor, num_locales)) {
            if (DemasiadasInstrucciones()) {
                if (SumaDeTextosPosible(sp[-2], sp[-1])) {
                    guardar();
                    Sumar();
                    cargar();
                    ++a;
                    goto demasiadas;
                }
            } else if (SumarTextosEn(primera[a[1].valor], sp[-2], sp[-1])) {
                plataforma::contar_paso();
                sp -= 2;
                tomar_hasta(sp);
                ++a;
                ENTE_SIGUIENTE_TRAS_MARCA();
            }
        }
        guardar();
        Sumar();
        goto tras_accion;
    }
    ENTE_RESULTADO(TIPO_ENTERO, sp[-2].valor() + sp[-1].valor());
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
    if (fuera(p, num_locales) || sp == fondo) goto lento;
    // The item is read field by field: it was just written so, and a wider read would
    // wait for those writes to reach memory.
    const int tipo = sp[-1].tipo();
    if (tipo >= TIPO_METODO) goto lento;
    Dato& d = primera[p];
    // A value that owns nothing into a slot that owns nothing: two numbers.
    if (tipo != TIPO_TEXTO && tipo != TIPO_LISTA && !d.con_contenido()) {
        d.fijar(tipo, sp[-1].valor());
        quitar();
        ENTE_SIGUIENTE_TRAS_MARCA();
    }
    // A borrowed text over the local's own text: the local's text becomes the copy.
    if (tipo == TIPO_TEXTO && !sp[-1].propio() && d.tipo() == TIPO_TEXTO) {
        const int copia = textos.copiar_sobre(sp[-1].valor(), d.valor());
        if (copia != 0) {
            d.valor(copia);
            quitar();
            ENTE_SIGUIENTE_TRAS_MARCA();
        }
    }
    const DatoApilable x = sp[-1];
    quitar();
    // A text or a list is copied, which a full store refuses, and what the slot held and
    // what the item owned are destroyed.
    guardar();
    asignar_y_soltar(d, x);
    goto tras_accion;
}
si_falso_saltar:
    if (sp == fondo || !sin_contenido_propio(sp[-1])) goto lento;
    quitar();
    if (sp->tipo() != TIPO_BOOLEANO || sp->valor() != 0) ENTE_SIGUIENTE_TRAS_MARCA();
    a = codigo + p;
    goto salto;
saltar:
    a = codigo + p;
    goto salto;
descartar:
    if (sp == fondo || !sin_contenido_propio(sp[-1])) goto lento;
    quitar();
    ENTE_SIGUIENTE();
llamar:
    // A method value under its p arguments starts its frame, which the loop goes on in; a
    // list's method runs at once.
    if (fuera(p, static_cast<int>(sp - fondo))) goto lento;
    if (sp[-1 - p].tipo() == TIPO_METODO_LISTA) {
        // The element at an integer place of a list: what MetodoSistema leaves, a borrowed
        // copy of the element in place of the method value and the place.
        int lista, miembro;
        Dato* const elemento = p == 1 && descifrar_metodo_lista(sp[-2].valor(), lista, miembro) &&
                                       miembro == LISTA_ELEMENTO
                                   ? elemento_en(lista, sp[-1])
                                   : nullptr;
        if (elemento) {
            sp[-2] = DatoApilable::prestado(*elemento);
            --sp;
            tomar_hasta(sp - 1);
            ENTE_SIGUIENTE();
        }
        guardar();
        marco->accion = static_cast<int>(a - codigo);
        Llamada(p, false);
        goto tras_accion;
    }
    if (sp[-1 - p].tipo() != TIPO_METODO) goto lento;
    guardar();
    marco->accion = static_cast<int>(a - codigo);
    if (sp[-1 - p].valor() != num_metodo) {
        num_metodo = sp[-1 - p].valor();
        metodo_llamado = &metodos[num_metodo];
    }
    if (Llamar(metodo_llamado, p, ultimo_ente, 1)) {
        marco->llamada_del_bucle = true;
        accion = 0;
        // A copy of an argument refused ends the callee before it starts (entrar).
        if (Capacidad::agotada) goto entrar;
        cargar_marco();
        cargar();
        a = codigo;  // an empty method meets the end of its code at once
        ENTE_DESPACHAR();
    }
    // Too many calls: the error is set, and the instruction ends as any other.
    ultimo_ente = nullptr;
    if (++a == fin_codigo) error("Fin de m\xE9todo");
    paso = Paso::seguir;
    goto cerrar;
fin:
    // A frame this loop started with a plain call ends here when its result fits on the
    // stack and no refusal is pending: what Fin, Cerrar and AcabarLlamada do then, with the
    // caller's registers loaded again.
    if (marco->llamada_del_bucle && marco != primero && sp != lleno && !Capacidad::agotada) {
        if (num_locales == 0) {
            *sp++ = DatoApilable(TIPO_BOOLEANO, 0, 1);
        } else {
            Dato& resultado = primera[0];
            if (resultado.tipo() == TIPO_METODO) resultado.tipo(TIPO_METODO_IMPLICITO);
            *sp++ = DatoApilable::adoptado(resultado.ceder());
        }
        const int base = marco->base;
        --marco;
        marco->primera = ranuras.en(marco->base);
        ranuras.dejar(base);
        ultimo_ente = nullptr;
        cargar_marco();
        a = codigo + marco->accion + 1;  // the end of the code, if it was the last
        ENTE_DESPACHAR();
    }
    guardar();
    Fin();
    paso = Paso::terminar;
    goto cerrar;
#undef ENTE_OPERADOR
#undef ENTE_RESULTADO
#undef ENTE_APILAR
salto:
    ultimo_ente = nullptr;
    if (a < codigo || a >= fin_codigo) {
        guardar();
        error("Fin de m\xE9todo");
        paso = Paso::saltar;
        goto cerrar;
    }
    ENTE_DESPACHAR();
tras_accion:
    // An action has run outside the registers, with the stack in valores: the instruction
    // ends as in EjecutarAccion.
    ultimo_ente = nullptr;
tras_dato:
    if (++a == fin_codigo) error("Fin de m\xE9todo");
    paso = Paso::seguir;
    if (hay_error()) goto cerrar;
    cargar();
    primera = marco->primera;  // a method run inside the action may have moved the slots
    ENTE_DESPACHAR();
demasiadas:
    guardar();
    paso = Paso::seguir;
    goto cerrar;
fin_de_codigo:
    // An action of that code in the middle of the code is an unknown one.
    if (a != fin_codigo) goto lento;
fin_codigo_alcanzado:
    guardar();
    error("Fin de m\xE9todo");
    paso = Paso::seguir;
    goto cerrar;
lento:
    guardar();
    accion = static_cast<int>(a - codigo);
    paso = EjecutarAccion<false>(a, accion);
    if (paso == Paso::seguir) {
        if (++accion == static_cast<int>(fin_codigo - codigo)) error("Fin de m\xE9todo");
    } else if (paso == Paso::llamar) {
        accion = 0;  // on into the callee's frame, from its first instruction
        goto entrar;
    } else if (paso != Paso::saltar) {
        goto cerrar;
    } else if (accion < 0 || accion >= static_cast<int>(fin_codigo - codigo)) {
        error("Fin de m\xE9todo");
        goto cerrar;
    }
    if (hay_error()) {
        paso = Paso::seguir;
        goto cerrar;
    }
    a = codigo + accion;
    cargar();
    primera = marco->primera;  // a method run inside the action may have moved the slots
    ENTE_DESPACHAR();
cerrar:
    // The innermost frame ended as paso says; the stack is in valores.
    {
        const bool era_el_primero = marco == primero;
        const FinEjecucion fin = Cerrar(paso);
        if (era_el_primero) return fin;
    }
    // Back in the caller, which ends its call instruction and goes on after it.
    accion = marco->accion;
    AcabarLlamada(accion);
    if (++accion == marco->metodo->contar_mnemonicos()) error("Fin de m\xE9todo");
    goto entrar;
#undef ENTE_SIGUIENTE_TRAS_MARCA
#undef ENTE_SIGUIENTE
#undef ENTE_DESPACHAR
}
