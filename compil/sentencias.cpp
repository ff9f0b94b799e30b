// Statements: recognition, statement groups and the control statements.
#include "base/globales.h"
#include "compil/compilador.h"
#include "compil/generador.h"

using generador::Abierto;
using generador::Construccion;
using generador::emitir;
using generador::fin;
using generador::kOperando;
using generador::kSuma;
using generador::kY;
using generador::Lector;
using generador::Paso;

int generador::numero_identificador(const char* nombre) {
    int n = identificadores[nombre];
    if (n != texto_inexistente.referencia()) return n;
    Texto* t = identificadores.crear(nombre);
    return t ? t->referencia() : Compilador::kSinIdentificador;
}

Paso generador::sentencias(Lector& l, Abierto& a, bool hijo) {
    Compilador& c = l.c;
    if (a.paso == 1) {
        if (!hijo) return fin(c.fallar(a.si_falla, Peso::kExplicacion));
        if (!c.c_separador() && *c.fuente != '}') return fin(c.fallar("Falta separador"));
    }
    if (!c.fuente.al_final() && *c.fuente != '}')
        return l.abrir(a, 1, Abierto(Construccion::kSentencia));
    if (!c.fuente.tomar('}')) return fin(c.fallar(a.sin_llave));
    return Paso::kBien;
}

namespace {

// A condition's failure, explained, and else the jump to the label when it is false.
bool tras_condicion(Compilador& c, bool bien, int etiqueta, const char* si_falla) {
    if (!bien) return c.fallar(si_falla, Peso::kExplicacion);
    emitir(c, ACC_SI_FALSO_SALTAR, etiqueta);
    return true;
}

// The separator that a construct demands before its statement, and the statement, which
// the routine waits for at paso.
Paso separador_y_sentencia(Lector& l, Abierto& a, int paso, const char* sin_separador) {
    if (!l.c.c_separador()) return fin(l.c.fallar(sin_separador));
    return l.abrir(a, paso, Abierto(Construccion::kSentencia));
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
    Construccion resto;
};
const Control kControles[] = {{"si", Construccion::kSi},
                              {"segun", Construccion::kSegun},
                              {"mientras", Construccion::kMientras},
                              {"cada", Construccion::kCada}};

}  // namespace

// etiqueta: past the "si" branch; etiqueta2: past the "sino" branch.
Paso generador::si(Lector& l, Abierto& a, bool hijo) {
    Compilador& c = l.c;
    MetodoEnCurso& m = *c.en_curso;
    switch (a.paso) {
        case 0:
            c.c_espacio();
            a.etiqueta = m.crear_etiqueta();
            return l.abrir(a, 1, Abierto::frase(kY));
        case 1:
            if (!tras_condicion(c, hijo, a.etiqueta, "Error en IF")) return Paso::kMal;
            return separador_y_sentencia(l, a, 2, "Falta separador");
        case 2: {
            if (!hijo) return fin(c.fallar("Sentencia \"si\" inacabada.", Peso::kExplicacion));
            // Look for "sino" past any separators; without one, give the lines back.
            const Cursor::Marca sin_sino = c.fuente.marca();
            c.c_separador();
            if (!c.fuente.tomar_palabra("sino")) {
                c.fuente.volver(sin_sino);
                m.asignar_etiqueta(a.etiqueta);
                return Paso::kBien;
            }
            a.etiqueta2 = m.crear_etiqueta();
            emitir(c, ACC_SALTAR, a.etiqueta2);
            m.asignar_etiqueta(a.etiqueta);
            c.c_separador();
            return l.abrir(a, 3, Abierto(Construccion::kSentencia));
        }
        default:
            if (!hijo) return fin(c.fallar("Error en else", Peso::kExplicacion));
            m.asignar_etiqueta(a.etiqueta2);
            return Paso::kBien;
    }
}

