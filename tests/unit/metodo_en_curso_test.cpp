// The compiler's record of a method being compiled: labels, their resolution, and loops.
#include "compil/metodo_en_curso.h"

#include <gtest/gtest.h>

#include "base/globales.h"

namespace {

TEST(MetodoEnCurso, LabelsFollowChainsOfUnconditionalJumps) {
    Metodo m;
    MetodoEnCurso r(m);
    int l0 = r.crear_etiqueta();  // at 0
    int l1 = r.crear_etiqueta();
    int l2 = r.crear_etiqueta();
    int nunca = r.crear_etiqueta();  // stays at 0
    m.meter(ACC_SALTAR, l1);         // 0
    r.asignar_etiqueta(l1);
    m.meter(ACC_SALTAR, l2);           // 1
    // Label l0 marks position 0, a jump to 1, which jumps on to 3, so this operand ends as 3.
    m.meter(ACC_SI_FALSO_SALTAR, l0);  // 2
    r.asignar_etiqueta(l2);
    m.meter(ACC_ENTERO, 7);      // 3
    m.meter(ACC_SALTAR, nunca);  // 4
    m.meter(ACC_FIN, 0);         // 5
    r.eliminarEtiquetas();
    EXPECT_EQ(m.elemento(0)->valor, 3);
    EXPECT_EQ(m.elemento(1)->valor, 3);
    EXPECT_EQ(m.elemento(2)->valor, 3);
    EXPECT_EQ(m.elemento(3)->valor, 7);
    EXPECT_EQ(m.elemento(4)->valor, 3);  // label "nunca" designates position 0, a jump chain
}

// Label a marks position 0, where the jump to a itself stands, so following the chain leads back
// to its start; resolution has to stop there and leave 0.
TEST(MetodoEnCurso, AJumpCircleDoesNotHangResolution) {
    Metodo m;
    MetodoEnCurso r(m);
    int a = r.crear_etiqueta();
    m.meter(ACC_SALTAR, a);
    m.meter(ACC_FIN, 0);
    r.eliminarEtiquetas();
    EXPECT_EQ(m.elemento(0)->valor, 0);
}

TEST(MetodoEnCurso, WithoutJumpsNothingChanges) {
    Metodo m;
    MetodoEnCurso r(m);
    m.meter(ACC_ENTERO, 4);
    m.meter(ACC_FIN, 0);
    r.eliminarEtiquetas();
    EXPECT_EQ(m.elemento(0)->valor, 4);
}

TEST(MetodoEnCurso, LoopStack) {
    Metodo m;
    MetodoEnCurso r(m);
    r.nuevo_bucle(1, 2);
    r.abrir_segun();
    r.nuevo_bucle(3, 4);
    EXPECT_EQ(r.num_bucles(), 2);
    // Loops count from the innermost outwards: 1 is the last opened, 2 the one around it.
    EXPECT_EQ(r.etiqueta_final(1), 4);
    EXPECT_EQ(r.etiqueta_final(2), 2);
    EXPECT_EQ(r.etiqueta_inicio(2), 1);
    // The inner loop began with one segun open and reports 1; the outer began before it and
    // reports 0.
    EXPECT_EQ(r.segun_en_bucle(1), 1);
    EXPECT_EQ(r.segun_en_bucle(2), 0);
    r.fin_bucle();
    r.fin_bucle();
    // One close more than there are loops: the count stays at 0.
    r.fin_bucle();
    EXPECT_EQ(r.num_bucles(), 0);
}

}  // namespace
