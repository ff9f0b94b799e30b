// Data declarations and their constant values: numbers, truth values, texts, lists with
// ranges, entity and method literals, and references to data declared before.
#include <cstdint>

#include "base/globales.h"
#include "compil/compilador.h"
#include "compil/generador.h"

using generador::Abierto;
using generador::Construccion;
using generador::fin;
using generador::Lector;
using generador::Paso;

namespace {

// A value that failed halfway is dropped without releasing what it designates: its text
// or list stays where the failure left it.
void abandonar(Dato* d) {
    d->tipo(TIPO_BOOLEANO);
    delete d;
}

// The separator after an element of a constant list, unless the list ends there.
bool separador(Compilador& c) {
    if (c.fuente.tomar(',') || c.fuente.tomar(':')) {
        c.c_espacios();
        return true;
    }
    if (*c.fuente != '>') return c.fallar("Falta separador en la lista.\n");
    return true;
}

// A reference to a datum declared before, in the module or in the entity being compiled,
// with its member chain.
bool c_referencia(Compilador& c, Dato& d) {
    const Cursor::Marca inicio = c.fuente.marca();
    int id = c.c_identificador();
    if (id == Compilador::kSinIdentificador) {
        c.fuente.volver_sin_lineas(inicio);
        return false;
    }
    Dato* dato = &c.modulo[id];
    if (dato == &Dato::null() && c.ente) dato = &(*c.ente)[id];
    if (dato == &Dato::null()) {
        c.fuente.volver_sin_lineas(inicio);
        return false;
    }
    for (;;) {
        c.c_espacios();
        if (*c.fuente != '.' || c.fuente.hay("..")) break;
        if (dato->tipo() != TIPO_ENTE) return c.fallar("El operador . requiere un ente.\n");
        c.fuente.avanzar();  // the "."
        int miembro = c.c_identificador();
        if (miembro == Compilador::kSinIdentificador) return c.fallar("M\xE9todo desconocido.\n");
        Dato& siguiente = entes[dato->valor()][miembro];
        if (&siguiente == &Dato::null()) return c.fallar("El ente no contiene este dato.\n");
        dato = &siguiente;
    }
    d.asignar(*dato);
    return true;
}

// An entity or method literal, compiled into its store: the datum designates it; false
// when the literal failed, which si_falla explains if nothing else did.
template <class T>
bool designar(Compilador& c, Lector& l, Dato& d, const T* literal, TipoDato tipo,
              const char* si_falla) {
    if (!literal) return c.fallar(si_falla, Peso::kExplicacion);
    d.tipo(tipo);
    d.valor(literal->referencia());
    // An entity literal makes a new entity, which the caller merges or destroys.
    l.ente_creado = tipo == TIPO_ENTE;
    return true;
}

}  // namespace

Dato* Compilador::c_dato(bool* ente_creado) {
    generador::Lector l(*this);
    if (!l.leer(generador::Abierto(generador::Construccion::kDato))) return nullptr;
    if (ente_creado) *ente_creado = l.ente_creado;
    return l.dato;
}

// A data declaration: a new datum that the reader's caller owns. valor: the datum.
Paso generador::dato(Lector& l, Abierto& a, bool hijo) {
    Compilador& c = l.c;
    if (a.paso == 0) {
        int id = c.c_nuevo_identificador();
        if (id == Compilador::kSinIdentificador) return Paso::kMal;
        c.c_espacios();
        a.valor = new Dato(id);
        Abierto valor(Construccion::kTipo);
        valor.destino = a.valor;
        return l.abrir(a, 1, std::move(valor));
    }
    if (hijo) {
        c.c_separador();  // l.ente_creado stays as the value left it
        l.dato = a.valor;
        return Paso::kBien;
    }
    c.fallar("Contenido del dato desconocido.\n", Peso::kExplicacion);
    delete a.valor;
    return Paso::kMal;
}

