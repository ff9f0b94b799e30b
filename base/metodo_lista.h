// The built-in methods of lists, designated by values of type TIPO_METODO_LISTA. A pair
// (list number, method code) takes a value when it is first designated and keeps it while
// its list lives; designating the same pair again yields the same value.
#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <vector>

// The value of the system method random.
constexpr int kMetodoRandom = 30;

// The members of a list by code: 10 plus the name's place in metodos_lista. Reading "num"
// pushes the count at once; the other four are methods, which values of type
// TIPO_METODO_LISTA designate.
enum CodigoLista {
    LISTA_NUM = 10,
    LISTA_ELEMENTO,
    LISTA_ANADIR,
    LISTA_ELIMINAR,
    LISTA_CONTIENE,
    LISTA_FIN_CODIGOS,
};
constexpr int kMiembrosLista = LISTA_FIN_CODIGOS - LISTA_NUM;

extern const char* const metodos_lista[kMiembrosLista];

inline const char* nombre_miembro_lista(int codigo) {
    assert(codigo >= LISTA_NUM && codigo < LISTA_FIN_CODIGOS);
    return metodos_lista[codigo - LISTA_NUM];
}

// Values 257 to 32767 are handed out in order while some were never used. When a list
// dies, the values of its pairs join a queue, in code order; once every value has been
// used, a new pair takes the one given back longest ago. Until then a value given back
// still decodes to its old pair, and designating that pair again takes it out of the queue.
// Every operation is constant time.
class RegistroMetodosLista {
  public:
    static constexpr int kPrimerValor = 257;
    static constexpr int kUltimoValor = 32767;

    RegistroMetodosLista();

    // The value for the pair (codigo: LISTA_ELEMENTO to LISTA_CONTIENE), or -1 when every
    // value belongs to a pair of a live list.
    int designar(int lista, int codigo);
    // The list with this number died: its pairs' values are given back.
    void liberar(int lista);
    // False when the value designates no list method; otherwise codigo is a method's.
    bool descifrar(int valor, int& lista, int& codigo) const;
    // Changes whenever a value is taken for another pair: its printed form changes too.
    unsigned version() const { return reasignados; }

  private:
    static constexpr int kCodigos = LISTA_FIN_CODIGOS - LISTA_ELEMENTO;
    static constexpr int kValores = kUltimoValor - kPrimerValor + 1;
    static constexpr int16_t kNinguno = -1;  // no value index, no queue neighbour

    struct Par {
        int16_t lista = 0;
        int8_t codigo = 0;  // less LISTA_ELEMENTO
        bool en_cola = false;
        int16_t anterior = kNinguno, siguiente = kNinguno;  // queue links
    };

    // By code less LISTA_ELEMENTO.
    int16_t& indice_de(int lista, int codigo) {
        return indices[static_cast<uint16_t>(lista) * kCodigos + static_cast<size_t>(codigo)];
    }
    Par& par(int k) { return pares[static_cast<size_t>(k)]; }
    void encolar(int16_t k);
    void desencolar(int16_t k);

    std::vector<int16_t> indices;  // per pair: its value's index (value - 257), or kNinguno
    std::vector<Par> pares;        // per value index: its pair and its place in the queue
    int nunca_usados = 0;          // index of the next value never handed out
    int16_t primero = kNinguno, ultimo = kNinguno;  // the queue of values given back
    unsigned reasignados = 0;
};

// The run's registry, never destroyed: lists that die at shutdown still reach it.
int designar_metodo_lista(int lista, int codigo);
void liberar_metodos_lista(int lista);
bool descifrar_metodo_lista(int valor, int& lista, int& codigo);
unsigned version_metodos_lista();
