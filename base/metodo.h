// A compiled method: its code, parameters and locals, and the method it replaced (its
// parent). What only the compiler needs while it fills one lives in the compiler.
#pragma once

#include <vector>

#include "base/array.h"
#include "base/mnemonico.h"
#include "base/referencias.h"

class Metodo {
  public:
    static constexpr int kMaxParametros = 16;

    Metodo();
    Metodo(const Metodo&) = delete;
    Metodo& operator=(const Metodo&) = delete;
    ~Metodo();

    // Code. A full method refuses the instruction (recorded in Capacidad) and answers null.
    Mnemonico* meter(int accion, int valor);
    Mnemonico* elemento(int n) { return &bin[static_cast<size_t>(n)]; }
    // The instructions in order, followed by one of action kAccionFinDeCodigo.
    Mnemonico* codigo() { return bin.data(); }
    int contar_mnemonicos() const { return static_cast<int>(bin.size()) - 1; }
    // That last instruction, where the code ends.
    Mnemonico* fin_de_codigo() { return &bin.back(); }

    // What ref_parametro and ref_local answer for a name the method does not hold.
    static constexpr int kSinPosicion = -1;

    bool nuevo_parametro(int n);  // false, adding nothing, when there are 16 already
    int ref_parametro(int n) const;
    int contar_parametros() const { return num_parametros; }
    int parametro(int i) const { return parametros[i]; }
    int nuevo_local(int n);  // its position (0 when the table is full)
    int ref_local(int n) const;
    int local(int i) const { return locales[static_cast<size_t>(i)]; }  // its name
    int contar_locales() const { return static_cast<int>(locales.size()); }

    int referencia() const { return ref; }
    int padre() const { return id_padre; }
    void padre(int p);
    static Metodo& null();
    static Numerador& numerador() { return ultima_referencia_metodo; }

  private:
    std::vector<Mnemonico> bin;
    int16_t ref;
    int16_t parametros[kMaxParametros] = {};
    int16_t num_parametros = 0;
    std::vector<int16_t> locales;
    int16_t id_padre = -1;
};

using Metodos = ArrayRef<Metodo>;

extern Metodo metodo_inexistente;
