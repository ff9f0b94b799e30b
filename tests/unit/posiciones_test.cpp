// The source position the compiler keeps for each statement, beside the line table that the
// statements' ACC_DEBUG instructions refer to.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/modulo.h"
#include "captura.h"
#include "compil/compilador.h"

namespace {

// A folder of source files that goes away with the test.
class Carpeta {
  public:
    Carpeta() {
        char plantilla[] = "/tmp/ente_posiciones_XXXXXX";
        if (mkdtemp(plantilla)) ruta = plantilla;
    }
    ~Carpeta() {
        for (const std::string& f : ficheros) std::remove(f.c_str());
        rmdir(ruta.c_str());
    }
    std::string escribir(const std::string& nombre, const std::string& texto) {
        std::string f = ruta + "/" + nombre;
        if (FILE* s = std::fopen(f.c_str(), "wb")) {
            std::fwrite(texto.data(), 1, texto.size(), s);
            std::fclose(s);
        }
        ficheros.push_back(f);
        return f;
    }
    std::string ruta;

  private:
    std::vector<std::string> ficheros;
};

// The lines of a text as the compiler reads it, a CR LF pair being one line end.
std::vector<std::string> lineas(const std::string& texto) {
    std::vector<std::string> r(1);
    for (size_t i = 0; i < texto.size(); ++i) {
        if (texto[i] == '\r' && i + 1 < texto.size() && texto[i + 1] == '\n') continue;
        if (texto[i] == '\n')
            r.emplace_back();
        else
            r.back() += texto[i];
    }
    return r;
}

struct Esperada {
    int fichero, linea, columna;
};

TEST(PosicionSentencia, ArchivoLineaYColumnaDeCadaSentencia) {
    Carpeta dir;
    ASSERT_FALSE(dir.ruta.empty());
    // CR LF line ends, and a statement after a comment line.
    const std::string otro = "f $x {\r\n  # nota\r\n  = x + 1\r\n}\r\n";
    const std::string otro_f = dir.escribir("otro.fc", otro);
    // Statements on one line, after a tab, inside a method literal inside a statement,
    // after a text literal that spans lines and after a line continuation, in a "si" and its
    // "sino", and in an entity's method.
    const std::string principal = "requiere \"" + otro_f +
                                  "\"\n"
                                  "e [m { = 7 }]\n"
                                  "main { locales a, b\n"
                                  "  a = 1; b = 2\n"
                                  "\tsi a: b = { = 3 } sino b = 4\n"
                                  "  \"uno\n"
                                  "   dos\"; a = \\\n"
                                  "  5\n"
                                  "  a\n"
                                  "}\n";
    const std::string principal_f = dir.escribir("principal.fc", principal);

    Captura captura;
    Modulo m;
    Compilador c(m);
    c.compilar_fichero(principal_f.c_str());
    ASSERT_FALSE(c.hay_error()) << captura.out;

    ASSERT_EQ(c.ficheros_fuente(), (std::vector<std::string>{otro_f, principal_f}));
    // In the order the statements were compiled: the included file's first.
    const Esperada esperadas[] = {
        {0, 3, 3},                                      // = x + 1
        {1, 2, 8},                                      // = 7
        {1, 4, 3}, {1, 4, 10},                          // a = 1; b = 2
        {1, 5, 2}, {1, 5, 8},  {1, 5, 14}, {1, 5, 25},  // si, b = {, = 3, b = 4
        {1, 6, 3}, {1, 7, 10}, {1, 9, 3},               // "uno, a = \, a
    };
    const std::vector<std::string> texto[] = {lineas(otro), lineas(principal)};
    int n = 0;
    for (const Esperada& e : esperadas) {
        const Compilador::Posicion& p = c.posicion_sentencia(n);
        EXPECT_EQ(p.fichero, e.fichero) << n;
        EXPECT_EQ(p.linea, e.linea) << n;
        EXPECT_EQ(p.columna, e.columna) << n;
        // What the listing shows for the statement starts there.
        if (p.fichero >= 0 && p.linea >= 1 && p.columna >= 1) {
            const std::vector<std::string>& l = texto[p.fichero];
            ASSERT_LE(static_cast<size_t>(p.linea), l.size()) << n;
            EXPECT_EQ(l[static_cast<size_t>(p.linea - 1)]
                          .substr(static_cast<size_t>(p.columna - 1))
                          .rfind(m.texto_linea(n), 0),
                      0u)
                << n << ": " << m.texto_linea(n);
        }
        ++n;
    }
    // No statement past the last, nor before the first.
    EXPECT_EQ(c.posicion_sentencia(n).fichero, -1);
    EXPECT_EQ(c.posicion_sentencia(-1).fichero, -1);
    for (int i = 0; i < m.num(); ++i) delete m.elemento(i);
}

}  // namespace
