// The registry of list-method values: handed out in order, given back when a list dies,
// taken again oldest first once all have been used.
#include "base/metodo_lista.h"

#include <gtest/gtest.h>

namespace {

constexpr int kElemento = kCodigoNum + 1;
constexpr int kContiene = kCodigoNum + 4;
constexpr int kTotal = RegistroMetodosLista::kUltimoValor - RegistroMetodosLista::kPrimerValor + 1;

void esperar_par(const RegistroMetodosLista& r, int valor, int lista, int codigo) {
    int l = 0, c = 0;
    ASSERT_TRUE(r.descifrar(valor, l, c)) << valor;
    EXPECT_EQ(l, lista);
    EXPECT_EQ(c, codigo);
}

// Uses every value: lists 1 to kTotal, one pair each, all alive.
void llenar(RegistroMetodosLista& r) {
    for (int i = 0; i < kTotal; ++i) ASSERT_EQ(r.designar(i + 1, kElemento), 257 + i);
}

TEST(RegistroMetodosLista, NeverUsedValuesComeFirstAndInOrder) {
    RegistroMetodosLista r;
    EXPECT_EQ(r.designar(5, kElemento), 257);
    EXPECT_EQ(r.designar(5, kContiene), 258);
    EXPECT_EQ(r.designar(5, kElemento), 257);
    r.liberar(5);
    // Given back, yet still the old pair's, and not taken while never-used values remain.
    esperar_par(r, 257, 5, kElemento);
    EXPECT_EQ(r.designar(6, kElemento), 259);
    int l = 0, c = 0;
    EXPECT_FALSE(r.descifrar(260, l, c));
    EXPECT_FALSE(r.descifrar(256, l, c));
    EXPECT_EQ(r.version(), 0u);
}

TEST(RegistroMetodosLista, OnceAllAreUsedTheOldestGivenBackIsTaken) {
    RegistroMetodosLista r;
    llenar(r);
    EXPECT_EQ(r.designar(-7, kElemento), -1);  // every value belongs to a live list
    r.liberar(3);
    r.liberar(1);
    EXPECT_EQ(r.designar(-7, kContiene), 259);  // list 3's value, given back first
    esperar_par(r, 259, -7, kContiene);
    EXPECT_EQ(r.version(), 1u);
    // The pair that lost its value gets the next one given back, not its old one.
    EXPECT_EQ(r.designar(3, kElemento), 257);
    EXPECT_EQ(r.designar(4, kContiene), -1);
    EXPECT_EQ(r.version(), 2u);
}

TEST(RegistroMetodosLista, ADeadListsValuesAreGivenBackInCodeOrder) {
    RegistroMetodosLista r;
    for (int i = 0; i < kTotal - 2; ++i) r.designar(1000 + i, kElemento);
    const int contiene = r.designar(9, kContiene);
    const int elemento = r.designar(9, kElemento);
    r.liberar(9);
    EXPECT_EQ(r.designar(10, kElemento), elemento);  // code order, not designation order
    EXPECT_EQ(r.designar(10, kContiene), contiene);
    EXPECT_EQ(r.designar(11, kElemento), -1);
}

TEST(RegistroMetodosLista, DesignatingAGivenBackPairAgainTakesItsValueBack) {
    RegistroMetodosLista r;
    llenar(r);
    r.liberar(1);
    r.liberar(2);
    r.liberar(3);
    EXPECT_EQ(r.designar(2, kElemento), 258);  // the same pair: its value leaves the queue
    r.liberar(2);                              // and joins it again at the back
    EXPECT_EQ(r.designar(-1, kElemento), 257);
    EXPECT_EQ(r.designar(-2, kElemento), 259);
    EXPECT_EQ(r.designar(-3, kElemento), 258);
    EXPECT_EQ(r.designar(-4, kElemento), -1);
    r.liberar(3);  // its value already went to another pair: nothing to give back
    EXPECT_EQ(r.designar(-4, kElemento), -1);
    EXPECT_EQ(r.version(), 3u);
}

}  // namespace
