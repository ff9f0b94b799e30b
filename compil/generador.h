// What the parts of the compiler share: emission into the current method, name lookup, and
// the reader of nested constructs with its stack of open constructs.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "base/lista.h"
#include "compil/compilador.h"

namespace generador {

// Appends one instruction to the method being compiled. A refusal (full method) is left in
// Capacidad, and hay_error() answers true from then on.
inline void emitir(Compilador& c, int accion, int valor = 0) {
    c.metodo->meter(accion, valor);
}

// Where a name stands among the method's own data: a local or a parameter, and its position.
struct Ubicacion {
    enum Tabla { kNinguna, kLocal, kParametro } tabla;
    int posicion;
};
enum class Orden { kLocalesPrimero, kParametrosPrimero };

// Looks a name up among the locals and the parameters of the method being compiled. A name
// can stand in both (a "cada" variable named like a parameter), and the two lookups differ
// there: a statement's first name looks among the locals first, an operand among the
// parameters first (the case cg_local_y_parametro shows it).
inline Ubicacion ubicar(const Compilador& c, int id, Orden orden) {
    const Metodo& m = *c.metodo;
    const int local = m.ref_local(id);
    const int parametro = m.ref_parametro(id);
    const bool hay_local = local != Metodo::kSinPosicion;
    const bool hay_parametro = parametro != Metodo::kSinPosicion;
    if (hay_local && (orden == Orden::kLocalesPrimero || !hay_parametro))
        return {Ubicacion::kLocal, local};
    if (hay_parametro) return {Ubicacion::kParametro, parametro};
    return {Ubicacion::kNinguna, 0};
}

// The instructions that reach a name, by where it stands: a local and a parameter by their
// position, anything else by the identifier's number.
struct Instrucciones {
    int local;
    int parametro;
    int por_nombre;
};
constexpr Instrucciones kCargar{ACC_LOCAL, ACC_PARAMETRO, ACC_IDENTIFICADOR};
inline void emitir_en(Compilador& c, int id, const Ubicacion& u, const Instrucciones& i) {
    switch (u.tabla) {
        case Ubicacion::kLocal:
            return emitir(c, i.local, u.posicion);
        case Ubicacion::kParametro:
            return emitir(c, i.parametro, u.posicion);
        case Ubicacion::kNinguna:
            return emitir(c, i.por_nombre, id);
    }
}

// The number of the identifier with this name, entering the name when it is new;
// Compilador::kSinIdentificador when the identifier table refuses it.
int numero_identificador(const char* nombre);

// "...", a statement of its own: the parent call, whose result becomes the method's.
bool sentencia_padre(Compilador& c);

// Nested constructs are read without recursion in C++: each open construct is a record on
// the reader's stack (Lector, below), and its routine reads on until it needs an inner
// construct, which it opens and waits for; the routine is called again, at the step it left
// in its record, once the inner one has closed. The deepest nesting so costs heap, never
// native stack.
enum class Construccion : int8_t {
    kFrase,          // an expression of some loosest level (compil/expresiones.cpp)
    kNombre,         // a name operand, its members and call (compil/operandos.cpp)
    kObjeto,         // an entity literal or parents clause in an expression
    kLista,          // a list literal in an expression
    kMetodoLiteral,  // a method literal in an expression
    kMetodo,         // a method literal's header and body (compil/metodos.cpp)
    kSentencias,     // statements up to a "}" (compil/sentencias.cpp)
    kSentencia,      // one statement
    kSi,             // what follows "si", "segun", "mientras", "cada"
    kSegun,
    kMientras,
    kCada,
    kResultado,       // after "=" or "devolver" (compil/asignaciones.cpp)
    kSimple,          // assignments, call statements and expression statements
    kDato,            // a data declaration (compil/constantes.cpp)
    kTipo,            // a constant value
    kListaConstante,  // a constant list
    kEnte,            // an entity literal's body and its inheritance (compil/entes.cpp)
};

// The operator levels of an expression, loosest first; kOperando is a single operand.
enum NivelOperador : int8_t { kY, kO, kComparacion, kSuma, kProducto, kOperando };

// What waits on an expression's own stack: an operator for its right side, or an open
// parenthesis or "no" (each counted as an open construct).
struct Pendiente {
    enum Clase : int8_t { kOperador, kParentesis, kNegacion } clase;
    int8_t nivel;    // the operator's level; for a parenthesis, the loosest level outside it
    int16_t accion;  // the operator's action
};

// One open construct: which it is, the step its routine goes on from, and what the routine
// keeps between steps. Each routine uses the few fields it names.
struct Abierto {
    explicit Abierto(Construccion c) : que(c) {}
    static Abierto frase(NivelOperador techo) {
        Abierto a(Construccion::kFrase);
        a.techo = techo;
        return a;
    }

