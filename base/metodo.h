// A compiled method: its code, parameters and locals, and while it is being compiled
// its jump labels and the stack of the loops that enclose the statement at hand.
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
    int contar_mnemonicos() const { return static_cast<int>(bin.size()); }

    int nuevo_parametro(int n);  // n itself, or -1 when there are 16 already
    int ref_parametro(int n) const;
    int contar_parametros() const { return num_parametros; }
    int parametro(int i) const { return parametros[i]; }
    int nuevo_local(int n);  // its position (0 when the table is full)
    int ref_local(int n) const;
    int contar_locales() const { return static_cast<int>(locales.size()); }

    int crear_etiqueta();
    void asignar_etiqueta(int n);
    int etiqueta(int n) const { return etiquetas[static_cast<size_t>(n)]; }
    void eliminarEtiquetas();

    int nuevo_bucle(int etiqueta_inicio, int etiqueta_final);
    void fin_bucle();
    int num_bucles() const { return static_cast<int>(bucles.size()); }
    int etiqueta_inicio(int retroceder) const { return bucle(retroceder).inicio; }
    int etiqueta_final(int retroceder) const { return bucle(retroceder).final; }

    // Open "segun" statements, whose selectors sit on the run-time stack. A loop record
    // remembers how many were open when it was pushed, so that leaving the loop can
    // discard the selectors opened inside it.
    void abrir_segun() { ++segun_abiertos; }
    void cerrar_segun() { --segun_abiertos; }
    int num_segun() const { return segun_abiertos; }
    int segun_en_bucle(int retroceder) const { return bucle(retroceder).segun; }

    int referencia() const { return ref; }
    int padre() const { return id_padre; }
    void padre(int p);
    static Metodo& null();
    static Numerador& numerador();

  private:
    struct Bucle {
        int16_t inicio;
        int16_t final;
        int16_t segun;
    };
    const Bucle& bucle(int retroceder) const {
        return bucles[bucles.size() - static_cast<size_t>(retroceder)];
    }

    std::vector<Mnemonico> bin;
    int16_t ref;
    std::vector<int16_t> etiquetas;
    int16_t parametros[kMaxParametros] = {};
    int16_t num_parametros = 0;
    std::vector<int16_t> locales;
    std::vector<Bucle> bucles;
    int segun_abiertos = 0;
    int16_t id_padre = -1;
};

using Metodos = ArrayRef<Metodo>;

extern Metodo metodo_inexistente;
