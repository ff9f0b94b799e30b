// The run loop: every instruction's case, once, for the run with the trace and the run for
// the results alone. The loop keeps the innermost frame's code and slots and the top of the
// stack in registers; an action routine works on valores, which has the top whenever one
// runs. Calls switch frames here, the implicit ones too, so the loop never recurses.
//
// With the trace (traza), each instruction is printed with the stack before it runs. Without
// it, some instructions are done together with the next one (fused): an integer result that
// is assigned or tested at once, the element of a list read at once, a sum of texts made in
// the local it is assigned to, the statement marker after a statement's last instruction.
// Each fused pair does what its two cases do, through the same routines, and counts two
// instructions.
#include "base/globales.h"
#include "base/metodo_lista.h"
#include "base/modulo.h"
#include "base/plataforma.h"
#include "base/salida.h"
#include "impresion/pila.h"
#include "impresion/traza.h"
#include "interpr/maquina.h"
#include "interpr/marcos.h"
#include "interpr/operadores.h"

FinEjecucion Maquina::Correr() {
    bool traza = salida::visible();
#ifdef ENTE_FUZZ
    // The fuzzing build formats all it would print, and runs each program in one of the
    // two instantiations, by the length of the running method's code, so both are fuzzed.
    traza = marco->metodo->contar_mnemonicos() % 2 == 0;
#endif
    // A watch opening or closing moves the run to the other instantiation, from where it was.
    for (;;) {
        const bool vigilada = valores.vigilada();
        const std::optional<FinEjecucion> fin =
            traza ? (vigilada ? CorrerEn<true, true>() : CorrerEn<true, false>())
                  : (vigilada ? CorrerEn<false, true>() : CorrerEn<false, false>());
        if (fin) return *fin;
    }
}

