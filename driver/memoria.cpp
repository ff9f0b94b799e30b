#include "driver/memoria.h"

#include <sys/resource.h>
#include <unistd.h>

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

// Nothing here allocates: the output layer writes its own buffer with write(2).
[[noreturn]] void memoria_agotada() {
    salida::volcar_lineas();
    const auto& prefijo = textos_fijos::kErrorInterprete;
    salida::err_directo(prefijo, sizeof prefijo - 1);
    salida::err_directo(kMemoriaAgotada, sizeof kMemoriaAgotada - 1);
    salida::err_directo("\n", 1);
    _exit(2);
}

// Overcommitting systems grant address space they cannot back and kill the process when it
// is touched; with the limit at the physical memory, the allocation fails first. A lower
// limit, the user's own, stays as it is. Sanitizer builds reserve huge ranges up front.
void limitar_a_la_memoria_fisica() {
    if (kSanitizada) return;
    long paginas = sysconf(_SC_PHYS_PAGES);
    long tam = sysconf(_SC_PAGESIZE);
    if (paginas <= 0 || tam <= 0) return;
    const rlim_t fisica = static_cast<rlim_t>(paginas) * static_cast<rlim_t>(tam);
    struct rlimit limite;
    if (getrlimit(RLIMIT_AS, &limite) != 0) return;
    if (limite.rlim_cur != RLIM_INFINITY && limite.rlim_cur <= fisica) return;
    limite.rlim_cur = fisica;
    setrlimit(RLIMIT_AS, &limite);
}

}  // namespace

void vigilar_memoria() {
    std::set_new_handler(memoria_agotada);
    limitar_a_la_memoria_fisica();
}
