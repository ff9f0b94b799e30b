#include "base/metodo.h"

#include "base/globales.h"

Metodo::Metodo() : ref(static_cast<int16_t>(ultima_referencia_metodo.tomar())) {
    bin.reserve(8);
    etiquetas.reserve(32);
    locales.reserve(32);
}

Metodo::~Metodo() {
    ultima_referencia_metodo.liberar(ref);
}

Mnemonico* Metodo::meter(int accion, int valor) {
    if (!Capacidad::admitir(contar_mnemonicos() < kMaxElementos)) return nullptr;
    bin.push_back(Mnemonico{static_cast<int8_t>(accion), static_cast<int16_t>(valor)});
    return &bin.back();
}

int Metodo::nuevo_parametro(int n) {
    if (num_parametros >= kMaxParametros) return -1;
    parametros[num_parametros++] = static_cast<int16_t>(n);
    return n;
}

int Metodo::ref_parametro(int n) const {
    for (int i = 0; i < num_parametros; ++i)
        if (parametros[i] == n) return i;
    return -1;
}

int Metodo::nuevo_local(int n) {
    if (!Capacidad::admitir(contar_locales() < kMaxElementos)) return 0;
    locales.push_back(static_cast<int16_t>(n));
    return contar_locales() - 1;
}

int Metodo::ref_local(int n) const {
    for (size_t i = 0; i < locales.size(); ++i)
        if (locales[i] == n) return static_cast<int>(i);
    return -1;
}

int Metodo::crear_etiqueta() {
    if (etiquetas.size() >= static_cast<size_t>(kMaxElementos)) {
        Capacidad::agotar();
        return 0;
    }
    etiquetas.push_back(static_cast<int16_t>(contar_mnemonicos()));
    return static_cast<int>(etiquetas.size()) - 1;
}

void Metodo::asignar_etiqueta(int n) {
    etiquetas[static_cast<size_t>(n)] = static_cast<int16_t>(contar_mnemonicos());
}

static bool es_salto(int accion) {
    return accion == ACC_SALTAR || accion == ACC_SI_FALSO_SALTAR;
}

void Metodo::eliminarEtiquetas() {
    if (etiquetas.empty()) return;
    const int num_etiquetas = static_cast<int>(etiquetas.size());
    const int n = contar_mnemonicos();
    std::vector<int16_t> destino = etiquetas;
    for (int k = 0; k < num_etiquetas; ++k) {
        // A chain longer than the number of labels goes round in a circle: stop there.
        for (int paso = 0; paso < num_etiquetas; ++paso) {
            int pos = destino[static_cast<size_t>(k)];
            if (pos < 0 || pos >= n || bin[static_cast<size_t>(pos)].accion != ACC_SALTAR) break;
            int j = bin[static_cast<size_t>(pos)].valor;
            if (j < 0 || j >= num_etiquetas) break;
            destino[static_cast<size_t>(k)] = destino[static_cast<size_t>(j)];
        }
    }
    for (Mnemonico& m : bin) {
        if (es_salto(m.accion) && m.valor >= 0 && m.valor < num_etiquetas)
            m.valor = destino[static_cast<size_t>(m.valor)];
    }
    etiquetas.clear();
}

int Metodo::nuevo_bucle(int etiqueta_inicio, int etiqueta_final) {
    int antes = num_bucles();
    bucles.push_back(Bucle{static_cast<int16_t>(etiqueta_inicio),
                           static_cast<int16_t>(etiqueta_final),
                           static_cast<int16_t>(segun_abiertos)});
    return antes;
}

void Metodo::fin_bucle() {
    if (!bucles.empty()) bucles.pop_back();
}

void Metodo::padre(int p) {
    if (this != &metodo_inexistente) id_padre = static_cast<int16_t>(p);
}

Metodo& Metodo::null() {
    return metodo_inexistente;
}

Numerador& Metodo::numerador() {
    return ultima_referencia_metodo;
}
