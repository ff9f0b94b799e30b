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
    for (int i = 0; i < 15; ++i) ASSERT_EQ(m.nuevo_parametro(100 + i), 100 + i);
    EXPECT_EQ(m.nuevo_parametro(200), 200);
    EXPECT_EQ(m.nuevo_parametro(201), -1);
    EXPECT_EQ(m.contar_parametros(), 16);
    EXPECT_EQ(m.ref_parametro(200), 15);
    EXPECT_EQ(m.ref_parametro(201), -1);
}

TEST(Metodo, LocalsArePositions) {
    Metodo m;
    EXPECT_EQ(m.nuevo_local(-1), 0);
    EXPECT_EQ(m.nuevo_local(8), 1);
    EXPECT_EQ(m.nuevo_local(8), 2);
    EXPECT_EQ(m.ref_local(8), 1);
    EXPECT_EQ(m.ref_local(9), -1);
}

TEST(Metodo, LabelsFollowChainsOfUnconditionalJumps) {
    Metodo m;
    int l0 = m.crear_etiqueta();  // at 0
    int l1 = m.crear_etiqueta();
    int l2 = m.crear_etiqueta();
    int nunca = m.crear_etiqueta();  // stays at 0
    m.meter(ACC_SALTAR, l1);         // 0
    m.asignar_etiqueta(l1);
    m.meter(ACC_SALTAR, l2);           // 1
    m.meter(ACC_SI_FALSO_SALTAR, l0);  // 2
    m.asignar_etiqueta(l2);
    m.meter(ACC_ENTERO, 7);      // 3
    m.meter(ACC_SALTAR, nunca);  // 4
    m.meter(ACC_FIN, 0);         // 5
    m.eliminarEtiquetas();
    EXPECT_EQ(m.elemento(0)->valor, 3);
    EXPECT_EQ(m.elemento(1)->valor, 3);
    EXPECT_EQ(m.elemento(2)->valor, 3);
    EXPECT_EQ(m.elemento(3)->valor, 7);
    EXPECT_EQ(m.elemento(4)->valor, 3);  // label "nunca" designates position 0, a jump chain
}

TEST(Metodo, AJumpCircleDoesNotHangResolution) {
    Metodo m;
    int a = m.crear_etiqueta();
    m.meter(ACC_SALTAR, a);
    m.meter(ACC_FIN, 0);
    m.eliminarEtiquetas();
    EXPECT_EQ(m.elemento(0)->valor, 0);
}

TEST(Metodo, WithoutJumpsNothingChanges) {
    Metodo m;
    m.meter(ACC_ENTERO, 4);
    m.meter(ACC_FIN, 0);
    m.eliminarEtiquetas();
    EXPECT_EQ(m.elemento(0)->valor, 4);
}

TEST(Metodo, LoopStack) {
    Metodo m;
    EXPECT_EQ(m.nuevo_bucle(1, 2), 0);
    m.abrir_segun();
    EXPECT_EQ(m.nuevo_bucle(3, 4), 1);
    EXPECT_EQ(m.etiqueta_final(1), 4);
    EXPECT_EQ(m.etiqueta_final(2), 2);
    EXPECT_EQ(m.etiqueta_inicio(2), 1);
    EXPECT_EQ(m.segun_en_bucle(1), 1);
    EXPECT_EQ(m.segun_en_bucle(2), 0);
    m.fin_bucle();
    m.fin_bucle();
    m.fin_bucle();
    EXPECT_EQ(m.num_bucles(), 0);
}

TEST(Metodo, TheSentinelKeepsNoParent) {
    metodo_inexistente.padre(4);
    EXPECT_EQ(metodo_inexistente.padre(), -1);
}

}  // namespace
