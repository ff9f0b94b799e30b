// Data declarations and their constant values: numbers, truth values, texts, lists with
// ranges, entity and method literals, and references to data declared before.
#include <cstdint>

#include "base/globales.h"
#include "compil/compilador.h"

namespace {

// A value that failed halfway is dropped without releasing what it designates: its text
// or list stays where the failure left it.
void abandonar(Dato* d) {
    d->tipo(TIPO_BOOLEANO);
    delete d;
}

// A constant list, at "<", with its ranges.
bool c_lista(Compilador& c, Dato& d) {
    Nivel nivel(c);
    if (!nivel) return false;
    c.fuente.avanzar();  // the "<"
    Lista* lista = listas.crear();
    if (!lista) return false;
    d.tipo(TIPO_LISTA);
    d.valor(lista->referencia());
    while (!c.fuente.al_final() && *c.fuente != '>') {
        c.c_espacios();
        Dato* elemento = new Dato(0);
        if (!c.c_tipo(*elemento).compilada) {
            abandonar(elemento);
            return false;
        }
        if (!lista->meter(elemento)) return false;  // a full list: Capacidad has the refusal
        c.c_espacios();
        if (c.fuente.hay("..")) {
            if (elemento->tipo() != TIPO_ENTERO)
                return c.fallar("S\xF3lo se permiten rangos con enteros.\n");
            c.fuente.pasar_todos('.');
            c.c_espacios();
            Dato* limite = new Dato(0);
            if (!c.c_tipo(*limite).compilada) {
                abandonar(limite);
                return false;
            }
            if (limite->tipo() != TIPO_ENTERO) {
                c.fallar("S\xF3lo se permiten rangos con enteros.\n");
                abandonar(limite);
                return false;
            }
            int16_t a = static_cast<int16_t>(elemento->valor());
            const int16_t b = static_cast<int16_t>(limite->valor());
            const int paso = a < b ? 1 : -1;
            delete limite;
            while (a != b) {
                a = static_cast<int16_t>(a + paso);
                if (!lista->crear(Dato(TIPO_ENTERO, a, 0))) return false;  // a full list
            }
            c.c_espacios();
        }
        if (c.fuente.tomar(',') || c.fuente.tomar(':')) {
            c.c_espacios();
        } else if (*c.fuente != '>')
            return c.fallar("Falta separador en la lista.\n");
    }
    if (!c.fuente.tomar('>')) return c.fallar("Lista no acabada correctamente.");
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

// An entity or method literal, compiled into its store: the datum designates it; null when
// the literal failed, which si_falla explains if nothing else did.
template <class T>
Compilador::Constante designar(Compilador& c, Dato& d, const T* literal, TipoDato tipo,
                               const char* si_falla) {
    if (!literal) {
        c.fallar(si_falla, Peso::kExplicacion);
        return Compilador::Constante{false, false};
    }
    d.tipo(tipo);
    d.valor(literal->referencia());
    // An entity literal makes a new entity, which the caller merges or destroys.
    return Compilador::Constante{true, tipo == TIPO_ENTE};
}

}  // namespace

Dato* Compilador::c_dato(bool* ente_creado) {
    int id = c_nuevo_identificador();
    if (id == Compilador::kSinIdentificador) return nullptr;
    c_espacios();
    Dato* d = new Dato(id);
    const Constante valor = c_tipo(*d);
    if (valor.compilada) {
        if (ente_creado) *ente_creado = valor.ente_creado;
        c_separador();
        return d;
    }
    fallar("Contenido del dato desconocido.\n", Peso::kExplicacion);
    delete d;
    return nullptr;
}

Compilador::Constante Compilador::c_tipo(Dato& d) {
    const Constante fallida{false, false};
    const Constante valor{true, false};
    c_espacio();
    const unsigned char c = static_cast<unsigned char>(*fuente);

    if (es_digito(c)) {
        int16_t v = 0;
        const bool entero = fuente.numero(v, false);
        d.tipo(TIPO_ENTERO);
        d.valor(v);
        if (!entero) {
            fallar("N\xFAmero incorrecto.");
            return fallida;
        }
        return valor;
    }
    const auto es = [&d](TipoDato tipo, int v) {
        d.tipo(tipo);
        d.valor(v);
        return true;
    };
    if ((fuente.tomar_palabra("entero") && es(TIPO_ENTERO, 0)) ||
        (fuente.tomar_palabra("cierto") && es(TIPO_BOOLEANO, 1)) ||
        (fuente.tomar_palabra("falso") && es(TIPO_BOOLEANO, 0)) ||
        (fuente.tomar_palabra("booleano") && es(TIPO_BOOLEANO, 0)))
        return valor;
    if (c == '<') return c_lista(*this, d) ? valor : fallida;
    if (fuente.tomar_palabra("texto")) {
        Texto* t = textos.crear();
        if (!t) return fallida;
        d.tipo(TIPO_TEXTO);
        d.valor(t->referencia());
        return valor;
    }
    if (c == '"' || c == '\'') {
        int t = c_texto();
        if (t == kSinTexto) {
            fallar("Cadena no terminada.");
            return fallida;
        }
        d.tipo(TIPO_TEXTO);
        d.valor(t);
        return valor;
    }
    if (c == '[' || fuente.hay_palabra("es")) {
        Nivel nivel(*this);
        if (!nivel) return fallida;
        RestaurarAlSalir<Ente*> exterior(ente);  // c_ente leaves its entity there
        return designar(*this, d, c_ente(), TIPO_ENTE, "Error en definici\xF3n de ente.");
    }
    if (c == '{' || c == '$' || fuente.hay_palabra("con"))
        return designar(*this, d, m_metodo(), TIPO_METODO, "Error en definici\xF3n de m\xE9todo.");
    return c_referencia(*this, d) ? valor : fallida;
}
