#include "driver/memoria.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "base/salida.h"
#include "base/sanitizador.h"
#include "impresion/textos.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(ENTE_CON_ASAN)
// The sanitizer's runtime has these with GCC and with clang; GCC may come without the header.
extern "C" {
size_t __sanitizer_get_current_allocated_bytes();
int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, size_t),
                                              void (*)(const volatile void*));
}
#endif

// Natively the kernel keeps the budget: the limit on the process's data (RLIMIT_DATA, the
// heap and every private writable mapping, so the allocator's whole footprint and not only
// what it hands out) is set to what the process holds at start, the program's stack and the
// budget. Counting in operator new was 7% slower on the list copies of the benchmarks, and
// missed the allocator's headers, a third of the small blocks. AddressSanitizer maps huge
// writable shadow ranges and has its own allocator: there the allocator's count is read, from
// a hook it calls after each allocation. The web build has no budget: the WebAssembly memory
// has a fixed maximum, and an allocation past it fails and reaches the handler.
#if defined(ENTE_CON_ASAN)
#define ENTE_PRESUPUESTO_ASAN 1
#elif defined(__linux__)
#define ENTE_PRESUPUESTO_DATOS 1
#endif
#if defined(ENTE_PRESUPUESTO_ASAN) || defined(ENTE_PRESUPUESTO_DATOS)
#define ENTE_PRESUPUESTO 1
#endif