template <bool traza, bool vigilada>
std::optional<FinEjecucion> Maquina::CorrerEn() {
    Marco* const inicial = marco_inicial;
    DatoApilable* const fondo = valores.primera();
    DatoApilable* const lleno = valores.limite();
    // The innermost frame's code and slots, and the stack's top and lowest place taken
    // while the loop keeps them.
    Mnemonico* codigo;
    Mnemonico* fin_codigo;
    Mnemonico* a;
    Dato* primera;
    int num_locales;
    int num_parametros;
    DatoApilable* sp;
    DatoApilable* tomado = nullptr;
    int p;
    Paso paso = Paso::seguir;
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
    // Whether i lies outside 0 to n - 1, in one comparison.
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
    const auto cargar_marco = [&] {
        codigo = marco->codigo;
        fin_codigo = marco->fin_codigo;
        primera = marco->primera;
        num_locales = marco->num_locales;
        num_parametros = marco->num_ranuras - num_locales;
    };
    const auto cargar = [&] {
        sp = valores.tope_actual();
        if (vigilada) tomado = valores.tomado_desde();
    };
    // The top item taken, or an owned false when there is none.
    const auto sacar_cima = [&] {
        if (sp == fondo) return DatoApilable(TIPO_BOOLEANO, 0, 1);
        --sp;
        tomar_hasta(sp);
        return *sp;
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
    // An item whose release would destroy something.
    const auto con_contenido_propio = [](const DatoApilable& d) {
        return d.propio() && d.con_contenido();
    };

    // Each code an instruction can hold has its case: those of the table, the end of the
    // code, and every other one, which is no action.
    static const void* destino[256];
    static bool destino_hecho = false;
    if (!destino_hecho) {
        for (const void*& d : destino) d = &&desconocida;
#define ENTE_DESTINO(codigo, nombre, etiqueta, operando, muestra, llama, caso) \
    destino[codigo] = &&caso;
        ENTE_ACCIONES(ENTE_DESTINO)
#undef ENTE_DESTINO
        destino[static_cast<uint8_t>(kAccionFinDeCodigo)] = &&fin_de_codigo;
        destino_hecho = true;
    }

// Before each instruction: the end of the code, which is no instruction, then the one hook
// (the trace, the count), then the instruction's case.
#define ENTE_DESPACHAR()                                                                      \
    do {                                                                                      \
        if ((traza || kInstruccionesContadas || plataforma::kCuentaPasos) && a == fin_codigo) \
            goto fin_codigo_alcanzado;                                                        \
        if (!Contar()) goto parar;                                                            \
        if (traza) {                                                                          \
            guardar();                                                                        \
            Traza(a, static_cast<int>(a - codigo));                                           \
        }                                                                                     \
        p = a->valor;                                                                         \
        goto* destino[static_cast<uint8_t>(a->accion)];                                       \
    } while (0)
// The next instruction, for every action but DATO, which keeps ultimo_ente for it.
#define ENTE_SIGUIENTE()       \
    do {                       \
        ultimo_ente = nullptr; \
        ++a;                   \
        ENTE_DESPACHAR();      \
    } while (0)
// After the instructions that usually end a statement, the next statement's marker, which
// does nothing without the trace, is passed over here: it still counts as an instruction.
#define ENTE_SIGUIENTE_TRAS_MARCA()             \
    do {                                        \
        ultimo_ente = nullptr;                  \
        ++a;                                    \
        if (!traza && a->accion == ACC_DEBUG) { \
            if (!Contar()) goto parar;          \
            ++a;                                \
        }                                       \
        ENTE_DESPACHAR();                       \
    } while (0)
// A push of an item that owns nothing: a full stack refuses it (Capacidad records it, which
// stops the frame).
#define ENTE_APILAR(item)        \
    do {                         \
        if (sp == lleno) {       \
            Capacidad::agotar(); \
            guardar();           \
            goto tras_accion;    \
        }                        \
        *sp++ = (item);          \
        ENTE_SIGUIENTE();        \
    } while (0)
// A routine that works on valores, then the end of the instruction.
#define ENTE_RUTINA(llamada) \
    do {                     \
        guardar();           \
        llamada;             \
        goto tras_accion;    \
    } while (0)
// A routine that may start a callee's frame: the frame keeps where it is.
#define ENTE_RUTINA_QUE_LLAMA(llamada)                \
    do {                                              \
        guardar();                                    \
        marco->accion = static_cast<int>(a - codigo); \
        paso = (llamada);                             \
        if (paso == Paso::llamar) goto entrar;        \
        goto tras_accion;                             \
    } while (0)
// The result of an operation on the two integers on top. Without the trace, when the next
// instruction assigns it to a local that owns nothing, or tests it, that instruction is
// done here as well: the result never reaches the stack.
#define ENTE_RESULTADO(tipo_resultado, valor_resultado)                                     \
    do {                                                                                    \
        const int tipo_r = (tipo_resultado);                                                \
        const int r = (valor_resultado);                                                    \
        if (!traza) {                                                                       \
            Mnemonico* const n = a + 1;                                                     \
            const int q = n->valor;                                                         \
            const bool asigna = n->accion == ACC_ASIGNAR_LOCAL && !fuera(q, num_locales) && \
                                !primera[q].con_contenido();                                \
            if (asigna || n->accion == ACC_SI_FALSO_SALTAR) {                               \
                if (!Contar()) {                                                            \
                    dos_enteros(tipo_r, r);                                                 \
                    a = n;                                                                  \
                    goto parar;                                                             \
                }                                                                           \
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
        }                                                                                   \
        dos_enteros(tipo_r, r);                                                             \
        ENTE_SIGUIENTE();                                                                   \
    } while (0)
// An operator of the table on two integers, and Operacion for anything else.
#define ENTE_OPERADOR(caso, codigo_accion)                                    \
    caso : {                                                                  \
        constexpr OperadorBinario op = kOperadores.por_accion[codigo_accion]; \
        if (op.descartar && enteros_arriba())                                 \
            ENTE_RESULTADO(op.tipo, op.o(sp[-2].valor(), sp[-1].valor()));    \
        ENTE_RUTINA_QUE_LLAMA(Operacion(codigo_accion));                      \
    }

entrar:
    // The innermost frame runs from marco->accion. Nothing starts once the error is set; a
    // frame whose code is empty meets its end at once.
    if (valores.vigilada() != vigilada) return std::nullopt;
    cargar_marco();
    cargar();
    a = codigo + marco->accion;
    if (hay_error()) {
        paso = Paso::seguir;
        goto cerrar;
    }
    if (a >= fin_codigo) {
        error("Fin de m\xE9todo");
        paso = Paso::seguir;
        goto cerrar;
    }
    ENTE_DESPACHAR();

debug:
    ENTE_SIGUIENTE();
local:
    if (fuera(p, num_locales)) goto ranura_fuera;
    ENTE_APILAR(DatoApilable::prestado(primera[p]));
parametro:
    if (fuera(p, num_parametros)) goto ranura_fuera;
    ENTE_APILAR(DatoApilable::prestado(primera[num_locales + p]));
ranura_fuera:
    // A slot out of range (code that no compiler emits) reads as false.
    ENTE_APILAR(DatoApilable::prestado(Dato::null()));
entero:
    ENTE_APILAR(DatoApilable(TIPO_ENTERO, p, 1));
texto:
    ENTE_APILAR(DatoApilable(TIPO_TEXTO, p, 0));
booleano:
    ENTE_APILAR(DatoApilable(TIPO_BOOLEANO, p, 1));
metodo:
    ENTE_APILAR(DatoApilable(TIPO_METODO_IMPLICITO, p, 0));
identificador : {
    // A member of the entity the method runs on, else a module datum, else random.
    Dato* d = marco->ente ? &(*marco->ente)[p] : &Dato::null();
    if (d == &Dato::null()) {
        if (p != id_modulo) {
            id_modulo = p;
            dato_modulo = &modulo[p];
        }
        d = dato_modulo;
    }
    if (d != &Dato::null()) ENTE_APILAR(DatoApilable::prestado(*d));
    ENTE_RUTINA(if (!PushDatoExterno(p)) error("Dato desconocido"));
}
dato : {
    // A member of the list or entity on top, which it replaces. Of a list, its count or a
    // method value; an entity is kept for the next instruction (a call runs on it). The item
    // is read field by field: it was just written so, and a wider read would wait for those
    // writes to reach memory.
    if (sp == fondo) goto dato_de_otro;
    if (sp[-1].tipo() == TIPO_LISTA) {
        if (p != id_miembro) {
            id_miembro = p;
            codigo_miembro = CodigoMiembroLista(p);
        }
        // An owned list, which goes with its item, and a name that is no member of lists
        // take the long way.
        if (codigo_miembro == 0 || sp[-1].propio()) goto dato_de_lista;
        const int valor_x = sp[-1].valor();
        if (codigo_miembro == LISTA_NUM) {
            sp[-1] = DatoApilable(TIPO_ENTERO, listas[valor_x].num(), 1);
            tomar_hasta(sp - 1);
            ++a;
            ENTE_DESPACHAR();
        }
        const int valor = designar_metodo_lista(valor_x, codigo_miembro);
        if (valor < 0) goto dato_de_lista;  // no value left
        sp[-1] = DatoApilable(TIPO_METODO_LISTA, valor, 1);
        tomar_hasta(sp - 1);
        if (!traza) {
            // l.elemento(i), with i a local, a parameter or a number: the place and the call
            // are done here too, when the place is an integer in range. Only after one of
            // those loads is the instruction after the next looked at.
            const Mnemonico* const s = a + 1;
            DatoApilable i(TIPO_BOOLEANO, 0, 1);  // what the next instruction pushes
            if (s->accion == ACC_LOCAL && !fuera(s->valor, num_locales)) {
                i = DatoApilable::prestado(primera[s->valor]);
            } else if (s->accion == ACC_PARAMETRO && !fuera(s->valor, num_parametros)) {
                i = DatoApilable::prestado(primera[num_locales + s->valor]);
            } else if (s->accion == ACC_ENTERO) {
                i = DatoApilable(TIPO_ENTERO, s->valor, 1);
            }
            Dato* const elemento = codigo_miembro == LISTA_ELEMENTO && i.tipo() == TIPO_ENTERO &&
                                           a[2].accion == ACC_LLAMAR && a[2].valor == 1 &&
                                           sp != lleno
                                       ? ElementoEn(valor_x, i)
                                       : nullptr;
            if (elemento) {
                ++a;
                if (!Contar()) goto parar;  // the instruction that reads the member is done
                ultimo_ente = nullptr;
                ++a;
                if (!Contar()) {
                    *sp++ = i;
                    goto parar;
                }
                sp[-1] = DatoApilable::prestado(*elemento);
                ENTE_SIGUIENTE();
            }
        }
        ++a;
        ENTE_DESPACHAR();
    }
    if (sp[-1].tipo() != TIPO_ENTE) goto dato_de_otro;
    Ente* e = &entes[sp[-1].valor()];
    ultimo_ente = e;
    Dato& d = (*e)[p];
    if (&d == &Dato::null()) {
        --sp;  // an entity item owns nothing
        tomar_hasta(sp);
        guardar();
        error("El ente no contiene el dato");
        goto tras_dato;
    }
    sp[-1] = DatoApilable::prestado(d);
    tomar_hasta(sp - 1);
    ++a;
    ENTE_DESPACHAR();
}
dato_de_lista : {
    const DatoApilable x = sacar_cima();
    guardar();
    if (codigo_miembro == 0) {
        error("Dato inv\xE1lido para una lista");
        x.soltar();
        apilar_falso();
        goto tras_dato;
    }
    // The member is read before the list goes (a method value read from an owned list then
    // designates a list that no longer exists).
    apilar(MiembroLista(x.valor(), codigo_miembro));
    x.soltar();
    goto tras_dato;
}
dato_de_otro : {
    // Neither an entity nor a list (nor any item at all).
    const DatoApilable x = sacar_cima();
    guardar();
    error("No es un ente");
    x.soltar();
    apilar_falso();
    goto tras_dato;
}
sumar:
    if (enteros_arriba()) ENTE_RESULTADO(TIPO_ENTERO, sp[-2].valor() + sp[-1].valor());
    if (!traza && a[1].accion == ACC_ASIGNAR_LOCAL && !fuera(a[1].valor, num_locales)) {
        // Two borrowed texts whose sum the next instruction assigns to a local.
        if (const Texto* tx = TextoSumable(sp[-2], sp[-1])) {
            if (!Contar()) {
                // The sum is made; the assignment that was to take it is where the run stops.
                guardar();
                Sumar();
                cargar();
                ++a;
                goto parar;
            }
            SumarTextosEn(primera[a[1].valor], *tx, sp[-2], sp[-1]);
            sp -= 2;
            tomar_hasta(sp);
            ++a;
            ENTE_SIGUIENTE_TRAS_MARCA();
        }
    }
    ENTE_RUTINA_QUE_LLAMA(Sumar());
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
    ENTE_OPERADOR(igual_sin_descartar, ACC_IGUAL_SIN_DESCARTAR)
    ENTE_OPERADOR(mayor_igual_sin_descartar, ACC_MAYOR_IGUAL_SIN_DESCARTAR)
    ENTE_OPERADOR(menor_igual_sin_descartar, ACC_MENOR_IGUAL_SIN_DESCARTAR)
asignar_local : {
    // A plain value into a slot of this method; a method value assigns its result.
    if (fuera(p, num_locales) || sp == fondo) goto asignar;
    // The item is read field by field: it was just written so, and a wider read would
    // wait for those writes to reach memory.
    const int tipo = sp[-1].tipo();
    if (tipo >= TIPO_METODO) goto asignar;
    Dato& d = primera[p];
    if (tipo != TIPO_TEXTO && tipo != TIPO_LISTA && !d.con_contenido()) {
        // A value that owns nothing into a slot that owns nothing: two numbers.
        d.fijar(tipo, sp[-1].valor());
        --sp;
        tomar_hasta(sp);
        if (traza) imprimir_asignacion(true, p, d);
        ENTE_SIGUIENTE_TRAS_MARCA();
    }
    if (!traza && tipo == TIPO_TEXTO && !sp[-1].propio() && d.tipo() == TIPO_TEXTO) {
        // A borrowed text over the local's own text: the local's text becomes the copy,
        // with the numbers taken and given back as the copy and the release would.
        const int copia = textos.copiar_sobre(sp[-1].valor(), d.valor());
        if (copia != 0) {
            d.valor(copia);
            --sp;
            tomar_hasta(sp);
            ENTE_SIGUIENTE_TRAS_MARCA();
        }
    }
    // A text or a list is copied, which a full store refuses, and what the slot held and
    // what the item owned are destroyed.
    const DatoApilable x = sp[-1];
    --sp;
    tomar_hasta(sp);
    guardar();
    asignar_y_soltar(d, x);
    if (traza) imprimir_asignacion(true, p, d);
    goto tras_accion;
}
asignar:
    ENTE_RUTINA_QUE_LLAMA(Asignar(a->accion, p));
si_falso_saltar : {
    // Only the boolean false jumps; any other value counts as true.
    if (sp == fondo) {
        a = codigo + p;  // a missing item is an owned false
        goto salto;
    }
    const bool salta = sp[-1].tipo() == TIPO_BOOLEANO && sp[-1].valor() == 0;
    if (con_contenido_propio(sp[-1])) {
        const DatoApilable q = sp[-1];
        --sp;
        tomar_hasta(sp);
        guardar();
        q.soltar();
    } else {
        --sp;
        tomar_hasta(sp);
    }
    if (!salta) ENTE_SIGUIENTE_TRAS_MARCA();
    a = codigo + p;
    goto salto;
}
saltar:
    a = codigo + p;
    goto salto;
descartar:
    if (sp != fondo) {
        if (con_contenido_propio(sp[-1])) {
            const DatoApilable x = sp[-1];
            --sp;
            tomar_hasta(sp);
            ENTE_RUTINA(x.soltar());
        }
        --sp;
        tomar_hasta(sp);
    }
    ENTE_SIGUIENTE();
// A method value under its p arguments starts its frame, which the loop goes on in; the
// element of a list at an integer place is read at once. imprime: the call that prints its
// result, which it does once the callee has ended (Continuar).
#define ENTE_LLAMAR(caso, imprime)                                                          \
    caso:                                                                                   \
    if (!fuera(p, static_cast<int>(sp - fondo))) {                                          \
        DatoApilable& f = sp[-1 - p];                                                       \
        if (f.tipo() == TIPO_METODO) {                                                      \
            guardar();                                                                      \
            marco->accion = static_cast<int>(a - codigo);                                   \
            if (f.valor() != num_metodo) {                                                  \
                num_metodo = f.valor();                                                     \
                metodo_llamado = &metodos[num_metodo];                                      \
            }                                                                               \
            if (!Llamar(metodo_llamado, p, ultimo_ente, 1)) {                               \
                /* Too deep: the error is set, and the call ends as any other. */           \
                if (imprime) ImprimirResultado();                                           \
                goto tras_accion;                                                           \
            }                                                                               \
            marco->llamada_simple = !(imprime);                                             \
            /* A copy of an argument refused ends the callee before it starts. */           \
            if (Capacidad::agotada) goto entrar;                                            \
            cargar_marco();                                                                 \
            cargar();                                                                       \
            a = codigo; /* an empty method meets the end of its code at once */             \
            ENTE_DESPACHAR();                                                               \
        }                                                                                   \
        int lista, miembro;                                                                 \
        Dato* const elemento = !(imprime) && p == 1 && f.tipo() == TIPO_METODO_LISTA &&     \
                                       descifrar_metodo_lista(f.valor(), lista, miembro) && \
                                       miembro == LISTA_ELEMENTO                            \
                                   ? ElementoEn(lista, sp[-1])                              \
                                   : nullptr;                                               \
        if (elemento) {                                                                     \
            /* What MetodoSistema leaves: a borrowed copy of the element in place of the */ \
            /* method value and the place (an integer, which owns nothing). */              \
            sp[-2] = DatoApilable::prestado(*elemento);                                     \
            --sp;                                                                           \
            tomar_hasta(sp - 1);                                                            \
            ENTE_SIGUIENTE();                                                               \
        }                                                                                   \
    }                                                                                       \
    ENTE_RUTINA(Llamada(p, imprime));
    ENTE_LLAMAR(llamar, false)
    ENTE_LLAMAR(llamar_imprimir, true)
#undef ENTE_LLAMAR
llamar_padre:
    guardar();
    marco->accion = static_cast<int>(a - codigo);
    if (marco->metodo->padre() == -1) {
        LlamarPadre();  // reports it, and keeps ultimo_ente
        goto tras_dato;
    }
    if (LlamarPadre() == Paso::llamar) goto entrar;
    goto tras_accion;
anadir_lista:
    ENTE_RUTINA(AnadirLista(p));
anadir_objeto:
    ENTE_RUTINA(AnadirObjeto(p));
anadir_herederos:
    ENTE_RUTINA(AnadirHerederos(p));
y:
    ENTE_RUTINA(Logica(true));
o:
    ENTE_RUTINA(Logica(false));
crear_objeto:
    ENTE_RUTINA(CrearObjeto());
crear_lista:
    ENTE_RUTINA(CrearLista());
crear_rango:
    ENTE_RUTINA(CrearRango());
negar:
    ENTE_RUTINA(Negar());
desconocida:
    ENTE_RUTINA(error("Accion desconocida"));
fin:
    // A frame opened by a plain call ends here when its result fits on the stack and no
    // refusal is pending: what Fin and Cerrar do then, with the caller's registers loaded
    // again (a plain call has nothing left to do).
    if (!traza && marco->llamada_simple && marco != inicial && sp != lleno && !Capacidad::agotada) {
        *sp++ = Resultado(primera, num_locales);
        Salir<true>();
        cargar_marco();
        a = codigo + marco->accion;
        ENTE_SIGUIENTE();  // the end of the code, if it was the last
    }
    guardar();
    Fin();
    paso = Paso::terminar;
    goto cerrar;
#undef ENTE_OPERADOR
#undef ENTE_RESULTADO
#undef ENTE_RUTINA_QUE_LLAMA
#undef ENTE_RUTINA
#undef ENTE_APILAR

salto:
    // A jump's target outside the code is the next thing to report.
    ultimo_ente = nullptr;
    if (a < codigo || a >= fin_codigo) {
        guardar();
        error("Fin de m\xE9todo");
        paso = Paso::saltar;
        goto cerrar;
    }
    ENTE_DESPACHAR();
tras_accion:
    // An action has run with the stack in valores: the instruction ends.
    ultimo_ente = nullptr;
tras_dato:
    if (++a == fin_codigo) error("Fin de m\xE9todo");
    if (hay_error()) {
        paso = Paso::seguir;
        goto cerrar;
    }
    cargar();
    ENTE_DESPACHAR();
parar:
    guardar();
    if (!hay_error()) {
        // Suspended before the instruction at a: every frame stays as it is.
        marco->accion = static_cast<int>(a - codigo);
        return FinEjecucion::detenida;
    }
    paso = Paso::seguir;
    goto cerrar;
fin_de_codigo:
    // That code in the middle of the code is no action.
    if (a != fin_codigo) goto desconocida;
fin_codigo_alcanzado:
    guardar();
    error("Fin de m\xE9todo");
    paso = Paso::seguir;
    goto cerrar;
cerrar:
    // The innermost frame ended as paso says; the stack is in valores.
    {
        const bool era_el_inicial = marco == inicial;
        const FinEjecucion fin = Cerrar(paso);
        if (era_el_inicial) return fin;
    }
    // Back in the caller, which ends the instruction that started the callee, unless that
    // starts another one, and goes on after it.
    {
        int accion = marco->accion;
        if (Continuar(accion) == Paso::llamar) goto entrar;
        if (++accion == marco->metodo->contar_mnemonicos()) error("Fin de m\xE9todo");
        marco->accion = accion;
    }
    goto entrar;
#undef ENTE_SIGUIENTE_TRAS_MARCA
#undef ENTE_SIGUIENTE
#undef ENTE_DESPACHAR
}
