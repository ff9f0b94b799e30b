// The front end's scanners, the line table, and the compile-error reports of the front end
// (compiled with a compiler of their own so that every case starts without an error).
#include <gtest/gtest.h>

#include <string>

#include "base/globales.h"
#include "captura.h"
#include "compil/compilador.h"

namespace {

// A compiler scanning the given text from its start.
struct Escaner {
    // The cursor runs over the buffer of texto, a copy, so the text lasts as long as the scanner
    // even when s is a temporary.
    explicit Escaner(const std::string& s) : texto(s) { c.fuente.empezar(texto.c_str()); }
    std::string resto() const { return c.fuente.posicion(); }
    std::string texto;
    Modulo m;
    Compilador c{m};
};

// The result says whether a separator was crossed; blanks and comments are passed in both cases. A
// "{" counts as a separator but stays unread.
TEST(Escaner, Separador) {
    struct Caso {
        const char* fuente;
        int resultado;
        const char* resto;
        int lineas;
    } casos[] = {
        {" ; ; x", 1, "x", 0},      {"\\\nx", 0, "x", 1},  // a line continuation separates nothing
        {"{", 1, "{", 0},           {"  \t x", 0, "x", 0},   {"# c\n\n  x", 1, "x", 2},
        {": # al final", 1, "", 0}, {"\r\v\f x", 0, "x", 0},
    };
    for (const Caso& k : casos) {
        Escaner e(k.fuente);
        EXPECT_EQ(e.c.c_separador(), k.resultado) << k.fuente;
        EXPECT_EQ(e.resto(), k.resto) << k.fuente;
        EXPECT_EQ(e.c.fuente.linea(), 1 + k.lineas) << k.fuente;
    }
}

TEST(Escaner, BlancosYEspacios) {
    Escaner a(" \t\\\n \nx");
    // c_espacio passes blanks and a continuation, which still counts as a line, and stops at the
    // second line end.
    a.c.c_espacio();
    EXPECT_EQ(a.resto(), "\nx");  // a line end is not a blank
    EXPECT_EQ(a.c.fuente.linea(), 2);

    Escaner b(" \n# uno\n\\\n\t\n# fin sin salto");
    // c_espacios goes on through line ends and comments too: four line ends are passed, and the
    // last comment ends with the text.
    b.c.c_espacios();
    EXPECT_EQ(b.resto(), "");
    EXPECT_EQ(b.c.fuente.linea(), 5);
}

// The first letter must be lower case and the rest may be either. The next character must not
// continue the word: \xF1 continues it, \xE9 does not.
TEST(Escaner, Palabra) {
    struct Caso {
        const char* fuente;
        int resultado;
    } casos[] = {
        {"requiere \"a\"", 1}, {"rEQUIERE x", 1},    {"Requiere x", 0}, {"requiere_x", 0},
        {"requiere2", 0},      {"requiere\"a\"", 1}, {"requiere", 1},   {"requier", 0},
        {"requiere\xF1", 0},   {"requiere\xE9", 1},
    };
    for (const Caso& k : casos) {
        Escaner e(k.fuente);
        EXPECT_EQ(e.c.fuente.hay_palabra("requiere"), k.resultado) << k.fuente;
        EXPECT_EQ(e.resto(), k.fuente);
        // Taken, it is passed whole and nothing more.
        EXPECT_EQ(e.c.fuente.tomar_palabra("requiere"), k.resultado) << k.fuente;
        EXPECT_EQ(e.resto(), k.resultado ? k.fuente + 8 : k.fuente);
    }
    // The short words take either case in their first letter too.
    for (const char* es : {"es x", "Es x", "eS[", "ES"}) {
        Escaner e(es);
        EXPECT_EQ(e.c.fuente.hay_palabra("es"), es[0] == 'e') << es;
        // The struct Caso of this test hides the global Caso, hence the leading ::.
        EXPECT_TRUE(e.c.fuente.tomar_palabra("es", ::Caso::kCualquiera)) << es;
        EXPECT_EQ(e.resto(), es + 2);
    }
    Escaner ese("esa");
    EXPECT_FALSE(ese.c.fuente.tomar_palabra("es", ::Caso::kCualquiera));
}

// Values wrap to 16 bits without an error: 32768 reads as -32768 and 65537 as 1. The result is
// false when a word character follows, but the digits are read and stored even then, so "12ab"
// gives 12 and leaves "ab".
TEST(Escaner, Numeros) {
    struct Caso {
        const char* fuente;
        bool con_signo;
        int valor;
        bool entero;  // no word character follows
        const char* resto;
    } casos[] = {
        {"12+", false, 12, true, "+"},     {"-7 ", true, -7, true, " "},
        {"32767", false, 32767, true, ""}, {"32768", false, -32768, true, ""},
        {"65537", false, 1, true, ""},     {"-32769", true, 32767, true, ""},
        {"12ab", false, 12, false, "ab"},  {"3_", false, 3, false, "_"},
        {"-0", true, 0, true, ""},         {"5\xF1", false, 5, false, "\xF1"},
    };
    for (const Caso& k : casos) {
        Escaner e(k.fuente);
        // No case expects 99, so a value left unset shows.
        int16_t v = 99;
        EXPECT_EQ(e.c.fuente.numero(v, k.con_signo), k.entero) << k.fuente;
        EXPECT_EQ(v, k.valor) << k.fuente;
        EXPECT_EQ(e.resto(), k.resto) << k.fuente;
    }
}

TEST(Escaner, MarcaYVuelta) {
    Escaner e(" \\\n\nb");
    // The mark keeps the line as well as the position: two line ends are passed, and going back
    // returns the count from 3 to 1.
    const Cursor::Marca inicio = e.c.fuente.marca();
    e.c.c_separador();
    EXPECT_EQ(e.resto(), "b");
    EXPECT_EQ(e.c.fuente.linea(), 3);
    e.c.fuente.volver(inicio);
    EXPECT_EQ(e.resto(), e.texto);
    EXPECT_EQ(e.c.fuente.linea(), 1);
}

TEST(Escaner, Identificadores) {
    Escaner e(
        "  Nombre nOMBRE \xF1u \xD1u abcdefghijklmnopqrstuvwxyz1234 "
        "abcdefghijklmnopqrstuvwQQQ 9abc");
    int nombre = e.c.c_nuevo_identificador();
    // nOMBRE folds to the same number, and the first spelling is the one kept.
    EXPECT_EQ(e.c.c_nuevo_identificador(), nombre);
    EXPECT_STREQ(identificadores[nombre], "Nombre");
    int enie = e.c.c_nuevo_identificador();
    EXPECT_NE(e.c.c_nuevo_identificador(), enie);  // only A to Z fold
    int largo = e.c.c_nuevo_identificador();
    // Names are cut at 23 characters, so the next word, which differs from the 24th on, is the
    // same identifier.
    EXPECT_STREQ(identificadores[largo], "abcdefghijklmnopqrstuvw");
    EXPECT_EQ(e.c.c_nuevo_identificador(), largo);
    EXPECT_EQ(e.c.c_nuevo_identificador(), Compilador::kSinIdentificador);
    EXPECT_EQ(e.resto(), "9abc");  // the white space before it stays consumed
}

TEST(Escaner, IdentificadorConocido) {
    Escaner e(" conocidoX \n  desconocidoX");
    int id = e.c.c_nuevo_identificador();
    // The second pass looks names up without creating them, so the one registered above is found
    // and the other is not.
    e.c.fuente.empezar(e.texto.c_str());
    EXPECT_EQ(e.c.c_identificador(), id);
    EXPECT_EQ(e.c.c_identificador(), Compilador::kSinIdentificador);
    // Given back to where it started; the line end passed stays counted.
    EXPECT_EQ(e.resto(), " \n  desconocidoX");
    EXPECT_EQ(e.c.fuente.linea(), 2);
}

// A doubled quote gives one quote, "^" and "\n" give a line end, and a backslash before a quote, a
// backslash or q gives that character. A line end inside the text becomes one space together with
// the white space after it; with a backslash before it, it leaves nothing.
TEST(Escaner, Textos) {
    struct Caso {
        const char* fuente;
        const char* texto;
        const char* resto;
        int lineas;
    } casos[] = {
        {"'it''s'x", "it's", "x", 0},
        {"'a\\'b'", "a'b", "", 0},
        {"'x^y'", "x\ny", "", 0},
        {"'x\\ny'", "x\ny", "", 0},
        {"'x\\^y'", "x\ny", "", 0},
        {"'a\\\\b'", "a\\b", "", 0},
        {"\"a'b\"", "a'b", "", 0},
        {"'hola\n    mundo'", "hola mundo", "", 1},
        {"'hola\n\n  \n mundo'", "hola mundo", "", 3},
        {"'hola\\\n    mundo'", "holamundo", "", 1},
        {"'#;:\t\xE9\\q'", "#;:\t\xE9q", "", 0},
        {"''", "", "", 0},
    };
    for (const Caso& k : casos) {
        Escaner e(k.fuente);
        int n = e.c.c_texto();
        ASSERT_NE(n, 0) << k.fuente;
        EXPECT_STREQ(textos[n].c_str(), k.texto) << k.fuente;
        EXPECT_EQ(e.resto(), k.resto) << k.fuente;
        EXPECT_EQ(e.c.fuente.linea(), 1 + k.lineas) << k.fuente;
    }
    // None of these is closed by a quote of its own kind, so the scan runs to the end of the text.
    for (const char* sin_fin : {"'abc", "'abc\\", "'abc\"", "'a\n"}) {
        Escaner e(sin_fin);
        EXPECT_EQ(e.c.c_texto(), Compilador::kSinTexto) << sin_fin;
        EXPECT_EQ(e.resto(), "");
    }
}

TEST(LineasFuente, RecordsTheStartOfAStatement) {
    Modulo m;
    Compilador c(m);
    // Blanks in front are dropped and the copy ends before ";", ":" or "#". A ":" inside quotes
    // ends it too, so "x 'a:b'" is kept as "x 'a". At most 58 characters are kept.
    EXPECT_EQ(c.nueva_linea(" \t a = 1; b = 2"), 0);
    EXPECT_EQ(c.nueva_linea("x 'a:b'"), 1);
    EXPECT_EQ(c.nueva_linea("y # nota"), 2);
    std::string largo(70, 'z');
    EXPECT_EQ(c.nueva_linea(largo.c_str()), 3);
    EXPECT_STREQ(m.texto_linea(0), "a = 1");
    EXPECT_STREQ(m.texto_linea(1), "x 'a");
    EXPECT_STREQ(m.texto_linea(2), "y ");
    EXPECT_EQ(std::string(m.texto_linea(3)), std::string(58, 'z'));
    EXPECT_FALSE(c.hay_error());
}

TEST(LineasFuente, FullTableIsCapacityError) {
    Modulo m;
    Compilador c(m);
    // Entries 0 to 32766 fit; the next one is refused and recorded as an error.
    for (int i = 0; i < 32767; ++i) ASSERT_EQ(c.nueva_linea("s"), i);
    EXPECT_FALSE(c.hay_error());
    c.nueva_linea("s");
    EXPECT_TRUE(c.hay_error());
    Captura cap;
    c.compilar("x 'sin fin");
    // The text has an error of its own, an unclosed string, but the message of the full table is
    // the one reported.
    EXPECT_NE(cap.tomar().find("\nCapacidad agotada.\n"), std::string::npos);
}

// The report that compiling the text prints (the file is named t.fc).
std::string informe(const std::string& fuente) {
    Captura cap;
    Modulo m;
    Compilador c(m);
    c.fichero = "t.fc";
    c.compilar(fuente.c_str());
    EXPECT_TRUE(c.hay_error()) << fuente;
    // Taken before the elements are deleted, so what deletion prints is not part of the report;
    // cap still catches it.
    std::string r = cap.tomar();
    for (int i = 0; i < m.num(); ++i) delete m.elemento(i);
    return r;
}

// columna counts the characters before the caret. msg gets a line end here, so one that already
// ends in "\n" is followed by an empty line.
std::string error(int linea, const std::string& texto, size_t columna, const std::string& msg) {
    return "Error en \"t.fc\", linea " + std::to_string(linea) + ":\n" + texto + "\n" +
           std::string(columna, ' ') + "^\n" + msg + "\n";
}

TEST(Informe, EveryMessageWithItsCaret) {
    struct Caso {
        const char* fuente;
        int linea;
        const char* texto;
        // Counted from 0, so 9 in "requiere x" is the x; a column equal to the length puts the
        // caret just past the line.
        size_t columna;
        const char* msg;
    } casos[] = {
        {"requiere x", 1, "requiere x", 9, "Nombre de fichero incorrecto"},
        {"a 1\nrequiere\n\"x\"", 2, "requiere", 8, "Nombre de fichero incorrecto"},
        {"requiere \"abc\nz 1", 1, "requiere \"abc", 13, "Nombre de fichero incorrecto"},
        {"a 1 { }", 1, "a 1 { }", 4, "Se esperaba la declaraci\xF3n de un dato."},
        {"a 1\n\n  n -1", 3, "  n -1", 4, "Contenido del dato desconocido.\n"},
        {"n 12ab", 1, "n 12ab", 4, "N\xFAmero incorrecto."},
        {"l <cierto..3>", 1, "l <cierto..3>", 9, "S\xF3lo se permiten rangos con enteros.\n"},
        {"l <1..falso>", 1, "l <1..falso>", 11, "S\xF3lo se permiten rangos con enteros.\n"},
        {"l <1 2>", 1, "l <1 2>", 5, "Falta separador en la lista.\n"},
        {"l <1; 2>", 1, "l <1; 2>", 4, "Falta separador en la lista.\n"},
        {"l <1, 2", 1, "l <1, 2", 7, "Falta separador en la lista.\n"},
        {"l <1, 2, ", 1, "l <1, 2, ", 9, "Lista no acabada correctamente."},
        {"l < >", 1, "l < >", 4, "Contenido del dato desconocido.\n"},
        {"t 'abc", 1, "t 'abc", 6, "Cadena no terminada."},
        {"e [ ]", 1, "e [ ]", 4, "Error en definici\xF3n de ente."},
        {"e [a 1 ", 1, "e [a 1 ", 7, "Se esperaba signo ].\n"},
        {"n 1\nv n.x", 2, "v n.x", 3, "El operador . requiere un ente.\n"},
        {"e [x 1]\nv e . qqnuncavisto", 2, "v e . qqnuncavisto", 5, "M\xE9todo desconocido.\n"},
        {"y 1\ne [x 1]\nv e.y", 3, "v e.y", 5, "El ente no contiene este dato.\n"},
        {"e es 5 []", 1, "e es 5 []", 6, "Se requiere heredar de un ente."},
        {"e [es zz]", 1, "e [es zz]", 6, "Se requiere heredar de un ente."},
        {"e [es 5]", 1, "e [es 5]", 7, "Se requiere heredar de un ente."},
        {"e [es 'x ]", 1, "e [es 'x ]", 10, "Se requiere heredar de un ente."},
        {"a [x 1]\ne es a", 2, "e es a", 6, "Se requiere ["},
        {"a [x 1]\ne es a b []", 2, "e es a b []", 7, "Se requiere ["},
        {"e [a 1  f [b a]]", 1, "e [a 1  f [b a]]", 13, "Contenido del dato desconocido.\n"},
        {"z este", 1, "z este", 2, "Contenido del dato desconocido.\n"},
        {"c cierto1", 1, "c cierto1", 2, "Contenido del dato desconocido.\n"},
        {"l <0..32767>", 1, "l <0..32767>", 11, "Capacidad agotada."},
    };
    // In the last case 0..32767 asks for 32768 elements, one more than fit, and the caret stands
    // at ">", after the whole range.
    for (const Caso& k : casos)
        EXPECT_EQ(informe(k.fuente), error(k.linea, k.texto, k.columna, k.msg)) << k.fuente;
}

TEST(Informe, CaretRepeatsTabsAndStandsAfterALineEnd) {
    // Tabs are copied and other characters become spaces: "\t b\t<1 " turns into tab, two spaces,
    // tab, three spaces, which puts the caret under the 2.
    EXPECT_EQ(
        informe("a 1\n\t b\t<1 2>\nc 3"),
        "Error en \"t.fc\", linea 2:\n\t b\t<1 2>\n\t  \t   ^\nFalta separador en la lista.\n\n");
    EXPECT_EQ(informe("a\t<1,\n  2\t"),
              "Error en \"t.fc\", linea 2:\n  2\t\n   \t^\nFalta separador en la lista.\n\n");
}

TEST(Informe, NestingLimitKeepsItsMessage) {
    // The 1001st open list fails at its "<", whatever the enclosing constructs add.
    std::string listas = "a " + std::string(1001, '<');
    EXPECT_EQ(informe(listas), error(1, listas, 1002, "Anidamiento excesivo."));
    std::string entes = "a ";
    for (int i = 0; i < 1001; ++i) entes += "[b ";
    // Each level takes three characters after the first two, so the 1001st "[" is at 2 + 3000.
    EXPECT_EQ(informe(entes), error(1, entes, 2 + 3 * 1000, "Anidamiento excesivo."));
    std::string herencia = "e [es " + std::string(1000, '<');
    // The open entity uses one level, so here the 1000th "<" is already one too many.
    EXPECT_EQ(informe(herencia), error(1, herencia, 6 + 999, "Anidamiento excesivo."));
    // Exactly 1000 levels compile. informe() demands an error, so this text is compiled directly.
    std::string justo = "a " + std::string(1000, '<') + std::string(1000, '>');
    Modulo m;
    Compilador c(m);
    c.fichero = "t.fc";
    EXPECT_EQ(c.compilar(justo.c_str()), 1);
    for (int i = 0; i < m.num(); ++i) delete m.elemento(i);
}

}  // namespace
