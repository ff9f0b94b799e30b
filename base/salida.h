// Buffered output shared by every printing routine. The trace runs to hundreds of
// megabytes, so everything is formatted by hand into one large buffer; the common paths
// are inline so that literal texts cost a copy and nothing more. Standard output is
// flushed before every write to standard error so that both keep their order when they go
// to the same place.
#pragma once

#include <cstddef>
#include <cstring>
#include <string>

namespace salida {

// The free part of the buffer. When the output is captured or discarded, the free part is
// kept empty so that every write takes the slow path, which knows where to put it. Only this
// layer's inline writers use them.
extern char* pos;
extern char* fin;

// Counts the flushes, so that a Tramo can tell whether it is still whole in the buffer.
extern unsigned long num_volcados;

// What is written from its creation on, readable while it stays whole in the buffer: the
// caches of the trace keep copies of the lines they wrote so.
class Tramo {
  public:
    Tramo() : inicio(pos), volcados(num_volcados) {}
    // False when a flush took part of it out of the buffer.
    bool entero() const { return volcados == num_volcados; }
    const char* datos() const { return inicio; }
    size_t largo() const { return static_cast<size_t>(pos - inicio); }

  private:
    const char* inicio;
    unsigned long volcados;
};
// True when writes land in the buffer (not captured by a test, not discarded).
extern bool escritura_directa;
inline bool directa() {
    return escritura_directa;
}

// False when standard output is the null device, so that nothing written to it can be
// seen: then the listings and the trace need not be formatted at all.
extern bool visible_salida;
inline bool visible() {
    return visible_salida;
}
// Standard output is the null device: from now on everything written to it is dropped.
bool descartar_si_nula();

void txt_lento(const char* s, size_t n);
void num_lento(long n);

inline void txt(const char* s, size_t n) {
    if (n <= static_cast<size_t>(fin - pos)) {
        memcpy(pos, s, n);
        pos += n;
    } else {
        txt_lento(s, n);
    }
}
inline void txt(const char* s) {
    txt(s, strlen(s));
}
inline void car(char c) {
    if (pos < fin)
        *pos++ = c;
    else
        txt_lento(&c, 1);
}
inline int cifras(unsigned long u) {
    int n = 1;
    for (; u >= 100; u /= 100) n += 2;
    return u >= 10 ? n + 1 : n;
}
extern const char kPares[201];  // "00" to "99"
inline void num(long n) {
    if (fin - pos < 24) {
        num_lento(n);
        return;
    }
    unsigned long u = static_cast<unsigned long>(n);
    if (n < 0) {
        *pos++ = '-';
        u = 0UL - u;
    }
    char* p = pos + cifras(u);
    pos = p;
    for (; u >= 100; u /= 100) {
        p -= 2;
        memcpy(p, kPares + 2 * (u % 100), 2);
    }
    if (u >= 10) {
        p -= 2;
        memcpy(p, kPares + 2 * u, 2);
    } else {
        *--p = static_cast<char>('0' + u);
    }
}
inline void espacios(int n) {
    static const char blancos[] = "                                ";
    if (n > 0 && n <= 32 && fin - pos >= 32) {
        memcpy(pos, blancos, 32);  // a fixed-size copy; only n of them count
        pos += n;
        return;
    }
    while (n > 0) {
        int k = n < 32 ? n : 32;
        txt(blancos, static_cast<size_t>(k));
        n -= k;
    }
}

void volcar();
// Writes out the buffer's complete lines only, keeping what follows the last line end.
void volcar_lineas();

// Writes to standard error, after flushing standard output.
void err_txt(const char* s);
void err_num(long n);
// Writes to standard error at once, allocating nothing and leaving standard output as it
// is: for the last words of a run whose memory ran out.
void err_directo(const char* s, size_t n);

// A text or an entity destroyed is announced here; the printing layer installs what prints
// its line, and nothing is printed before it does, nor while standard output is discarded.
using Aviso = void (*)(int ref);
extern Aviso aviso_texto_destruido;
extern Aviso aviso_ente_destruido;
inline void texto_destruido(int ref) {
    if (visible() && aviso_texto_destruido) aviso_texto_destruido(ref);
}
inline void ente_destruido(int ref) {
    if (visible() && aviso_ente_destruido) aviso_ente_destruido(ref);
}

// Tests redirect both streams into strings; null restores the real streams.
void capturar(std::string* out, std::string* err);

}  // namespace salida
