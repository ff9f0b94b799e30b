// The compiler's working record of the method being compiled: its jump labels, the loops
// that enclose the statement at hand and the "segun" statements open there. The method
// itself keeps only what runs: its code, parameters, locals and parent.
#pragma once

#include <cstdint>
#include <vector>

#include "base/metodo.h"

class MetodoEnCurso {
  public:
    explicit MetodoEnCurso(Metodo& m);
    MetodoEnCurso(const MetodoEnCurso&) = delete;
    MetodoEnCurso& operator=(const MetodoEnCurso&) = delete;

    // Labels. A jump carries a label number until eliminarEtiquetas turns it into a code
    // position. A label designates where the next instruction will go when it is created
    // or assigned. A full table refuses a new label (recorded in Capacidad) and answers
    // kEtiquetaRechazada, a label that exists, so that the caller may go on using it until
    // the refusal fails the compilation.
    static constexpr int kEtiquetaRechazada = 0;
    int crear_etiqueta();
    void asignar_etiqueta(int n);
    int etiqueta(int n) const { return etiquetas[static_cast<size_t>(n)]; }
    // Once the method's final instruction is in: every jump then names the code position
    // its label designates, passing over chains of unconditional jumps.
    void eliminarEtiquetas();

    // The loops around the statement being compiled; `retroceder` counts outwards from 1,
    // the innermost.
    void nuevo_bucle(int etiqueta_inicio, int etiqueta_final);
    void fin_bucle();  // leaves the innermost loop; none open, nothing happens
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

  private:
    struct Bucle {
        int16_t inicio;
        int16_t final;
        int16_t segun;
    };
    const Bucle& bucle(int retroceder) const {
        return bucles[bucles.size() - static_cast<size_t>(retroceder)];
    }

    Metodo& metodo;
    std::vector<int16_t> etiquetas;
    std::vector<Bucle> bucles;
    int segun_abiertos = 0;
};
