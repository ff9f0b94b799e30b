/*
 * Exercises Metodo alone: its empty state, the limit on parameters, lookup by identifier and the
 * sentinel that refuses a parent.
 */
#include <gtest/gtest.h>

#include "base/globales.h"

namespace {

TEST(Metodo, StartsEmptyWithoutParent) {
    Metodo m;
    EXPECT_EQ(m.padre(), -1);
    EXPECT_EQ(m.contar_mnemonicos(), 0);
    EXPECT_EQ(m.contar_locales(), 0);
    for (int i = 0; i < 9; ++i) m.meter(ACC_ENTERO, i);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(m.elemento(i)->valor, i);
}

TEST(Metodo, SixteenParametersAtMost) {
    Metodo m;
    for (int i = 0; i < 15; ++i) ASSERT_TRUE(m.nuevo_parametro(100 + i));
    // 200 is the sixteenth, at position 15; 201 is refused and not recorded, so its lookup gives
    // -1.
    EXPECT_TRUE(m.nuevo_parametro(200));
    EXPECT_FALSE(m.nuevo_parametro(201));
    EXPECT_EQ(m.contar_parametros(), 16);
    EXPECT_EQ(m.ref_parametro(200), 15);
    EXPECT_EQ(m.ref_parametro(201), -1);
}

TEST(Metodo, LocalsArePositions) {
    Metodo m;
    EXPECT_EQ(m.nuevo_local(-1), 0);
    EXPECT_EQ(m.nuevo_local(8), 1);
    EXPECT_EQ(m.nuevo_local(8), 2);
    // Identifier 8 stands at positions 1 and 2; the lookup gives the first.
    EXPECT_EQ(m.ref_local(8), 1);
    EXPECT_EQ(m.ref_local(9), -1);
}

TEST(Metodo, TheSentinelKeepsNoParent) {
    metodo_inexistente.padre(4);
    EXPECT_EQ(metodo_inexistente.padre(), -1);
}

}  // namespace