// The selector stays on the run-time stack until the closing ACC_DESCARTAR; leaving jumps
// count it to discard it on their way out. etiqueta: past the cases; etiqueta2: the next
// case, past the one at hand.
Paso generador::segun(Lector& l, Abierto& a, bool hijo) {
    Compilador& c = l.c;
    MetodoEnCurso& m = *c.en_curso;
    switch (a.paso) {
        case 0:
            c.c_espacios();
            return l.abrir(a, 1, Abierto::frase(kY));
        case 1:
            if (!hijo) return fin(c.fallar("Error en segun", Peso::kExplicacion));
            m.abrir_segun();
            a.segun = true;
            c.c_espacios();
            if (!c.fuente.tomar('{')) return fin(c.fallar("Se esperaba signo {"));
            c.c_espacios();
            a.etiqueta = m.crear_etiqueta();
            break;
        case 2:  // the default's statement
            if (!hijo) return fin(c.fallar("Se esperaba sentencia", Peso::kExplicacion));
            c.c_separador();
            break;
        case 3:  // a case's value, or the start of its range
            if (!hijo) return fin(c.fallar("Se esperaba expresi\xF3n", Peso::kExplicacion));
            a.etiqueta2 = m.crear_etiqueta();
            if (c.fuente.hay("..")) {
                emitir(c, ACC_MAYOR_IGUAL_SIN_DESCARTAR);
                emitir(c, ACC_SI_FALSO_SALTAR, a.etiqueta2);
                c.fuente.pasar_todos('.');
                return l.abrir(a, 4, Abierto::frase(kSuma));
            }
            emitir(c, ACC_IGUAL_SIN_DESCARTAR);
            emitir(c, ACC_SI_FALSO_SALTAR, a.etiqueta2);
            return separador_y_sentencia(l, a, 5, "Falta separador");
        case 4:  // the end of a case's range
            if (!hijo) return fin(c.fallar("Se esperaba expresi\xF3n", Peso::kExplicacion));
            emitir(c, ACC_MENOR_IGUAL_SIN_DESCARTAR);
            emitir(c, ACC_SI_FALSO_SALTAR, a.etiqueta2);
            return separador_y_sentencia(l, a, 5, "Falta separador");
        default:  // a case's statement
            if (!hijo) return fin(c.fallar("Se esperaba sentencia", Peso::kExplicacion));
            if (!c.c_separador() && *c.fuente != '}') return fin(c.fallar("Falta separador"));
            emitir(c, ACC_SALTAR, a.etiqueta);
            m.asignar_etiqueta(a.etiqueta2);
            c.c_espacios();
            break;
    }
    if (!c.fuente.al_final() && *c.fuente != '}') {
        if (c.fuente.tomar_palabra("otro")) {
            // The default runs where it stands and then falls into the later cases.
            c.c_separador();
            return l.abrir(a, 2, Abierto(Construccion::kSentencia));
        }
        return l.abrir(a, 3, Abierto::frase(kSuma));
    }
    m.asignar_etiqueta(a.etiqueta);
    emitir(c, ACC_DESCARTAR);
    if (!c.fuente.tomar('}')) return fin(c.fallar("Se esperaba }"));
    return Paso::kBien;
}

// etiqueta: the test, where each turn starts; etiqueta2: past the loop.
Paso generador::mientras(Lector& l, Abierto& a, bool hijo) {
    Compilador& c = l.c;
    MetodoEnCurso& m = *c.en_curso;
    switch (a.paso) {
        case 0:
            c.c_espacio();
            a.etiqueta = m.crear_etiqueta();
            a.etiqueta2 = m.crear_etiqueta();
            m.nuevo_bucle(a.etiqueta, a.etiqueta2);
            return l.abrir(a, 1, Abierto::frase(kY));
        case 1:
            if (!tras_condicion(c, hijo, a.etiqueta2, "Error en mientras")) return Paso::kMal;
            return separador_y_sentencia(l, a, 2, "Falta separador");
        default:
            if (!hijo)
                return fin(c.fallar("Sentencia \"mientras\" inacabada.", Peso::kExplicacion));
            emitir(c, ACC_SALTAR, a.etiqueta);
            m.asignar_etiqueta(a.etiqueta2);
            m.fin_bucle();
            return Paso::kBien;
    }
}

