// The machine on hand-built code: what compiled programs never produce (unknown actions,
// short stacks, methods without code or locals, a full stack) and the destruction order.
#include "interpr/maquina.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/globales.h"
#include "captura.h"

namespace {

using Codigo = std::vector<std::pair<int, int>>;

Metodo* metodo(const Codigo& codigo, int locales = 1, int parametros = 0) {
    Metodo* m = metodos.crear();
    for (int i = 0; i < locales; ++i) m->nuevo_local(i == 0 ? -1 : 1000 + i);
    for (int i = 0; i < parametros; ++i) m->nuevo_parametro(2000 + i);
    for (auto& [a, v] : codigo) m->meter(a, v);
    return m;
}

// The stack, bottom first, as type:value:ownership.
std::string pila(Maquina& maquina) {
    std::string r;
    for (int i = 0; i < maquina.pila().num(); ++i) {
        const DatoApilable& d = maquina.pila()[i];
        r += std::to_string(d.tipo()) + ":" + std::to_string(d.valor()) + ":" +
             std::to_string(d.n) + " ";
    }
    return r;
}

std::string linea_texto(int n) {
    return "    >> Texto " + std::to_string(n) + " destruido\n";
}

// Each test runs on a machine of its own; what it leaves on the stack is released.
class MaquinaTest : public ::testing::Test {
  protected:
    void SetUp() override { nueva(); }
    void TearDown() override { vaciar(); }

    void nueva() {
        vaciar();
        Capacidad::tomar();
        maquina = std::make_unique<Maquina>();
    }
    void vaciar() {
        if (!maquina) return;
        PilaValores& pila = maquina->pila();
        for (int i = 0; i < pila.num(); ++i) pila[i].soltar();
        pila.vaciar();
    }
    FinEjecucion ejecutar(Metodo* m, int nargs = 0) { return maquina->Ejecutar(m, nargs, nullptr); }
    std::string pila() { return ::pila(*maquina); }
    void apilar(int tipo, int valor, int nuevo) {
        maquina->pila().push(DatoApilable(tipo, valor, nuevo));
    }

