/*
 * Exercises the values the program handles and the numbers that name them: a Dato holds a type and
 * a reference, and the global registries turn that reference into a text, list or method. The
 * tests follow what assignment and release do to the referenced object: texts and lists are
 * duplicated, entities and methods are shared. The registries outlive each test, so expectations
 * rest on references read at run time, not on fixed numbers. Destruction is observed through the
 * message a text prints, read back with Captura.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "base/globales.h"
#include "captura.h"

namespace {

std::string linea_texto(int n) {
    return "    >> Texto " + std::to_string(n) + " destruido\n";
}

TEST(Referencias, SentinelsCarryOneAndRealObjectsFollow) {
    EXPECT_EQ(texto_inexistente.referencia(), 1);
    EXPECT_EQ(lista_inexistente.referencia(), 1);
    EXPECT_EQ(ente_inexistente.referencia(), 1);
    EXPECT_EQ(metodo_inexistente.referencia(), 1);
    // Only a lower bound holds, because tests run earlier may already have created methods.
    EXPECT_GE(ultima_referencia_metodo.proximo(), 2);
}

TEST(Referencias, NumbersAreNotReusedBeforeTheCounterComesRound) {
    Captura c;
    Texto* a = new Texto("a");
    int n = a->referencia();
    delete a;
    Texto b("b");
    EXPECT_EQ(b.referencia(), n + 1);
}

// Numbers are signed 16-bit, so 32767 is followed by -32768 and the negatives climb back towards
// zero.
TEST(Referencias, WrapSkipsLiveNumbersZeroAndMinusOne) {
    Numerador num;
    EXPECT_EQ(num.tomar(), 1);
    EXPECT_EQ(num.tomar(), 2);
    num.proximo(32767);
    EXPECT_EQ(num.tomar(), 32767);
    EXPECT_EQ(num.tomar(), -32768);
    num.proximo(-2);
    EXPECT_EQ(num.tomar(), -2);
    EXPECT_EQ(num.tomar(), 3);  // -1 and 0 are never given; 1 and 2 are still live
}

TEST(Referencias, WrapGivesFreedNumbersAgain) {
    Numerador num;
    int a = num.tomar();
    int b = num.tomar();
    num.liberar(a);
    // From -1 the counter skips -1 and 0 and reaches the freed 1; 2 is still live, so 3 comes
    // next.
    num.proximo(-1);
    EXPECT_EQ(num.tomar(), a);
    EXPECT_EQ(num.tomar(), b + 1);
}

// The counter hands out exactly what a plain search would: the next number after the last
// one given, going round, past 0, -1 and every live number. Live numbers here come in long
// runs and scattered, and the counter comes round many times.
TEST(Referencias, CounterGivesWhatAStepByStepSearchGives) {
    Numerador num;
    std::vector<bool> vivo(65536, false);
    int siguiente = 1;
    // The reference model. It looks at each of the 65536 values at most once and returns 0 when
    // none is free; the index is cast to unsigned so that negative numbers land in the upper half
    // of the table.
    auto paso_a_paso = [&]() {
        for (int intento = 0; intento < 65536; ++intento) {
            int16_t n = static_cast<int16_t>(siguiente);
            // Steps past the value even when it is then skipped. The sum is narrowed to 16 bits,
            // so 32767 leads to -32768 and -1 to 0.
            siguiente = static_cast<int16_t>(static_cast<uint16_t>(siguiente) + 1);
            if (n == 0 || n == -1 || vivo[static_cast<uint16_t>(n)]) continue;
            vivo[static_cast<uint16_t>(n)] = true;
            return static_cast<int>(n);
        }
        return 0;
    };
    std::vector<int> vivos;
    // A fixed seed and wrapping unsigned arithmetic repeat the same sequence on every run, so a
    // failing step can be reproduced.
    uint32_t azar = 12345;
    int vueltas = 0, anterior = 0;
    for (int paso = 0; paso < 300000; ++paso) {
        azar = azar * 1103515245u + 12345u;
        // Mostly taking until some 40000 are alive, then mostly releasing, and again.
        bool llenando = (paso / 50000) % 2 == 0;
        // While filling, about 10 steps in 100 release; while emptying, about 90. A filling phase
        // of 50000 steps thus nets some 40000 live numbers.
        if (!vivos.empty() && (azar >> 16) % 100 < (llenando ? 10u : 90u)) {
            size_t i = (azar >> 8) % vivos.size();
            num.liberar(vivos[i]);
            // Must precede the next line, which overwrites vivos[i] with the last entry to remove
            // it without shifting the rest.
            vivo[static_cast<uint16_t>(vivos[i])] = false;
            vivos[i] = vivos.back();
            vivos.pop_back();
        } else {
            int esperado = paso_a_paso();
            ASSERT_EQ(num.tomar(), esperado) << "step " << paso;
            if (esperado) vivos.push_back(esperado);
            // Seen as unsigned, the numbers rise until the counter comes round, so a drop marks
            // one full turn.
            if (static_cast<uint16_t>(esperado) < static_cast<uint16_t>(anterior)) ++vueltas;
            anterior = esperado;
        }
    }
    EXPECT_GE(vueltas, 2);
}

TEST(Dato, DefaultsAndIdentifier) {
    Dato d(7);
    EXPECT_EQ(d.tipo(), TIPO_BOOLEANO);
    EXPECT_EQ(d.valor(), 0);
    EXPECT_EQ(d.identificador(), 7);
}

TEST(Dato, AssigningATextDuplicatesAndReleasesTheOld) {
    Captura c;
    Dato origen(TIPO_TEXTO, textos.crear()->referencia(), 0);
    textos[origen.valor()] = "hola";
    Dato destino(TIPO_TEXTO, textos.crear()->referencia(), 9);
    // Read before the assignment, which replaces this reference with that of the new copy.
    int viejo = destino.valor();
    destino.asignar(origen);
    EXPECT_EQ(c.tomar(), linea_texto(viejo));
    EXPECT_NE(destino.valor(), origen.valor());
    EXPECT_STREQ(textos[destino.valor()].c_str(), "hola");
    EXPECT_EQ(destino.identificador(), 9);
}

// The borrowed copy names the same text as d, so the content has to be duplicated before the old
// text is released.
TEST(Dato, SelfAssignmentFromABorrowedCopyKeepsTheContent) {
    Captura c;
    Dato d(TIPO_TEXTO, textos.crear("x")->referencia(), 0);
    d.asignar(DatoApilable::prestado(d));
    EXPECT_STREQ(textos[d.valor()].c_str(), "x");
}

TEST(Dato, ListCopiesAreDeep) {
    Captura c;
    Lista* interior = listas.crear();
    interior->crear(Dato(TIPO_TEXTO, textos.crear("t")->referencia(), 0));
    Lista* exterior = listas.crear();
    exterior->meter(new Dato(TIPO_LISTA, interior->referencia(), 0));
    Dato origen(TIPO_LISTA, exterior->referencia(), 0);
    Dato copia(origen);
    ASSERT_NE(copia.valor(), origen.valor());
    Lista& l = listas[copia.valor()];
    ASSERT_EQ(l.num(), 1);
    // The inner list is duplicated too: the copy's element names another list, with its own text
    // "t".
    EXPECT_NE(l[0].valor(), interior->referencia());
    Lista& li = listas[l[0].valor()];
    ASSERT_EQ(li.num(), 1);
    EXPECT_STREQ(textos[li[0].valor()].c_str(), "t");
    listas[copia.valor()].crear(Dato(TIPO_ENTERO, 5, 0));
    EXPECT_EQ(exterior->num(), 1);
}

TEST(Dato, EntitiesAreShared) {
    Dato a(TIPO_ENTE, 42, 0), b(0);
    int antes = entes.num();
    // Only the reference 42 is copied; no entity is created, so the count stays the same.
    b.asignar(a);
    EXPECT_EQ(b.valor(), 42);
    EXPECT_EQ(entes.num(), antes);
}

TEST(Dato, MethodAssignmentRecordsTheParentOnce) {
    Metodo* viejo = metodos.crear();
    Metodo* nuevo = metodos.crear();
    Metodo* otro = metodos.crear();
    Dato destino(TIPO_METODO, viejo->referencia(), 3);
    // The method replaced in the destination becomes the parent of the one assigned.
    destino.asignar(Dato(TIPO_METODO, nuevo->referencia(), 0));
    EXPECT_EQ(nuevo->padre(), viejo->referencia());
    Dato segundo(TIPO_METODO, otro->referencia(), 0);
    segundo.asignar(Dato(TIPO_METODO, nuevo->referencia(), 0));
    // The parent is already set, so replacing otro does not change it.
    EXPECT_EQ(nuevo->padre(), viejo->referencia());
    Dato no_metodo(TIPO_ENTERO, 1, 0);
    Metodo* suelto = metodos.crear();
    // The destination held an integer, so there is no replaced method to record and the parent
    // stays -1.
    no_metodo.asignar(Dato(TIPO_METODO, suelto->referencia(), 0));
    EXPECT_EQ(suelto->padre(), -1);
}

TEST(Dato, AMethodNeverBecomesItsOwnParent) {
    Metodo* m = metodos.crear();
    Dato d(TIPO_METODO, m->referencia(), 0);
    d.asignar(Dato(TIPO_METODO, m->referencia(), 0));
    EXPECT_EQ(m->padre(), -1);
}

TEST(Dato, TheSentinelNeverChanges) {
    dato_inexistente.asignar(Dato(TIPO_ENTERO, 5, 0));
    EXPECT_EQ(dato_inexistente.tipo(), TIPO_BOOLEANO);
    EXPECT_EQ(dato_inexistente.valor(), 0);
}

TEST(DatoApilable, BorrowedItemsReleaseNothingOwnedOnesDo) {
    Captura c;
    int n = textos.crear("p")->referencia();
    // The third argument decides ownership: with 0 the text survives soltar, with 1 it is
    // destroyed.
    DatoApilable(TIPO_TEXTO, n, 0).soltar();
    EXPECT_EQ(c.tomar(), "");
    EXPECT_NE(&textos[n], &texto_inexistente);
    DatoApilable(TIPO_TEXTO, n, 1).soltar();
    EXPECT_EQ(c.tomar(), linea_texto(n));
}

TEST(Lista, DestruirByPositionAndAssignment) {
    Captura c;
    Lista* l = listas.crear();
    int t[3];
    for (int& n : t) {
        n = textos.crear("e")->referencia();
        l->meter(new Dato(TIPO_TEXTO, n, 0));
    }
    l->destruir(0);
    EXPECT_EQ(c.tomar(), linea_texto(t[0]));
    ASSERT_EQ(l->num(), 2);
    // The later elements move down one position, so t[1] is now first.
    EXPECT_EQ((*l)[0].valor(), t[1]);
    Lista* otra = listas.crear();
    int ref = otra->referencia();
    *otra = *l;
    // Assignment replaces the contents but not the list's own number, and the texts are
    // duplicated, so the first element no longer names t[1].
    EXPECT_EQ(otra->referencia(), ref);
    ASSERT_EQ(otra->num(), 2);
    EXPECT_NE((*otra)[0].valor(), t[1]);
}

TEST(Lista, TheSentinelStaysEmpty) {
    lista_inexistente.crear(Dato(TIPO_ENTERO, 1, 0));
    EXPECT_EQ(lista_inexistente.num(), 0);
}

// Lookup ignores case for A to Z only: byte F1 does not match D1, so the third spelling is unknown
// and yields the sentinel's reference.
TEST(Identificadores, FoldOnlyAsciiLetters) {
    Captura c;
    int a = identificadores.crear("A\xF1o")->referencia();                 // Año
    EXPECT_EQ(identificadores["a\xF1o"], a);                               // año
    EXPECT_EQ(identificadores["A\xD1O"], texto_inexistente.referencia());  // AÑO
    EXPECT_STREQ(identificadores[a], "A\xF1o");
    EXPECT_STREQ(identificadores[-12345], texto_inexistente.c_str());
    // Creating does not look for an equal name: this spelling gets its own number although it
    // folds to the first one.
    int segundo = identificadores.crear("a\xF1O")->referencia();
    EXPECT_NE(segundo, a);
    EXPECT_EQ(identificadores["A\xF1O"], a);  // the first one wins
}

}  // namespace
