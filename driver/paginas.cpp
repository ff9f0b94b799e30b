#include "driver/paginas.h"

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
    j.cerrar_lista().cerrar_objeto();
    return j.texto();
}
