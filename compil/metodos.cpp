// Method literals: the header of parameter groups and locals, then the body.
#include "base/globales.h"
#include "compil/compilador.h"
#include "compil/generador.h"

using generador::emitir;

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

bool compilar_metodo(Compilador& c) {
    bool con_llave = c.fuente.tomar('{');
    c.c_espacios();
    while (abre_parametros(c))
        if (!grupo_parametros(c)) return false;
    if (!con_llave) {
        if (!c.fuente.tomar('{')) return c.fallar("Se esperaba {");
        c.c_espacios();
    }
    c.metodo->nuevo_local(-1);  // local 0: the result
    if (!declaracion_locales(c) ||
        !generador::sentencias_hasta_llave(c, "Error de sintaxis", "M\xE9todo no terminado"))
        return false;
    emitir(c, ACC_FIN);
    c.en_curso->eliminarEtiquetas();
    return !c.hay_error();
}

}  // namespace

Metodo* Compilador::m_metodo() {
    Nivel nivel(*this);
    if (!nivel) return nullptr;
    if (*fuente != '{' && *fuente != '$' && !fuente.hay_palabra("con")) {
        fallar("Metodo que no empieza con { ni $");
        return nullptr;
    }
    Metodo* nuevo = ::metodos.crear();
    if (!nuevo) return nullptr;  // the method store is full: Capacidad has the refusal
    MetodoEnCurso registro(*nuevo);
    // The enclosing method, if any, receives the instructions again afterwards.
    RestaurarAlSalir<Metodo*> exterior(metodo, nuevo);
    RestaurarAlSalir<MetodoEnCurso*> registro_exterior(en_curso, &registro);
    return compilar_metodo(*this) ? nuevo : nullptr;
}
