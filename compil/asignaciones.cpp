// Statements that are not control statements: the parent call, results, assignments, call
// statements and expression statements.
#include <cstring>

#include "compil/compilador.h"
#include "compil/generador.h"

using generador::emitir;
using generador::Ubicacion;

namespace {

// The first name of a statement is looked for among the locals first; a member after a dot
// is always reached by its name.
Ubicacion ubicacion(Compilador& c, int id, bool primero) {
    return primero ? generador::ubicar(c, id, generador::Orden::kLocalesPrimero)
                   : Ubicacion{Ubicacion::kNinguna, 0};
}

void acceso(Compilador& c, int id, bool primero) {
    if (primero) return generador::emitir_en(c, id, ubicacion(c, id, true), generador::kCargar);
    emitir(c, ACC_DATO, id);
}

void asignar(Compilador& c, int id, bool primero, int n_subas) {
    const generador::Instrucciones asignaciones{ACC_ASIGNAR_LOCAL, ACC_ASIGNAR_PARAMETRO,
                                                n_subas ? ACC_ASIGNAR_DATO : ACC_ASIGNAR};
    generador::emitir_en(c, id, ubicacion(c, id, primero), asignaciones);
}

bool es_terminador_llamada(char ch) {
    return ch == '\0' || std::strchr("#}]>):;\n", ch) != nullptr;
}

// A call statement without parentheses around its arguments, or after « a. b ».
bool llamada(Compilador& c, int id, bool primero) {
    acceso(c, id, primero);
    int n_p = 0;
    bool parentesis = c.fuente.tomar('(');
    while (!es_terminador_llamada(*c.fuente))
        if (!generador::argumento(c, n_p)) return false;
    if (parentesis) {
        if (!c.fuente.tomar(')')) return c.fallar("Par\xE9ntesis no acabados");
        c.c_espacio();
        char ch = *c.fuente;
        if (ch != ':' && ch != ';' && ch != '\n' && ch != '#')
            return c.fallar("Texto extra tras llamada a un m\xE9todo");
    }
    emitir(c, ACC_LLAMAR_IMPRIMIR, n_p);
    return true;
}

// A statement that starts with a name: an assignment or a call statement.
bool nombrada(Compilador& c, int id) {
    c.c_espacio();
    bool primero = true;
    int n_subas = 0;
    while (c.fuente.tomar('.')) {
        int siguiente = c.c_nuevo_identificador();
        if (siguiente == Compilador::kSinIdentificador)
            return c.fallar("Identificador inv\xE1lido");
        acceso(c, id, primero);
        ++n_subas;
        c.c_espacio();
        primero = false;
        id = siguiente;
    }
    if (!c.fuente.tomar('=')) return llamada(c, id, primero);
    c.c_espacios();
    if (!c.m_expresion()) return c.fallar("Error en asignaci\xF3n", Peso::kExplicacion);
    asignar(c, id, primero, n_subas);
    return true;
}

// Whether the statement takes the named form: after the words and dots at its start and
// the blanks after them stands "=", a double quote or a word character.
bool forma_nombrada(Cursor f) {
    while (f.en_palabra() || *f == '.') f.avanzar();
    while (*f == ' ' || *f == '\t') f.avanzar();
    return *f == '=' || *f == '"' || f.en_palabra();
}

}  // namespace

bool generador::argumento(Compilador& c, int& n) {
    c.c_espacio();
    if (!c.m_expresion()) return c.fallar("Error de sintaxis en llamada", Peso::kExplicacion);
    ++n;
    c.c_espacio();
    c.fuente.tomar(',');
    return true;
}

bool generador::sentencia_padre(Compilador& c) {
    c.fuente.pasar_todos('.');
    emitir(c, ACC_LLAMAR_PADRE);
    emitir(c, ACC_ASIGNAR_LOCAL, 0);
    return true;
}

bool generador::sentencia_resultado(Compilador& c, bool fin) {
    c.c_espacios();
    if (!c.m_condicion()) return c.fallar("Error al devolver", Peso::kExplicacion);
    emitir(c, ACC_ASIGNAR_LOCAL, 0);
    if (fin) {
        // The selectors of the open "segun" statements would stay behind for the caller.
        for (int k = 0; k < c.en_curso->num_segun(); ++k) emitir(c, ACC_DESCARTAR);
        emitir(c, ACC_FIN);
    }
    return true;
}

bool generador::sentencia_simple(Compilador& c) {
    if (forma_nombrada(c.fuente)) {
        int id = c.c_nuevo_identificador();
        if (id != Compilador::kSinIdentificador) return nombrada(c, id);
    }
    if (!c.m_expresion()) {
        // Replaces whatever the expression left.
        return c.fallar(*c.fuente == ']' ? "Se esperaba }" : "Sentencia inv\xE1lida.");
    }
    emitir(c, ACC_LLAMAR_IMPRIMIR, 0);
    return true;
}
