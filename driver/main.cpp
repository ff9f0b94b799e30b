// The program: compiles test.fc, lists what it produced, and runs its method main.
#include <pthread.h>

#include "base/globales.h"
#include "base/modulo.h"
#include "base/salida.h"
#include "compil/compilador.h"
#include "driver/memoria.h"
#include "impresion/destrucciones.h"
#include "impresion/programa.h"
#include "interpr/interprete.h"

// The interpreter of main is kept, not destroyed: its locals' texts stay where they are.
// Visible outside this file so that leak checkers see what it holds as reachable.
Interprete* interprete_main = nullptr;

namespace {

// Exit status: 1 after a compile error, 2 after a run-time error, 0 otherwise.
int estado = 0;

void ejecutar_programa() {
    texto_inexistente = "[SIN NOMBRE]";
    static Compilador principal(modulo);
    principal.compilar_fichero("test.fc");
    if (principal.hay_error()) {
        estado = 1;
        return;
    }
    if (salida::visible()) {
        imprimir_textos();
        imprimir_principal(modulo);
        imprimir_rotulo_interprete();
    }
    int id = identificadores["main"];
    if (id == texto_inexistente.referencia()) return;
    Dato& dato = modulo[id];
    Metodo* m = dato.tipo() == TIPO_METODO ? &metodos[dato.valor()] : &Metodo::null();
    interprete_main = new Interprete(m, 0, nullptr);
    interprete_main->Ejecutar();
    if (Interprete::hay_error()) estado = 2;
    imprimir_fin_programa();
}

void* hilo_programa(void*) {
    ejecutar_programa();
    return nullptr;
}

}  // namespace

int main() {
    instalar_avisos_destruccion();
    vigilar_memoria();
    // Run for the results alone (standard output discarded): no listing, no trace.
    salida::descartar_si_nula();
    // Deep programs (1000 nested constructs, 10000 nested calls) need a deep stack;
    // the memory is only touched as far as a program goes.
    pthread_attr_t atributos;
    pthread_attr_init(&atributos);
    pthread_attr_setstacksize(&atributos, size_t{1} << 30);
    pthread_t hilo;
    if (pthread_create(&hilo, &atributos, hilo_programa, nullptr) == 0) {
        pthread_join(hilo, nullptr);
    } else {
        ejecutar_programa();
    }
    pthread_attr_destroy(&atributos);
    salida::volcar();
    return estado;
}
