#include "driver/paginas.h"

#include "base/globales.h"
#include "compil/compilador.h"
#include "impresion/json.h"

std::string describir_sentencias(const Compilador& c) {
    Json j;
    j.abrir_objeto().clave("ficheros").abrir_lista();
    for (const std::string& f : c.ficheros_fuente()) j.texto(f);
    j.cerrar_lista().clave("sentencias").abrir_lista();
    for (int n = 0; n < c.num_posiciones(); ++n) {
        const Compilador::Posicion& p = c.posicion_sentencia(n);
        if (p.fichero < 0) {
            j.nulo();
            continue;
        }
        j.abrir_lista().numero(p.fichero).numero(p.linea).numero(p.columna).cerrar_lista();
    }
    j.cerrar_lista();
    // Of each method, the positions of its statement markers and the numbers they name, so
    // that a step of the trace (a method and a position) finds its statement.
    j.clave("metodos").abrir_objeto();
    for (int i = 0; i < metodos.num(); ++i) {
        Metodo& m = *metodos.elemento(i);
        j.clave(std::to_string(m.referencia()).c_str()).abrir_lista();
        for (int k = 0; k < m.contar_mnemonicos(); ++k)
            if (m.elemento(k)->accion == ACC_DEBUG)
                j.abrir_lista().numero(k).numero(m.elemento(k)->valor).cerrar_lista();
        j.cerrar_lista();
    }
    j.cerrar_objeto().cerrar_objeto();
    return j.texto();
}
