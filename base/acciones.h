// The instruction set, one row per action: the only place where an action is listed. The
// enumeration, the listing labels, what the listing shows of the operand, the run loop's
// dispatch and the viewer's copy of the labels are all made from these rows, so adding an
// action is one row here, its emission in the compiler and its case in the run loop
// (docs/ampliar.md).
//
// Columns:
//   codigo     the action code an instruction holds (its position in the table)
//   nombre     the enumerator
//   etiqueta   the label that listings and the trace print (ISO-8859-1)
//   operando   what the operand means: OP_LINEA (a statement's line), OP_LOCAL, OP_PARAMETRO
//              (slot numbers), OP_ENTERO, OP_TEXTO (a text's number), OP_IDENTIFICADOR,
//              OP_METODO (a method's number), OP_POSICION (a code position), OP_CUENTA (a
//              number of stack items), OP_NINGUNO
//   muestra    how a listing line shows the operand: MUESTRA_NUMERO, MUESTRA_NOMBRE (the
//              identifier's name), MUESTRA_TEXTO (the quoted text), MUESTRA_NADA
//   llama      whether running it may start a method's frame (an explicit or implicit call)
//   caso       the run loop's case for it (interpr/bucle.cpp); an action with no execution
//              goes to `desconocida`, which reports it
#pragma once

// clang-format off
#define ENTE_ACCIONES(X)                                                                                    \
    X( 0, ACC_DEBUG,                     "DEBUG",                          OP_LINEA,         MUESTRA_NUMERO, false, debug)              \
    X( 1, ACC_LOCAL,                     "LOCAL",                          OP_LOCAL,         MUESTRA_NUMERO, false, local)              \
    X( 2, ACC_PARAMETRO,                 "PARAMETRO",                      OP_PARAMETRO,     MUESTRA_NUMERO, false, parametro)          \
    X( 3, ACC_ENTERO,                    "ENTERO",                         OP_ENTERO,        MUESTRA_NUMERO, false, entero)             \
    X( 4, ACC_TEXTO,                     "TEXTO",                          OP_TEXTO,         MUESTRA_TEXTO,  false, texto)              \
    X( 5, ACC_BOOLEANO,                  "BOOLEANO",                       OP_ENTERO,        MUESTRA_NUMERO, false, booleano)           \
    X( 6, ACC_IDENTIFICADOR,             "IDENTIFICADOR",                  OP_IDENTIFICADOR, MUESTRA_NOMBRE, false, identificador)      \
    X( 7, ACC_METODO,                    "METODO",                         OP_METODO,        MUESTRA_NUMERO, false, metodo)             \
    X( 8, ACC_SUMAR,                     "SUMAR",                          OP_NINGUNO,       MUESTRA_NADA,   true,  sumar)              \
    X( 9, ACC_RESTAR,                    "RESTAR",                         OP_NINGUNO,       MUESTRA_NADA,   true,  restar)             \
    X(10, ACC_MULTIP,                    "MULTIP",                         OP_NINGUNO,       MUESTRA_NADA,   true,  multip)             \
    X(11, ACC_DIVIDIR,                   "DIVIDIR",                        OP_NINGUNO,       MUESTRA_NADA,   true,  dividir)            \
    X(12, ACC_MOD,                       "MOD",                            OP_NINGUNO,       MUESTRA_NADA,   true,  mod)                \
    X(13, ACC_DATO,                      "DATO",                           OP_IDENTIFICADOR, MUESTRA_NOMBRE, false, dato)               \
    X(14, ACC_FIN,                       "FIN",                            OP_NINGUNO,       MUESTRA_NADA,   false, fin)                \
    X(15, ACC_ASIGNAR_PARAMETRO,         "ASIGNAR A PARAMETRO",            OP_PARAMETRO,     MUESTRA_NUMERO, true,  asignar)            \
    X(16, ACC_ASIGNAR_LOCAL,             "ASIGNAR A LOCAL",                OP_LOCAL,         MUESTRA_NUMERO, true,  asignar_local)      \
    X(17, ACC_ASIGNAR,                   "ASIGNAR A",                      OP_IDENTIFICADOR, MUESTRA_NOMBRE, true,  asignar)            \
    X(18, ACC_ASIGNAR_DATO,              "ASIGNAR A DATO",                 OP_IDENTIFICADOR, MUESTRA_NOMBRE, true,  asignar)            \
    X(19, ACC_SI_FALSO_SALTAR,           "SI FALSO, SALTAR A",             OP_POSICION,      MUESTRA_NUMERO, false, si_falso_saltar)    \
    X(20, ACC_SALTAR,                    "SALTAR A",                       OP_POSICION,      MUESTRA_NUMERO, false, saltar)             \
    X(21, ACC_LLAMAR,                    "LLAMAR, PARAMETROS:",            OP_CUENTA,        MUESTRA_NUMERO, true,  llamar)             \
    X(22, ACC_LLAMAR_IMPRIMIR,           "LLAMAR E IMPRIMIR, PARAMETROS:", OP_CUENTA,        MUESTRA_NUMERO, true,  llamar_imprimir)             \
    X(23, ACC_ANADIR_LISTA,              "A\xD1" "ADIR A LISTA, ELEMENTOS:",  OP_CUENTA,     MUESTRA_NUMERO, false, anadir_lista)       \
    X(24, ACC_ANADIR_OBJETO,             "A\xD1" "ADIR A OBJETO, ELEMENTOS:", OP_CUENTA,     MUESTRA_NUMERO, false, anadir_objeto)      \
    X(25, ACC_ANADIR_HEREDEROS,          "A\xD1" "ADIR HEREDEROS:",           OP_CUENTA,     MUESTRA_NUMERO, false, anadir_herederos)   \
    X(26, ACC_IGUAL,                     "IGUAL",                          OP_NINGUNO,       MUESTRA_NADA,   true,  igual)              \
    X(27, ACC_DISTINTO,                  "DISTINTO",                       OP_NINGUNO,       MUESTRA_NADA,   true,  distinto)           \
    X(28, ACC_MAYOR,                     "MAYOR",                          OP_NINGUNO,       MUESTRA_NADA,   true,  mayor)              \
    X(29, ACC_MENOR,                     "MENOR",                          OP_NINGUNO,       MUESTRA_NADA,   true,  menor)              \
    X(30, ACC_NO_MAYOR,                  "NO MAYOR",                       OP_NINGUNO,       MUESTRA_NADA,   true,  no_mayor)           \
    X(31, ACC_NO_MENOR,                  "NO MENOR",                       OP_NINGUNO,       MUESTRA_NADA,   true,  no_menor)           \
    X(32, ACC_ES,                        "ES",                             OP_NINGUNO,       MUESTRA_NADA,   false, desconocida)        \
    X(33, ACC_Y,                         "Y",                              OP_NINGUNO,       MUESTRA_NADA,   false, y)                  \
    X(34, ACC_O,                         "O",                              OP_NINGUNO,       MUESTRA_NADA,   false, o)                  \
    X(35, ACC_IGUAL_SIN_DESCARTAR,       "IGUAL (SIN DESCARTAR)",          OP_NINGUNO,       MUESTRA_NADA,   true,  igual_sin_descartar)       \
    X(36, ACC_MAYOR_IGUAL_SIN_DESCARTAR, "MAYOR O IGUAL (SIN DESCARTAR)",  OP_NINGUNO,       MUESTRA_NADA,   true,  mayor_igual_sin_descartar) \
    X(37, ACC_MENOR_IGUAL_SIN_DESCARTAR, "MENOR O IGUAL (SIN DESCARTAR)",  OP_NINGUNO,       MUESTRA_NADA,   true,  menor_igual_sin_descartar) \
    X(38, ACC_CREAR_OBJETO,              "CREAR NUEVO OBJETO",             OP_NINGUNO,       MUESTRA_NADA,   false, crear_objeto)       \
    X(39, ACC_CREAR_LISTA,               "CREAR NUEVA LISTA",              OP_NINGUNO,       MUESTRA_NADA,   false, crear_lista)        \
    X(40, ACC_CREAR_RANGO,               "CREAR RANGO EN LISTA",           OP_NINGUNO,       MUESTRA_NADA,   false, crear_rango)        \
    X(41, ACC_LLAMAR_PADRE,              "LLAMAR AL PADRE",                OP_NINGUNO,       MUESTRA_NADA,   true,  llamar_padre)       \
    X(42, ACC_NEGAR,                     "NEGAR",                          OP_NINGUNO,       MUESTRA_NADA,   false, negar)              \
    X(43, ACC_DESCARTAR,                 "DESCARTAR",                      OP_NINGUNO,       MUESTRA_NADA,   false, descartar)
