// Listing lines that whole programs reach only through the interpreter, or never: missing
// objects, built-in method values, every operand kind of an instruction, the stack dump.
#include <gtest/gtest.h>

#include <string>

#include "base/globales.h"
#include "base/metodo_lista.h"
#include "captura.h"
#include "impresion/codigo.h"
#include "impresion/pila.h"
#include "impresion/programa.h"
#include "impresion/valores.h"

namespace {

// A missing name looks up to the number of texto_inexistente. The identifier is created just in
// that case, so asking twice for a name gives the same number.
int identificador(const char* nombre) {
    int id = identificadores[nombre];
    if (id != texto_inexistente.referencia()) return id;
    return identificadores.crear(nombre)->referencia();
}

std::string dato(const Dato& d, int endentado) {
    Captura c;
    imprimir_dato(d, endentado);
    return c.tomar();
}

// A newline becomes \n and the other control codes here become \x with two digits, as 9 becomes
// \x09; quotes, backslashes, \x7F and \xE9 pass unchanged.
TEST(Listado, TextoEscapaLosControles) {
    Captura c;
    imprimir_texto("a\tb\n\xE9\"\\\x01\x1F\x7F");
    EXPECT_EQ(c.tomar(), "\"a\\x09b\\n\xE9\"\\\\x01\\x1F\x7F\"");
    // tomar() emptied the capture, so the two quotes are all that this call printed.
    imprimir_texto("");
    EXPECT_EQ(c.tomar(), "\"\"");
}

TEST(Listado, DatosSinContenidoExpandido) {
    // A copy, because the next line replaces the text that the listings show for missing names.
    // The object is global, so its text is put back at the end for the other tests.
    const std::string guardado = texto_inexistente.c_str();
    texto_inexistente = "[SIN NOMBRE]";
    const int este = identificador("este");
    const int lm = designar_metodo_lista(77, LISTA_ANADIR);
    struct Caso {
        // Lines start endentado + 3 spaces in, so 9 gives 12. Depth also decides the expansion:
        // list 0 shows its contents at 0 and just its number at 6, and method 0 shows its code at
        // 0 but not at 9. An entity named este stays a bare reference even at 0.
        int t, v, id, endentado;
        std::string esperado;
    } casos[] = {
        {TIPO_BOOLEANO, 7, 0, 0, "   booleano 7 (cierto)\n"},
        {TIPO_BOOLEANO, 0, 0, 0, "   booleano 0 (falso)\n"},
        {TIPO_ENTERO, -3, 0, 9, "            entero -3\n"},
        {TIPO_ENTERO, 1, 32000, 0, "   [SIN NOMBRE] = entero 1\n"},
        {TIPO_TEXTO, 0, 0, 0, "   texto 0 \"[SIN NOMBRE]\"\n"},
        {TIPO_METODO_IMPLICITO, 4, 0, 3, "      metodo implicito 4\n"},
        {TIPO_METODO_LISTA, lm, 0, 0,
         "   m\xE9todo interno " + std::to_string(lm) + ": lista(77).anadir\n"},
        {TIPO_METODO_LISTA, 30, 0, 0, "   m\xE9todo interno 30: (m\xE9todo desconocido)\n"},
        {TIPO_METODO_LISTA, 32000, 0, 0, "   m\xE9todo interno 32000: (m\xE9todo desconocido)\n"},
        {TIPO_LISTA, 0, 0, 0, "   lista 0, lista 0 contiene:\n      [Lista inexistente]\n"},
        {TIPO_LISTA, 0, 0, 6, "         lista 0\n"},
        {TIPO_ENTE, 0, 0, 3, "      ref. ente 0, ente 0 contiene:\n         [Ente inexistente]\n"},
        {TIPO_ENTE, 5, este, 0, "   este = ref. ente 5\n"},
        {TIPO_METODO, 0, 0, 0,
         "   metodo 0, de c\xF3"
         "digo:\n      (recibe 0 parametros, usa 0 locales).\n"},
        {TIPO_METODO, 0, 0, 9, "            metodo 0\n"},
    };
    for (const Caso& k : casos) EXPECT_EQ(dato(Dato(k.t, k.v, k.id), k.endentado), k.esperado);
    texto_inexistente = guardado.c_str();
}

TEST(Listado, MetodoDeUnEnteConSuPadre) {
    Ente* e = entes.crear();
    Metodo* m = metodos.crear();
    m->meter(ACC_ENTERO, 2);
    m->meter(ACC_FIN, 0);
    m->padre(4);
    Lista* l = listas.crear();
    l->crear(Dato(TIPO_ENTERO, 1, 0));
    e->nuevo_dato(new Dato(TIPO_METODO, m->referencia(), identificador("fListado")));
    // The list has an element, but at this depth the listing gives its number alone, while the
    // method beside it shows its code.
    e->nuevo_dato(new Dato(TIPO_LISTA, l->referencia(), identificador("lListado")));
    const std::string ne = std::to_string(e->referencia());
    const std::string nm = std::to_string(m->referencia());
    const std::string nl = std::to_string(l->referencia());
    EXPECT_EQ(dato(Dato(TIPO_ENTE, e->referencia(), 0), 0),
              "   ref. ente " + ne + ", ente " + ne + " contiene:\n" +
                  "         fListado = metodo " + nm +
                  " (con padre 4), de c\xF3"
                  "digo:\n" +
                  "            (recibe 0 parametros, usa 0 locales).\n" +
                  "            0: ENTERO 2\n" + "            1: FIN \n" +
                  "         lListado = lista " + nl + "\n");
}

TEST(Listado, AccionPorClaseDeOperando) {
    const int id = identificador("nombreListado");
    // The line end is printed escaped, so the instruction stays on one line.
    const int t = textos.crear("a\nb")->referencia();
    // FIN, SUMAR, IGUAL and DESCARTAR ignore valor but keep the space after their name; the others
    // print it as a number, or as the name or text it designates.
    struct Caso {
        int accion, valor;
        std::string esperado;
    } casos[] = {
        {ACC_FIN, 0, "FIN \n"},
        {ACC_SUMAR, 5, "SUMAR \n"},
        {ACC_IGUAL, 1, "IGUAL \n"},
        {ACC_DESCARTAR, 3, "DESCARTAR \n"},
        {ACC_ENTERO, -12, "ENTERO -12\n"},
        {ACC_DEBUG, 3, "DEBUG 3\n"},
        {ACC_SALTAR, 7, "SALTAR A 7\n"},
        {ACC_ANADIR_HEREDEROS, 2,
         "A\xD1"
         "ADIR HEREDEROS: 2\n"},
        {ACC_LLAMAR_IMPRIMIR, 1, "LLAMAR E IMPRIMIR, PARAMETROS: 1\n"},
        {ACC_IDENTIFICADOR, id, "IDENTIFICADOR nombreListado\n"},
        {ACC_ASIGNAR_DATO, id, "ASIGNAR A DATO nombreListado\n"},
        {ACC_ASIGNAR_LOCAL, 2, "ASIGNAR A LOCAL 2\n"},
        {ACC_TEXTO, t, "TEXTO \"a\\nb\"\n"},
    };
    for (const Caso& k : casos) {
        Captura c;
        // Braces allow no narrowing from int, hence the casts.
        Mnemonico m{static_cast<int8_t>(k.accion), static_cast<int16_t>(k.valor)};
        imprimir_accion(&m);
        EXPECT_EQ(c.tomar(), k.esperado) << k.accion;
    }
}

TEST(Listado, Pila) {
    PilaValores pila;
    Captura c;
    imprimir_pila(pila);
    // An empty stack prints nothing, not even the heading.
    EXPECT_EQ(c.tomar(), "");
    pila.push(DatoApilable(TIPO_ENTERO, 3, 0));
    pila.push(DatoApilable(TIPO_LISTA, 0, 0));
    // Items print from the bottom up, and the list shows no contents.
    imprimir_pila(pila);
    EXPECT_EQ(c.tomar(),
              "      Contenido de la pila:\n            entero 3\n            lista 0\n");
}

}  // namespace
