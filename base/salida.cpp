#include "base/salida.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace salida {
namespace {

constexpr size_t kTam = 1 << 18;
char buffer[kTam];
std::string* captura_out = nullptr;
std::string* captura_err = nullptr;

#ifdef ENTE_FUZZ
// The fuzzing build formats everything but keeps nothing: the trace would only slow it.
constexpr bool kDescartar = true;
#else
constexpr bool kDescartar = false;
#endif

char* fin_libre() {
    return (captura_out || kDescartar) ? buffer : buffer + kTam;
}

// Writes n digits of u ending at fin; answers where they start.
char* digitos(unsigned long u, char* hasta) {
    do {
        *--hasta = static_cast<char>('0' + u % 10);
        u /= 10;
    } while (u);
    return hasta;
}

char* formatear(long n, char* hasta) {
    unsigned long u = n < 0 ? 0UL - static_cast<unsigned long>(n) : static_cast<unsigned long>(n);
    char* p = digitos(u, hasta);
    if (n < 0) *--p = '-';
    return p;
}

// A pipe that holds a whole buffer lets the reader work while the trace goes on.
void agrandar_tuberia() {
    static bool hecho = false;
    if (hecho) return;
    hecho = true;
#ifdef F_SETPIPE_SZ
    fcntl(STDOUT_FILENO, F_SETPIPE_SZ, static_cast<int>(kTam) * 4);
#endif
}

}  // namespace

char* pos = buffer;
char* fin = fin_libre();
unsigned long num_volcados = 0;
bool escritura_directa = !kDescartar;

const char kPares[201] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

void volcar() {
    if (pos != buffer && !captura_out && !kDescartar) {
        agrandar_tuberia();
        fwrite(buffer, 1, static_cast<size_t>(pos - buffer), stdout);
    }
    pos = buffer;
    fin = fin_libre();
    ++num_volcados;
    fflush(stdout);
}

void txt_lento(const char* s, size_t n) {
    if (kDescartar) return;
    if (captura_out) {
        captura_out->append(s, n);
        return;
    }
    volcar();
    if (n >= kTam) {
        fwrite(s, 1, n, stdout);
        return;
    }
    memcpy(pos, s, n);
    pos += n;
}

void num_lento(long n) {
    char tmp[24];
    char* p = formatear(n, tmp + sizeof tmp);
    txt(p, static_cast<size_t>(tmp + sizeof tmp - p));
}

void err_txt(const char* s) {
    if (kDescartar) return;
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
    tmp[sizeof tmp - 1] = 0;
    err_txt(formatear(n, tmp + sizeof tmp - 1));
}

void capturar(std::string* out, std::string* err) {
    volcar();
    captura_out = out;
    captura_err = err;
    escritura_directa = !captura_out && !kDescartar;
    fin = fin_libre();
}

void texto_destruido(int ref) {
    txt("    >> Texto ");
    num(ref);
    txt(" destruido\n");
}

void ente_destruido(int ref) {
    txt("      >> Ente ");
    num(ref);
    txt(" destruido\n");
}

}  // namespace salida