// id: the variable; etiqueta: the advance step, where "seguir" goes; etiqueta2: past the
// loop.
Paso generador::cada(Lector& l, Abierto& a, bool hijo) {
    Compilador& c = l.c;
    Metodo& metodo = *c.metodo;
    MetodoEnCurso& m = *c.en_curso;
    switch (a.paso) {
        case 0:
            c.c_espacio();
            a.id = c.c_nuevo_identificador();
            c.c_espacio();
            if (a.id == Compilador::kSinIdentificador ||
                !c.fuente.tomar_palabra("en", Caso::kCualquiera))
                return fin(c.fallar("Se esperaba \"en\"."));
            return l.abrir(a, 1, Abierto::frase(kOperando));
        case 1: {
            if (!hijo) return fin(c.fallar("Error en cada", Peso::kExplicacion));
            int local_lista = metodo.nuevo_local(-1);
            int local_total = metodo.nuevo_local(-1);
            int local_nro = metodo.nuevo_local(-1);
            int local_obj = metodo.ref_local(a.id);  // a parameter of that name gets a local too
            if (local_obj == Metodo::kSinPosicion) local_obj = metodo.nuevo_local(a.id);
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
            a.etiqueta = m.crear_etiqueta();
            emitir(c, ACC_LOCAL, local_nro);
            emitir(c, ACC_ENTERO, 1);
            emitir(c, ACC_SUMAR);
            emitir(c, ACC_ASIGNAR_LOCAL, local_nro);
            m.asignar_etiqueta(etiq0);  // the test
            emitir(c, ACC_LOCAL, local_nro);
            emitir(c, ACC_LOCAL, local_total);
            emitir(c, ACC_NO_MAYOR);
            a.etiqueta2 = m.crear_etiqueta();
            emitir(c, ACC_SI_FALSO_SALTAR, a.etiqueta2);
            emitir(c, ACC_LOCAL, local_lista);
            emitir(c, ACC_DATO, i_elemento);
            emitir(c, ACC_LOCAL, local_nro);
            emitir(c, ACC_LLAMAR, 1);
            emitir(c, ACC_ASIGNAR_LOCAL, local_obj);
            m.nuevo_bucle(a.etiqueta, a.etiqueta2);

            c.c_espacio();
            if (c.fuente.tomar_palabra("donde")) return l.abrir(a, 2, Abierto::frase(kY));
            return separador_y_sentencia(l, a, 3, "Falta separador tras sentencia \"cada\"");
        }
        case 2:  // the "donde" clause
            if (!tras_condicion(c, hijo, a.etiqueta, "Error en cl\xE1usula \"donde\""))
                return Paso::kMal;
            return separador_y_sentencia(l, a, 3, "Falta separador tras sentencia \"cada\"");
        default:
            if (!hijo) return fin(c.fallar("Sentencia \"cada\" inacabada.", Peso::kExplicacion));
            m.fin_bucle();
            emitir(c, ACC_SALTAR, a.etiqueta);
            m.asignar_etiqueta(a.etiqueta2);
            return Paso::kBien;
    }
}

// A statement; a table that filled up during it fails it when it closes.
Paso generador::sentencia(Lector& l, Abierto& a, bool hijo) {
    Compilador& c = l.c;
    if (a.paso == 1) return fin(hijo && !c.hay_error());
    if (*c.fuente == '{') {
        // A statement group.
        if (!c.entrar_nivel()) return Paso::kMal;
        c.fuente.avanzar();  // the "{"
        c.c_espacios();
        Abierto grupo = sentencias_hasta_llave("Error en grupo de sentencias",
                                               "Grupo de sentencias acabado de forma incorrecta");
        grupo.nivel = true;
        return l.abrir(a, 1, std::move(grupo));
    }
    const int linea = c.nueva_linea(c.fuente.posicion());
    if (!c.hay_error()) c.anotar_sentencia(linea);
    emitir(c, ACC_DEBUG, linea);
    if (c.hay_error()) return Paso::kMal;  // the line table or the code is full
    Cursor& f = c.fuente;
    if (f.hay("...")) return fin(generador::sentencia_padre(c) && !c.hay_error());
    if (f.tomar('=')) {
        Abierto r(Construccion::kResultado);
        return l.abrir(a, 1, std::move(r));
    }
    if (f.tomar_palabra("devolver")) {
        Abierto r(Construccion::kResultado);
        r.fin = true;
        return l.abrir(a, 1, std::move(r));
    }
    for (const Control& k : kControles) {
        if (!f.hay_palabra(k.palabra)) continue;
        // The construct counts as open before its keyword is passed: past the limit, the
        // report points at the keyword.
        if (!c.entrar_nivel()) return Paso::kMal;
        f.tomar_palabra(k.palabra);
        Abierto resto(k.resto);
        resto.nivel = true;
        return l.abrir(a, 1, std::move(resto));
    }
    if (f.tomar_palabra("seguir")) return fin(salto_bucle(c, true) && !c.hay_error());
    if (f.tomar_palabra("salir")) return fin(salto_bucle(c, false) && !c.hay_error());
    return l.abrir(a, 1, Abierto(Construccion::kSimple));
}
