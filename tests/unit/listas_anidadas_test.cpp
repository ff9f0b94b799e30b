// Lists nested far deeper than the native stack could hold one call per level, copied and
// destroyed on a thread of 256 KB: the walks must keep their path off the native stack, and
// still number, give back and announce everything in the order in which copying or
// destroying each element in turn, all the way down, does it.
#include <gtest/gtest.h>
#include <pthread.h>

#include <string>
#include <vector>

#include "base/globales.h"
#include "captura.h"

namespace {

constexpr size_t kPilaPequena = size_t{256} << 10;

// Runs f on a thread of kPilaPequena; false when the thread could not be made.
template <class F>
bool en_pila_pequena(F f) {
    struct Llamada {
        F* f;
        static void* correr(void* p) {
            (*static_cast<Llamada*>(p)->f)();
            return nullptr;
        }
    } llamada{&f};
    pthread_attr_t atributos;
    pthread_attr_init(&atributos);
    pthread_attr_setstacksize(&atributos, kPilaPequena);
    pthread_t hilo;
    const bool hecho = pthread_create(&hilo, &atributos, Llamada::correr, &llamada) == 0;
    if (hecho) pthread_join(hilo, nullptr);
    pthread_attr_destroy(&atributos);
    return hecho;
}

// The list inside the list n, or 0: the one element of type list it holds.
int hija(int n) {
    Lista& l = listas[n];
    for (int i = 0; i < l.num(); ++i)
        if (l[i].tipo() == TIPO_LISTA) return l[i].valor();
    return 0;
}

// A list nested profundidad deep, built from the inside without copying anything: level k
// (1 the innermost) holds the list of level k - 1 and, when con_textos, a text that stands
// before it at even levels and after it at odd ones. Answers the outermost list's number.
int anidar(int profundidad, bool con_textos) {
    int dentro = 0;
    for (int k = 1; k <= profundidad; ++k) {
        Lista* l = listas.crear();
        if (!l) return 0;
        auto texto = [&] {
            Texto* t = textos.crear(("nivel " + std::to_string(k)).c_str());
            l->meter(new Dato(TIPO_TEXTO, t->referencia(), 0));
        };
        if (con_textos && k % 2 == 0) texto();
        if (dentro) l->meter(new Dato(TIPO_LISTA, dentro, 0));
        if (con_textos && k % 2 == 1) texto();
        dentro = l->referencia();
    }
    return dentro;
}

// The texts of the nesting whose outermost list is n, in the order in which a walk that
// handles each element in turn meets them: a text before its level's list on the way down,
// one after it on the way up.
std::vector<int> textos_en_orden(int n) {
    std::vector<int> bajando, subiendo;
    for (; n; n = hija(n)) {
        Lista& l = listas[n];
        bool pasada = false;  // the list element is behind
        for (int i = 0; i < l.num(); ++i) {
            if (l[i].tipo() == TIPO_LISTA) pasada = true;
            if (l[i].tipo() == TIPO_TEXTO) (pasada ? subiendo : bajando).push_back(l[i].valor());
        }
    }
    bajando.insert(bajando.end(), subiendo.rbegin(), subiendo.rend());
    return bajando;
}

// The lines that destroying these texts, in this order, prints; and, against what was
// printed, the first line that differs (the whole of either is far too long to show).
std::string avisos(const std::vector<int>& textos_destruidos) {
    std::string r;
    for (int t : textos_destruidos) r += "    >> Texto " + std::to_string(t) + " destruido\n";
    return r;
}
std::string diferencia(const std::string& impreso, const std::string& esperado) {
    if (impreso == esperado) return "";
    size_t i = 0;
    while (i < impreso.size() && i < esperado.size() && impreso[i] == esperado[i]) ++i;
    const size_t linea = impreso.rfind('\n', i) == std::string::npos ? 0 : impreso.rfind('\n', i);
    return "at byte " + std::to_string(i) + ": printed \"" + impreso.substr(linea, 60) +
           "\", expected \"" + esperado.substr(linea, 60) + "\"";
}

TEST(ListasAnidadas, CopiarYDestruirEnElOrdenDeLaRecursion) {
    constexpr int kProfundidad = 15000;  // the original and its copy fill most of the store
    Captura c;
    const int listas_antes = listas.num(), textos_antes = textos.num();
    const int libres_listas = ultima_referencia_lista.libres();
    const int libres_textos = ultima_referencia_texto.libres();
    const int original = anidar(kProfundidad, true);
    ASSERT_NE(original, 0);
    const std::vector<int> textos_original = textos_en_orden(original);
    ASSERT_EQ(textos_original.size(), static_cast<size_t>(kProfundidad));

    // What the counters will give, in the order the copy must take it.
    Numerador modelo_listas = ultima_referencia_lista;
    Numerador modelo_textos = ultima_referencia_texto;
    int copia = 0;
    ASSERT_TRUE(en_pila_pequena([&] { copia = listas.duplicar(original); }));
    ASSERT_FALSE(Capacidad::tomar());
    ASSERT_NE(copia, 0);
    int niveles = 0;
    for (int n = copia, o = original; n || o; n = hija(n), o = hija(o), ++niveles) {
        ASSERT_EQ(n, modelo_listas.tomar()) << "level " << niveles;
        ASSERT_EQ(listas[n].num(), listas[o].num()) << "level " << niveles;
    }
    EXPECT_EQ(niveles, kProfundidad);
    std::vector<int> textos_copia = textos_en_orden(copia);
    for (size_t i = 0; i < textos_copia.size(); ++i) {
        ASSERT_EQ(textos_copia[i], modelo_textos.tomar()) << "text " << i;
        ASSERT_STREQ(textos[textos_copia[i]].c_str(), textos[textos_original[i]].c_str());
    }
    EXPECT_EQ(c.tomar(), "");

    ASSERT_TRUE(en_pila_pequena([&] { listas.destruir(copia); }));
    EXPECT_EQ(diferencia(c.tomar(), avisos(textos_copia)), "");
    EXPECT_EQ(listas.num(), listas_antes + kProfundidad);
    // A list held by a datum goes when the datum is destroyed, from any depth.
    ASSERT_TRUE(en_pila_pequena([&] { Dato::soltar_contenido(Valor(TIPO_LISTA, original, 0)); }));
    EXPECT_EQ(diferencia(c.tomar(), avisos(textos_original)), "");
    EXPECT_EQ(listas.num(), listas_antes);
    EXPECT_EQ(textos.num(), textos_antes);
    EXPECT_EQ(ultima_referencia_lista.libres(), libres_listas);
    EXPECT_EQ(ultima_referencia_texto.libres(), libres_textos);
}

// Copying a list as deep as the store holds runs out of room part of the way down: the
// deepest copy holds the number 0 where its list would be, as a refused copy of that element
// leaves it, and the refusal is recorded.
TEST(ListasAnidadas, TreintaMilNivelesCopiadosHastaLlenarElAlmacen) {
    constexpr int kProfundidad = 30000;
    Captura c;
    const int listas_antes = listas.num();
    const int libres_listas = ultima_referencia_lista.libres();
    const int original = anidar(kProfundidad, false);
    ASSERT_NE(original, 0);
    const int sitio = kMaxElementos - listas.num();
    ASSERT_LT(sitio, kProfundidad);
    int copia = 0;
    ASSERT_TRUE(en_pila_pequena([&] { copia = listas.duplicar(original, true); }));
    EXPECT_TRUE(Capacidad::tomar());
    int niveles = 1, n = copia;
    for (; listas[n].num() == 1 && listas[n][0].valor() != 0; n = hija(n)) ++niveles;
    EXPECT_EQ(niveles, sitio);
    ASSERT_EQ(listas[n].num(), 1);
    EXPECT_EQ(listas[n][0].tipo(), TIPO_LISTA);
    EXPECT_EQ(listas.num(), kMaxElementos);

    ASSERT_TRUE(en_pila_pequena([&] {
        listas.destruir(copia);
        listas.destruir(original);
    }));
    EXPECT_EQ(listas.num(), listas_antes);
    EXPECT_EQ(ultima_referencia_lista.libres(), libres_listas);
    EXPECT_EQ(c.tomar(), "");
}

}  // namespace
