// Operands: the tightest phrases of an expression, each compiled to code that pushes one
// value.
#include "compil/compilador.h"
#include "compil/generador.h"

using generador::Abierto;
using generador::Construccion;
using generador::emitir;
using generador::fin;
using generador::kOperando;
using generador::kSuma;
using generador::kY;
using generador::Lector;
using generador::Paso;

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

}  // namespace

// An entity literal in an expression, or a parents clause ("nuevo" or "es" and the parent
// operands after it, separated by ","). marca: a "[" was passed; n: the fields not yet
// added; m: the parent operands of the clause at hand.
Paso generador::objeto(Lector& l, Abierto& a, bool hijo) {
    Compilador& c = l.c;
    switch (a.paso) {
        case 0:
            a.nivel = c.entrar_nivel();
            if (!a.nivel) return Paso::kMal;
            a.marca = c.fuente.tomar('[');
            c.c_separador();
            emitir(c, ACC_CREAR_OBJETO);
            a.n = 0;
            break;
        case 1:  // a field's value
            if (!hijo) return Paso::kMal;
            ++a.n;
            if (!c.c_separador() && *c.fuente != ']') return fin(c.fallar("Falta separador"));
            break;
        case 2:  // a parent operand
            if (!hijo) return Paso::kMal;
            ++a.m;
            c.c_espacio();
            if (*c.fuente == ',') {
                c.fuente.tomar(',');
                return l.abrir(a, 2, Abierto::frase(kOperando));
            }
            emitir(c, ACC_ANADIR_HEREDEROS, a.m);
            if (!a.marca) {
                if (!c.fuente.tomar('[')) return fin(c.fallar("Se requiere ["));
                a.marca = true;
            }
            break;
    }
    if (!c.fuente.al_final() && *c.fuente != ']') {
        if (a.marca && !c.fuente.hay_palabra("es", Caso::kCualquiera)) {
            // One field entry: a name and its value, then a separator unless "]" follows.
            int id = c.c_nuevo_identificador();
            if (id == Compilador::kSinIdentificador)
                return fin(c.fallar("Identificador inv\xE1lido"));
            emitir(c, ACC_ENTERO, id);
            return l.abrir(a, 1, Abierto::frase(kY));
        }
        c.fuente.pasar_palabra();
        c.c_espacios();
        if (a.n) {
            emitir(c, ACC_ANADIR_OBJETO, a.n);
            a.n = 0;
        }
        a.m = 0;
        c.fuente.tomar(',');
        return l.abrir(a, 2, Abierto::frase(kOperando));
    }
    if (a.n) emitir(c, ACC_ANADIR_OBJETO, a.n);
    if (!c.fuente.tomar(']')) return fin(c.fallar("Objeto no terminado"));
    return Paso::kBien;
}

// A list literal in an expression, with its ranges. n: the elements not yet added.
Paso generador::lista(Lector& l, Abierto& a, bool hijo) {
    Compilador& c = l.c;
    switch (a.paso) {
        case 0:
            a.nivel = c.entrar_nivel();
            if (!a.nivel) return Paso::kMal;
            c.fuente.avanzar();  // the "<"
            c.c_espacios();
            emitir(c, ACC_CREAR_LISTA);
            a.n = 0;
            break;
        case 1:  // an element
            if (!hijo)
                return fin(c.fallar("Error de sintaxis en elemento de lista", Peso::kExplicacion));
            c.c_espacios();
            if (c.fuente.hay("..")) {
                c.fuente.pasar_todos('.');
                emitir(c, ACC_ANADIR_LISTA, a.n + 1);
                return l.abrir(a, 2, Abierto::frase(kSuma));
            }
            if (c.fuente.tomar(',')) c.c_espacios();
            ++a.n;
            break;
        case 2:  // a range's upper bound
            if (!hijo) return fin(c.fallar("Error de sintaxis en rango", Peso::kExplicacion));
            emitir(c, ACC_CREAR_RANGO);
            c.c_espacios();
            a.n = -1;
            if (c.fuente.tomar(',')) c.c_espacios();
            ++a.n;
            break;
    }
    if (!c.fuente.al_final() && *c.fuente != '>') {
        if (*c.fuente == ',') return fin(c.fallar("Elemento en blanco"));
        if (c.fuente.hay("..")) {
            // A range without its lower bound: 0 stands for it, and the dots are then
            // compiled as the element itself ("..." is a parent call, ".." fails).
            emitir(c, ACC_ENTERO, 0);
            ++a.n;
        }
        return l.abrir(a, 1, Abierto::frase(kSuma));
    }
    if (a.n) emitir(c, ACC_ANADIR_LISTA, a.n);
    if (!c.fuente.tomar('>')) return fin(c.fallar("Lista no terminada."));
    return Paso::kBien;
}

