// The fixed texts of the program's output, in ISO-8859-1, one row each. The trace viewer
// recognises lines by them: its copy, visor/js/textos.js, is made from these rows and the
// instruction table by herramientas/textos_visor.cpp, and the suite fails when the copy is
// stale or a pattern of the viewer no longer matches (tests/salida/textos_visor.js).
#pragma once

// clang-format off
#define ENTE_TEXTOS_FIJOS(X) \
    /* The listings before the run: "%d textos", "Texto %d: ", "%d datos en módulo", and the */ \
    /* heading of a method's code. */ \
    X(kTextos, " textos\n") \
    X(kTexto, "Texto ") \
    X(kDatosEnModulo, " datos en m\xF3" "dulo\n") \
    X(kRecibe, "   (recibe ") \
    X(kParametrosUsa, " parametros, usa ") \
    X(kLocales, " locales).\n") \
    X(kConPadre, " (con padre ") \
    X(kDeCodigo, ", de c\xF3" "digo:\n") \
 \
    /* Type names of values besides those of base/dato.h, and a list method that designates */ \
    /* nothing any more. */ \
    X(kMetodoInterno, "m\xE9todo interno") \
    X(kTipoDesconocido, "desconocido") \
    X(kMetodoDesconocido, "(m\xE9todo desconocido)") \
 \
    /* Between the listings and the run. */ \
    X(kRotuloInterprete, "\n" "           **************************\n" "           ******* INTERPRETE *******\n" "           **************************\n" "\n") \
 \
    /* The trace: each interpreter's first and last line, the line of each statement, the stack. */ \
    X(kNuevoInterprete, "************ NUEVO INTERPRETE, m\xE9todo ") \
    X(kFinInterprete, "************ FIN DEL INTERPRETE ***************\n") \
    X(kSeparadorSentencia, "-------------------- ") \
    X(kContenidoPila, "      Contenido de la pila:\n") \
 \
    /* "contiene" lines: after an assignment, after "anadir", and an expanded list or entity. */ \
    X(kLocalContiene, "      Local ") \
    X(kParamContiene, "      Param ") \
    X(kContiene, " contiene ") \
    X(kListaContiene, "      Lista ") \
    X(kDatoLista, ", lista ") \
    X(kDatoEnte, ", ente ") \
    X(kListaMetodo, ": lista(") \
    X(kContienePuntos, " contiene:\n") \
    X(kListaInexistente, "   [Lista inexistente]\n") \
    X(kEnteInexistente, "   [Ente inexistente]\n") \
 \
    /* Destruction lines: "    >> Texto %d destruido", "      >> Ente %d destruido". */ \
    X(kTextoDestruido, "    >> Texto ") \
    X(kEnteDestruido, "      >> Ente ") \
    X(kDestruido, " destruido\n") \
 \
    /* Errors. The compiler's report: "Error en "%s", linea %d:", the line, the caret line, the */ \
    /* message; then one "(en fichero incluído en "%s", linea %d)" per including file. */ \
    X(kErrorEn, "Error en \"") \
    X(kEnLinea, "\", linea ") \
    X(kFinCabeceraError, ":\n") \
    X(kMarcaError, "^\n") \
    X(kIncluidoEn, "(en fichero inclu\xED" "do en \"") \
    X(kFinIncluido, ")\n") \
    /* An interpreter's error line, on standard error, also for memory run out. */ \
    X(kErrorInterprete, "[Int\xE9rprete] ERROR: ")
// clang-format on

namespace textos_fijos {

#define ENTE_TEXTO_FIJO(nombre, texto) inline constexpr char nombre[] = texto;
ENTE_TEXTOS_FIJOS(ENTE_TEXTO_FIJO)
#undef ENTE_TEXTO_FIJO

}  // namespace textos_fijos
