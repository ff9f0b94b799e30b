// The deepest nesting the compiler accepts, of every kind that nests, compiled on a thread
// whose stack is far smaller than what reading such nesting by recursion took (hundreds of
// KB natively, over a megabyte with the sanitizers): the compiler must keep its open
// constructs off the native stack. One construct more is refused as too deep.
#include <gtest/gtest.h>
#include <pthread.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/modulo.h"
#include "captura.h"
#include "compil/compilador.h"

namespace {

constexpr size_t kPilaPequena = size_t{256} << 10;

std::string repetir(const std::string& s, int n) {
    std::string r;
    for (int i = 0; i < n; ++i) r += s;
    return r;
}

// A source with n open constructs of one kind around a leaf, the method main counting as
// one where the construct is in a method.
struct Forma {
    const char* nombre;
    std::string (*fuente)(int n);
};
const Forma kFormas[] = {
    {"metodos",
     [](int n) {
         return "main {\n = " + repetir("{ = ", n - 1) + "1" + repetir(" }", n - 1) + "\n}\n";
     }},
    {"si", [](int n) { return "main {\n" + repetir("si cierto: ", n - 1) + "1\n}\n"; }},
    {"mientras", [](int n) { return "main {\n" + repetir("mientras falso: ", n - 1) + "1\n}\n"; }},
    {"cada", [](int n) { return "l <7>\nmain {\n" + repetir("cada x en l: ", n - 1) + "x\n}\n"; }},
    {"segun",
     [](int n) {
         return "main {\n" + repetir("segun 1 { 1: ", n - 1) + "2" + repetir(" }", n - 1) + "\n}\n";
     }},
    {"grupos",
     [](int n) {
         return "main {\n" + repetir("{ ", n - 1) + "1" + repetir(" }", n - 1) + "\n}\n";
     }},
    {"parentesis",
     [](int n) {
         return "main {\n = " + repetir("(", n - 1) + "1" + repetir(")", n - 1) + "\n}\n";
     }},
    {"listas",
     [](int n) {
         return "main {\n = " + repetir("<", n - 1) + "1" + repetir(">", n - 1) + "\n}\n";
     }},
    {"entes",
     [](int n) {
         return "main {\n = " + repetir("[a ", n - 1) + "1" + repetir("]", n - 1) + "\n}\n";
     }},
    {"herencia",
     [](int n) {
         return "e [a 1]\nmain {\n = " + repetir("es ", n - 1) + "e" + repetir(" []", n - 1) +
                "\n}\n";
     }},
    {"constantes_listas",
     [](int n) { return "c " + repetir("<", n) + "1" + repetir(">", n) + "\nmain { 1 }\n"; }},
    {"constantes_entes",
     [](int n) { return "c " + repetir("[a ", n) + "1" + repetir("]", n) + "\nmain { 1 }\n"; }},
    {"constantes_metodos",
     [](int n) { return "c " + repetir("{ = ", n) + "1" + repetir(" }", n) + "\nmain { 1 }\n"; }},
};

// Compiles a source file on a thread of kPilaPequena; what the compiler printed, and
// whether the thread could run and the compilation ended without error.
struct Compilacion {
    Modulo* modulo = nullptr;
    std::string fichero;
    std::string salida;
    bool hecha = false;
    bool bien = false;
};

void* compilar(void* p) {
    Compilacion& r = *static_cast<Compilacion*>(p);
    Captura captura;
    Compilador c(*r.modulo);
    c.compilar_fichero(r.fichero.c_str());
    r.bien = !c.hay_error();
    r.salida = captura.tomar();
    r.hecha = true;
    return nullptr;
}

Compilacion compilar_en_pila_pequena(const std::string& texto) {
    Modulo m;
    Compilacion r;
    r.modulo = &m;
    char plantilla[] = "/tmp/ente_anidamiento_XXXXXX";
    const int fd = mkstemp(plantilla);
    if (fd < 0) return r;
    r.fichero = plantilla;
    const bool escrito =
        write(fd, texto.data(), texto.size()) == static_cast<ssize_t>(texto.size());
    close(fd);
    pthread_attr_t atributos;
    pthread_attr_init(&atributos);
    pthread_attr_setstacksize(&atributos, kPilaPequena);
    pthread_t hilo;
    if (escrito && pthread_create(&hilo, &atributos, compilar, &r) == 0)
        pthread_join(hilo, nullptr);
    pthread_attr_destroy(&atributos);
    std::remove(r.fichero.c_str());
    // Released here, on the test's own thread: releasing the module data is no part of
    // compiling (tests/unit/listas_anidadas_test.cpp shows nested data on a small stack).
    for (int i = 0; i < m.num(); ++i) delete m.elemento(i);
    r.modulo = nullptr;
    return r;
}

TEST(Anidamiento, ElMasProfundoDeCadaFormaCabeEnUnaPilaPequena) {
    for (const Forma& f : kFormas) {
        const Compilacion limite = compilar_en_pila_pequena(f.fuente(Compilador::kMaxAnidamiento));
        ASSERT_TRUE(limite.hecha) << f.nombre;
        EXPECT_TRUE(limite.bien) << f.nombre << ": " << limite.salida.substr(0, 2000);
        const Compilacion pasada =
            compilar_en_pila_pequena(f.fuente(Compilador::kMaxAnidamiento + 1));
        ASSERT_TRUE(pasada.hecha) << f.nombre;
        EXPECT_FALSE(pasada.bien) << f.nombre;
        EXPECT_NE(pasada.salida.find("Anidamiento excesivo."), std::string::npos)
            << f.nombre << ": " << pasada.salida.substr(0, 2000);
    }
}

// Calls nested as arguments are no open constructs: only the size of a file bounds them.
TEST(Anidamiento, LlamadasAnidadasTantasComoCabenEnUnFichero) {
    const int cerradas = (Compilador::kMaxFuente - 40) / 3;
    const Compilacion bien =
        compilar_en_pila_pequena("f $x { = x }\nmain {\n f(" + repetir("f(", cerradas - 1) + "1" +
                                 repetir(")", cerradas) + "\n}\n");
    ASSERT_TRUE(bien.hecha);
    EXPECT_TRUE(bien.bien) << bien.salida.substr(0, 2000);

    const int abiertas = (Compilador::kMaxFuente - 40) / 2;
    const Compilacion abierta =
        compilar_en_pila_pequena("f $x { = x }\nmain { " + repetir("f(", abiertas) + "1 }\n");
    ASSERT_TRUE(abierta.hecha);
    EXPECT_FALSE(abierta.bien);
    EXPECT_NE(abierta.salida.find("Sentencia inv\xE1lida."), std::string::npos);
}

}  // namespace