// A constant value, into destino; l.ente_creado says, when it closes well, whether it was
// written as an entity literal, so that its entity is new and the caller merges or destroys
// it (false for a reference to an entity declared before).
Paso generador::tipo(Lector& l, Abierto& a, bool hijo) {
    Compilador& c = l.c;
    Cursor& fuente = c.fuente;
    Dato& d = *a.destino;
    switch (a.paso) {
        case 0:
            break;
        case 1:  // a list
            l.ente_creado = false;
            return fin(hijo);
        case 2:  // an entity literal
            return fin(designar(c, l, d, hijo ? l.ente : nullptr, TIPO_ENTE,
                                "Error en definici\xF3n de ente."));
        default:  // a method literal
            return fin(designar(c, l, d, hijo ? l.metodo : nullptr, TIPO_METODO,
                                "Error en definici\xF3n de m\xE9todo."));
    }
    l.ente_creado = false;
    c.c_espacio();
    const unsigned char ch = static_cast<unsigned char>(*fuente);

    if (es_digito(ch)) {
        int16_t v = 0;
        const bool entero = fuente.numero(v, false);
        d.tipo(TIPO_ENTERO);
        d.valor(v);
        if (!entero) return fin(c.fallar("N\xFAmero incorrecto."));
        return Paso::kBien;
    }
    const auto es = [&d](TipoDato t, int v) {
        d.tipo(t);
        d.valor(v);
        return true;
    };
    if ((fuente.tomar_palabra("entero") && es(TIPO_ENTERO, 0)) ||
        (fuente.tomar_palabra("cierto") && es(TIPO_BOOLEANO, 1)) ||
        (fuente.tomar_palabra("falso") && es(TIPO_BOOLEANO, 0)) ||
        (fuente.tomar_palabra("booleano") && es(TIPO_BOOLEANO, 0)))
        return Paso::kBien;
    if (ch == '<') {
        Abierto lista(Construccion::kListaConstante);
        lista.destino = a.destino;
        return l.abrir(a, 1, std::move(lista));
    }
    if (fuente.tomar_palabra("texto")) {
        Texto* t = textos.crear();
        if (!t) return Paso::kMal;
        d.tipo(TIPO_TEXTO);
        d.valor(t->referencia());
        return Paso::kBien;
    }
    if (ch == '"' || ch == '\'') {
        int t = c.c_texto();
        if (t == Compilador::kSinTexto) return fin(c.fallar("Cadena no terminada."));
        d.tipo(TIPO_TEXTO);
        d.valor(t);
        return Paso::kBien;
    }
    if (ch == '[' || fuente.hay_palabra("es")) {
        a.nivel = c.entrar_nivel();
        if (!a.nivel) return Paso::kMal;
        // The entity literal leaves its entity in c.ente.
        a.restaura_ente = true;
        a.ente_previo = c.ente;
        return l.abrir(a, 2, Abierto(Construccion::kEnte));
    }
    if (ch == '{' || ch == '$' || fuente.hay_palabra("con"))
        return l.abrir(a, 3, Abierto(Construccion::kMetodo));
    return fin(c_referencia(c, d));
}

// A constant list, at "<", with its ranges, into destino. valor: the element or the
// range's bound being read.
Paso generador::lista_constante(Lector& l, Abierto& a, bool hijo) {
    Compilador& c = l.c;
    switch (a.paso) {
        case 0:
            a.nivel = c.entrar_nivel();
            if (!a.nivel) return Paso::kMal;
            c.fuente.avanzar();  // the "<"
            a.lista = listas.crear();
            if (!a.lista) return Paso::kMal;
            a.destino->tipo(TIPO_LISTA);
            a.destino->valor(a.lista->referencia());
            break;
        case 1: {  // an element
            Dato* elemento = a.valor;
            if (!hijo) {
                abandonar(elemento);
                return Paso::kMal;
            }
            // A full list: Capacidad has the refusal.
            if (!a.lista->meter(elemento)) return Paso::kMal;
            c.c_espacios();
            if (c.fuente.hay("..")) {
                if (elemento->tipo() != TIPO_ENTERO)
                    return fin(c.fallar("S\xF3lo se permiten rangos con enteros.\n"));
                a.n = elemento->valor();
                c.fuente.pasar_todos('.');
                c.c_espacios();
                a.valor = new Dato(0);
                Abierto limite(Construccion::kTipo);
                limite.destino = a.valor;
                return l.abrir(a, 2, std::move(limite));
            }
            if (!separador(c)) return Paso::kMal;
            break;
        }
        default: {  // a range's bound
            Dato* limite = a.valor;
            if (!hijo) {
                abandonar(limite);
                return Paso::kMal;
            }
            if (limite->tipo() != TIPO_ENTERO) {
                c.fallar("S\xF3lo se permiten rangos con enteros.\n");
                abandonar(limite);
                return Paso::kMal;
            }
            int16_t e = static_cast<int16_t>(a.n);
            const int16_t b = static_cast<int16_t>(limite->valor());
            const int paso = e < b ? 1 : -1;
            delete limite;
            while (e != b) {
                e = static_cast<int16_t>(e + paso);
                // A full list: Capacidad has the refusal.
                if (!a.lista->crear(Dato(TIPO_ENTERO, e, 0))) return Paso::kMal;
            }
            c.c_espacios();
            if (!separador(c)) return Paso::kMal;
            break;
        }
    }
    if (!c.fuente.al_final() && *c.fuente != '>') {
        c.c_espacios();
        a.valor = new Dato(0);
        Abierto elemento(Construccion::kTipo);
        elemento.destino = a.valor;
        return l.abrir(a, 1, std::move(elemento));
    }
    if (!c.fuente.tomar('>')) return fin(c.fallar("Lista no acabada correctamente."));
    return Paso::kBien;
}
