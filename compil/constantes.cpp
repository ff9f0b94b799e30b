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
    ++c.fuente;
    Lista* lista = listas.crear();
    if (!lista) return false;
    d.tipo(TIPO_LISTA);
    d.valor(lista->referencia());
    while (*c.fuente && *c.fuente != '>') {
        c.c_espacios();
        Dato* elemento = new Dato(0);
        if (!c.c_tipo(*elemento).compilada) {
            abandonar(elemento);
            return false;
        }
        if (!lista->meter(elemento)) return false;  // a full list: Capacidad has the refusal
        c.c_espacios();
        if (c.fuente[0] == '.' && c.fuente[1] == '.') {
            if (elemento->tipo() != TIPO_ENTERO) {
                c.error("S\xF3lo se permiten rangos con enteros.\n");
                return false;
            }
            while (*c.fuente == '.') ++c.fuente;
            c.c_espacios();
            Dato* limite = new Dato(0);
            if (!c.c_tipo(*limite).compilada) {
                abandonar(limite);
                return false;
            }
            if (limite->tipo() != TIPO_ENTERO) {
                c.error("S\xF3lo se permiten rangos con enteros.\n");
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
        if (*c.fuente == ',' || *c.fuente == ':') {
            ++c.fuente;
            c.c_espacios();
        } else if (*c.fuente != '>') {
            c.error("Falta separador en la lista.\n");
            return false;
        }
    }
    if (!*c.fuente) {
        c.error("Lista no acabada correctamente.");
        return false;
    }
    ++c.fuente;
    return true;
}

// A reference to a datum declared before, in the module or in the entity being compiled,
// with its member chain.
bool c_referencia(Compilador& c, Dato& d) {
    const char* inicio = c.fuente;
    int id = c.c_identificador();
    if (id == Compilador::kSinIdentificador) {
        c.fuente = inicio;
        return false;
    }
    Dato* dato = &c.modulo[id];
    if (dato == &Dato::null() && c.ente) dato = &(*c.ente)[id];
    if (dato == &Dato::null()) {
        c.fuente = inicio;
        return false;
    }
    for (;;) {
        c.c_espacios();
        if (c.fuente[0] != '.' || c.fuente[1] == '.') break;
        if (dato->tipo() != TIPO_ENTE) {
            c.error("El operador . requiere un ente.\n");
            return false;
        }
        ++c.fuente;
        int miembro = c.c_identificador();
        if (miembro == Compilador::kSinIdentificador) {
            c.error("M\xE9todo desconocido.\n");
            return false;
        }
        Dato& siguiente = entes[dato->valor()][miembro];
        if (&siguiente == &Dato::null()) {
            c.error("El ente no contiene este dato.\n");
            return false;
        }
        dato = &siguiente;
    }
    d.asignar(*dato);
    return true;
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
    if (!hay_error()) error("Contenido del dato desconocido.\n");
    delete d;
    return nullptr;
}

Compilador::Constante Compilador::c_tipo(Dato& d) {
    const Constante fallida{false, false};
    const Constante valor{true, false};
    c_espacio();
    const unsigned char c = static_cast<unsigned char>(*fuente);

    if (es_digito(c)) {
        uint16_t v = 0;
        while (es_digito(static_cast<unsigned char>(*fuente)))
            v = static_cast<uint16_t>(v * 10 + (*fuente++ - '0'));
        d.tipo(TIPO_ENTERO);
        d.valor(static_cast<int16_t>(v));
        if (es_caracter_palabra(static_cast<unsigned char>(*fuente))) {
            error("N\xFAmero incorrecto.");
            return fallida;
        }
        return valor;
    }
    struct Palabra {
        const char* txt;
        int len;
        TipoDato tipo;
        int valor;
    };
    static const Palabra palabras[] = {
        {"entero", 6, TIPO_ENTERO, 0},
        {"cierto", 6, TIPO_BOOLEANO, 1},
        {"falso", 5, TIPO_BOOLEANO, 0},
        {"booleano", 8, TIPO_BOOLEANO, 0},
    };
    for (const Palabra& p : palabras) {
        if (c_es_palabra(p.txt, p.len)) {
            fuente += p.len;
            d.tipo(p.tipo);
            d.valor(p.valor);
            return valor;
        }
    }
    if (c == '<') return c_lista(*this, d) ? valor : fallida;
    if (c_es_palabra("texto", 5)) {
        fuente += 5;
        Texto* t = textos.crear();
        if (!t) return fallida;
        d.tipo(TIPO_TEXTO);
        d.valor(t->referencia());
        return valor;
    }
    if (c == '"' || c == '\'') {
        int t = c_texto();
        if (t == kSinTexto) {
            error("Cadena no terminada.");
            return fallida;
        }
        d.tipo(TIPO_TEXTO);
        d.valor(t);
        return valor;
    }
    if (c == '[' || c_es_palabra("es", 2)) {
        Nivel nivel(*this);
        if (!nivel) return fallida;
        RestaurarAlSalir<Ente*> exterior(ente);  // c_ente leaves its entity there
        Ente* nuevo = c_ente();
        if (!nuevo) {
            if (!hay_error()) error("Error en definici\xF3n de ente.");
            return fallida;
        }
        d.tipo(TIPO_ENTE);
        d.valor(nuevo->referencia());
        return Constante{true, true};
    }
    if (c == '{' || c == '$' || c_es_palabra("con", 3)) {
        Metodo* m = m_metodo();
        if (!m) {
            if (!hay_error()) error("Error en definici\xF3n de m\xE9todo.");
            return fallida;
        }
        d.tipo(TIPO_METODO);
        d.valor(m->referencia());
        return valor;
    }
    return c_referencia(*this, d) ? valor : fallida;
}
