// The machine: frames and their slots, the execution loop with its trace, the shared error
// and the stack access of the error rules.
#include "interpr/maquina.h"

#include <cstring>

#include "base/globales.h"
#include "base/salida.h"
#include "impresion/codigo.h"
#include "impresion/pila.h"
#include "impresion/traza.h"

// Inlined into Llamar, the path of every call.
inline void Maquina::Abrir(Metodo* m, int nargs, Ente* e, bool conservar) {
    Metodo* metodo = m ? m : &Metodo::null();
    const int nloc = metodo->contar_locales();
    const int npar = metodo->contar_parametros();
    const int base = ranuras.tomar(nloc + npar);
    Dato* const primera = ranuras.en(base);
    // The arguments come off the stack, the last one first, and are assigned (copied) to
    // the parameters.
    for (int i = 0; i < nargs; ++i) {
        DatoApilable d = sacar();
        const int k = nargs - 1 - i;
        if (k < npar) primera[nloc + k].asignar(d);
        d.soltar();
    }
    if (!marcos) marcos.reset(new Marco[kMaxAnidados]);
    marco = marco ? marco + 1 : marcos.get();
    *marco = Marco{metodo, e, nargs, base, nloc, nloc + npar, primera, ultimo_ente, 0, conservar};
    ultimo_ente = nullptr;
    if (salida::visible()) imprimir_inicio_interprete(metodo->referencia());
}

FinEjecucion Maquina::Ejecutar(Metodo* m, int nargs, Ente* e, bool conservar) {
    Abrir(m, nargs, e, conservar);
    return Correr();
}

FinEjecucion Maquina::Cerrar(Paso paso) {
    const int base = marco->base;
    const bool conservar = marco->conservar;
    ultimo_ente = marco->ultimo_ente_llamador;
    marco = marco == marcos.get() ? nullptr : marco - 1;
    if (marco) marco->primera = ranuras.en(marco->base);
    // A refused addition is reported as the error, whatever the instruction said.
    if (Capacidad::tomar()) error("Capacidad agotada");
    FinEjecucion fin = FinEjecucion::completa;
    if (paso == Paso::terminar) {
        if (salida::visible()) imprimir_fin_interprete();
    } else {
        imprimir_error_interprete(error_buffer);
        fin = FinEjecucion::error;
    }
    if (!conservar) ranuras.dejar(base);  // slot order, locals before parameters
    return fin;
}

void Maquina::error(const char* n) {
    strncpy(error_buffer, n, sizeof error_buffer - 1);
    error_buffer[sizeof error_buffer - 1] = 0;
}

void Maquina::Traza(Mnemonico* a, int accion) {
    imprimir_pila(valores);
    if (a->accion == ACC_DEBUG) {
        imprimir_sentencia(a->valor);
        return;
    }
    imprimir_paso(a, accion);
}

bool Maquina::Llamar(Metodo* m, int nargs, Ente* e) {
    if (num_marcos() >= kMaxAnidados) {
        error("Demasiadas llamadas anidadas");
        for (int i = 0; i < nargs; ++i) sacar().soltar();
        return false;
    }
    Abrir(m, nargs, e, false);
    return true;
}

bool Maquina::LlamarVigilando(Metodo* m, int posicion, DatoApilable* resultado) {
    // Calls nest: the watch outside still learns what was taken while this one lasted.
    const int antes = valores.marcar();
    LlamarYEsperar(m, 0, ultimo_ente);
    if (resultado) *resultado = sacar();
    const bool tomado = valores.tomado() <= posicion;
    valores.desmarcar(antes);
    return tomado;
}

DatoApilable Maquina::LlamadaImplicita(const DatoApilable& x) {
    Metodo* m = &metodos[x.valor()];
    x.soltar();
    LlamarYEsperar(m, 0, ultimo_ente);
    return sacar();
}

const DatoApilable& Maquina::mirar(int k) const {
    static const DatoApilable ausente(TIPO_BOOLEANO, 0, 1);
    const int num = valores.num();
    if (k < 0 || k >= num) return ausente;
    return valores[num - 1 - k];
}

DatoApilable& Maquina::cima() {
    if (valores.vacia()) apilar_falso();
    return valores.cima();
}