// clang-format on

enum Operando {
    OP_NINGUNO,
    OP_LINEA,
    OP_LOCAL,
    OP_PARAMETRO,
    OP_ENTERO,
    OP_TEXTO,
    OP_IDENTIFICADOR,
    OP_METODO,
    OP_POSICION,
    OP_CUENTA,
};

enum Muestra { MUESTRA_NADA, MUESTRA_NUMERO, MUESTRA_NOMBRE, MUESTRA_TEXTO };

enum Accion {
#define ENTE_ENUMERADOR(codigo, nombre, etiqueta, operando, muestra, llama, caso) nombre = codigo,
    ENTE_ACCIONES(ENTE_ENUMERADOR)
#undef ENTE_ENUMERADOR
};

// One more than the highest code; the rows are numbered in order, which this checks.
#define ENTE_CONTAR(codigo, nombre, etiqueta, operando, muestra, llama, caso) +1
inline constexpr int NUM_ACCIONES = 0 ENTE_ACCIONES(ENTE_CONTAR);
#undef ENTE_CONTAR

// What the table says of one action, for the code that reads it at run time.
struct DescripcionAccion {
    const char* etiqueta;
    Operando operando;
    Muestra muestra;
    bool llama;
};

inline constexpr DescripcionAccion kAcciones[NUM_ACCIONES] = {
#define ENTE_DESCRIPCION(codigo, nombre, etiqueta, operando, muestra, llama, caso) \
    {etiqueta, operando, muestra, llama},
    ENTE_ACCIONES(ENTE_DESCRIPCION)
#undef ENTE_DESCRIPCION
};

namespace detalle_acciones {
constexpr bool numeradas_en_orden() {
    int siguiente = 0;
#define ENTE_ORDEN(codigo, nombre, etiqueta, operando, muestra, llama, caso) \
    if (codigo != siguiente++) return false;
    ENTE_ACCIONES(ENTE_ORDEN)
#undef ENTE_ORDEN
    return true;
}
}  // namespace detalle_acciones
static_assert(detalle_acciones::numeradas_en_orden(), "each row's code is its position");
