// Writes the viewer's copy of the program's texts, visor/js/textos.js, on standard output:
// the fixed texts of the output (impresion/textos.h) in the shapes the viewer looks for, all
// of them by their names, the instructions of the table (base/acciones.h) and the type
// names of values. The suite compares the file with what this writes; after a change to
// those tables, `cmake --build build --target textos_visor_js` writes it again.
#include <cstdio>
#include <string>

#include "base/acciones.h"
#include "base/dato.h"
#include "impresion/textos.h"

namespace {

// A JavaScript string literal whose characters are the text's bytes (ISO-8859-1).
std::string literal(const std::string& t) {
    std::string s = "'";
    for (const char c : t) {
        const unsigned char u = static_cast<unsigned char>(c);
        char hex[8];
        if (c == '\'' || c == '\\') {
            s += '\\';
            s += c;
        } else if (c == '\n') {
            s += "\\n";
        } else if (u < 0x20 || u >= 0x7F) {
            std::snprintf(hex, sizeof hex, "\\x%02x", u);
            s += hex;
        } else {
            s += c;
        }
    }
    return s + "'";
}

// Without the line end that closes it.
std::string sin_fin(const std::string& t) {
    return !t.empty() && t.back() == '\n' ? t.substr(0, t.size() - 1) : t;
}

// Without the blanks that open it.
std::string sin_sangria(const std::string& t) {
    return t.substr(t.find_first_not_of(' '));
}

// The line n (from 0) of a text of several, without its end; empty lines are not counted.
std::string linea(const std::string& t, int n) {
    size_t desde = 0;
    for (;;) {
        const size_t hasta = t.find('\n', desde);
        const std::string l =
            t.substr(desde, hasta == std::string::npos ? std::string::npos : hasta - desde);
        if (!l.empty() && n-- == 0) return l;
        if (hasta == std::string::npos) return "";
        desde = hasta + 1;
    }
}

void entrada(const char* clave, const std::string& valor, const char* nota = nullptr) {
    std::printf("  %s: %s,%s%s\n", clave, literal(valor).c_str(), nota ? " // " : "",
                nota ? nota : "");
}

void grupo(const char* nombre) {
    std::printf("  // %s\n", nombre);
}

const char* nombre_operando(Operando o) {
    switch (o) {
        case OP_NINGUNO:
            return "ninguno";
        case OP_LINEA:
            return "linea";
        case OP_LOCAL:
            return "local";
        case OP_PARAMETRO:
            return "parametro";
        case OP_ENTERO:
            return "entero";
        case OP_TEXTO:
            return "texto";
        case OP_IDENTIFICADOR:
            return "identificador";
        case OP_METODO:
            return "metodo";
        case OP_POSICION:
            return "posicion";
        case OP_CUENTA:
            return "cuenta";
    }
    return "";
}

const char* nombre_muestra(Muestra m) {
    switch (m) {
        case MUESTRA_NADA:
            return "nada";
        case MUESTRA_NUMERO:
            return "numero";
        case MUESTRA_NOMBRE:
            return "nombre";
        case MUESTRA_TEXTO:
            return "texto";
    }
    return "";
}

}  // namespace

