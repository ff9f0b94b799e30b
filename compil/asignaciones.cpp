// Statements that are not control statements: the parent call, results, assignments, call
// statements and expression statements.
#include <cstring>

#include "compil/compilador.h"
#include "compil/generador.h"

using generador::Abierto;
using generador::emitir;
using generador::fin;
using generador::kSuma;
using generador::kY;
using generador::Lector;
using generador::Paso;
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

// The steps of the routine simple.
enum PasoSimple : int8_t { kInicio, kExpresion, kAsignacion, kArgumento };

// The arguments of a call statement, up to what ends it; simple waits for each at its step
// kArgumento.
Paso argumentos(Lector& l, Abierto& a) {
    Compilador& c = l.c;
    if (!es_terminador_llamada(*c.fuente)) {
        c.c_espacio();
        return l.abrir(a, kArgumento, Abierto::frase(kSuma));
    }
    if (a.etiqueta) {
        if (!c.fuente.tomar(')')) return fin(c.fallar("Par\xE9ntesis no acabados"));
        c.c_espacio();
        char ch = *c.fuente;
        if (ch != ':' && ch != ';' && ch != '\n' && ch != '#')
            return fin(c.fallar("Texto extra tras llamada a un m\xE9todo"));
    }
    emitir(c, ACC_LLAMAR_IMPRIMIR, a.n);
    return Paso::kBien;
}

// Whether the statement takes the named form: after the words and dots at its start and
// the blanks after them stands "=", a double quote or a word character.
bool forma_nombrada(Cursor f) {
    while (f.en_palabra() || *f == '.') f.avanzar();
    while (*f == ' ' || *f == '\t') f.avanzar();
    return *f == '=' || *f == '"' || f.en_palabra();
}

}  // namespace

bool generador::sentencia_padre(Compilador& c) {
    c.fuente.pasar_todos('.');
    emitir(c, ACC_LLAMAR_PADRE);
    emitir(c, ACC_ASIGNAR_LOCAL, 0);
    return true;
}

// After "=" (fin false) or "devolver" (fin true, which ends the method).
Paso generador::resultado(Lector& l, Abierto& a, bool hijo) {
    Compilador& c = l.c;
    if (a.paso == 0) {
        c.c_espacios();
        return l.abrir(a, 1, Abierto::frase(kY));
    }
    if (!hijo) return fin(c.fallar("Error al devolver", Peso::kExplicacion));
    emitir(c, ACC_ASIGNAR_LOCAL, 0);
    if (a.fin) {
        // The selectors of the open "segun" statements would stay behind for the caller.
        for (int k = 0; k < c.en_curso->num_segun(); ++k) emitir(c, ACC_DESCARTAR);
        emitir(c, ACC_FIN);
    }
    return Paso::kBien;
}

// Assignments, call statements and expression statements. A statement that starts with a
// name is an assignment or a call statement: id is the last name of its member chain,
// marca says that it is the first name too, m counts the dots; a call counts its arguments
// in n, and etiqueta says that they are in parentheses.
Paso generador::simple(Lector& l, Abierto& a, bool hijo) {
    Compilador& c = l.c;
    switch (a.paso) {
        case kInicio:
            break;
        case kExpresion:
            if (!hijo) {
                // Replaces whatever the expression left.
                return fin(c.fallar(*c.fuente == ']' ? "Se esperaba }" : "Sentencia inv\xE1lida."));
            }
            emitir(c, ACC_LLAMAR_IMPRIMIR, 0);
            return Paso::kBien;
        case kAsignacion:
            if (!hijo) return fin(c.fallar("Error en asignaci\xF3n", Peso::kExplicacion));
            asignar(c, a.id, a.marca, a.m);
            return Paso::kBien;
        default:  // kArgumento: one argument of a call and the "," after it
            if (!hijo) return fin(c.fallar("Error de sintaxis en llamada", Peso::kExplicacion));
            ++a.n;
            c.c_espacio();
            c.fuente.tomar(',');
            return argumentos(l, a);
    }
    if (forma_nombrada(c.fuente)) {
        a.id = c.c_nuevo_identificador();
        if (a.id != Compilador::kSinIdentificador) {
            c.c_espacio();
            a.marca = true;
            a.m = 0;
            while (c.fuente.tomar('.')) {
                int siguiente = c.c_nuevo_identificador();
                if (siguiente == Compilador::kSinIdentificador)
                    return fin(c.fallar("Identificador inv\xE1lido"));
                acceso(c, a.id, a.marca);
                ++a.m;
                c.c_espacio();
                a.marca = false;
                a.id = siguiente;
            }
            if (!c.fuente.tomar('=')) {
                // A call statement without parentheses around its arguments, or after
                // « a. b ».
                acceso(c, a.id, a.marca);
                a.n = 0;
                a.etiqueta = c.fuente.tomar('(');
                return argumentos(l, a);
            }
            c.c_espacios();
            return l.abrir(a, kAsignacion, Abierto::frase(kSuma));
        }
    }
    return l.abrir(a, kExpresion, Abierto::frase(kSuma));
}
