// The typed value that every datum of the language is, and its stack form.
#pragma once

#include <cstddef>
#include <cstdint>

#include "base/reciclaje.h"

enum TipoDato {
    TIPO_ENTERO = 0,
    TIPO_BOOLEANO = 1,
    TIPO_TEXTO = 2,
    TIPO_LISTA = 3,
    TIPO_ENTE = 4,
    TIPO_METODO = 5,
    TIPO_METODO_IMPLICITO = 6,
    TIPO_METODO_SISTEMA = 7,
    TIPO_METODO_LISTA = 10,
};

extern const char* const tipos_dato[8];

// Texts and lists belong to the value that designates them: copying duplicates them,
// overwriting or destroying releases them. Entities and methods are shared by number.
class Dato {
  public:
    explicit Dato(int ide = 0) : t(TIPO_BOOLEANO), v(0), id(static_cast<int16_t>(ide)) {}
    Dato(int tip, int val, int ide)
        : t(static_cast<int8_t>(tip)),
          v(static_cast<int16_t>(val)),
          id(static_cast<int16_t>(ide)) {}
    Dato(const Dato& d);
    Dato(const Dato& d, int ide);
    ~Dato() { destruirContenido(); }

    Dato& operator=(const Dato& d);

    // The elements of lists and entities are made and destroyed by the million.
    static void* operator new(size_t tam) { return Reciclaje<Dato>::tomar(tam); }
    static void operator delete(void* p, size_t tam) { Reciclaje<Dato>::dejar(p, tam); }

    int tipo() const { return t; }
    void tipo(int n) { t = static_cast<int8_t>(n); }
    int valor() const { return v; }
    void valor(int n) { v = static_cast<int16_t>(n); }
    int identificador() const { return id; }
    int referencia() const { return id; }
    static Dato& null();

    // Only texts and lists are owned; every other value is destroyed with nothing to do.
    void destruirContenido() {
        if (t == TIPO_TEXTO || t == TIPO_LISTA) destruirPropio();
    }

  protected:
    int8_t t;
    int16_t v;
    int16_t id;

  private:
    static int16_t copiarContenido(const Dato& d);
    void destruirPropio();
};

// A value on the interpreter's stack. n = 1: it owns its text or list; n = 0: it borrows
// them from a datum stored elsewhere and its destruction releases nothing.
class DatoApilable : public Dato {
  public:
    explicit DatoApilable(const Dato& d) : Dato(d.tipo(), d.valor(), d.identificador()), n(0) {}
    DatoApilable(int tipo, int valor, int nuevo)
        : Dato(tipo, valor, 0), n(static_cast<int16_t>(nuevo)) {}
    DatoApilable(const DatoApilable&) = delete;
    DatoApilable& operator=(const DatoApilable&) = delete;
    ~DatoApilable() {
        if (!n) tipo(TIPO_BOOLEANO);
    }

    // Items come and go with almost every instruction.
    static void* operator new(size_t tam) { return Reciclaje<DatoApilable>::tomar(tam); }
    static void operator delete(void* p, size_t tam) { Reciclaje<DatoApilable>::dejar(p, tam); }

    int16_t n;
};

extern Dato dato_inexistente;
