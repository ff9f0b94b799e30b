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

class Compilador {
  public:
    static constexpr int kMaxFicheros = 32;
    static constexpr int kMaxAnidamiento = 1000;
    static constexpr int kMaxFuente = 32766;  // characters of one source file

    explicit Compilador(Modulo& m);

    // Compilation driver (compil/compilador.cpp).
    int compilar_fichero(const char* nombre);  // 1 when the file compiled without error
    int compilar(const char* f);
    // Replaces the message, except that "Capacidad agotada." and "Anidamiento excesivo."
    // give way only to the report marker "()".
    void error(const char* str);
    // A refusal recorded in Capacidad counts as an error; the report turns it into the
    // message "Capacidad agotada.".
    int hay_error() const;
    int nueva_linea(const char* txt);

    // Nesting of constructs: false, with "Anidamiento excesivo." set, past the limit.
    bool entrar_nivel();
    void salir_nivel() { --anidamiento; }

    // Scanning (compil/escaner.cpp).
    int c_espacio();
    int c_espacios();
    int c_separador();
    int c_es_palabra(const char* txt, int len);
    int c_identificador();
    int c_nuevo_identificador();
    int c_texto();

    // Data declarations and constant values (compil/constantes.cpp, compil/entes.cpp).
    Dato* c_dato();
    int c_tipo(const char*& fuente, Dato& d);
    Ente* c_ente();

    // Code generator (compil/metodos.cpp, sentencias.cpp, asignaciones.cpp,
    // expresiones.cpp, operandos.cpp).
    Metodo* m_metodo();
    int m_sentencia();
    int m_condicion();
    int m_subcondicion();
    int m_comparacion();
    int m_expresion();
    int m_operacion();
    int m_dato();

    Modulo& modulo;  // what the compiled declarations fill

    // Scanning state, shared by every scanner and code generator.
    std::string fichero;
    const char* fuente = nullptr;
    int linea = 0;
    int ficheros = 0;
    int ente_creado = 0;
    Ente* ente = nullptr;          // the entity whose body is being compiled
    std::vector<Metodo*> metodos;  // enclosing methods of the code generator
    Metodo* metodo = nullptr;      // the method that receives emitted instructions
    int anidamiento = 0;

  private:
    void informar(const char* origen);  // prints the error report
    void tomar_capacidad();             // a recorded refusal becomes the message
    void requiere();                    // one inclusion item
    void entrar_dato(Dato* d);
    int c_lista(Dato& d);                         // a constant list, at "<"
    int c_referencia(Dato& d);                    // a reference with its member chain
    int c_herencia(Ente& nuevo, bool& conllave);  // an inheritance list, after "es"

    std::string error_buffer;
};

// Counts one open construct for as long as it lives.
class Nivel {
  public:
    explicit Nivel(Compilador& c) : comp(c), dentro(c.entrar_nivel()) {}
    ~Nivel() {
        if (dentro) comp.salir_nivel();
    }
    Nivel(const Nivel&) = delete;
    Nivel& operator=(const Nivel&) = delete;
    explicit operator bool() const { return dentro; }

  private:
    Compilador& comp;
    bool dentro;
};

// Character classes of the source language.
inline bool es_letra(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
inline bool es_digito(unsigned char c) {
    return c >= '0' && c <= '9';
}
inline bool es_caracter_palabra(unsigned char c) {
    return es_letra(c) || es_digito(c) || c == '_' || c == 0xF1 || c == 0xD1;
}
inline bool es_blanco_total(unsigned char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