    std::unique_ptr<Maquina> maquina;
    Captura c;
};

TEST_F(MaquinaTest, MethodWithoutCodeStopsAtOnce) {
    EXPECT_EQ(ejecutar(&Metodo::null()), FinEjecucion::error);
    EXPECT_EQ(c.out, "************ NUEVO INTERPRETE, m\xE9todo 1\n");
    EXPECT_EQ(c.err, "[Int\xE9rprete] ERROR: Fin de m\xE9todo\n");
}

TEST_F(MaquinaTest, UnknownActionsStopAfterTheirTrace) {
    // Codes past the actions, some of which share their low bits with an action's.
    for (int codigo : {static_cast<int>(ACC_ES), 44, 64, 80, 85, 100, 127, -5, -64, -128}) {
        for (bool trazado : {true, false}) {
            nueva();
            c.out.clear();
            c.err.clear();
            salida::visible_salida = trazado;
            Metodo* m = metodo({{ACC_ENTERO, 4}, {codigo, 0}, {ACC_ENTERO, 9}, {ACC_FIN, 0}});
            EXPECT_EQ(ejecutar(m), FinEjecucion::error) << codigo << " " << trazado;
            salida::visible_salida = true;
            EXPECT_EQ(c.err, "[Int\xE9rprete] ERROR: Accion desconocida\n") << codigo;
            if (trazado) {
                EXPECT_NE(c.out.find("[1] "), std::string::npos) << codigo;
                EXPECT_EQ(c.out.find("[2] "), std::string::npos) << codigo;
            }
            EXPECT_EQ(pila(), "0:4:1 ") << codigo << " " << trazado;
        }
    }
}

TEST_F(MaquinaTest, JumpingPastTheCodeIsTheEndOfTheMethod) {
    for (int destino : {3, 200, -1}) {
        nueva();
        c.err.clear();
        ejecutar(metodo({{ACC_SALTAR, destino}, {ACC_FIN, 0}}));
        EXPECT_EQ(c.err, "[Int\xE9rprete] ERROR: Fin de m\xE9todo\n") << destino;
    }
}

// Each action run on an empty stack finds owned false values in place of its operands.
TEST_F(MaquinaTest, MissingItemsReadAsOwnedFalse) {
    struct Caso {
        Codigo codigo;
        std::string pila;
        std::string error;
    };
    const std::vector<Caso> casos = {
        {{{ACC_SUMAR, 0}}, "1:0:1 ", ""},
        {{{ACC_RESTAR, 0}}, "1:0:1 ", ""},
        {{{ACC_NEGAR, 0}}, "1:1:1 ", ""},
        {{{ACC_Y, 0}}, "1:0:1 ", ""},
        {{{ACC_IGUAL_SIN_DESCARTAR, 0}}, "1:0:1 1:0:1 ", ""},
        {{{ACC_DESCARTAR, 0}}, "", ""},
        {{{ACC_DATO, 7}}, "1:0:1 ", "No es un ente"},
        {{{ACC_ASIGNAR_DATO, 7}}, "", "No es un ente"},
        {{{ACC_LLAMAR, 3}}, "1:0:1 ", ""},
        {{{ACC_ANADIR_LISTA, 2}}, "", "No es una lista"},
        {{{ACC_ANADIR_OBJETO, 2}}, "", "No es un ente"},
        {{{ACC_ANADIR_HEREDEROS, 1}}, "", "No es un ente"},
        {{{ACC_CREAR_RANGO, 0}}, "1:0:1 ", "No es una lista"},
        {{{ACC_SI_FALSO_SALTAR, 3}, {ACC_ENTERO, 1}, {ACC_DESCARTAR, 0}}, "", ""},
    };
    for (const Caso& caso : casos) {
        nueva();
        c.err.clear();
        Codigo codigo = caso.codigo;
        codigo.push_back({ACC_FIN, 0});
        ejecutar(metodo(codigo));
        std::string esperado = caso.pila;
        if (caso.error.empty()) {
            esperado += "1:0:1 ";  // the result of FIN
            EXPECT_EQ(c.err, "") << c.out;
        } else {
            EXPECT_EQ(c.err, "[Int\xE9rprete] ERROR: " + caso.error + "\n") << c.out;
        }
        EXPECT_EQ(pila(), esperado) << c.out;
    }
}

// Without the trace, the machine runs another loop, which does the frequent instructions in
// place: on the same hand-built code it must end, report and leave the stack as the traced
// one does.
TEST_F(MaquinaTest, TheLoopWithoutTheTraceAgreesWithTheTracedOne) {
    auto texto = [](const char* s) { return textos.crear(s)->referencia(); };
    const int uno = texto("uno"), dos = texto("dos");
    auto nombre = [](const char* s) {
        const int i = identificadores[s];
        return i != texto_inexistente.referencia() ? i : identificadores.crear(s)->referencia();
    };
    const int num = nombre("num"), elemento = nombre("elemento");
    // elemento called on a list of one element, held in local 1, with these arguments.
    auto elemento_con = [elemento](const Codigo& argumentos) {
        Codigo codigo = {{ACC_CREAR_LISTA, 0},   {ACC_ENTERO, 7}, {ACC_ANADIR_LISTA, 1},
                         {ACC_ASIGNAR_LOCAL, 1}, {ACC_LOCAL, 1},  {ACC_DATO, elemento}};
        codigo.insert(codigo.end(), argumentos.begin(), argumentos.end());
        codigo.push_back({ACC_LLAMAR, static_cast<int>(argumentos.size())});
        codigo.push_back({ACC_FIN, 0});
        return codigo;
    };
    const std::vector<Codigo> casos = {
        {},
        {{ACC_ENTERO, 1}},  // no FIN: the end of the code
        {{ACC_ENTERO, 4}, {44, 0}, {ACC_ENTERO, 9}, {ACC_FIN, 0}},
        {{ACC_ENTERO, 4}, {kAccionFinDeCodigo, 0}, {ACC_ENTERO, 9}, {ACC_FIN, 0}},
        {{ACC_SALTAR, 3}, {ACC_FIN, 0}},
        {{ACC_SALTAR, -1}, {ACC_FIN, 0}},
        {{ACC_ENTERO, 0}, {ACC_SI_FALSO_SALTAR, 200}, {ACC_FIN, 0}},
        {{ACC_BOOLEANO, 0}, {ACC_SI_FALSO_SALTAR, 3}, {ACC_ENTERO, 7}, {ACC_FIN, 0}},
        {{ACC_SUMAR, 0}, {ACC_MOD, 0}, {ACC_MENOR, 0}, {ACC_DESCARTAR, 0}, {ACC_FIN, 0}},
        {{ACC_LOCAL, 5},
         {ACC_PARAMETRO, 0},
         {ACC_LOCAL, -1},
         {ACC_LOCAL, 2},
         {ACC_PARAMETRO, 1},
         {ACC_FIN, 0}},
        {{ACC_ENTERO, 3},
         {ACC_ASIGNAR_LOCAL, 2},
         {ACC_ENTERO, 4},
         {ACC_ASIGNAR_LOCAL, -2},
         {ACC_PARAMETRO, 0},
         {ACC_FIN, 0}},
        {{ACC_ASIGNAR_LOCAL, 0}, {ACC_SI_FALSO_SALTAR, 2}, {ACC_FIN, 0}},
        {{ACC_IDENTIFICADOR, 12345}, {ACC_FIN, 0}},
        {{ACC_DATO, 7}, {ACC_LLAMAR, 3}, {ACC_FIN, 0}},
        {{ACC_ENTERO, -32768},
         {ACC_ENTERO, -1},
         {ACC_DIVIDIR, 0},
         {ACC_ENTERO, 0},
         {ACC_MOD, 0},
         {ACC_ASIGNAR_LOCAL, 0},
         {ACC_FIN, 0}},
        {{ACC_TEXTO, uno},
         {ACC_TEXTO, dos},
         {ACC_SUMAR, 0},
         {ACC_ASIGNAR_LOCAL, 1},
         {ACC_LOCAL, 1},
         {ACC_TEXTO, uno},
         {ACC_SUMAR, 0},
         {ACC_ASIGNAR_LOCAL, 1},
         {ACC_LOCAL, 1},
         {ACC_ENTERO, 2},
         {ACC_IGUAL, 0},
         {ACC_ASIGNAR_LOCAL, 0},
         {ACC_FIN, 0}},
        {{ACC_CREAR_LISTA, 0},
         {ACC_ENTERO, 3},
         {ACC_CREAR_RANGO, 0},
         {ACC_ASIGNAR_LOCAL, 1},
         {ACC_LOCAL, 1},
         {ACC_ASIGNAR_LOCAL, 0},
         {ACC_FIN, 0}},
        // Sums of texts assigned: of two borrowed ones, onto the text the local held (as the
        // first operand, the second or both) and onto a list, and of a sum just made (which
        // is not borrowed).
        {{ACC_TEXTO, uno},       {ACC_TEXTO, dos},       {ACC_SUMAR, 0},
         {ACC_ASIGNAR_LOCAL, 1}, {ACC_LOCAL, 1},         {ACC_TEXTO, uno},
         {ACC_SUMAR, 0},         {ACC_ASIGNAR_LOCAL, 1}, {ACC_TEXTO, dos},
         {ACC_LOCAL, 1},         {ACC_SUMAR, 0},         {ACC_ASIGNAR_LOCAL, 1},
         {ACC_LOCAL, 1},         {ACC_LOCAL, 1},         {ACC_SUMAR, 0},
         {ACC_ASIGNAR_LOCAL, 1}, {ACC_CREAR_LISTA, 0},   {ACC_ASIGNAR_LOCAL, 0},
         {ACC_TEXTO, dos},       {ACC_LOCAL, 1},         {ACC_SUMAR, 0},
         {ACC_ASIGNAR_LOCAL, 0}, {ACC_LOCAL, 0},         {ACC_TEXTO, uno},
         {ACC_SUMAR, 0},         {ACC_TEXTO, dos},       {ACC_SUMAR, 0},
         {ACC_ASIGNAR_LOCAL, 1}, {ACC_LOCAL, 1},         {ACC_FIN, 0}},
        // Texts assigned over texts: a constant over the local's text, the local over
        // itself, another local's text over it.
        {{ACC_TEXTO, uno},
         {ACC_ASIGNAR_LOCAL, 1},
         {ACC_TEXTO, dos},
         {ACC_ASIGNAR_LOCAL, 1},
         {ACC_LOCAL, 1},
         {ACC_ASIGNAR_LOCAL, 1},
         {ACC_TEXTO, uno},
         {ACC_ASIGNAR_LOCAL, 0},
         {ACC_LOCAL, 0},
         {ACC_ASIGNAR_LOCAL, 1},
         {ACC_LOCAL, 1},
         {ACC_TEXTO, dos},
         {ACC_SUMAR, 0},
         {ACC_ASIGNAR_LOCAL, 0},
         {ACC_LOCAL, 1},
         {ACC_FIN, 0}},
        // Lists made here and assigned: one of numbers, one that holds a text.
        {{ACC_CREAR_LISTA, 0},
         {ACC_ENTERO, 1},
         {ACC_ENTERO, 2},
         {ACC_ANADIR_LISTA, 2},
         {ACC_ASIGNAR_LOCAL, 1},
         {ACC_CREAR_LISTA, 0},
         {ACC_TEXTO, uno},
         {ACC_LOCAL, 1},
         {ACC_ANADIR_LISTA, 2},
         {ACC_ASIGNAR_LOCAL, 1},
         {ACC_LOCAL, 1},
         {ACC_ASIGNAR_LOCAL, 0},
         {ACC_FIN, 0}},
        // An operation whose result the next instruction assigns or tests: into a slot
        // that holds a text, into a slot out of range (where the parameter lies), a test
        // that jumps out of the code, one that jumps onto a last statement marker, a zero
        // tested, the end of the code right after an operation or after a marker.
        {{ACC_TEXTO, uno},
         {ACC_ASIGNAR_LOCAL, 1},
         {ACC_ENTERO, 1},
         {ACC_ENTERO, 2},
         {ACC_SUMAR, 0},
         {ACC_ASIGNAR_LOCAL, 1},
         {ACC_DEBUG, 0},
         {ACC_LOCAL, 1},
         {ACC_ENTERO, 3},
         {ACC_MENOR, 0},
         {ACC_ASIGNAR_LOCAL, 2},
         {ACC_PARAMETRO, 0},
         {ACC_FIN, 0}},
        {{ACC_ENTERO, 1}, {ACC_ENTERO, 2}, {ACC_MAYOR, 0}, {ACC_SI_FALSO_SALTAR, 50}, {ACC_FIN, 0}},
        {{ACC_ENTERO, 1},
         {ACC_ENTERO, 2},
         {ACC_MAYOR, 0},
         {ACC_SI_FALSO_SALTAR, 5},
         {ACC_FIN, 0},
         {ACC_DEBUG, 0}},
        {{ACC_ENTERO, 0},
         {ACC_ENTERO, 4},
         {ACC_MULTIP, 0},
         {ACC_SI_FALSO_SALTAR, 50},
         {ACC_ENTERO, 2},
         {ACC_ENTERO, 1},
         {ACC_MAYOR, 0},
         {ACC_SI_FALSO_SALTAR, 50},
         {ACC_ENTERO, 7},
         {ACC_ASIGNAR_LOCAL, 0},
         {ACC_FIN, 0}},
        {{ACC_ENTERO, 1}, {ACC_ENTERO, 2}, {ACC_SUMAR, 0}},
        // The members of a list read in a local and of one just made; elements at places in
        // and out of range, at a place that is no integer, and with two arguments (an error
        // ends the method, so each has a case of its own).
        {{ACC_CREAR_LISTA, 0},
         {ACC_TEXTO, uno},
         {ACC_ENTERO, 7},
         {ACC_ANADIR_LISTA, 2},
         {ACC_ASIGNAR_LOCAL, 1},
         {ACC_LOCAL, 1},
         {ACC_DATO, num},
         {ACC_LOCAL, 1},
         {ACC_DATO, elemento},
         {ACC_ENTERO, 2},
         {ACC_LLAMAR, 1},
         {ACC_LOCAL, 1},
         {ACC_DATO, elemento},
         {ACC_ENTERO, 1},
         {ACC_LLAMAR, 1},
         {ACC_ASIGNAR_LOCAL, 0},
         {ACC_FIN, 0}},
        // A method value read by the last instruction, and its place by the last but one.
        {{ACC_CREAR_LISTA, 0},
         {ACC_ENTERO, 7},
         {ACC_ANADIR_LISTA, 1},
         {ACC_ASIGNAR_LOCAL, 1},
         {ACC_LOCAL, 1},
         {ACC_DATO, elemento},
         {ACC_ENTERO, 1},
         {ACC_LOCAL, 1},
         {ACC_DATO, elemento}},
        // Places in a local and in the parameter (5).
        {{ACC_CREAR_LISTA, 0},   {ACC_ENTERO, 10},
         {ACC_ENTERO, 20},       {ACC_ENTERO, 30},
         {ACC_ENTERO, 40},       {ACC_TEXTO, dos},
         {ACC_ANADIR_LISTA, 5},  {ACC_ASIGNAR_LOCAL, 1},
         {ACC_ENTERO, 3},        {ACC_ASIGNAR_LOCAL, 0},
         {ACC_LOCAL, 1},         {ACC_DATO, elemento},
         {ACC_LOCAL, 0},         {ACC_LLAMAR, 1},
         {ACC_LOCAL, 1},         {ACC_DATO, elemento},
         {ACC_PARAMETRO, 0},     {ACC_LLAMAR, 1},
         {ACC_ASIGNAR_LOCAL, 0}, {ACC_FIN, 0}},
        elemento_con({{ACC_PARAMETRO, 0}}),
        elemento_con({{ACC_TEXTO, dos}}),
        elemento_con({{ACC_ENTERO, 1}, {ACC_ENTERO, 1}}),
        {{ACC_CREAR_LISTA, 0},
         {ACC_ENTERO, 7},
         {ACC_ANADIR_LISTA, 1},
         {ACC_DATO, num},
         {ACC_CREAR_LISTA, 0},
         {ACC_DATO, elemento},
         {ACC_ENTERO, 1},
         {ACC_LLAMAR, 1},
         {ACC_FIN, 0}},
        {{ACC_ENTERO, 1}, {ACC_ENTERO, 2}, {ACC_SUMAR, 0}, {ACC_ASIGNAR_LOCAL, 0}, {ACC_DEBUG, 0}},
    };
    struct Final {
        FinEjecucion fin;
        std::string err, pila;
        int vivos;    // texts and lists made and not destroyed
        int tomados;  // numbers handed out to texts and lists
        int libres;   // and numbers free
    };
    // The stack with texts and lists shown by what they hold, and list methods by their
    // type: the second run makes other numbers.
    auto contenido = [&] {
        std::string r;
        for (int i = 0; i < maquina->pila().num(); ++i) {
            const DatoApilable& d = maquina->pila()[i];
            r += std::to_string(d.tipo()) + ":";
            if (d.tipo() == TIPO_TEXTO) {
                r += textos[d.valor()].c_str();
            } else if (d.tipo() == TIPO_LISTA) {
                r += "<" + std::to_string(listas[d.valor()].num()) + ">";
            } else if (d.tipo() == TIPO_METODO_LISTA) {
                r += "metodo";  // its number depends on the lists made before
            } else {
                r += std::to_string(d.valor());
            }
            r += ":" + std::to_string(d.n) + " ";
        }
        return r;
    };
    auto correr = [&](const Codigo& codigo, bool trazado) {
        nueva();
        c.err.clear();
        salida::visible_salida = trazado;
        apilar(TIPO_ENTERO, 5, 1);  // an argument
        const int antes = textos.num() + listas.num();
        auto siguientes = [] {
            return Texto::numerador().proximo() + Lista::numerador().proximo();
        };
        const int antes_numeros = siguientes();
        auto sueltos = [] { return Texto::numerador().libres() + Lista::numerador().libres(); };
        const int antes_libres = sueltos();
        const FinEjecucion fin = ejecutar(metodo(codigo, 2, 1), 1);
        salida::visible_salida = true;
        return Final{fin,
                     c.err,
                     contenido(),
                     textos.num() + listas.num() - antes,
                     siguientes() - antes_numeros,
                     sueltos() - antes_libres};
    };
    for (size_t i = 0; i < casos.size(); ++i) {
        const Final trazado = correr(casos[i], true);
        const Final rapido = correr(casos[i], false);
        EXPECT_EQ(rapido.fin, trazado.fin) << "case " << i;
        EXPECT_EQ(rapido.err, trazado.err) << "case " << i;
        EXPECT_EQ(rapido.pila, trazado.pila) << "case " << i;
        EXPECT_EQ(rapido.vivos, trazado.vivos) << "case " << i;
        EXPECT_EQ(rapido.tomados, trazado.tomados) << "case " << i;
        EXPECT_EQ(rapido.libres, trazado.libres) << "case " << i;
    }
    // A sum of texts, and a text over a text, assigned when the text store has room for 0 to
    // 3 more: the sum or the copy is refused in both at the same place.
    std::vector<int> relleno;
    auto dejar_sitio = [&](int libres) {
        while (textos.num() > kMaxElementos - libres && !relleno.empty()) {
            textos.destruir(relleno.back());
            relleno.pop_back();
        }
        while (textos.num() < kMaxElementos - libres) relleno.push_back(texto("r"));
    };
    const Codigo suma = {
        {ACC_TEXTO, uno}, {ACC_TEXTO, dos},       {ACC_SUMAR, 0}, {ACC_ASIGNAR_LOCAL, 1},
        {ACC_LOCAL, 1},   {ACC_ASIGNAR_LOCAL, 0}, {ACC_FIN, 0}};
    const Codigo copia = {
        {ACC_TEXTO, uno}, {ACC_ASIGNAR_LOCAL, 1}, {ACC_TEXTO, dos}, {ACC_ASIGNAR_LOCAL, 1},
        {ACC_LOCAL, 1},   {ACC_ASIGNAR_LOCAL, 0}, {ACC_FIN, 0}};
    for (const Codigo* codigo : {&suma, &copia}) {
        for (int libres = 0; libres <= 3; ++libres) {
            // What the last run left on the stack goes first: it holds texts.
            nueva();
            dejar_sitio(libres);
            const Final trazado = correr(*codigo, true);
            nueva();
            dejar_sitio(libres);
            const Final rapido = correr(*codigo, false);
            EXPECT_EQ(rapido.fin, trazado.fin) << libres;
            EXPECT_EQ(rapido.err, trazado.err) << libres;
            EXPECT_EQ(rapido.pila, trazado.pila) << libres;
            EXPECT_EQ(rapido.tomados, trazado.tomados) << libres;
            EXPECT_EQ(rapido.libres, trazado.libres) << libres;
        }
    }
    dejar_sitio(kMaxElementos);
    // A full stack: the push is refused in both.
    for (bool trazado : {true, false}) {
        nueva();
        c.err.clear();
        for (int i = 0; i < kMaxElementos; ++i) apilar(TIPO_ENTERO, 0, 1);
        salida::visible_salida = trazado;
        ejecutar(metodo({{ACC_LOCAL, 0}, {ACC_FIN, 0}}));
        salida::visible_salida = true;
        EXPECT_EQ(c.err, "[Int\xE9rprete] ERROR: Capacidad agotada\n") << trazado;
        EXPECT_EQ(maquina->pila().num(), kMaxElementos) << trazado;
    }
}

TEST_F(MaquinaTest, EndWithoutLocalsGivesFalse) {
    EXPECT_EQ(ejecutar(metodo({{ACC_FIN, 0}}, 0)), FinEjecucion::completa);
    EXPECT_EQ(pila(), "1:0:1 ");
}

TEST_F(MaquinaTest, ExtraArgumentsAreDestroyedAndMissingParametersAreFalse) {
    for (int i = 1; i <= 3; ++i) apilar(TIPO_ENTERO, i, 1);
    // The result is parameter 0 - parameter 1.
    Codigo resta = {{ACC_PARAMETRO, 0},
                    {ACC_PARAMETRO, 1},
                    {ACC_RESTAR, 0},
                    {ACC_ASIGNAR_LOCAL, 0},
                    {ACC_FIN, 0}};
    ejecutar(metodo(resta, 1, 2), 3);
    EXPECT_EQ(pila(), "0:-1:1 ");
    maquina->pila().pop();
    apilar(TIPO_ENTERO, 5, 1);
    ejecutar(metodo(resta, 1, 2), 1);
    EXPECT_EQ(pila(), "0:5:1 ");  // 5 minus a boolean is 5
}

TEST_F(MaquinaTest, DestructionReleasesLocalsThenParametersInSlotOrder) {
    auto texto = [](const char* s) { return textos.crear(s)->referencia(); };
    int pa = texto("pa"), pb = texto("pb"), la = texto("la"), lb = texto("lb");
    apilar(TIPO_TEXTO, pa, 0);
    apilar(TIPO_TEXTO, pb, 0);
    Metodo* m = metodo({{ACC_TEXTO, lb},
                        {ACC_ASIGNAR_LOCAL, 2},
                        {ACC_TEXTO, la},
                        {ACC_ASIGNAR_LOCAL, 1},
                        {ACC_FIN, 0}},
                       3, 2);
    ejecutar(m, 2);
    // Copies were made in this order: parameter 1, parameter 0, local 2, local 1. They are
    // released after the method's last line.
    int copia_pb = lb + 1, copia_pa = copia_pb + 1, copia_lb = copia_pa + 1,
        copia_la = copia_lb + 1;
    const std::string fin = "************ FIN DEL INTERPRETE ***************\n";
    const std::string salida = c.tomar();
    ASSERT_NE(salida.find(fin), std::string::npos);
    EXPECT_EQ(salida.substr(salida.find(fin)), fin + linea_texto(copia_la) + linea_texto(copia_lb) +
                                                   linea_texto(copia_pa) + linea_texto(copia_pb));
}

TEST_F(MaquinaTest, AFullStackRecordsCapacidadAgotada) {
    for (int i = 0; i < kMaxElementos; ++i) apilar(TIPO_ENTERO, 0, 1);
    ejecutar(metodo({{ACC_ENTERO, 1}, {ACC_FIN, 0}}));
    EXPECT_EQ(c.err, "[Int\xE9rprete] ERROR: Capacidad agotada\n");
    EXPECT_EQ(maquina->pila().num(), kMaxElementos);
}

TEST_F(MaquinaTest, AnErrorIsKeptForEveryLaterInterpreter) {
    maquina->error("Primero");
    Metodo* m = metodo({{ACC_ENTERO, 1}, {ACC_FIN, 0}});
    EXPECT_EQ(ejecutar(m), FinEjecucion::error);
    EXPECT_EQ(c.out,
              "************ NUEVO INTERPRETE, m\xE9todo " + std::to_string(m->referencia()) + "\n");
    EXPECT_EQ(c.err, "[Int\xE9rprete] ERROR: Primero\n");
}

// The elements of the list that the bottom item designates.
std::string elementos_abajo(Maquina& maquina) {
    Lista& l = listas[maquina.pila()[0].valor()];
    std::string r;
    for (int i = 0; i < l.num(); ++i) r += std::to_string(l[i].valor()) + " ";
    return r;
}

// A range on an empty list starts at 0; a code generator never leaves one empty.
TEST_F(MaquinaTest, RangesFromAnEmptyListStartAtZero) {
    for (auto [fin, esperado] :
         std::vector<std::pair<int, std::string>>{{3, "0 1 2 3 "}, {-2, "0 -1 -2 "}, {0, "0 "}}) {
        nueva();
        ejecutar(
            metodo({{ACC_CREAR_LISTA, 0}, {ACC_ENTERO, fin}, {ACC_CREAR_RANGO, 0}, {ACC_FIN, 0}}));
        EXPECT_EQ(c.err, "");
        EXPECT_EQ(elementos_abajo(*maquina), esperado) << fin;
    }
}

TEST_F(MaquinaTest, ARangeAfterANonIntegerGoesOnFromItsValue) {
    Metodo* m = metodo({{ACC_CREAR_LISTA, 0},
                        {ACC_BOOLEANO, 5},
                        {ACC_ANADIR_LISTA, 1},
                        {ACC_ENTERO, 3},
                        {ACC_CREAR_RANGO, 0},
                        {ACC_FIN, 0}});
    ejecutar(m);
    EXPECT_EQ(c.err, "[Int\xE9rprete] ERROR: Se requiere entero en rango\n");
    EXPECT_EQ(elementos_abajo(*maquina), "5 4 3 ");
}

// Built-in method values that designate nothing: too low, or above 256 but never given.
TEST_F(MaquinaTest, UnknownSystemMethodTakesItsArgumentsAndPushesNothing) {
    for (int valor : {100, 30000}) {
        nueva();
        c.err.clear();
        apilar(TIPO_METODO_LISTA, valor, 1);
        Metodo* m = metodo(
            {{ACC_PARAMETRO, 0}, {ACC_ENTERO, 1}, {ACC_ENTERO, 2}, {ACC_LLAMAR, 2}, {ACC_FIN, 0}},
            1, 1);
        ejecutar(m, 1);
        EXPECT_EQ(c.err, "[Int\xE9rprete] ERROR: M\xE9todo del sistema desconocido\n") << valor;
        EXPECT_EQ(pila(), "") << valor;
    }
}

}  // namespace