int main() {
    using namespace textos_fijos;
    std::printf(
        "// Made by herramientas/textos_visor.cpp from the program's own tables (the fixed texts\n"
        "// of impresion/textos.h, the instructions of base/acciones.h, the type names of "
        "values):\n"
        "// do not edit; the suite fails when this copy is stale. Characters stand for the\n"
        "// ISO-8859-1 bytes the program writes (\\xe9 is \xC3\xA9). The worker receives "
        "TEXTOS_FIJOS as\n"
        "// it is; the page builds its patterns from it (RX in traza.js).\n"
        "/* exported TEXTOS_FIJOS, TEXTOS_PROGRAMA, ACCIONES */\n"
        "'use strict';\n\n"
        "// The texts in the shapes the viewer looks for.\n"
        "const TEXTOS_FIJOS = {\n");
    grupo("trace of one interpreter");
    entrada("nuevo", kNuevoInterprete, "followed by the method's number");
    entrada("finInterprete", sin_fin(kFinInterprete));
    entrada("error", kErrorInterprete, "written to standard error, followed by the message");
    entrada("sentencia", kSeparadorSentencia, "the statement marker, followed by its source text");
    entrada("pila", sin_fin(kContenidoPila));
    // The stack's items are printed at indentation 9, and a datum adds three blanks of its own.
    entrada("itemPila", std::string(9 + 3, ' '), "a stack item: twelve blanks, then the value");
    entrada("asignaLocal", kLocalContiene, "then \"N contiene \"");
    entrada("asignaParam", kParamContiene);
    entrada("contiene", kContiene);
    entrada("lista", kListaContiene,
            "then \"N contiene:\" and the list's elements (the list method anadir)");
    grupo("the calls, followed by their argument count; the second prints the result");
    entrada("llamar", std::string(kAcciones[ACC_LLAMAR].etiqueta) + " ");
    entrada("llamarImprimir", std::string(kAcciones[ACC_LLAMAR_IMPRIMIR].etiqueta) + " ");
    grupo("a value, as the listings print it: \"name = type number\" and the rest by type");
    entrada("deCodigo", sin_fin(kDeCodigo),
            "after \"metodo N\" (or \"metodo N (con padre P)\"): its code follows");
    entrada("conPadre", kConPadre);
    entrada("recibe", sin_sangria(kRecibe), "\"(recibe N parametros, usa M locales).\"");
    entrada("parametrosUsa", kParametrosUsa);
    entrada("locales", sin_fin(kLocales));
    entrada("contienen", sin_fin(kContienePuntos),
            "after \", lista N\" or \", ente N\": the elements or members follow");
    entrada("listaDe", kDatoLista);
    entrada("enteDe", kDatoEnte);
    entrada("listaMetodo", kListaMetodo, "a list's built-in method: \": lista(N).name\"");
    entrada("textoListado", kTexto, "\"Texto N: \" and the text, in the listing of texts");
    grupo("listing and banner");
    entrada("textos", sin_fin(kTextos));
    entrada("datos", sin_fin(kDatosEnModulo));
    entrada("banner", linea(kRotuloInterprete, 1));
    entrada("bannerBorde", linea(kRotuloInterprete, 0));
    grupo("destruction lines");
    entrada("textoDestruido", kTextoDestruido, "then \"N destruido\"");
    entrada("enteDestruido", kEnteDestruido);
    entrada("destruido", sin_fin(kDestruido));
    grupo("the compiler's report");
    entrada("errorCompilacion", kErrorEn);
    entrada("incluido", kIncluidoEn);
    entrada("linea", kEnLinea);
    grupo("type names of a value as the listings print them");
    std::printf("  tipos: [");
    for (int t = 0; t < 8; ++t) std::printf("%s%s", t ? ", " : "", literal(tipos_dato[t]).c_str());
    std::printf("],\n");
    entrada("metodoInterno", kMetodoInterno,
            "the type name of a built-in method value (random, a list's)");
    entrada("tipoDesconocido", kTipoDesconocido);
    entrada("metodoDesconocido", kMetodoDesconocido);
    std::printf(
        "};\n\n// Every fixed text of the program by its name, as it writes it.\n"
        "const TEXTOS_PROGRAMA = {\n");
#define ENTE_TEXTO_JS(nombre, texto) std::printf("  %s: %s,\n", #nombre, literal(texto).c_str());
    ENTE_TEXTOS_FIJOS(ENTE_TEXTO_JS)
#undef ENTE_TEXTO_JS
    std::printf(
        "};\n\n// The instructions by action code: the listing's label, what the operand means "
        "and\n"
        "// how a listing line shows it, and whether running it may start a method.\n"
        "const ACCIONES = [\n");
    static const char* const kEnumeradores[NUM_ACCIONES] = {
#define ENTE_ENUMERADOR_JS(codigo, nombre, etiqueta, operando, muestra, llama, caso) #nombre,
        ENTE_ACCIONES(ENTE_ENUMERADOR_JS)
#undef ENTE_ENUMERADOR_JS
    };
    for (int a = 0; a < NUM_ACCIONES; ++a) {
        const DescripcionAccion& d = kAcciones[a];
        std::printf("  { nombre: '%s', etiqueta: %s, operando: '%s', muestra: '%s', llama: %s },\n",
                    kEnumeradores[a], literal(d.etiqueta).c_str(), nombre_operando(d.operando),
                    nombre_muestra(d.muestra), d.llama ? "true" : "false");
    }
    std::printf("];\n");
    return 0;
}
