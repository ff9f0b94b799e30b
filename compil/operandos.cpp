// Operands: the tightest phrases of an expression, each compiled to code that pushes one
// value.
#include "compil/compilador.h"
#include "compil/generador.h"

using generador::emitir;

namespace {

// Decimal digits, with 16-bit wrap-around, optionally after a "-".
bool numero(Compilador& c) {
    int16_t v = 0;
    if (!c.fuente.numero(v, true)) return c.fallar("N\xFAmero inv\xE1lido");
    emitir(c, ACC_ENTERO, v);
    return true;
}

bool cadena_texto(Compilador& c) {
    int n = c.c_texto();
    if (n == Compilador::kSinTexto) return c.fallar("Cadena no terminada.");
    emitir(c, ACC_TEXTO, n);
    return true;
}

// A parents clause: "nuevo" or "es" and the parent operands after it, separated by ",".
bool herederos(Compilador& c, int& n_elementos) {
    c.fuente.pasar_palabra();
    c.c_espacios();
    if (n_elementos) {
        emitir(c, ACC_ANADIR_OBJETO, n_elementos);
        n_elementos = 0;
    }
    int n_herederos = 0;
    do {
        c.fuente.tomar(',');
        if (!c.m_dato()) return false;
        ++n_herederos;
        c.c_espacio();
    } while (*c.fuente == ',');
    emitir(c, ACC_ANADIR_HEREDEROS, n_herederos);
    return true;
}

// One field entry: a name and its value, then a separator unless "]" follows.
bool campo(Compilador& c, int& n_elementos) {
    int id = c.c_nuevo_identificador();
    if (id == Compilador::kSinIdentificador) return c.fallar("Identificador inv\xE1lido");
    emitir(c, ACC_ENTERO, id);
    if (!c.m_condicion()) return false;
    ++n_elementos;
    if (!c.c_separador() && *c.fuente != ']') return c.fallar("Falta separador");
    return true;
}

bool objeto(Compilador& c) {
    Nivel nivel(c);
    if (!nivel) return false;
    bool conllave = c.fuente.tomar('[');
    c.c_separador();
    emitir(c, ACC_CREAR_OBJETO);
    int n_elementos = 0;
    while (!c.fuente.al_final() && *c.fuente != ']') {
        if (conllave && !c.fuente.hay_palabra("es", Caso::kCualquiera)) {
            if (!campo(c, n_elementos)) return false;
        } else {
            if (!herederos(c, n_elementos)) return false;
            if (!conllave) {
                if (!c.fuente.tomar('[')) return c.fallar("Se requiere [");
                conllave = true;
            }
        }
    }
    if (n_elementos) emitir(c, ACC_ANADIR_OBJETO, n_elementos);
    if (!c.fuente.tomar(']')) return c.fallar("Objeto no terminado");
    return true;
}

bool lista(Compilador& c) {
    Nivel nivel(c);
    if (!nivel) return false;
    c.fuente.avanzar();  // the "<"
    c.c_espacios();
    emitir(c, ACC_CREAR_LISTA);
    int n = 0;
    while (!c.fuente.al_final() && *c.fuente != '>') {
        if (*c.fuente == ',') return c.fallar("Elemento en blanco");
        if (c.fuente.hay("..")) {
            // A range without its lower bound: 0 stands for it, and the dots are then
            // compiled as the element itself ("..." is a parent call, ".." fails).
            emitir(c, ACC_ENTERO, 0);
            ++n;
        }
        if (!c.m_expresion())
            return c.fallar("Error de sintaxis en elemento de lista", Peso::kExplicacion);
        c.c_espacios();
        if (c.fuente.hay("..")) {
            c.fuente.pasar_todos('.');
            emitir(c, ACC_ANADIR_LISTA, n + 1);
            if (!c.m_expresion()) return c.fallar("Error de sintaxis en rango", Peso::kExplicacion);
            emitir(c, ACC_CREAR_RANGO);
            c.c_espacios();
            n = -1;
        }
        if (c.fuente.tomar(',')) c.c_espacios();
        ++n;
    }
    if (n) emitir(c, ACC_ANADIR_LISTA, n);
    if (!c.fuente.tomar('>')) return c.fallar("Lista no terminada.");
    return true;
}

bool metodo_literal(Compilador& c) {
    Metodo* m = c.m_metodo();
    if (!m) return false;
    emitir(c, ACC_METODO, m->referencia());
    return true;
}

// A name, its member chain and its call, if any. Parameters come before locals here.
bool nombre(Compilador& c) {
    int id = c.c_nuevo_identificador();
    if (id == Compilador::kSinIdentificador)
        return c.fallar("S\xEDmbolo extra\xF1o", Peso::kExplicacion);
    c.c_espacio();
    generador::emitir_en(c, id, generador::ubicar(c, id, generador::Orden::kParametrosPrimero),
                         generador::kCargar);
    while (*c.fuente == '.' && !c.fuente.hay("..")) {
        c.fuente.avanzar();
        c.c_espacios();
        int miembro = c.c_nuevo_identificador();
        if (miembro == Compilador::kSinIdentificador)
            return c.fallar("Nombre de dato no v\xE1lido");
        emitir(c, ACC_DATO, miembro);
        c.c_espacio();
    }
    if (!c.fuente.tomar('(')) return true;
    int n_p = 0;
    while (c.fuente.en_palabra())
        if (!generador::argumento(c, n_p)) return false;
    if (!c.fuente.tomar(')')) return c.fallar("Caracter inv\xE1lido");
    emitir(c, ACC_LLAMAR, n_p);
    return true;
}

}  // namespace

bool generador::operando(Compilador& c) {
    const Cursor& f = c.fuente;
    if (f.en_digito() || (f[0] == '-' && es_digito(static_cast<unsigned char>(f[1]))))
        return numero(c);
    if (f.hay("...")) {
        c.fuente.pasar_todos('.');
        emitir(c, ACC_LLAMAR_PADRE);
        return true;
    }
    if (*f == '"' || *f == '\'') return cadena_texto(c);
    if (*f == '[' || f.hay_palabra("es") || f.hay_palabra("nuevo")) return objeto(c);
    if (*f == '<') return lista(c);
    if (*f == '{' || *f == '$' || f.hay_palabra("con")) return metodo_literal(c);
    if (c.fuente.tomar_palabra("cierto")) {
        emitir(c, ACC_BOOLEANO, 1);
        return true;
    }
    if (c.fuente.tomar_palabra("falso")) {
        emitir(c, ACC_BOOLEANO, 0);
        return true;
    }
    if (!f.en_palabra()) return c.fallar("S\xEDmbolo extra\xF1o");
    return nombre(c);
}
