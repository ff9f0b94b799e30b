// The lexical rules: blanks, comments, separators, keywords, identifiers and string
// literals, read in place at fuente. Every line end passed is counted in linea.
#include <string>

#include "base/globales.h"
#include "compil/compilador.h"

namespace {

constexpr int kLetrasIdentificador = 23;

inline bool continuacion(const char* p) {
    return p[0] == '\\' && p[1] == '\n';
}

// Reads the word at p: its first 23 characters go into buf, the rest is passed over.
const char* leer_palabra(const char* p, char (&buf)[kLetrasIdentificador + 1]) {
    int n = 0;
    while (es_caracter_palabra(static_cast<unsigned char>(*p))) {
        if (n < kLetrasIdentificador) buf[n++] = *p;
        ++p;
    }
    buf[n] = 0;
    return p;
}

bool empieza_identificador(char c) {
    unsigned char u = static_cast<unsigned char>(c);
    return es_caracter_palabra(u) && !es_digito(u);
}

}  // namespace

int Compilador::c_espacio() {
    for (;;) {
        if (*fuente == ' ' || *fuente == '\t') {
            ++fuente;
        } else if (continuacion(fuente)) {
            fuente += 2;
            ++linea;
        } else {
            return 1;
        }
    }
}

int Compilador::c_espacios() {
    for (;;) {
        char c = *fuente;
        if (es_blanco_total(static_cast<unsigned char>(c))) {
            if (c == '\n') ++linea;
            ++fuente;
        } else if (c == '#') {
            while (*fuente && *fuente != '\n') ++fuente;
            if (!*fuente) return 1;
            ++fuente;
            ++linea;
        } else if (continuacion(fuente)) {
            fuente += 2;
            ++linea;
        } else {
            return 1;
        }
    }
}

int Compilador::c_separador() {
    int sep = 0;
    for (;;) {
        char c = *fuente;
        if (continuacion(fuente)) {
            fuente += 2;
            ++linea;
        } else if (c == '#') {
            while (*fuente && *fuente != '\n') ++fuente;
            if (!*fuente) break;
            ++fuente;
            ++linea;
            sep = 1;
        } else if (c == '\n') {
            ++fuente;
            ++linea;
            sep = 1;
        } else if (c == ';' || c == ':') {
            ++fuente;
            sep = 1;
        } else if (es_blanco_total(static_cast<unsigned char>(c))) {
            ++fuente;
        } else {
            break;
        }
    }
    return *fuente == '{' ? 1 : sep;
}

int Compilador::c_es_palabra(const char* txt, int len) {
    if (*fuente != txt[0]) return 0;
    for (int i = 0; i < len; ++i)
        if (mayuscula_ascii(fuente[i]) != mayuscula_ascii(txt[i])) return 0;
    return !es_caracter_palabra(static_cast<unsigned char>(fuente[len]));
}

int Compilador::c_identificador() {
    const char* inicio = fuente;
    c_espacios();
    if (!empieza_identificador(*fuente)) return 0;
    char buf[kLetrasIdentificador + 1];
    fuente = leer_palabra(fuente, buf);
    int id = identificadores[buf];
    if (id == texto_inexistente.referencia()) {
        fuente = inicio;
        return 0;
    }
    return id;
}

int Compilador::c_nuevo_identificador() {
    c_espacios();
    if (!empieza_identificador(*fuente)) return -1;
    char buf[kLetrasIdentificador + 1];
    fuente = leer_palabra(fuente, buf);
    int id = identificadores[buf];
    if (id != texto_inexistente.referencia()) return id;
    Texto* nuevo = identificadores.crear(buf);
    return nuevo ? nuevo->referencia() : -1;  // a full table: Capacidad has the refusal
}

int Compilador::c_texto() {
    const char delimitador = *fuente++;
    std::string buf;
    buf.reserve(128);
    bool terminado = false;
    // A line end inside a literal: passes it and the indentation that follows.
    auto saltar_blancos = [this]() {
        while (es_blanco_total(static_cast<unsigned char>(*fuente))) {
            if (*fuente == '\n') ++linea;
            ++fuente;
        }
    };
    while (!terminado) {
        char c = *fuente;
        if (c == 0) break;
        if (c == '\n') {
            saltar_blancos();
            buf += ' ';
        } else if (c == delimitador) {
            if (fuente[1] == delimitador) {
                fuente += 2;
                buf += delimitador;
            } else {
                ++fuente;
                terminado = true;
            }
        } else if (c == '\\') {
            char s = *++fuente;
            if (s == 0) break;
            if (s == '\n') {
                saltar_blancos();
            } else {
                ++fuente;
                buf += (s == 'n' || s == '^') ? '\n' : s;
            }
        } else if (c == '^') {
            ++fuente;
            buf += '\n';
        } else {
            ++fuente;
            buf += c;
        }
    }
    Texto* t = textos.crear(buf.c_str());
    return terminado && t ? t->referencia() : 0;
}