Paso generador::metodo_literal(Lector& l, Abierto& a, bool hijo) {
    if (a.paso == 0) return l.abrir(a, 1, Abierto(Construccion::kMetodo));
    if (!hijo) return Paso::kMal;
    emitir(l.c, ACC_METODO, l.metodo->referencia());
    return Paso::kBien;
}

// A name, its member chain and its call, if any. Parameters come before locals here. n:
// the arguments read.
Paso generador::nombre(Lector& l, Abierto& a, bool hijo) {
    Compilador& c = l.c;
    if (a.paso == 0) {
        int id = c.c_nuevo_identificador();
        if (id == Compilador::kSinIdentificador)
            return fin(c.fallar("S\xEDmbolo extra\xF1o", Peso::kExplicacion));
        c.c_espacio();
        generador::emitir_en(c, id, generador::ubicar(c, id, generador::Orden::kParametrosPrimero),
                             generador::kCargar);
        while (*c.fuente == '.' && !c.fuente.hay("..")) {
            c.fuente.avanzar();
            c.c_espacios();
            int miembro = c.c_nuevo_identificador();
            if (miembro == Compilador::kSinIdentificador)
                return fin(c.fallar("Nombre de dato no v\xE1lido"));
            emitir(c, ACC_DATO, miembro);
            c.c_espacio();
        }
        if (!c.fuente.tomar('(')) return Paso::kBien;
        a.n = 0;
    } else {
        // One argument and the "," after it.
        if (!hijo) return fin(c.fallar("Error de sintaxis en llamada", Peso::kExplicacion));
        ++a.n;
        c.c_espacio();
        c.fuente.tomar(',');
    }
    if (c.fuente.en_palabra()) {
        c.c_espacio();
        return l.abrir(a, 1, Abierto::frase(kSuma));
    }
    if (!c.fuente.tomar(')')) return fin(c.fallar("Caracter inv\xE1lido"));
    emitir(c, ACC_LLAMAR, a.n);
    return Paso::kBien;
}

Paso generador::operando(Lector& l, Abierto& a, int paso) {
    Compilador& c = l.c;
    const Cursor& f = c.fuente;
    if (f.en_digito() || (f[0] == '-' && es_digito(static_cast<unsigned char>(f[1]))))
        return fin(numero(c));
    if (f.hay("...")) {
        c.fuente.pasar_todos('.');
        emitir(c, ACC_LLAMAR_PADRE);
        return Paso::kBien;
    }
    if (*f == '"' || *f == '\'') return fin(cadena_texto(c));
    if (*f == '[' || f.hay_palabra("es") || f.hay_palabra("nuevo"))
        return l.abrir(a, paso, Abierto(Construccion::kObjeto));
    if (*f == '<') return l.abrir(a, paso, Abierto(Construccion::kLista));
    if (*f == '{' || *f == '$' || f.hay_palabra("con"))
        return l.abrir(a, paso, Abierto(Construccion::kMetodoLiteral));
    if (c.fuente.tomar_palabra("cierto")) {
        emitir(c, ACC_BOOLEANO, 1);
        return Paso::kBien;
    }
    if (c.fuente.tomar_palabra("falso")) {
        emitir(c, ACC_BOOLEANO, 0);
        return Paso::kBien;
    }
    if (!f.en_palabra()) return fin(c.fallar("S\xEDmbolo extra\xF1o"));
    return l.abrir(a, paso, Abierto(Construccion::kNombre));
}
