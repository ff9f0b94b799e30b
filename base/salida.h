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
// kept empty so that every write takes the slow path, which knows where to put it.
extern char* pos;
extern char* fin;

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
inline void txt(const char* s) { txt(s, strlen(s)); }
inline void car(char c) {
    if (pos < fin)
        *pos++ = c;
    else
        txt_lento(&c, 1);
}
inline void num(long n) {
    if (fin - pos >= 24 && n >= 0 && n < 10) {
        *pos++ = static_cast<char>('0' + n);
    } else {
        num_lento(n);
    }
}
inline void espacios(int n) {
    if (n > 0 && static_cast<size_t>(n) <= static_cast<size_t>(fin - pos)) {
        memset(pos, ' ', static_cast<size_t>(n));
        pos += n;
    } else {
        static const char blancos[] = "                                ";
        while (n > 0) {
            int k = n < 32 ? n : 32;
            txt_lento(blancos, static_cast<size_t>(k));
            n -= k;
        }
    }
}

void volcar();

// Writes to standard error, after flushing standard output.
void err_txt(const char* s);
void err_num(long n);

// Tests redirect both streams into strings; null restores the real streams.
void capturar(std::string* out, std::string* err);

}  // namespace salida
