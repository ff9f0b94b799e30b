// Statements: recognition, statement groups and the control statements.
#include "base/globales.h"
#include "compil/compilador.h"
#include "compil/generador.h"

using generador::dos_letras;
using generador::emitir;
using generador::es_palabra_en;
using generador::fallar;
using generador::fallar_si_no_hay;

int generador::numero_identificador(const char* nombre) {
    int n = identificadores[nombre];
    if (n != texto_inexistente.referencia()) return n;
    Texto* t = identificadores.crear(nombre);
    return t ? t->referencia() : Compilador::kSinIdentificador;
}

namespace {

bool grupo(Compilador& c) {
    Nivel nivel(c);
    if (!nivel) return false;
    ++c.fuente;
    c.c_espacios();
    while (*c.fuente && *c.fuente != '}') {
        if (!c.m_sentencia()) return fallar_si_no_hay(c, "Error en grupo de sentencias");
        if (!c.c_separador() && *c.fuente != '}') return fallar(c, "Falta separador");
    }
    if (*c.fuente != '}') return fallar(c, "Grupo de sentencias acabado de forma incorrecta");
    ++c.fuente;
    return true;
}

bool si(Compilador& c) {
    Nivel nivel(c);
    if (!nivel) return false;
    MetodoEnCurso& m = *c.en_curso;
    c.fuente += 2;
    c.c_espacio();
    int etiq = m.crear_etiqueta();
    if (!c.m_condicion()) return fallar_si_no_hay(c, "Error en IF");
    emitir(c, ACC_SI_FALSO_SALTAR, etiq);
    if (!c.c_separador()) return fallar(c, "Falta separador");
    if (!c.m_sentencia()) return fallar_si_no_hay(c, "Sentencia \"si\" inacabada.");
    // Look for "sino" past any separators; without one, give the lines back.
    const char* ofuente = c.fuente;
    int olinea = c.linea;
    c.c_separador();
    if (!c.c_es_palabra("sino", 4)) {
        c.fuente = ofuente;
        c.linea = olinea;
        m.asignar_etiqueta(etiq);
        return true;
    }
    int etiq3 = m.crear_etiqueta();  // past the "sino" branch
    emitir(c, ACC_SALTAR, etiq3);
    m.asignar_etiqueta(etiq);
    c.fuente += 4;
    c.c_separador();
    if (!c.m_sentencia()) return fallar_si_no_hay(c, "Error en else");
    m.asignar_etiqueta(etiq3);
    return true;
}

// One case of a "segun": a value or a range, a separator and a statement.
bool caso(Compilador& c, int etiqfin) {
    MetodoEnCurso& m = *c.en_curso;
    if (!c.m_expresion()) return fallar_si_no_hay(c, "Se esperaba expresi\xF3n");
    int etiqsig = m.crear_etiqueta();
    if (c.fuente[0] == '.' && c.fuente[1] == '.') {
        emitir(c, ACC_MAYOR_IGUAL_SIN_DESCARTAR);
        emitir(c, ACC_SI_FALSO_SALTAR, etiqsig);
        while (*c.fuente == '.') ++c.fuente;
        if (!c.m_expresion()) return fallar_si_no_hay(c, "Se esperaba expresi\xF3n");
        emitir(c, ACC_MENOR_IGUAL_SIN_DESCARTAR);
    } else {
        emitir(c, ACC_IGUAL_SIN_DESCARTAR);
    }
    emitir(c, ACC_SI_FALSO_SALTAR, etiqsig);
    if (!c.c_separador()) return fallar(c, "Falta separador");
    if (!c.m_sentencia()) return fallar_si_no_hay(c, "Se esperaba sentencia");
    if (!c.c_separador() && *c.fuente != '}') return fallar(c, "Falta separador");
    emitir(c, ACC_SALTAR, etiqfin);
    m.asignar_etiqueta(etiqsig);
    c.c_espacios();
    return true;
}

bool segun_casos(Compilador& c) {
    MetodoEnCurso& m = *c.en_curso;
    c.c_espacios();
    if (*c.fuente != '{') return fallar(c, "Se esperaba signo {");
    ++c.fuente;
    c.c_espacios();
    int etiqfin = m.crear_etiqueta();
    while (*c.fuente && *c.fuente != '}') {
        if (c.c_es_palabra("otro", 4)) {
            // The default runs where it stands and then falls into the later cases.
            c.fuente += 4;
            c.c_separador();
            if (!c.m_sentencia()) return fallar_si_no_hay(c, "Se esperaba sentencia");
            c.c_separador();
        } else if (!caso(c, etiqfin)) {
            return false;
        }
    }
    m.asignar_etiqueta(etiqfin);
    emitir(c, ACC_DESCARTAR);
    if (*c.fuente != '}') return fallar(c, "Se esperaba }");
    ++c.fuente;
    return true;
}

bool segun(Compilador& c) {
    Nivel nivel(c);
    if (!nivel) return false;
    c.fuente += 5;
    c.c_espacios();
    if (!c.m_condicion()) return fallar_si_no_hay(c, "Error en segun");
    // The selector stays on the run-time stack until the closing ACC_DESCARTAR; leaving
    // jumps count it to discard it on their way out.
    c.en_curso->abrir_segun();
    bool bien = segun_casos(c);
    c.en_curso->cerrar_segun();
    return bien;
}

bool mientras(Compilador& c) {
    Nivel nivel(c);
    if (!nivel) return false;
    MetodoEnCurso& m = *c.en_curso;
    c.fuente += 8;
    c.c_espacio();
    int etiq = m.crear_etiqueta();   // the test, where each turn starts
    int etiq2 = m.crear_etiqueta();  // past the loop
    m.nuevo_bucle(etiq, etiq2);
    if (!c.m_condicion()) return fallar_si_no_hay(c, "Error en mientras");
    emitir(c, ACC_SI_FALSO_SALTAR, etiq2);
    if (!c.c_separador()) return fallar(c, "Falta separador");
    if (!c.m_sentencia()) return fallar_si_no_hay(c, "Sentencia \"mientras\" inacabada.");
    emitir(c, ACC_SALTAR, etiq);
    m.asignar_etiqueta(etiq2);
    m.fin_bucle();
    return true;
}

bool cada(Compilador& c) {
    Nivel nivel(c);
    if (!nivel) return false;
    Metodo& metodo = *c.metodo;
    MetodoEnCurso& m = *c.en_curso;
    c.fuente += 4;
    c.c_espacio();
    int id = c.c_nuevo_identificador();
    c.c_espacio();
    if (id == Compilador::kSinIdentificador || !dos_letras(c.fuente, 'e', 'n'))
        return fallar(c, "Se esperaba \"en\".");
    c.fuente += 2;
    if (!c.m_dato()) return fallar_si_no_hay(c, "Error en cada");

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
    if (c.c_es_palabra("donde", 5)) {
        c.fuente += 5;
        if (!c.m_condicion()) return fallar_si_no_hay(c, "Error en cl\xE1usula \"donde\"");
        emitir(c, ACC_SI_FALSO_SALTAR, etiq);
    }
    if (!c.c_separador()) return fallar(c, "Falta separador tras sentencia \"cada\"");
    if (!c.m_sentencia()) return fallar_si_no_hay(c, "Sentencia \"cada\" inacabada.");
    m.fin_bucle();
    emitir(c, ACC_SALTAR, etiq);
    m.asignar_etiqueta(etiq2);
    return true;
}

// "seguir" and "salir", with an optional count of loops to leave.
bool salto_bucle(Compilador& c) {
    const MetodoEnCurso& m = *c.en_curso;
    c.fuente += 5;
    bool seguir = es_palabra_en(c.fuente);
    if (seguir) ++c.fuente;
    int v = 1;
    c.c_espacio();
    if (es_digito(static_cast<unsigned char>(*c.fuente))) {
        int16_t n = 0;
        while (es_digito(static_cast<unsigned char>(*c.fuente)))
            n = static_cast<int16_t>(static_cast<uint16_t>(n) * 10u + (*c.fuente++ - '0'));
        if (es_palabra_en(c.fuente)) return fallar(c, "S\xF3lo se admite un n\xFAmero");
        v = n;
    }
    if (v < 1 || v > m.num_bucles()) return fallar(c, "Sentencia demasiado exterior.");
    // Selectors of the "segun" statements opened inside the loops being left.
    for (int k = m.segun_en_bucle(v); k < m.num_segun(); ++k) emitir(c, ACC_DESCARTAR);
    emitir(c, ACC_SALTAR, seguir ? m.etiqueta_inicio(v) : m.etiqueta_final(v));
    return true;
}

bool sentencia(Compilador& c) {
    if (*c.fuente == '{') return grupo(c);
    emitir(c, ACC_DEBUG, c.nueva_linea(c.fuente));
    if (c.hay_error()) return false;  // the line table or the code is full
    const char* f = c.fuente;
    if (f[0] == '.' && f[1] == '.' && f[2] == '.') return generador::sentencia_padre(c);
    if (f[0] == '=' || c.c_es_palabra("devolver", 8)) return generador::sentencia_resultado(c);
    if (c.c_es_palabra("si", 2)) return si(c);
    if (c.c_es_palabra("segun", 5)) return segun(c);
    if (c.c_es_palabra("mientras", 8)) return mientras(c);
    if (c.c_es_palabra("cada", 4)) return cada(c);
    if (c.c_es_palabra("seguir", 6) || c.c_es_palabra("salir", 5)) return salto_bucle(c);
    return generador::sentencia_simple(c);
}

}  // namespace

bool Compilador::m_sentencia() {
    // A table that filled up during the statement fails it here.
    return sentencia(*this) && !hay_error();
}
