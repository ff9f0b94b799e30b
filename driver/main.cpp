// The program: compiles test.fc, lists what it produced, and runs its method main.
#include <pthread.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "base/globales.h"
#include "base/modulo.h"
#include "base/plataforma.h"
#include "base/salida.h"
#include "compil/compilador.h"
#include "driver/fuente.h"
#include "driver/memoria.h"
#include "driver/paginas.h"
#include "impresion/destrucciones.h"
#include "impresion/programa.h"
#include "interpr/maquina.h"

// The machine is kept, not destroyed: the texts of main's locals stay where they are.
// Visible outside this file so that leak checkers see what it holds as reachable.
Maquina* maquina = nullptr;

namespace {

// Exit status: 1 after a compile error or when test.fc cannot be read, 2 after a run-time
// error, 0 otherwise.
int estado = 0;

void ejecutar_programa() {
    texto_inexistente = "[SIN NOMBRE]";
    static Compilador principal(modulo);
    principal.compilar_fichero("test.fc");
    if (plataforma::kParaPaginas) plataforma::sentencias(describir_sentencias(principal));
    if (principal.hay_error()) {
        estado = 1;
        return;
    }
    if (salida::visible()) {
        imprimir_textos();
        imprimir_principal(modulo);
        imprimir_rotulo_interprete();
    }
    // A file that could not be read compiled to the empty module, listed as ever. The
    // line that says why comes after the listing, so that a run saved with both streams
    // together still begins as every run does.
    if (!comprobar_fuente("test.fc")) {
        estado = 1;
        return;
    }
    int id = identificadores["main"];
    if (id == texto_inexistente.referencia()) return;
    Dato& dato = modulo[id];
    Metodo* m = dato.tipo() == TIPO_METODO ? &metodos[dato.valor()] : &Metodo::null();
    maquina = new Maquina;
    if (maquina->Ejecutar(m, 0, nullptr, true) == FinEjecucion::detenida) {
        // Suspended at the step a page asked for: it is shown the state there (unless it
        // only watched a member change), and the run ends with nothing more written.
        if (!plataforma::vigilando()) plataforma::estado(maquina->Describir());
        return;
    }
    plataforma::fin_de_pasos();
    if (maquina->hay_error()) estado = 2;
    imprimir_fin_programa();
}

void* hilo_programa(void*) {
    ejecutar_programa();
    return nullptr;
}

// Said when the program's thread cannot be created for want of anything but memory: the
// reason follows. The program has not started; the exit status is 2.
const char kHiloImposible[] = "No se puede crear el hilo del programa";

[[noreturn]] void hilo_imposible(int error) {
    char linea[128];
    const char* razon = error == EAGAIN  ? "l\xEDmite de procesos o hilos alcanzado"
                        : error == EPERM ? "sin permiso"
                                         : nullptr;
    int n =
        razon ? snprintf(linea, sizeof linea, "%s: %s.\n", kHiloImposible, razon)
              : snprintf(linea, sizeof linea, "%s: error %d del sistema.\n", kHiloImposible, error);
    salida::err_directo(linea, static_cast<size_t>(n));
    _exit(2);
}

// The deepest programs need a known stack, whatever the user's stack limit; its memory is
// only touched as far as a program goes. No room for the stack is memory exhaustion, as
// with less memory still; any other reason (a limit on processes) is said as it is.
void ejecutar_en_hilo_propio() {
    pthread_attr_t atributos;
    pthread_attr_init(&atributos);
    pthread_attr_setstacksize(&atributos, kPilaPrograma);
    pthread_t hilo;
    int error = pthread_create(&hilo, &atributos, hilo_programa, nullptr);
    if (error != 0) {
        // The C library answers EAGAIN both when the stack cannot be mapped and when a
        // limit on processes refuses the thread: mapping a stack of that size tells which.
        void* pila = mmap(nullptr, kPilaPrograma, PROT_READ | PROT_WRITE,
                          MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0);
        if (pila == MAP_FAILED) memoria_agotada();
        munmap(pila, kPilaPrograma);
        hilo_imposible(error);
    }
    pthread_join(hilo, nullptr);
    pthread_attr_destroy(&atributos);
}

}  // namespace

int main() {
    instalar_avisos_destruccion();
    vigilar_memoria();
    // Run for the results alone (standard output discarded): no listing, no trace.
    salida::descartar_si_nula();
    if (plataforma::kHiloPropio) {
        ejecutar_en_hilo_propio();
    } else {
        ejecutar_programa();
    }
    salida::volcar();
    return estado;
}
