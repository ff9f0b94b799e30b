// Method literals: the header of parameter groups and locals, then the body.
#include "base/globales.h"
#include "compil/compilador.h"
#include "compil/generador.h"

using generador::Abierto;
using generador::emitir;
using generador::fin;
using generador::Lector;
using generador::Paso;

namespace {

// Passes the introducer of a parameter group, if one stands there.
bool abre_parametros(Compilador& c) {
    if (c.fuente.tomar('$')) {
        c.c_espacio();
        return true;
    }
    return c.fuente.tomar_palabra("parametro") || c.fuente.tomar_palabra("parametros") ||
           c.fuente.tomar_palabra("con");
}

// One parameter group, from after its introducer to the separators after it.
bool grupo_parametros(Compilador& c) {
    do {
        c.fuente.tomar(',');
        c.c_espacio();
        c.fuente.tomar('$');
        int id = c.c_nuevo_identificador();
        if (id == Compilador::kSinIdentificador)
            return c.fallar("Nombre de par\xE1metro incorrecto.");
        if (c.metodo->ref_parametro(id) != Metodo::kSinPosicion)
            return c.fallar("Nombre de par\xE1metro repetido.");
        if (!c.metodo->nuevo_parametro(id)) return c.fallar("Demasiados par\xE1metros.");
        c.c_espacio();
    } while (*c.fuente == ',');
    c.c_separador();
    return true;
}

// The "local"/"locales" line, when there is one.
bool declaracion_locales(Compilador& c) {
    if (!c.fuente.tomar_palabra("locales") && !c.fuente.tomar_palabra("local")) return true;
    do {
        c.fuente.tomar(',');
        c.c_espacio();
        int id = c.c_nuevo_identificador();
        if (id == Compilador::kSinIdentificador)
            return c.fallar("Nombre de dato local incorrecto.");
        if (generador::ubicar(c, id, generador::Orden::kLocalesPrimero).tabla !=
            generador::Ubicacion::kNinguna)
            return c.fallar("Nombre de dato local ya usado.");
        c.metodo->nuevo_local(id);
        c.c_espacio();
    } while (*c.fuente == ',');
    if (c.hay_error()) return false;
    if (!c.c_separador() && *c.fuente != '}') return c.fallar("Falta separador tras locales");
    return true;
}

}  // namespace

// The method receives the instructions emitted until it closes; the enclosing method, if
// any, receives them again afterwards. metodo: the new method.
Paso generador::metodo(Lector& l, Abierto& a, bool hijo) {
    Compilador& c = l.c;
    if (a.paso == 1) {
        if (!hijo) return Paso::kMal;
        emitir(c, ACC_FIN);
        c.en_curso->eliminarEtiquetas();
        if (c.hay_error()) return Paso::kMal;
        l.metodo = a.metodo;
        return Paso::kBien;
    }
    a.nivel = c.entrar_nivel();
    if (!a.nivel) return Paso::kMal;
    if (*c.fuente != '{' && *c.fuente != '$' && !c.fuente.hay_palabra("con"))
        return fin(c.fallar("Metodo que no empieza con { ni $"));
    a.metodo = ::metodos.crear();
    if (!a.metodo) return Paso::kMal;  // the method store is full: Capacidad has the refusal
    a.registro = std::make_unique<MetodoEnCurso>(*a.metodo);
    a.restaura_metodo = true;
    a.metodo_previo = c.metodo;
    a.en_curso_previo = c.en_curso;
    c.metodo = a.metodo;
    c.en_curso = a.registro.get();

    bool con_llave = c.fuente.tomar('{');
    c.c_espacios();
    while (abre_parametros(c))
        if (!grupo_parametros(c)) return Paso::kMal;
    if (!con_llave) {
        if (!c.fuente.tomar('{')) return fin(c.fallar("Se esperaba {"));
        c.c_espacios();
    }
    c.metodo->nuevo_local(-1);  // local 0: the result
    if (!declaracion_locales(c)) return Paso::kMal;
    return l.abrir(a, 1, sentencias_hasta_llave("Error de sintaxis", "M\xE9todo no terminado"));
}
