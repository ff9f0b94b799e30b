// Which compile-error message survives a sequence of failures.
#include "compil/error_compilacion.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/array.h"

namespace {

using Estado = ErrorCompilacion::Estado;

// With a null mensaje, peso is not read.
struct Paso {
    const char* mensaje;  // null: a refusal recorded in Capacidad
    Peso peso;
};

// An own message outranks an explanation in either order, the first definitive one stays, and a
// refusal counts as definitive unless one is already there.
TEST(ErrorCompilacion, Precedencia) {
    struct Caso {
        std::vector<Paso> pasos;
        const char* mensaje;
        Estado estado;
    } casos[] = {
        {{}, "", Estado::kNinguno},
        {{{"a", Peso::kExplicacion}}, "a", Estado::kMensaje},
        {{{"a", Peso::kPropio}, {"b", Peso::kExplicacion}}, "a", Estado::kMensaje},
        {{{"a", Peso::kExplicacion}, {"b", Peso::kPropio}}, "b", Estado::kMensaje},
        {{{"a", Peso::kPropio}, {"lim", Peso::kDefinitivo}}, "lim", Estado::kDefinitivo},
        {{{"lim", Peso::kDefinitivo}, {"b", Peso::kPropio}}, "lim", Estado::kDefinitivo},
        {{{"lim", Peso::kDefinitivo}, {"otro", Peso::kDefinitivo}}, "lim", Estado::kDefinitivo},
        // A refusal outweighs the message that follows it and the one before it.
        {{{nullptr, Peso::kPropio}, {"b", Peso::kPropio}},
         "Capacidad agotada.",
         Estado::kDefinitivo},
        {{{"a", Peso::kPropio}, {nullptr, Peso::kPropio}},
         "Capacidad agotada.",
         Estado::kDefinitivo},
        {{{"lim", Peso::kDefinitivo}, {nullptr, Peso::kPropio}}, "lim", Estado::kDefinitivo},
    };
    for (const Caso& k : casos) {
        // Capacidad is global while e is new, so each case relies on the one before it having left
        // the flag clear.
        ErrorCompilacion e;
        for (const Paso& p : k.pasos) {
            if (p.mensaje)
                e.fallar(p.mensaje, p.peso);
            else
                Capacidad::agotar();
        }
        // The query has to come before the check of the flag below: when the last step is a
        // refusal, asking is what takes it in.
        EXPECT_EQ(e.estado(), k.estado) << k.mensaje;
        EXPECT_EQ(e.mensaje(), k.mensaje);
        EXPECT_FALSE(Capacidad::agotada);  // taken by the query
    }
}

// Once reported, neither a definitive message nor a refusal changes the state, yet the pending
// refusal is still cleared and cannot leak into a later compilation.
TEST(ErrorCompilacion, InformadoNoCambiaYaNunca) {
    ErrorCompilacion e;
    e.fallar("lim", Peso::kDefinitivo);
    e.informado();
    e.fallar("b", Peso::kDefinitivo);
    Capacidad::agotar();
    EXPECT_EQ(e.estado(), Estado::kInformado);
    EXPECT_TRUE(e.hay());
    EXPECT_FALSE(Capacidad::agotada);
}

}  // namespace
