#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "base/globales.h"
#include "captura.h"

namespace {

// Arrays own nothing; these tests keep their elements in a table of their own.
struct Elementos {
    std::vector<std::unique_ptr<int>> v;
    int* operator[](size_t i) {
        while (v.size() <= i) v.push_back(std::make_unique<int>(static_cast<int>(v.size())));
        return v[i].get();
    }
};

TEST(Array, GrowsAndKeepsOrder) {
    Array<int> a;
    Elementos e;
    for (size_t i = 0; i < 17; ++i) a.meter(e[i]);
    ASSERT_EQ(a.num(), 17);
    for (size_t i = 0; i < 17; ++i) EXPECT_EQ(a.elemento(static_cast<int>(i)), e[i]);
}

TEST(Array, SacarClosesTheGap) {
    Array<int> a;
    Elementos e;
    int *x = e[0], *y = e[1], *z = e[2];
    a.meter(x);
    a.meter(y);
    a.meter(z);
    a.sacar(0);
    ASSERT_EQ(a.num(), 2);
    EXPECT_EQ(a.elemento(0), y);
    EXPECT_EQ(a.elemento(1), z);
    a.sacar(1);
    EXPECT_EQ(a.num(), 1);
}

TEST(Array, StackOperations) {
    Array<int> a;
    Elementos e;
    int *x = e[0], *y = e[1], *z = e[2];
    a.push(x);
    a.push(y);
    a.push(z);
    EXPECT_EQ(a.npop(0), z);
    EXPECT_EQ(a.num(), 3);
    EXPECT_EQ(a.pop(1), y);
    EXPECT_EQ(a.elemento(0), x);
    EXPECT_EQ(a.elemento(1), z);
    EXPECT_EQ(a.pop(), z);
    EXPECT_EQ(a.num(), 1);
}

TEST(Array, RefusesTheEntryPastTheLimit) {
    Array<Dato> a;
    for (int i = 0; i < kMaxElementos; ++i) ASSERT_NE(a.meter(new Dato(i)), nullptr);
    Capacidad::tomar();
    EXPECT_EQ(a.meter(new Dato(1)), nullptr);
    EXPECT_TRUE(Capacidad::tomar());
    EXPECT_EQ(a.num(), kMaxElementos);
    for (int i = 0; i < a.num(); ++i) delete a.elemento(i);
}

TEST(ArrayRef, LookupAnswersTheSentinelByIdentity) {
    Texto* t = textos.crear();
    int n = t->referencia();
    EXPECT_EQ(&textos[n], t);
    Captura c;
    textos.destruir(n);
    EXPECT_EQ(c.tomar(), "    >> Texto " + std::to_string(n) + " destruido\n");
    EXPECT_EQ(&textos[n], &texto_inexistente);
    textos.destruir(n);  // nothing left to destroy
}

TEST(ArrayRef, DuplicarOfAMissingNumberAnswersZero) {
    EXPECT_EQ(textos.duplicar(12345), 0);
}

TEST(ArrayRef, DataStoreFindsTheFirstAppended) {
    ArrayRef<Dato> store;
    Dato* a = store.meter(new Dato(TIPO_ENTERO, 1, 7));
    Dato* b = store.meter(new Dato(TIPO_ENTERO, 2, 7));
    store.meter(new Dato(TIPO_ENTERO, 3, 8));
    EXPECT_EQ(&store[7], a);
    store.destruir(7);
    EXPECT_EQ(&store[7], b);
    EXPECT_EQ(store.elemento(0), b);
    store.destruir(7);
    EXPECT_EQ(&store[7], &dato_inexistente);
    store.destruir(8);
    EXPECT_EQ(store.num(), 0);
}

}  // namespace

namespace {

TEST(ArrayRef, AFullStoreOfTextsMakesNoTextAtAll) {
    Captura c;
    Textos lleno;
    for (int i = 0; i < kMaxElementos; ++i) ASSERT_NE(lleno.crear("t"), nullptr);
    Capacidad::tomar();
    c.tomar();
    int siguiente = ultima_referencia_texto.proximo();
    EXPECT_EQ(lleno.crear("uno de mas"), nullptr);
    EXPECT_TRUE(Capacidad::tomar());
    EXPECT_EQ(c.tomar(), "");  // no destruction line for a text that never was
    EXPECT_EQ(ultima_referencia_texto.proximo(), siguiente);
    for (int i = 0; i < lleno.num(); ++i) delete lleno.elemento(i);
}

}  // namespace

