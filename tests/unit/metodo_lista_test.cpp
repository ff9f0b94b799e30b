// The registry of list-method values: handed out in order, given back when a list dies,
// taken again oldest first once all have been used.
#include "base/metodo_lista.h"

#include <gtest/gtest.h>

namespace {

constexpr int kTotal = RegistroMetodosLista::kUltimoValor - RegistroMetodosLista::kPrimerValor + 1;

void esperar_par(const RegistroMetodosLista& r, int valor, int lista, int codigo) {
    int l = 0, c = 0;
    ASSERT_TRUE(r.descifrar(valor, l, c)) << valor;
    EXPECT_EQ(l, lista);
    EXPECT_EQ(c, codigo);
}

// Uses every value: lists 1 to kTotal, one pair each, all alive.
void llenar(RegistroMetodosLista& r) {
    for (int i = 0; i < kTotal; ++i) ASSERT_EQ(r.designar(i + 1, LISTA_ELEMENTO), 257 + i);
}

TEST(RegistroMetodosLista, NeverUsedValuesComeFirstAndInOrder) {
    RegistroMetodosLista r;
    EXPECT_EQ(r.designar(5, LISTA_ELEMENTO), 257);
    EXPECT_EQ(r.designar(5, LISTA_CONTIENE), 258);
    EXPECT_EQ(r.designar(5, LISTA_ELEMENTO), 257);
    r.liberar(5);
    // Given back, yet still the old pair's, and not taken while never-used values remain.
    esperar_par(r, 257, 5, LISTA_ELEMENTO);
    EXPECT_EQ(r.designar(6, LISTA_ELEMENTO), 259);
    int l = 0, c = 0;
    EXPECT_FALSE(r.descifrar(260, l, c));
    EXPECT_FALSE(r.descifrar(256, l, c));
    EXPECT_EQ(r.version(), 0u);
}

TEST(RegistroMetodosLista, OnceAllAreUsedTheOldestGivenBackIsTaken) {
    RegistroMetodosLista r;
    llenar(r);
    EXPECT_EQ(r.designar(-7, LISTA_ELEMENTO), -1);  // every value belongs to a live list
    r.liberar(3);
    r.liberar(1);
    EXPECT_EQ(r.designar(-7, LISTA_CONTIENE), 259);  // list 3's value, given back first
    esperar_par(r, 259, -7, LISTA_CONTIENE);
    EXPECT_EQ(r.version(), 1u);
    // The pair that lost its value gets the next one given back, not its old one.
    EXPECT_EQ(r.designar(3, LISTA_ELEMENTO), 257);
    EXPECT_EQ(r.designar(4, LISTA_CONTIENE), -1);
    EXPECT_EQ(r.version(), 2u);
}

TEST(RegistroMetodosLista, ADeadListsValuesAreGivenBackInCodeOrder) {
    RegistroMetodosLista r;
    for (int i = 0; i < kTotal - 2; ++i) r.designar(1000 + i, LISTA_ELEMENTO);
    const int contiene = r.designar(9, LISTA_CONTIENE);
    const int elemento = r.designar(9, LISTA_ELEMENTO);
    r.liberar(9);
    EXPECT_EQ(r.designar(10, LISTA_ELEMENTO), elemento);  // code order, not designation order
    EXPECT_EQ(r.designar(10, LISTA_CONTIENE), contiene);
    EXPECT_EQ(r.designar(11, LISTA_ELEMENTO), -1);
}

TEST(RegistroMetodosLista, DesignatingAGivenBackPairAgainTakesItsValueBack) {
    RegistroMetodosLista r;
    llenar(r);
    r.liberar(1);
    r.liberar(2);
    r.liberar(3);
    EXPECT_EQ(r.designar(2, LISTA_ELEMENTO), 258);  // the same pair: its value leaves the queue
    r.liberar(2);                                   // and joins it again at the back
    EXPECT_EQ(r.designar(-1, LISTA_ELEMENTO), 257);
    EXPECT_EQ(r.designar(-2, LISTA_ELEMENTO), 259);
    EXPECT_EQ(r.designar(-3, LISTA_ELEMENTO), 258);
    EXPECT_EQ(r.designar(-4, LISTA_ELEMENTO), -1);
    r.liberar(3);  // its value already went to another pair: nothing to give back
    EXPECT_EQ(r.designar(-4, LISTA_ELEMENTO), -1);
    EXPECT_EQ(r.version(), 3u);
}

}  // namespace
