#include "base/salida.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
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

void agrandar_tuberia();

// A descriptor left in non-blocking mode (by whoever shares it) refuses a write while its
// pipe is full: wait until it takes more. False when it never will.
bool esperar_escritura(int fd) {
    pollfd espera = {fd, POLLOUT, 0};
    for (;;) {
        int r = poll(&espera, 1, -1);
        if (r > 0) return true;
        if (r < 0 && errno != EINTR) return false;
    }
}

// write(2) until all is written: the layer's own buffer is the only one, so nothing needs
// memory on the way out, not even when an allocation has just failed.
void escribir_todo(int fd, const char* p, size_t n) {
    while (n > 0) {
        ssize_t k = write(fd, p, n);
        if (k < 0 && errno == EINTR) continue;
        if (k < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && esperar_escritura(fd)) continue;
        if (k <= 0) return;
        p += k;
        n -= static_cast<size_t>(k);
    }
}

// Standard output goes to the null device: nothing written to it can be seen.
bool nula = false;

char* fin_libre() {
    return (captura_out || kDescartar || nula) ? buffer : buffer + kTam;
}

// Writes the first n bytes of the buffer and keeps the rest at its start.
void escribir_buffer(size_t n) {
    agrandar_tuberia();
    escribir_todo(STDOUT_FILENO, buffer, n);
    const size_t resto = static_cast<size_t>(pos - buffer) - n;
    memmove(buffer, buffer + n, resto);
    pos = buffer + resto;
    fin = fin_libre();
    ++num_volcados;
}

// The length of the buffer's complete lines; all of it when it holds no line end at all.
size_t lineas_completas() {
    for (char* p = pos; p > buffer; --p)
        if (p[-1] == '\n') return static_cast<size_t>(p - buffer);
    return static_cast<size_t>(pos - buffer);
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
bool visible_salida = true;  // the fuzzing build formats everything it would print

const char kPares[201] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

void volcar() {
    if (pos != buffer && !captura_out && !kDescartar && !nula) {
        escribir_buffer(static_cast<size_t>(pos - buffer));
        return;
    }
    pos = buffer;
    fin = fin_libre();
    ++num_volcados;
}

void volcar_lineas() {
    if (captura_out || kDescartar || nula) return;
    escribir_buffer(lineas_completas());
}

bool descartar_si_nula() {
    if (kDescartar) return false;
    struct stat salida_estandar, nulo;
    if (fstat(STDOUT_FILENO, &salida_estandar) != 0 || stat("/dev/null", &nulo) != 0) return false;
    if (!S_ISCHR(salida_estandar.st_mode) || salida_estandar.st_dev != nulo.st_dev ||
        salida_estandar.st_ino != nulo.st_ino)
        return false;
    volcar();
    nula = true;
    visible_salida = false;
    escritura_directa = false;
    fin = fin_libre();
    return true;
}

void txt_lento(const char* s, size_t n) {
    if (kDescartar || nula) return;
    if (captura_out) {
        captura_out->append(s, n);
        return;
    }
    // A full buffer goes out up to its last line end, so that standard output always
    // ends with a whole line, even when the program stops on a failed allocation.
    if (pos != buffer) escribir_buffer(lineas_completas());
    if (n > static_cast<size_t>(fin - pos)) {
        volcar();
        escribir_todo(STDOUT_FILENO, s, n);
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
    escribir_todo(STDERR_FILENO, s, strlen(s));
}

void err_directo(const char* s, size_t n) {
    escribir_todo(STDERR_FILENO, s, n);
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
    escritura_directa = !captura_out && !kDescartar && !nula;
    fin = fin_libre();
}

Aviso aviso_texto_destruido = nullptr;
Aviso aviso_ente_destruido = nullptr;

}  // namespace salida