    Construccion que;
    int8_t paso = 0;
    NivelOperador techo = kY;  // kFrase
    bool marca = false;        // a flag of the routine's own: a "[" passed, a parenthesis...
    bool fin = false;          // kResultado: "devolver"
    int n = 0;                 // a count: elements, arguments, ancestors
    int m = 0;                 // a second count or a level
    int etiqueta = 0;          // jump labels
    int etiqueta2 = 0;
    int id = 0;                      // a name
    const char* si_falla = nullptr;  // kSentencias: the explanations of its failures
    const char* sin_llave = nullptr;
    Dato* destino = nullptr;  // kTipo, kListaConstante: the datum that receives the value
    Dato* valor = nullptr;    // a datum the routine made and owns for now
    Lista* lista = nullptr;
    Ente* ente = nullptr;
    Metodo* metodo = nullptr;
    std::vector<Pendiente> pendientes;  // kFrase

    // What closing the construct puts back, whether it closes well or not.
    bool nivel = false;  // it counts as an open construct
    bool segun = false;  // it opened a "segun" selector
    bool restaura_ente = false;
    bool restaura_metodo = false;
    Ente* ente_previo = nullptr;
    Metodo* metodo_previo = nullptr;
    MetodoEnCurso* en_curso_previo = nullptr;
    std::unique_ptr<MetodoEnCurso> registro;  // kMetodo: the compiler's record of it
};

// What a routine answers: it opened an inner construct and waits, or its construct closed,
// well or not.
enum class Paso { kAbierto, kBien, kMal };
inline Paso fin(bool bien) {
    return bien ? Paso::kBien : Paso::kMal;
}

// The stack of open constructs and what the last one to close left for the one that opened
// it (valid only when it closed well).
class Lector {
  public:
    explicit Lector(Compilador& comp) : c(comp) {}
    // Reads the construct and every construct inside it; whether it closed well.
    bool leer(Abierto primero);
    // Opens an inner construct; the routine of padre goes on from paso once it has closed.
    Paso abrir(Abierto& padre, int paso, Abierto hijo) {
        padre.paso = static_cast<int8_t>(paso);
        pila.push_back(std::move(hijo));  // a deque: padre stays where it is
        return Paso::kAbierto;
    }

    Compilador& c;
    bool ente_creado = false;  // kTipo: the value is an entity literal's new entity
    Dato* dato = nullptr;      // kDato
    Ente* ente = nullptr;      // kEnte
    Metodo* metodo = nullptr;  // kMetodo

  private:
    void cerrar(Abierto& a);
    std::deque<Abierto> pila;
};

// The routines, one per construct. hijo says whether the inner construct that the routine
// waited for closed well; on a routine's first call it is false.
Paso frase(Lector& l, Abierto& a, bool hijo);
Paso nombre(Lector& l, Abierto& a, bool hijo);
Paso objeto(Lector& l, Abierto& a, bool hijo);
Paso lista(Lector& l, Abierto& a, bool hijo);
Paso metodo_literal(Lector& l, Abierto& a, bool hijo);
Paso metodo(Lector& l, Abierto& a, bool hijo);
Paso sentencias(Lector& l, Abierto& a, bool hijo);
Paso sentencia(Lector& l, Abierto& a, bool hijo);
Paso si(Lector& l, Abierto& a, bool hijo);
Paso segun(Lector& l, Abierto& a, bool hijo);
Paso mientras(Lector& l, Abierto& a, bool hijo);
Paso cada(Lector& l, Abierto& a, bool hijo);
Paso resultado(Lector& l, Abierto& a, bool hijo);
Paso simple(Lector& l, Abierto& a, bool hijo);
Paso dato(Lector& l, Abierto& a, bool hijo);
Paso tipo(Lector& l, Abierto& a, bool hijo);
Paso lista_constante(Lector& l, Abierto& a, bool hijo);
Paso ente(Lector& l, Abierto& a, bool hijo);

// An operand other than a parenthesis or a "no" (kFrase reads those), at the position,
// which stands past the blanks before it: read at once, or opened on the reader's stack.
Paso operando(Lector& l, Abierto& a, int paso);

// Statements up to the "}" that ends them, which is passed: a method's body and a
// statement group. si_falla explains a failed statement, sin_llave the end of the text
// before the "}".
inline Abierto sentencias_hasta_llave(const char* si_falla, const char* sin_llave) {
    Abierto a(Construccion::kSentencias);
    a.si_falla = si_falla;
    a.sin_llave = sin_llave;
    return a;
}

}  // namespace generador
