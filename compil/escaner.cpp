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

void Compilador::c_espacio() {
    for (;;) {
        if (*fuente == ' ' || *fuente == '\t') {
            ++fuente;
        } else if (continuacion(fuente)) {
            fuente += 2;
            ++linea;
        } else {
            return;
        }
    }
}

void Compilador::c_espacios() {
    for (;;) {
        char c = *fuente;
        if (es_blanco_total(static_cast<unsigned char>(c))) {
            if (c == '\n') ++linea;
            ++fuente;
        } else if (c == '#') {
            while (*fuente && *fuente != '\n') ++fuente;
            if (!*fuente) return;
            ++fuente;
            ++linea;
        } else if (continuacion(fuente)) {
            fuente += 2;
            ++linea;
        } else {
            return;
        }
    }
}

bool Compilador::c_separador() {
    bool sep = false;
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
            sep = true;
        } else if (c == '\n') {
            ++fuente;
            ++linea;
            sep = true;
        } else if (c == ';' || c == ':') {
            ++fuente;
            sep = true;
        } else if (es_blanco_total(static_cast<unsigned char>(c))) {
            ++fuente;
        } else {
            break;
        }
    }
    return *fuente == '{' || sep;
}

bool Compilador::c_es_palabra(const char* txt, int len) {
    if (*fuente != txt[0]) return false;
    for (int i = 0; i < len; ++i)
        if (mayuscula_ascii(fuente[i]) != mayuscula_ascii(txt[i])) return false;
    return !es_caracter_palabra(static_cast<unsigned char>(fuente[len]));
}

int Compilador::c_identificador() {
    const char* inicio = fuente;
    c_espacios();
    if (!empieza_identificador(*fuente)) return kSinIdentificador;
    char buf[kLetrasIdentificador + 1];
    fuente = leer_palabra(fuente, buf);
    int id = identificadores[buf];
    if (id == texto_inexistente.referencia()) {
        fuente = inicio;
        return kSinIdentificador;
    }
    return id;
}

int Compilador::c_nuevo_identificador() {
    c_espacios();
    if (!empieza_identificador(*fuente)) return kSinIdentificador;
    char buf[kLetrasIdentificador + 1];
    fuente = leer_palabra(fuente, buf);
    int id = identificadores[buf];
    if (id != texto_inexistente.referencia()) return id;
    Texto* nuevo = identificadores.crear(buf);
    return nuevo ? nuevo->referencia()
                 : kSinIdentificador;  // a full table: Capacidad has the refusal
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
    return terminado && t ? t->referencia() : kSinTexto;
}
