/*
 * Tracks where the jumps and loops of a method lead while its code is still growing. Labels index
 * a table of code positions, and jumps hold those indexes until eliminarEtiquetas, run after the
 * last instruction, resolves them. Loops form a separate stack of label pairs.
 */
#include "compil/metodo_en_curso.h"

#include "base/array.h"

MetodoEnCurso::MetodoEnCurso(Metodo& m) : metodo(m) {
    etiquetas.reserve(32);
}

int MetodoEnCurso::crear_etiqueta() {
    if (!Capacidad::admitir(etiquetas.size() < static_cast<size_t>(kMaxElementos)))
        return kEtiquetaRechazada;
    etiquetas.push_back(static_cast<int16_t>(metodo.contar_mnemonicos()));
    return static_cast<int>(etiquetas.size()) - 1;
}

void MetodoEnCurso::asignar_etiqueta(int n) {
    etiquetas[static_cast<size_t>(n)] = static_cast<int16_t>(metodo.contar_mnemonicos());
}

namespace {

bool es_salto(int accion) {
    return accion == ACC_SALTAR || accion == ACC_SI_FALSO_SALTAR;
}

}  // namespace

void MetodoEnCurso::eliminarEtiquetas() {
    if (etiquetas.empty()) return;
    const int num_etiquetas = static_cast<int>(etiquetas.size());
    const int num_mnemonicos = metodo.contar_mnemonicos();
    std::vector<int16_t> destino = etiquetas;
    for (int k = 0; k < num_etiquetas; ++k) {
        // A chain longer than the number of labels goes round in a circle: stop there.
        for (int paso = 0; paso < num_etiquetas; ++paso) {
            const int pos = destino[static_cast<size_t>(k)];
            if (pos < 0 || pos >= num_mnemonicos || metodo.elemento(pos)->accion != ACC_SALTAR)
                break;
            const int j = metodo.elemento(pos)->valor;
            if (j < 0 || j >= num_etiquetas) break;
            // If label 0 stands at a jump to label 1 and label 1 at position 9, label 0 becomes 9
            // and its jumps skip the middle one.
            destino[static_cast<size_t>(k)] = destino[static_cast<size_t>(j)];
        }
    }
    // Jumps are rewritten only now, because the loop above still reads their values as label
    // numbers.
    for (int i = 0; i < num_mnemonicos; ++i) {
        Mnemonico& m = *metodo.elemento(i);
        if (es_salto(m.accion) && m.valor >= 0 && m.valor < num_etiquetas)
            m.valor = destino[static_cast<size_t>(m.valor)];
    }
    // With the table empty, a second call returns at once instead of taking positions for labels.
    etiquetas.clear();
}

void MetodoEnCurso::nuevo_bucle(int etiqueta_inicio, int etiqueta_final) {
    bucles.push_back(Bucle{static_cast<int16_t>(etiqueta_inicio),
                           static_cast<int16_t>(etiqueta_final),
                           static_cast<int16_t>(segun_abiertos)});
}

void MetodoEnCurso::fin_bucle() {
    if (!bucles.empty()) bucles.pop_back();
}
