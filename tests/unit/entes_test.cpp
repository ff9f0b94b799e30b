/*
 * Checks what an Ente does with its members and ancestors: what it destroys, what += copies and in
 * which order, and how full lists and missing entities behave. The tests build entities in the
 * global tables entes and textos, so expected values come from referencia() instead of fixed
 * numbers. Where the order of destruction matters, a Captura made first collects the printed
 * lines. A list that runs out of room reports it through the flag that Capacidad::tomar() returns.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "base/globales.h"
#include "captura.h"

namespace {

std::string linea_ente(int n) {
    return "      >> Ente " + std::to_string(n) + " destruido\n";
}

int nuevo_texto(const char* s) {
    return textos.crear(s)->referencia();
}

TEST(Ente, DestroyingPrintsMembersFirst) {
    Captura c;
    Ente* e = entes.crear();
    int t = nuevo_texto("m");
    // The pointer overload stores this Dato with its text and makes no copy: the destruction line
    // expected below names t itself.
    e->nuevo_dato(new Dato(TIPO_TEXTO, t, 5));
    int n = e->referencia();
    entes.destruir(n);
    EXPECT_EQ(c.tomar(), "    >> Texto " + std::to_string(t) + " destruido\n" + linea_ente(n));
    EXPECT_EQ(&entes[n], &ente_inexistente);
}

TEST(Ente, NuevoDatoPointerOverAText) {
    Captura c;
    Ente* e = entes.crear();
    int viejo = nuevo_texto("a");
    e->nuevo_dato(new Dato(TIPO_TEXTO, viejo, 5));
    int ofrecido = nuevo_texto("b");
    // Member 5 exists already, so its value is copied into a third text, and the old text and the
    // offered one are destroyed, in that order.
    e->nuevo_dato(new Dato(TIPO_TEXTO, ofrecido, 5));
    EXPECT_EQ(c.tomar(), "    >> Texto " + std::to_string(viejo) + " destruido\n" +
                             "    >> Texto " + std::to_string(ofrecido) + " destruido\n");
    ASSERT_EQ(e->num(), 1);
    int tercero = (*e)[5].valor();
    EXPECT_NE(tercero, viejo);
    EXPECT_NE(tercero, ofrecido);
    EXPECT_STREQ(textos[tercero].c_str(), "b");
}

TEST(Ente, MergeAddsAncestorsOnceAndOverwritesMembers) {
    Ente* base = entes.crear();
    Ente* padre = entes.crear();
    padre->nuevo_antecesor(base->referencia());
    padre->nuevo_dato(new Dato(TIPO_ENTERO, 1, 20));
    padre->nuevo_dato(new Dato(TIPO_ENTERO, 2, 21));
    Ente* hijo = entes.crear();
    hijo->nuevo_dato(new Dato(TIPO_ENTERO, 9, 21));
    *hijo += *padre;
    ASSERT_EQ(hijo->contar_antecesores(), 2);
    EXPECT_EQ(hijo->antecesor(0), base->referencia());
    EXPECT_EQ(hijo->antecesor(1), padre->referencia());
    EXPECT_EQ((*hijo)[21].valor(), 2);
    EXPECT_EQ((*hijo)[20].valor(), 1);
    (*hijo)[21].asignar(Dato(TIPO_ENTERO, 7, 0));
    *hijo += *padre;
    // Both ancestors are listed already, so the second merge adds none, while member 21 goes from
    // 7 back to 2.
    EXPECT_EQ(hijo->contar_antecesores(), 2);
    EXPECT_EQ((*hijo)[21].valor(), 2);
    EXPECT_EQ(padre->num(), 2);
}

TEST(Ente, MergeCopiesEsteLikeAnyMember) {
    int este = 30;
    Ente* origen = entes.crear();
    origen->nuevo_dato(new Dato(TIPO_ENTE, origen->referencia(), este));
    Ente* destino = entes.crear();
    destino->nuevo_dato(new Dato(TIPO_ENTE, destino->referencia(), este));
    *destino += *origen;
    // The merge does not redirect self references: este of destino now designates origen.
    EXPECT_EQ((*destino)[este].valor(), origen->referencia());
}

TEST(Ente, MergingIntoItself) {
    Captura c;
    Ente* e = entes.crear();
    Ente* otro = entes.crear();
    e->nuevo_antecesor(otro->referencia());
    e->nuevo_dato(new Dato(TIPO_TEXTO, nuevo_texto("s"), 4));
    *e += *e;
    // otro is listed already, so the merge adds just e itself. The text has to survive being
    // written over itself.
    ASSERT_EQ(e->contar_antecesores(), 2);
    EXPECT_EQ(e->antecesor(1), e->referencia());
    EXPECT_STREQ(textos[(*e)[4].valor()].c_str(), "s");
}

// Long lists take a quicker path; what comes out is what one search per number gives:
// the entity's own ancestors, then the new ones in the other's order, each number once.
TEST(Ente, LongAncestorListsMergeInOrderOnce) {
    Ente* a = entes.crear();
    Ente* b = entes.crear();
    std::vector<int16_t> esperado;
    auto anadir = [](Ente* e, std::vector<int16_t>* modelo, int n) {
        e->nuevo_antecesor(n);
        if (modelo && std::find(modelo->begin(), modelo->end(), n) == modelo->end())
            modelo->push_back(static_cast<int16_t>(n));
    };
    for (int i = 0; i < 3000; ++i) anadir(a, &esperado, -2 - i);  // also numbers past 32767
    for (int i = 0; i < 2000; ++i) {
        // Of these even numbers, -2 to -3000 repeat numbers of a; the 500 from -3002 to -4000 and
        // the 2000 from 100 on are new. That makes 5500 numbers before b itself is added.
        anadir(b, nullptr, -2 - 2 * i);
        anadir(b, nullptr, 100 + i);
    }
    for (int i = 0; i < b->contar_antecesores(); ++i) anadir(a, &esperado, b->antecesor(i));
    anadir(a, &esperado, b->referencia());
    Ente* combinado = entes.crear();
    for (int i = 0; i < 3000; ++i) combinado->nuevo_antecesor(-2 - i);
    *combinado += *b;
    ASSERT_EQ(combinado->contar_antecesores(), static_cast<int>(esperado.size()));
    for (size_t i = 0; i < esperado.size(); ++i)
        ASSERT_EQ(combinado->antecesor(static_cast<int>(i)), esperado[i]) << "at " << i;
    EXPECT_FALSE(Capacidad::tomar());
}

TEST(Ente, AFullAncestorListRefusesTheRest) {
    std::vector<int16_t> muchos;
    for (int i = 0; i < 32000; ++i) muchos.push_back(static_cast<int16_t>(i + 1));
    Ente* e = entes.crear();
    e->nuevos_antecesores(static_cast<int>(muchos.size()), muchos.data());
    EXPECT_FALSE(Capacidad::tomar());
    std::vector<int16_t> mas;
    for (int i = 0; i < 1000; ++i) mas.push_back(static_cast<int16_t>(-1 - i));
    e->nuevos_antecesores(static_cast<int>(mas.size()), mas.data());
    EXPECT_TRUE(Capacidad::tomar());
    // The limit is 32767: after the first 32000, 767 of the next 1000 enter, -1 to -767, and the
    // other 233 are refused.
    ASSERT_EQ(e->contar_antecesores(), kMaxElementos);
    EXPECT_EQ(e->antecesor(31999), 32000);
    EXPECT_EQ(e->antecesor(32000), -1);
    EXPECT_EQ(e->antecesor(kMaxElementos - 1), -767);
}

// A failed lookup yields this one shared object, so a member kept here would appear in every
// missing entity.
TEST(Ente, TheSentinelTakesNothing) {
    ente_inexistente.nuevo_dato(new Dato(TIPO_ENTERO, 1, 3));
    ente_inexistente.nuevo_dato(Dato(TIPO_ENTERO, 1, 3));
    ente_inexistente.nuevo_antecesor(5);
    EXPECT_EQ(ente_inexistente.num(), 0);
    EXPECT_EQ(ente_inexistente.contar_antecesores(), 0);
}

}  // namespace
