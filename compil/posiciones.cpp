// The source position of each compiled statement, kept beside the line table.
#include <cstddef>

#include "compil/compilador.h"

const Compilador::Posicion& Compilador::posicion_sentencia(int numero) const {
    static const Posicion ninguna;
    if (numero < 0 || static_cast<size_t>(numero) >= posiciones.size()) return ninguna;
    return posiciones[static_cast<size_t>(numero)];
}

void Compilador::anotar_sentencia(int numero) {
    if (numero < 0) return;
    // Statements come in long runs from one file: the last one's place is looked up again
    // only when the file changes.
    if (fuente_en_curso < 0 || nombres_fuente[static_cast<size_t>(fuente_en_curso)] != fichero) {
        fuente_en_curso = -1;
        for (size_t i = 0; i < nombres_fuente.size(); ++i)
            if (nombres_fuente[i] == fichero) fuente_en_curso = static_cast<int>(i);
        if (fuente_en_curso < 0) {
            fuente_en_curso = static_cast<int>(nombres_fuente.size());
            nombres_fuente.push_back(fichero);
        }
    }
    // The line table's entry leaves out the blanks before the statement; so does its column.
    int blancos = 0;
    while (fuente[blancos] == ' ' || fuente[blancos] == '\t') ++blancos;
    const size_t n = static_cast<size_t>(numero);
    if (n >= posiciones.size()) posiciones.resize(n + 1);
    posiciones[n] = Posicion{fuente_en_curso, fuente.linea(), fuente.columna() + blancos};
}
