// The fixed texts of the program's output, in ISO-8859-1. The trace viewer recognises lines
// by them (visor/js/traza.js, visor/js/indexador.js), and tests/salida/textos_visor.js
// fails when the two disagree: a change of wording here goes with a change there.
#pragma once

namespace textos_fijos {

// The listings before the run: "%d textos", "Texto %d: ", "%d datos en módulo", and the
// heading of a method's code.
inline constexpr char kTextos[] = " textos\n";
inline constexpr char kTexto[] = "Texto ";
inline constexpr char kDatosEnModulo[] =
    " datos en m\xF3"
    "dulo\n";
inline constexpr char kRecibe[] = "   (recibe ";
inline constexpr char kParametrosUsa[] = " parametros, usa ";
inline constexpr char kLocales[] = " locales).\n";
inline constexpr char kConPadre[] = " (con padre ";
inline constexpr char kDeCodigo[] =
    ", de c\xF3"
    "digo:\n";

// Type names of values besides those of base/dato.h, and a list method that designates
// nothing any more.
inline constexpr char kMetodoInterno[] = "m\xE9todo interno";
inline constexpr char kTipoDesconocido[] = "desconocido";
inline constexpr char kMetodoDesconocido[] = "(m\xE9todo desconocido)";

// Between the listings and the run.
inline constexpr char kRotuloInterprete[] =
    "\n"
    "           **************************\n"
    "           ******* INTERPRETE *******\n"
    "           **************************\n"
    "\n";

// The trace: each interpreter's first and last line, the line of each statement, the stack.
inline constexpr char kNuevoInterprete[] = "************ NUEVO INTERPRETE, m\xE9todo ";
inline constexpr char kFinInterprete[] = "************ FIN DEL INTERPRETE ***************\n";
inline constexpr char kSeparadorSentencia[] = "-------------------- ";
inline constexpr char kContenidoPila[] = "      Contenido de la pila:\n";

// "contiene" lines: after an assignment, after "anadir", and an expanded list or entity.
inline constexpr char kLocalContiene[] = "      Local ";
inline constexpr char kParamContiene[] = "      Param ";
inline constexpr char kContiene[] = " contiene ";
inline constexpr char kListaContiene[] = "      Lista ";
inline constexpr char kDatoLista[] = ", lista ";
inline constexpr char kDatoEnte[] = ", ente ";
inline constexpr char kContienePuntos[] = " contiene:\n";
inline constexpr char kListaInexistente[] = "   [Lista inexistente]\n";
inline constexpr char kEnteInexistente[] = "   [Ente inexistente]\n";

// Destruction lines: "    >> Texto %d destruido", "      >> Ente %d destruido".
inline constexpr char kTextoDestruido[] = "    >> Texto ";
inline constexpr char kEnteDestruido[] = "      >> Ente ";
inline constexpr char kDestruido[] = " destruido\n";

// Errors. The compiler's report: "Error en "%s", linea %d:", the line, the caret line, the
// message; then one "(en fichero incluído en "%s", linea %d)" per including file.
inline constexpr char kErrorEn[] = "Error en \"";
inline constexpr char kEnLinea[] = "\", linea ";
inline constexpr char kFinCabeceraError[] = ":\n";
inline constexpr char kMarcaError[] = "^\n";
inline constexpr char kIncluidoEn[] =
    "(en fichero inclu\xED"
    "do en \"";
inline constexpr char kFinIncluido[] = ")\n";
// An interpreter's error line, on standard error, also for memory run out.
inline constexpr char kErrorInterprete[] = "[Int\xE9rprete] ERROR: ";

}  // namespace textos_fijos
