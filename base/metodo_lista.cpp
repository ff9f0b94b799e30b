#include "base/metodo_lista.h"

#include <cstddef>
#include <map>
#include <utility>
#include <vector>

const char* const metodos_lista[5] = {"num", "elemento", "anadir", "eliminar", "contiene"};

namespace {

constexpr int kPrimerValor = 257;
constexpr int kUltimoValor = 32767;

struct Registro {
    std::map<std::pair<int, int>, int> valores;
    std::vector<std::pair<int, int>> pares;  // pares[k] is designated by 257 + k
};

Registro& registro() {
    static Registro r;
    return r;
}

}  // namespace

int designar_metodo_lista(int lista, int codigo) {
    Registro& r = registro();
    auto it = r.valores.find({lista, codigo});
    if (it != r.valores.end()) return it->second;
    int valor = kPrimerValor + static_cast<int>(r.pares.size());
    if (valor > kUltimoValor) return -1;
    r.valores.emplace(std::make_pair(lista, codigo), valor);
    r.pares.emplace_back(lista, codigo);
    return valor;
}

bool descifrar_metodo_lista(int valor, int& lista, int& codigo) {
    Registro& r = registro();
    if (valor < kPrimerValor || valor - kPrimerValor >= static_cast<int>(r.pares.size()))
        return false;
    lista = r.pares[static_cast<size_t>(valor - kPrimerValor)].first;
    codigo = r.pares[static_cast<size_t>(valor - kPrimerValor)].second;
    return true;
}
