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

}  // namespace

Dato* Compilador::c_dato() {
    int id = c_nuevo_identificador();
    if (id == -1) return nullptr;
    c_espacios();
    Dato* d = new Dato(id);
    if (c_tipo(fuente, *d)) {
        c_separador();
        return d;
    }
    if (!hay_error()) error("Contenido del dato desconocido.\n");
    delete d;
    return nullptr;
}

// The parameter is always the field fuente itself; the member is used directly.
int Compilador::c_tipo(const char*& /*fuente*/, Dato& d) {
    ente_creado = 0;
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
            return 0;
        }
        return 1;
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
            return 1;
        }
    }
    if (c == '<') return c_lista(d);
    if (c_es_palabra("texto", 5)) {
        fuente += 5;
        Texto* t = textos.crear();
        if (!t) return 0;
        d.tipo(TIPO_TEXTO);
        d.valor(t->referencia());
        return 1;
    }
    if (c == '"' || c == '\'') {
        int t = c_texto();
        if (!t) {
            error("Cadena no terminada.");
            return 0;
        }
        d.tipo(TIPO_TEXTO);
        d.valor(t);
        return 1;
    }
    if (c == '[' || c_es_palabra("es", 2)) {
        Nivel nivel(*this);
        if (!nivel) return 0;
        Ente* exterior = ente;
        Ente* nuevo = c_ente();
        ente = exterior;
        if (!nuevo) {
            if (!hay_error()) error("Error en definici\xF3n de ente.");
            return 0;
        }
        d.tipo(TIPO_ENTE);
        d.valor(nuevo->referencia());
        ente_creado = 1;
        return 1;
    }
    if (c == '{' || c == '$' || c_es_palabra("con", 3)) {
        Metodo* m = m_metodo();
        if (!m) {
            if (!hay_error()) error("Error en definici\xF3n de m\xE9todo.");
            return 0;
        }
        d.tipo(TIPO_METODO);
        d.valor(m->referencia());
        return 1;
    }
    return c_referencia(d);
}

int Compilador::c_lista(Dato& d) {
    Nivel nivel(*this);
    if (!nivel) return 0;
    ++fuente;
    Lista* lista = listas.crear();
    if (!lista) return 0;
    d.tipo(TIPO_LISTA);
    d.valor(lista->referencia());
    while (*fuente && *fuente != '>') {
        c_espacios();
        Dato* elemento = new Dato(0);
        if (!c_tipo(fuente, *elemento)) {
            abandonar(elemento);
            return 0;
        }
        if (!lista->meter(elemento)) return 0;  // a full list: Capacidad has the refusal
        c_espacios();
        if (fuente[0] == '.' && fuente[1] == '.') {
            if (elemento->tipo() != TIPO_ENTERO) {
                error("S\xF3lo se permiten rangos con enteros.\n");
                return 0;
            }
            while (*fuente == '.') ++fuente;
            c_espacios();
            Dato* limite = new Dato(0);
            if (!c_tipo(fuente, *limite)) {
                abandonar(limite);
                return 0;
            }
            if (limite->tipo() != TIPO_ENTERO) {
                error("S\xF3lo se permiten rangos con enteros.\n");
                abandonar(limite);
                return 0;
            }
            int16_t a = static_cast<int16_t>(elemento->valor());
            const int16_t b = static_cast<int16_t>(limite->valor());
            const int paso = a < b ? 1 : -1;
            delete limite;
            while (a != b) {
                a = static_cast<int16_t>(a + paso);
                if (!lista->crear(Dato(TIPO_ENTERO, a, 0))) return 0;  // a full list
            }
            c_espacios();
        }
        if (*fuente == ',' || *fuente == ':') {
            ++fuente;
            c_espacios();
        } else if (*fuente != '>') {
            error("Falta separador en la lista.\n");
            return 0;
        }
    }
    if (!*fuente) {
        error("Lista no acabada correctamente.");
        return 0;
    }
    ++fuente;
    return 1;
}

int Compilador::c_referencia(Dato& d) {
    const char* inicio = fuente;
    int id = c_identificador();
    if (!id) {
        fuente = inicio;
        return 0;
    }
    Dato* dato = &modulo[id];
    if (dato == &Dato::null() && ente) dato = &(*ente)[id];
    if (dato == &Dato::null()) {
        fuente = inicio;
        return 0;
    }
    for (;;) {
        c_espacios();
        if (fuente[0] != '.' || fuente[1] == '.') break;
        if (dato->tipo() != TIPO_ENTE) {
            error("El operador . requiere un ente.\n");
            return 0;
        }
        ++fuente;
        int miembro = c_identificador();
        if (!miembro) {
            error("M\xE9todo desconocido.\n");
            return 0;
        }
        Dato& siguiente = entes[dato->valor()][miembro];
        if (&siguiente == &Dato::null()) {
            error("El ente no contiene este dato.\n");
            return 0;
        }
        dato = &siguiente;
    }
    d = *dato;
    return 1;
}
