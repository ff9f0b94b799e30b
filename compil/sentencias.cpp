// Statements: recognition, statement groups and the control statements.
#include "base/globales.h"
#include "compil/compilador.h"
#include "compil/generador.h"

using generador::emitir;

int generador::numero_identificador(const char* nombre) {
    int n = identificadores[nombre];
    if (n != texto_inexistente.referencia()) return n;
    Texto* t = identificadores.crear(nombre);
    return t ? t->referencia() : Compilador::kSinIdentificador;
}

bool generador::sentencias_hasta_llave(Compilador& c, const char* si_falla, const char* sin_llave) {
    while (!c.fuente.al_final() && *c.fuente != '}') {
        if (!c.m_sentencia()) return c.fallar(si_falla, Peso::kExplicacion);
        if (!c.c_separador() && *c.fuente != '}') return c.fallar("Falta separador");
    }
    if (!c.fuente.tomar('}')) return c.fallar(sin_llave);
    return true;
}

namespace {

bool grupo(Compilador& c) {
    Nivel nivel(c);
    if (!nivel) return false;
    c.fuente.avanzar();  // the "{"
    c.c_espacios();
    return generador::sentencias_hasta_llave(c, "Error en grupo de sentencias",
                                             "Grupo de sentencias acabado de forma incorrecta");
}

// A condition, and the jump to the label when it is false.
bool condicion(Compilador& c, int etiqueta, const char* si_falla) {
    if (!c.m_condicion()) return c.fallar(si_falla, Peso::kExplicacion);
    emitir(c, ACC_SI_FALSO_SALTAR, etiqueta);
    return true;
}

// The separator that a construct demands before its statement, and the statement.
bool separador_y_sentencia(Compilador& c, const char* sin_separador, const char* si_falla) {
    if (!c.c_separador()) return c.fallar(sin_separador);
    if (!c.m_sentencia()) return c.fallar(si_falla, Peso::kExplicacion);
    return true;
}

bool si(Compilador& c) {
    MetodoEnCurso& m = *c.en_curso;
    c.c_espacio();
    int etiq = m.crear_etiqueta();
    if (!condicion(c, etiq, "Error en IF") ||
        !separador_y_sentencia(c, "Falta separador", "Sentencia \"si\" inacabada."))
        return false;
    // Look for "sino" past any separators; without one, give the lines back.
    const Cursor::Marca sin_sino = c.fuente.marca();
    c.c_separador();
    if (!c.fuente.tomar_palabra("sino")) {
        c.fuente.volver(sin_sino);
        m.asignar_etiqueta(etiq);
        return true;
    }
    int etiq3 = m.crear_etiqueta();  // past the "sino" branch
    emitir(c, ACC_SALTAR, etiq3);
    m.asignar_etiqueta(etiq);
    c.c_separador();
    if (!c.m_sentencia()) return c.fallar("Error en else", Peso::kExplicacion);
    m.asignar_etiqueta(etiq3);
    return true;
}

// One case of a "segun": a value or a range, a separator and a statement.
bool caso(Compilador& c, int etiqfin) {
    MetodoEnCurso& m = *c.en_curso;
    if (!c.m_expresion()) return c.fallar("Se esperaba expresi\xF3n", Peso::kExplicacion);
    int etiqsig = m.crear_etiqueta();
    if (c.fuente.hay("..")) {
        emitir(c, ACC_MAYOR_IGUAL_SIN_DESCARTAR);
        emitir(c, ACC_SI_FALSO_SALTAR, etiqsig);
        c.fuente.pasar_todos('.');
        if (!c.m_expresion()) return c.fallar("Se esperaba expresi\xF3n", Peso::kExplicacion);
        emitir(c, ACC_MENOR_IGUAL_SIN_DESCARTAR);
    } else {
        emitir(c, ACC_IGUAL_SIN_DESCARTAR);
    }
    emitir(c, ACC_SI_FALSO_SALTAR, etiqsig);
    if (!separador_y_sentencia(c, "Falta separador", "Se esperaba sentencia")) return false;
    if (!c.c_separador() && *c.fuente != '}') return c.fallar("Falta separador");
    emitir(c, ACC_SALTAR, etiqfin);
    m.asignar_etiqueta(etiqsig);
    c.c_espacios();
    return true;
}

bool segun_casos(Compilador& c) {
    MetodoEnCurso& m = *c.en_curso;
    c.c_espacios();
    if (!c.fuente.tomar('{')) return c.fallar("Se esperaba signo {");
    c.c_espacios();
    int etiqfin = m.crear_etiqueta();
    while (!c.fuente.al_final() && *c.fuente != '}') {
        if (c.fuente.tomar_palabra("otro")) {
            // The default runs where it stands and then falls into the later cases.
            c.c_separador();
            if (!c.m_sentencia()) return c.fallar("Se esperaba sentencia", Peso::kExplicacion);
            c.c_separador();
        } else if (!caso(c, etiqfin)) {
            return false;
        }
    }
    m.asignar_etiqueta(etiqfin);
    emitir(c, ACC_DESCARTAR);
    if (!c.fuente.tomar('}')) return c.fallar("Se esperaba }");
    return true;
}

bool segun(Compilador& c) {
    c.c_espacios();
    if (!c.m_condicion()) return c.fallar("Error en segun", Peso::kExplicacion);
    // The selector stays on the run-time stack until the closing ACC_DESCARTAR; leaving
    // jumps count it to discard it on their way out.
    c.en_curso->abrir_segun();
    bool bien = segun_casos(c);
    c.en_curso->cerrar_segun();
    return bien;
}

bool mientras(Compilador& c) {
    MetodoEnCurso& m = *c.en_curso;
    c.c_espacio();
    int etiq = m.crear_etiqueta();   // the test, where each turn starts
    int etiq2 = m.crear_etiqueta();  // past the loop
    m.nuevo_bucle(etiq, etiq2);
    if (!condicion(c, etiq2, "Error en mientras") ||
        !separador_y_sentencia(c, "Falta separador", "Sentencia \"mientras\" inacabada."))
        return false;
    emitir(c, ACC_SALTAR, etiq);
    m.asignar_etiqueta(etiq2);
    m.fin_bucle();
    return true;
}

bool cada(Compilador& c) {
    Metodo& metodo = *c.metodo;
    MetodoEnCurso& m = *c.en_curso;
    c.c_espacio();
    int id = c.c_nuevo_identificador();
    c.c_espacio();
    if (id == Compilador::kSinIdentificador || !c.fuente.tomar_palabra("en", Caso::kCualquiera))
        return c.fallar("Se esperaba \"en\".");
    if (!c.m_dato()) return c.fallar("Error en cada", Peso::kExplicacion);

    int local_lista = metodo.nuevo_local(-1);
    int local_total = metodo.nuevo_local(-1);
    int local_nro = metodo.nuevo_local(-1);
    int local_obj = metodo.ref_local(id);  // a parameter of that name gets a local too
    if (local_obj == Metodo::kSinPosicion) local_obj = metodo.nuevo_local(id);
    int i_len = generador::numero_identificador("num");
    int i_elemento = generador::numero_identificador("elemento");

    emitir(c, ACC_ASIGNAR_LOCAL, local_lista);
    emitir(c, ACC_LOCAL, local_lista);
    emitir(c, ACC_DATO, i_len);
    emitir(c, ACC_ASIGNAR_LOCAL, local_total);
    emitir(c, ACC_ENTERO, 1);
    emitir(c, ACC_ASIGNAR_LOCAL, local_nro);
    int etiq0 = m.crear_etiqueta();
    emitir(c, ACC_SALTAR, etiq0);
    int etiq = m.crear_etiqueta();  // the advance step: where "seguir" goes
    emitir(c, ACC_LOCAL, local_nro);
    emitir(c, ACC_ENTERO, 1);
    emitir(c, ACC_SUMAR);
    emitir(c, ACC_ASIGNAR_LOCAL, local_nro);
    m.asignar_etiqueta(etiq0);  // the test
    emitir(c, ACC_LOCAL, local_nro);
    emitir(c, ACC_LOCAL, local_total);
    emitir(c, ACC_NO_MAYOR);
    int etiq2 = m.crear_etiqueta();
    emitir(c, ACC_SI_FALSO_SALTAR, etiq2);
    emitir(c, ACC_LOCAL, local_lista);
    emitir(c, ACC_DATO, i_elemento);
    emitir(c, ACC_LOCAL, local_nro);
    emitir(c, ACC_LLAMAR, 1);
    emitir(c, ACC_ASIGNAR_LOCAL, local_obj);
    m.nuevo_bucle(etiq, etiq2);

    c.c_espacio();
    if (c.fuente.tomar_palabra("donde") && !condicion(c, etiq, "Error en cl\xE1usula \"donde\""))
        return false;
    if (!separador_y_sentencia(c, "Falta separador tras sentencia \"cada\"",
                               "Sentencia \"cada\" inacabada."))
        return false;
    m.fin_bucle();
    emitir(c, ACC_SALTAR, etiq);
    m.asignar_etiqueta(etiq2);
    return true;
}

// After "seguir" and "salir": an optional count of loops to leave.
bool salto_bucle(Compilador& c, bool seguir) {
    const MetodoEnCurso& m = *c.en_curso;
    int v = 1;
    c.c_espacio();
    if (c.fuente.en_digito()) {
        int16_t n = 0;
        if (!c.fuente.numero(n, false)) return c.fallar("S\xF3lo se admite un n\xFAmero");
        v = n;
    }
    if (v < 1 || v > m.num_bucles()) return c.fallar("Sentencia demasiado exterior.");
    // Selectors of the "segun" statements opened inside the loops being left.
    for (int k = m.segun_en_bucle(v); k < m.num_segun(); ++k) emitir(c, ACC_DESCARTAR);
    emitir(c, ACC_SALTAR, seguir ? m.etiqueta_inicio(v) : m.etiqueta_final(v));
    return true;
}

// The statements that open a construct, and what follows their keyword.
struct Control {
    Palabra palabra;
    bool (*resto)(Compilador& c);
};
const Control kControles[] = {{"si", si}, {"segun", segun}, {"mientras", mientras}, {"cada", cada}};

bool sentencia(Compilador& c) {
    if (*c.fuente == '{') return grupo(c);
    const int linea = c.nueva_linea(c.fuente.posicion());
    if (!c.hay_error()) c.anotar_sentencia(linea);
    emitir(c, ACC_DEBUG, linea);
    if (c.hay_error()) return false;  // the line table or the code is full
    Cursor& f = c.fuente;
    if (f.hay("...")) return generador::sentencia_padre(c);
    if (f.tomar('=')) return generador::sentencia_resultado(c, false);
    if (f.tomar_palabra("devolver")) return generador::sentencia_resultado(c, true);
    for (const Control& k : kControles) {
        if (!f.hay_palabra(k.palabra)) continue;
        // The construct counts as open before its keyword is passed: past the limit, the
        // report points at the keyword.
        Nivel nivel(c);
        if (!nivel) return false;
        f.tomar_palabra(k.palabra);
        return k.resto(c);
    }
    if (f.tomar_palabra("seguir")) return salto_bucle(c, true);
    if (f.tomar_palabra("salir")) return salto_bucle(c, false);
    return generador::sentencia_simple(c);
}

}  // namespace

bool Compilador::m_sentencia() {
    // A table that filled up during the statement fails it here.
    return sentencia(*this) && !hay_error();
}
