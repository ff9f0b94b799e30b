// The compiler's reading position in a source text and the number of the line it stands on.
// Every scanner and code generator reads through it; only it moves the position, and every
// line end it passes counts one line.
#pragma once

#include <cstddef>
#include <cstdint>

#include "base/texto.h"

// Character classes of the source language.
inline bool es_letra(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
inline bool es_digito(unsigned char c) {
    return c >= '0' && c <= '9';
}
inline bool es_caracter_palabra(unsigned char c) {
    return es_letra(c) || es_digito(c) || c == '_' || c == 0xF1 || c == 0xD1;
}
inline bool es_blanco_total(unsigned char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// What a skip passes over, besides spaces and tabs and line continuations.
enum class Blancos {
    kLinea,       // nothing else: the construct goes on on the same line
    kTodos,       // every white space character and comments
    kSeparadores  // those and ";" and ":"
};

// How a keyword's case is compared. Keywords start with their lower-case letter and may write
// the rest in either case; the short words "es", "en", "no", "y" and "o" take either case
// everywhere.
enum class Caso { kPrimeraExacta, kCualquiera };

// A keyword, measured where it is written.
struct Palabra {
    template <size_t N>
    constexpr Palabra(const char (&s)[N]) : txt(s), largo(N - 1) {}  // NOLINT: implicit on purpose
    const char* txt;
    size_t largo;
};

class Cursor {
  public:
    // A place to come back to, with its line.
    struct Marca {
        const char* inicio;
        const char* fuente;
        int linea;
    };

    // Starts reading a NUL-terminated text, at its line 1.
    void empezar(const char* texto) {
        inicio = texto;
        fuente = texto;
        linea_ = 1;
    }
    Marca marca() const { return Marca{inicio, fuente, linea_}; }
    void volver(const Marca& m) {
        inicio = m.inicio;
        fuente = m.fuente;
        linea_ = m.linea;
    }
    // Back to the mark's place, with the line ends passed since still counted: a name
    // that was not what its reader wanted is given back so, and a later report names the
    // line the reader reached.
    void volver_sin_lineas(const Marca& m) { fuente = m.fuente; }

    const char* posicion() const { return fuente; }
    int linea() const { return linea_; }
    // The position's column on its line, from 1, in characters (a tab is one).
    int columna() const {
        const char* p = fuente;
        while (p != inicio && p[-1] != '\n') --p;
        return static_cast<int>(fuente - p) + 1;
    }

    // Looking ahead: the character at the position, or k characters further on.
    char operator*() const { return *fuente; }
    char operator[](int k) const { return fuente[k]; }
    bool al_final() const { return *fuente == 0; }
    bool en_palabra() const { return es_caracter_palabra(static_cast<unsigned char>(*fuente)); }
    bool en_digito() const { return es_digito(static_cast<unsigned char>(*fuente)); }
    // Whether the symbol s stands at the position.
    template <size_t N>
    bool hay(const char (&s)[N]) const {
        for (size_t i = 0; i + 1 < N; ++i)
            if (fuente[i] != s[i]) return false;
        return true;
    }
    // Whether the keyword kw stands at the position, not followed by a word character.
    bool hay_palabra(Palabra kw, Caso caso = Caso::kPrimeraExacta) const {
        return largo_palabra(kw, caso) != 0;
    }

    // Moving on: one character; the character c, when it stands there; the symbol s, when
    // it stands there; the keyword kw, when it stands there.
    void avanzar() {
        if (*fuente == '\n') ++linea_;
        ++fuente;
    }
    bool tomar(char c) {
        if (*fuente != c) return false;
        avanzar();
        return true;
    }
    template <size_t N>
    bool tomar(const char (&s)[N]) {
        if (!hay(s)) return false;
        fuente += N - 1;  // a symbol holds no line end
        return true;
    }
    bool tomar_palabra(Palabra kw, Caso caso = Caso::kPrimeraExacta) {
        const size_t n = largo_palabra(kw, caso);
        fuente += n;  // a keyword holds no line end
        return n != 0;
    }
    // Passes the rest of the word at the position; a run of the character c.
    void pasar_palabra() {
        while (en_palabra()) ++fuente;
    }
    void pasar_todos(char c) {
        while (*fuente == c) avanzar();
    }
    // Passes the word at the position, copying its first cabe characters into buf, and
    // answers how many were copied.
    size_t leer_palabra(char* buf, size_t cabe) {
        size_t n = 0;
        for (; en_palabra(); ++fuente)
            if (n < cabe) buf[n++] = *fuente;
        return n;
    }

    // Passes blanks of the given mode, counting the line ends. For kSeparadores the answer
    // says whether a separator was passed or a "{" follows, which stands for one.
    bool saltar(Blancos modo) {
        switch (modo) {
            case Blancos::kLinea:
                return saltar_en<Blancos::kLinea>();
            case Blancos::kTodos:
                return saltar_en<Blancos::kTodos>();
            case Blancos::kSeparadores:
                break;
        }
        return saltar_en<Blancos::kSeparadores>();
    }

    // Decimal digits at the position (the caller has seen the first, or a "-" and a digit
    // when con_signo), with 16-bit wrap-around. False when a word character follows them.
    bool numero(int16_t& valor, bool con_signo);

  private:
    // One body for every mode, compiled once for each: the skips are the scanner's most
    // frequent calls.
    template <Blancos modo>
    bool saltar_en();

    // The keyword's length when it stands at the position, else 0.
    size_t largo_palabra(Palabra kw, Caso caso) const {
        if (caso == Caso::kPrimeraExacta && *fuente != kw.txt[0]) return 0;
        for (size_t i = 0; i < kw.largo; ++i)
            if (mayuscula_ascii(fuente[i]) != mayuscula_ascii(kw.txt[i])) return 0;
        return es_caracter_palabra(static_cast<unsigned char>(fuente[kw.largo])) ? 0 : kw.largo;
    }

    const char* inicio = nullptr;  // the text's first character
    const char* fuente = nullptr;
    int linea_ = 0;
};
