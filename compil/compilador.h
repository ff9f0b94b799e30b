// The compiler. It fills the module (base/modulo.h) with one datum per declared name and
// puts everything else it makes into the global stores.
#pragma once

#include <string>
#include <vector>

#include "base/array.h"
#include "base/dato.h"
#include "base/ente.h"
#include "base/metodo.h"
#include "base/modulo.h"
#include "compil/cursor.h"
#include "compil/error_compilacion.h"
#include "compil/metodo_en_curso.h"

class Compilador {
  public:
    static constexpr int kMaxFicheros = 32;  // files being compiled at once, one inside another
    // Files read in one run, the main file included: files that include each other more
    // than once would otherwise be read again and again, 2^31 times.
    static constexpr int kMaxFicherosLeidos = 32767;
    static constexpr int kMaxAnidamiento = 1000;
    static constexpr int kMaxFuente = 32766;  // characters of one source file

    // What the scanners answer where no name or no text could be read. Identifier and text
    // numbers are never -1 or 0.
    static constexpr int kSinIdentificador = -1;
    static constexpr int kSinTexto = 0;

    explicit Compilador(Modulo& m);

    // Compilation driver (compil/compilador.cpp).
    // The outcome is in hay_error(); a missing file compiles nothing and sets no message.
    void compilar_fichero(const char* nombre);
    bool compilar(const char* f);  // true when no error is set at the end
    // Sets the message as its weight allows (compil/error_compilacion.h); false, for
    // "return c.fallar(...)".
    bool fallar(const char* mensaje, Peso peso = Peso::kPropio) {
        error.fallar(mensaje, peso);
        return false;
    }
    bool hay_error() { return error.hay(); }
    int nueva_linea(const char* txt);  // its number in the line table (0 when refused)

    // Where each statement starts, for a page that shows the source as the program runs. A
    // statement's ACC_DEBUG holds the number of its entry in the line table; the position
    // kept for that number names the file (by its place in ficheros_fuente()), the line,
    // from 1, and the column of the entry's first character, from 1, in characters of the
    // source as the compiler read it (a tab is one, a CR LF pair one line end).
    struct Posicion {
        int fichero = -1;  // -1: no statement has that number
        int linea = 0;
        int columna = 0;
    };
    const Posicion& posicion_sentencia(int numero) const;
    // One more than the highest number a statement may have.
    int num_posiciones() const { return static_cast<int>(posiciones.size()); }
    // The names of the files that statements were compiled from, each once, in the order
    // of their first statement.
    const std::vector<std::string>& ficheros_fuente() const { return nombres_fuente; }
    // Keeps the position of the statement at fuente under its line number (compil/posiciones.cpp).
    void anotar_sentencia(int numero);

    // Nesting of constructs: false, with "Anidamiento excesivo." set, past the limit.
    bool entrar_nivel();
    void salir_nivel() { --anidamiento; }

    // Scanning (compil/cursor.h, compil/escaner.cpp).
    void c_espacio() { fuente.saltar(Blancos::kLinea); }
    void c_espacios() { fuente.saltar(Blancos::kTodos); }
    // Whether a separator was passed or a "{" follows.
    bool c_separador() { return fuente.saltar(Blancos::kSeparadores); }
    int c_identificador();        // a name already known, or kSinIdentificador
    int c_nuevo_identificador();  // a name, entered when new, or kSinIdentificador
    int c_texto();                // a string literal's new text, or kSinTexto

    // A data declaration (compil/constantes.cpp): a new datum that the caller owns, or null;
    // ente_creado, when given, receives whether its value was written as an entity literal,
    // so that its entity is new and the caller merges or destroys it (false for a reference
    // to an entity declared before). The declaration's value and the constructs inside it
    // are read by the reader of nested constructs (compil/generador.h).
    Dato* c_dato(bool* ente_creado = nullptr);

    Modulo& modulo;  // what the compiled declarations fill

    // Scanning state, shared by every scanner and code generator.
    std::string fichero;
    Cursor fuente;  // the scanning position in the current file, and its line
    int ficheros = 0;
    int ficheros_leidos = 0;  // files opened and read so far; a missing one is not counted
    Ente* ente = nullptr;     // the entity whose body is being compiled
    // The method that receives emitted instructions, and the compiler's record of it. Method
    // literals nest: the open method literal keeps the enclosing ones and puts them back
    // when it closes.
    Metodo* metodo = nullptr;
    MetodoEnCurso* en_curso = nullptr;
    int anidamiento = 0;

  private:
    void informar(const char* origen);  // prints the error report

    ErrorCompilacion error;
    std::vector<Posicion> posiciones;  // by line number
    std::vector<std::string> nombres_fuente;
    int fuente_en_curso = -1;  // the place in nombres_fuente of fichero, when known
};