namespace {

// Texts and identifiers share one counter: with every number taken, a new text, the copy
// of a text and a new identifier are refused like an addition to a full table, and nothing
// is made (no text 0, no destruction line).
TEST(ArrayRef, NoFreeNumberIsARefusal) {
    Captura c;
    Texto* origen = textos.crear("o");
    std::vector<int> tomados;
    while (ultima_referencia_texto.hay_libre()) tomados.push_back(ultima_referencia_texto.tomar());
    EXPECT_EQ(std::count(tomados.begin(), tomados.end(), 0), 0);
    EXPECT_EQ(ultima_referencia_texto.tomar(), 0);  // what a direct taker sees
    Capacidad::tomar();
    const int textos_antes = textos.num();
    const int identificadores_antes = identificadores.num();
    c.tomar();

    EXPECT_EQ(textos.crear("x"), nullptr);
    EXPECT_TRUE(Capacidad::tomar());
    EXPECT_EQ(textos.duplicar(origen->referencia()), 0);
    EXPECT_TRUE(Capacidad::tomar());
    EXPECT_EQ(identificadores.crear("sin_numero"), nullptr);
    EXPECT_TRUE(Capacidad::tomar());
    EXPECT_EQ(identificadores["sin_numero"], texto_inexistente.referencia());
    EXPECT_EQ(textos.num(), textos_antes);
    EXPECT_EQ(identificadores.num(), identificadores_antes);
    EXPECT_EQ(c.tomar(), "");

    for (int n : tomados) ultima_referencia_texto.liberar(n);
    const int copia = textos.duplicar(origen->referencia());
    EXPECT_NE(copia, 0);
    textos.destruir(copia);
    textos.destruir(origen->referencia());
}

}  // namespace

namespace {

// Destroyed elements leave holes that are closed up later: the order, the positions read by
// elemento and every lookup stay those of a table from which each element was erased.
TEST(ArrayRef, DestroyingKeepsOrderPositionsAndLookups) {
    Captura c;
    Textos almacen;
    std::vector<int> modelo;  // numbers in store order
    auto comprobar = [&](const char* cuando) {
        ASSERT_EQ(almacen.num(), static_cast<int>(modelo.size())) << cuando;
        for (size_t i = 0; i < modelo.size(); ++i) {
            ASSERT_EQ(almacen.elemento(static_cast<int>(i))->referencia(), modelo[i]) << cuando;
            ASSERT_EQ(almacen[modelo[i]].referencia(), modelo[i]) << cuando;
        }
    };
    auto destruir = [&](size_t i) {
        almacen.destruir(modelo[i]);
        modelo.erase(modelo.begin() + static_cast<long>(i));
    };
    for (int i = 0; i < 300; ++i) modelo.push_back(almacen.crear("t")->referencia());
    for (size_t i = 0; i < modelo.size(); i += 2) destruir(i);  // every other one
    comprobar("after every other");
    for (int k = 0; k < 50; ++k) destruir(modelo.size() - 1);  // from the end
    for (int k = 0; k < 40; ++k) destruir(3);                  // from the middle
    for (int i = 0; i < 20; ++i) modelo.push_back(almacen.crear("u")->referencia());
    comprobar("after more appended");
    // Lookups between destructions, with no read by position to close the holes.
    while (modelo.size() > 1) {
        int ultimo = modelo.back();
        destruir(0);
        ASSERT_EQ(almacen[ultimo].referencia(), ultimo);
    }
    comprobar("with one left");
    destruir(0);
    EXPECT_EQ(&almacen[1], &texto_inexistente);
}

}  // namespace

namespace {

// An object renewed in place is what making a new one and destroying the old would leave:
// the new number is the one a new object would take while the old one is still taken, the
// old number finds nothing and gives its destruction line, and the object keeps its place.
TEST(ArrayRef, RenovarTakesTheNewNumberBeforeTheOldOneGoes) {
    Captura c;
    Textos almacen;
    const int a = almacen.crear("a")->referencia();
    Texto* b = almacen.crear("b");
    const int viejo = b->referencia();
    const int c_ref = almacen.crear("c")->referencia();
    ultima_referencia_texto.proximo(viejo);  // the search starts at b's own number
    c.tomar();

    Texto* renovado = almacen.renovar(viejo);
    ASSERT_EQ(renovado, b);
    const int nuevo = b->referencia();
    EXPECT_NE(nuevo, viejo);
    EXPECT_NE(nuevo, a);
    EXPECT_NE(nuevo, c_ref);
    EXPECT_EQ(c.tomar(), "    >> Texto " + std::to_string(viejo) + " destruido\n");
    EXPECT_EQ(&almacen[viejo], &texto_inexistente);
    EXPECT_EQ(&almacen[nuevo], b);
    EXPECT_STREQ(b->c_str(), "b");
    ASSERT_EQ(almacen.num(), 3);
    EXPECT_EQ(almacen.elemento(1), b);  // between a and c, as before

    // A missing number, or no number free, renews nothing.
    EXPECT_EQ(almacen.renovar(viejo), nullptr);
    std::vector<int> tomados;
    while (ultima_referencia_texto.hay_libre()) tomados.push_back(ultima_referencia_texto.tomar());
    EXPECT_EQ(almacen.renovar(nuevo), nullptr);
    EXPECT_EQ(b->referencia(), nuevo);
    EXPECT_EQ(&almacen[nuevo], b);
    for (int n : tomados) ultima_referencia_texto.liberar(n);
    EXPECT_EQ(c.tomar(), "");

    for (int n : {a, nuevo, c_ref}) almacen.destruir(n);
}

}  // namespace