namespace {

const char kMemoriaAgotada[] = "Memoria agotada";

#if defined(ENTE_PRESUPUESTO)
// What the program may allocate; no limit until vigilar_memoria sets it.
size_t presupuesto = SIZE_MAX;

// A figure read from a file, in bytes; 0 when there is none.
using Bytes = uint64_t;

// Limits of control groups v1 write "no limit" as the largest count of pages they hold,
// about 2^63; no real limit comes near 2^60.
constexpr Bytes kSinLimite = Bytes{1} << 60;

Bytes menor(Bytes a, Bytes b) {
    if (a == 0) return b;
    return b == 0 || a < b ? a : b;
}

// Where the figures are read: "" for the file system's root, or the folder that
// ENTE_RAIZ_MEMORIA names.
char raiz[256] = "";

// raiz + ruta into destino; false when it does not fit.
template <size_t N>
bool camino(char (&destino)[N], const char* ruta) {
    int n = snprintf(destino, N, "%s%s", raiz, ruta);
    return n > 0 && static_cast<size_t>(n) < N;
}

// The start of the file at ruta (not under raiz), ended by a 0; false when it cannot be read.
template <size_t N>
bool leer(const char* ruta, char (&texto)[N]) {
    // Not blocking: a pipe in place of a file (in a folder given for tests) reads as empty.
    int fd = open(ruta, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    size_t leido = 0;
    while (leido < N - 1) {
        ssize_t n = read(fd, texto + leido, N - 1 - leido);
        if (n <= 0) break;
        leido += static_cast<size_t>(n);
    }
    close(fd);
    texto[leido] = 0;
    return leido > 0;
}

// The limit written in the file at ruta: 0 when there is none (no file, "max", the huge
// number of v1, anything that is not a number).
Bytes leer_limite(const char* ruta) {
    char texto[32];
    if (!leer(ruta, texto)) return 0;
    char* fin = nullptr;
    unsigned long long valor = strtoull(texto, &fin, 10);
    if (fin == texto || valor >= kSinLimite) return 0;
    return static_cast<Bytes>(valor);
}

// The lowest memory limit of the control group at base + ruta and of every group above it
// (a group's limit binds all the groups inside it); 0 when none has one.
Bytes limite_del_grupo(const char* base, const char* ruta, const char* fichero) {
    char dir[512];
    int largo = snprintf(dir, sizeof dir, "%s%s", base, ruta);
    if (largo <= 0 || static_cast<size_t>(largo) >= sizeof dir) return 0;
    const size_t largo_base = strlen(base);
    Bytes limite = 0;
    while (true) {
        while (largo > 0 && dir[largo - 1] == '/') dir[--largo] = 0;
        char leido[600];
        snprintf(leido, sizeof leido, "%s/%s", dir, fichero);
        limite = menor(limite, leer_limite(leido));
        if (static_cast<size_t>(largo) <= largo_base) break;
        char* barra = strrchr(dir, '/');
        if (!barra) break;
        *barra = 0;
        largo = static_cast<int>(barra - dir);
    }
    return limite;
}

// The memory limit of the control group the process runs in, cgroup v2 (memory.max) or v1
// (memory.limit_in_bytes); 0 when there is none. /proc/self/cgroup names the group; inside
// a container's namespace it is "/", and the container's limit is in the files at the top.
Bytes limite_del_contenedor() {
    char v2[300], v1[300], lista[300];
    if (!camino(v2, "/sys/fs/cgroup") || !camino(v1, "/sys/fs/cgroup/memory") ||
        !camino(lista, "/proc/self/cgroup"))
        return 0;
    Bytes limite = 0;
    char lineas[4096];
    bool visto_v1 = false, visto_v2 = false;
    for (char* linea = leer(lista, lineas) ? lineas : nullptr; linea && *linea;) {
        char* siguiente = strchr(linea, '\n');
        if (siguiente) *siguiente++ = 0;
        // "jerarquía:controladores:ruta"
        char* c1 = strchr(linea, ':');
        char* c2 = c1 ? strchr(c1 + 1, ':') : nullptr;
        if (c2) {
            *c2 = 0;
            const char* controladores = c1 + 1;
            const char* ruta = c2 + 1;
            if (*controladores == 0) {
                limite = menor(limite, limite_del_grupo(v2, ruta, "memory.max"));
                visto_v2 = true;
            } else if (strstr(controladores, "memory")) {
                limite = menor(limite, limite_del_grupo(v1, ruta, "memory.limit_in_bytes"));
                visto_v1 = true;
            }
        }
        linea = siguiente;
    }
    char fichero[340];
    if (!visto_v2 && camino(fichero, "/sys/fs/cgroup/memory.max"))
        limite = menor(limite, leer_limite(fichero));
    if (!visto_v1 && camino(fichero, "/sys/fs/cgroup/memory/memory.limit_in_bytes"))
        limite = menor(limite, leer_limite(fichero));
    return limite;
}

// The value of a line "Nombre:   123 kB" of /proc/meminfo, in bytes; 0 when it is missing.
Bytes campo_en_kb(const char* texto, const char* nombre) {
    const size_t largo = strlen(nombre);
    for (const char* linea = texto; linea && *linea;) {
        if (strncmp(linea, nombre, largo) == 0 && linea[largo] == ':') {
            char* fin = nullptr;
            unsigned long long kb = strtoull(linea + largo + 1, &fin, 10);
            return fin == linea + largo + 1 || kb >= kSinLimite / 1024 ? 0 : Bytes{kb} * 1024;
        }
        linea = strchr(linea, '\n');
        if (linea) ++linea;
    }
    return 0;
}

// The memory the machine can give without swapping out what else runs: MemAvailable (on
// kernels older than 3.14, MemFree); without the file, the machine's whole memory.
Bytes memoria_disponible() {
    char ruta[300], texto[8192];
    if (camino(ruta, "/proc/meminfo") && leer(ruta, texto)) {
        Bytes disponible = campo_en_kb(texto, "MemAvailable");
        if (disponible == 0) disponible = campo_en_kb(texto, "MemFree");
        if (disponible != 0) return disponible;
    }
    long paginas = sysconf(_SC_PHYS_PAGES), tam = sysconf(_SC_PAGESIZE);
    return paginas > 0 && tam > 0 ? Bytes(paginas) * Bytes(tam) : 0;
}

// Each figure less an eighth: room for the rest of the machine, or of the container, and for
// what the budget does not count (the program's code, the pages of the files it writes).
Bytes calcular_presupuesto() {
    auto sin_octavo = [](Bytes b) { return b - b / 8; };
    Bytes maquina = memoria_disponible(), contenedor = limite_del_contenedor();
    Bytes p = menor(maquina ? sin_octavo(maquina) : 0, contenedor ? sin_octavo(contenedor) : 0);
    return p == 0 || p >= SIZE_MAX ? SIZE_MAX : static_cast<size_t>(p);
}

#if defined(ENTE_PRESUPUESTO_DATOS)
// The data the process holds now, in bytes (VmData of /proc/self/status, always the real
// one): the static data, the output buffer, the stores' tables; 0 when it cannot be read.
Bytes datos_en_uso() {
    char texto[4096];
    if (!leer("/proc/self/status", texto)) return 0;
    return campo_en_kb(texto, "VmData");
}

// The data limit at what the process holds, the program's stack and the budget; a lower
// limit, the user's own (ulimit -d), stays as it is.
void limitar_datos() {
    if (presupuesto == SIZE_MAX) return;
    Bytes limite = datos_en_uso() + kPilaPrograma + presupuesto;
    struct rlimit actual;
    if (getrlimit(RLIMIT_DATA, &actual) != 0) return;
    if (actual.rlim_cur != RLIM_INFINITY && actual.rlim_cur <= limite) return;
    if (actual.rlim_max != RLIM_INFINITY && actual.rlim_max < limite) limite = actual.rlim_max;
    actual.rlim_cur = static_cast<rlim_t>(limite);
    setrlimit(RLIMIT_DATA, &actual);
}
#endif

#if defined(ENTE_PRESUPUESTO_ASAN)
// Reading the allocator's count takes a lock, so it is read once a megabyte has been asked
// for since the last time: the budget is passed by at most that much and one block.
size_t pedido_sin_mirar = 0;
void al_reservar(const volatile void*, size_t tam) {
    pedido_sin_mirar += tam;
    if (pedido_sin_mirar < (size_t{1} << 20)) return;
    pedido_sin_mirar = 0;
    if (__sanitizer_get_current_allocated_bytes() > presupuesto) memoria_agotada();
}
void al_liberar(const volatile void*) {}
#endif
#endif  // ENTE_PRESUPUESTO

}  // namespace

// Nothing here allocates: the output layer writes its own buffer with write(2).
void memoria_agotada() {
    salida::volcar_lineas();
    const auto& prefijo = textos_fijos::kErrorInterprete;
    salida::err_directo(prefijo, sizeof prefijo - 1);
    salida::err_directo(kMemoriaAgotada, sizeof kMemoriaAgotada - 1);
    salida::err_directo("\n", 1);
    _exit(2);
}

void vigilar_memoria() {
    std::set_new_handler(memoria_agotada);
#if defined(ENTE_PRESUPUESTO)
    const char* otra = getenv("ENTE_RAIZ_MEMORIA");
    if (otra && *otra && strlen(otra) < sizeof raiz) strcpy(raiz, otra);
    presupuesto = calcular_presupuesto();
#endif
#if defined(ENTE_PRESUPUESTO_DATOS) && defined(M_ARENA_MAX)
    // The program's thread allocates from the main arena, as the main thread does. An arena
    // of its own would reserve 64 MB of address space at its first allocation, which a
    // user's limit on address space (ulimit -v) would have to make room for, and whose parts
    // in use the data limit would count.
    mallopt(M_ARENA_MAX, 1);
#endif
#if defined(ENTE_PRESUPUESTO_DATOS)
    limitar_datos();
#endif
#if defined(ENTE_PRESUPUESTO_ASAN)
    __sanitizer_install_malloc_and_free_hooks(al_reservar, al_liberar);
#endif
}
