#include "driver/memoria.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "base/salida.h"
#include "base/sanitizador.h"
#include "impresion/textos.h"

namespace {

#ifdef ENTE_CON_ASAN
constexpr bool kSanitizada = true;
#else
constexpr bool kSanitizada = false;
#endif

const char kMemoriaAgotada[] = "Memoria agotada";

// The lower of two limits, where 0 is none.
rlim_t menor_limite(rlim_t a, rlim_t b) {
    if (a == 0) return b;
    return b == 0 || a < b ? a : b;
}

// A number written in the file at ruta, or 0 when there is none (no file, or "max").
rlim_t leer_limite(const char* ruta) {
    int fd = open(ruta, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return 0;
    char texto[32];
    ssize_t n = read(fd, texto, sizeof texto - 1);
    close(fd);
    if (n <= 0) return 0;
    texto[n] = 0;
    char* fin = nullptr;
    unsigned long long valor = strtoull(texto, &fin, 10);
    if (fin == texto) return 0;
    return static_cast<rlim_t>(valor);
}

// The lowest memory limit of the control group at raiz + ruta and of every group above it
// (a group's limit binds all the groups inside it); 0 when none has one.
rlim_t limite_del_grupo(const char* raiz, const char* ruta, const char* fichero) {
    char camino[512];
    int largo = snprintf(camino, sizeof camino, "%s%s", raiz, ruta);
    if (largo <= 0 || static_cast<size_t>(largo) >= sizeof camino) return 0;
    rlim_t menor = 0;
    while (true) {
        while (largo > 0 && camino[largo - 1] == '/') camino[--largo] = 0;
        char leido[600];
        snprintf(leido, sizeof leido, "%s/%s", camino, fichero);
        menor = menor_limite(menor, leer_limite(leido));
        if (static_cast<size_t>(largo) <= strlen(raiz)) break;
        char* barra = strrchr(camino, '/');
        if (!barra) break;
        *barra = 0;
        largo = static_cast<int>(barra - camino);
    }
    return menor;
}

// The memory limit of the control group the process runs in, cgroup v2 (memory.max) or v1
// (memory.limit_in_bytes, where "no limit" reads as a huge number); 0 when there is none.
// /proc/self/cgroup names the group; inside a container's namespace it is "/".
rlim_t limite_cgroup() {
    rlim_t menor = 0;
    auto tener = [&menor](rlim_t l) { menor = menor_limite(menor, l); };
    char lineas[4096] = {};
    int fd = open("/proc/self/cgroup", O_RDONLY | O_CLOEXEC);
    ssize_t n = fd < 0 ? 0 : read(fd, lineas, sizeof lineas - 1);
    if (fd >= 0) close(fd);
    bool visto_v1 = false, visto_v2 = false;
    for (char* linea = n > 0 ? lineas : nullptr; linea && *linea;) {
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
                tener(limite_del_grupo("/sys/fs/cgroup", ruta, "memory.max"));
                visto_v2 = true;
            } else if (strstr(controladores, "memory")) {
                tener(limite_del_grupo("/sys/fs/cgroup/memory", ruta, "memory.limit_in_bytes"));
                visto_v1 = true;
            }
        }
        linea = siguiente;
    }
    if (!visto_v2) tener(leer_limite("/sys/fs/cgroup/memory.max"));
    if (!visto_v1) tener(leer_limite("/sys/fs/cgroup/memory/memory.limit_in_bytes"));
    return menor;
}

// Overcommitting systems grant address space they cannot back and kill the process when it
// is touched; with the limit at the memory there is, the allocation fails first. The memory
// there is: the machine's, or its container's if that is less. The program's thread stack
// is reserved on top of it, since only the part a program reaches is ever touched; a lower
// limit, the user's own, stays as it is. Sanitizer builds reserve huge ranges up front.
void limitar_a_la_memoria() {
    if (kSanitizada) return;
    long paginas = sysconf(_SC_PHYS_PAGES);
    long tam = sysconf(_SC_PAGESIZE);
    if (paginas <= 0 || tam <= 0) return;
    rlim_t memoria = static_cast<rlim_t>(paginas) * static_cast<rlim_t>(tam);
    memoria = menor_limite(memoria, limite_cgroup());
    const rlim_t limite_nuevo = memoria + kPilaPrograma;
    struct rlimit limite;
    if (getrlimit(RLIMIT_AS, &limite) != 0) return;
    if (limite.rlim_cur != RLIM_INFINITY && limite.rlim_cur <= limite_nuevo) return;
    limite.rlim_cur = limite_nuevo;
    setrlimit(RLIMIT_AS, &limite);
}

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
    limitar_a_la_memoria();
}
