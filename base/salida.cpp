#include "base/salida.h"

#include <cstdio>
#include <cstring>

namespace salida {
namespace {

constexpr size_t kTam = 1 << 18;
char buffer[kTam];
size_t usados = 0;
std::string* captura_out = nullptr;
std::string* captura_err = nullptr;

void escribir(const char* s, size_t n) {
#ifdef ENTE_FUZZ
    // The fuzzing build formats everything but keeps nothing: the trace would only slow it.
    (void)s;
    (void)n;
    return;
#endif
    if (captura_out) {
        captura_out->append(s, n);
        return;
    }
    if (n > kTam - usados) {
        volcar();
        if (n >= kTam) {
            fwrite(s, 1, n, stdout);
            return;
        }
    }
    memcpy(buffer + usados, s, n);
    usados += n;
}

}  // namespace

void volcar() {
    if (usados) fwrite(buffer, 1, usados, stdout);
    usados = 0;
    fflush(stdout);
}

void car(char c) {
#ifdef ENTE_FUZZ
    (void)c;
    return;
#endif
    if (captura_out) {
        captura_out->push_back(c);
        return;
    }
    if (usados == kTam) volcar();
    buffer[usados++] = c;
}

void txt(const char* s) { escribir(s, strlen(s)); }
void txt(const char* s, size_t n) { escribir(s, n); }

static size_t formatear(long n, char* fin) {
    char* p = fin;
    unsigned long u = n < 0 ? 0UL - static_cast<unsigned long>(n) : static_cast<unsigned long>(n);
    do {
        *--p = static_cast<char>('0' + u % 10);
        u /= 10;
    } while (u);
    if (n < 0) *--p = '-';
    return static_cast<size_t>(fin - p);
}

void num(long n) {
    char tmp[24];
    size_t len = formatear(n, tmp + sizeof tmp);
    escribir(tmp + sizeof tmp - len, len);
}

void espacios(int n) {
    static const char blancos[] = "                                ";
    while (n > 0) {
        int k = n < 32 ? n : 32;
        escribir(blancos, static_cast<size_t>(k));
        n -= k;
    }
}

void err_txt(const char* s) {
#ifdef ENTE_FUZZ
    (void)s;
    return;
#endif
    if (captura_err) {
        captura_err->append(s);
        return;
    }
    volcar();
    fputs(s, stderr);
    fflush(stderr);
}

void err_num(long n) {
    char tmp[24];
    size_t len = formatear(n, tmp + sizeof tmp - 1);
    tmp[sizeof tmp - 1] = 0;
    err_txt(tmp + sizeof tmp - 1 - len);
}

void capturar(std::string* out, std::string* err) {
    if (!captura_out) volcar();
    captura_out = out;
    captura_err = err;
}

}  // namespace salida
