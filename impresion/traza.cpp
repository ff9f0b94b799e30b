#include "impresion/traza.h"

#include <cstring>

#include "base/globales.h"
#include "base/salida.h"
#include "impresion/valores.h"

void imprimir_inicio_interprete(int metodo) {
    if (!salida::visible()) return;
    salida::txt("************ NUEVO INTERPRETE, m\xE9todo ");
    salida::num(metodo);
    salida::car('\n');
}

void imprimir_fin_interprete() {
    if (!salida::visible()) return;
    salida::txt("************ FIN DEL INTERPRETE ***************\n");
}

// One write, formatted on the stack: reporting an error needs no memory.
void imprimir_error_interprete(const char* mensaje) {
    static const char prefijo[] = "[Int\xE9rprete] ERROR: ";
    char linea[sizeof prefijo + 256];
    const size_t cabe = sizeof linea - sizeof prefijo - 1;  // room for the line end and NUL
    size_t n = strlen(mensaje);
    if (n > cabe) n = cabe;
    memcpy(linea, prefijo, sizeof prefijo - 1);
    memcpy(linea + sizeof prefijo - 1, mensaje, n);
    linea[sizeof prefijo - 1 + n] = '\n';
    linea[sizeof prefijo + n] = 0;
    salida::err_txt(linea);
}

void imprimir_asignacion(bool local, int n, const Dato& d) {
    if (!salida::visible()) return;
    salida::txt(local ? "      Local " : "      Param ");
    salida::num(n);
    salida::txt(" contiene ");
    imprimir_dato(d, 3);
}

void imprimir_contenido_lista(int ref) {
    if (!salida::visible()) return;
    salida::txt("      Lista ");
    salida::num(ref);
    salida::txt(" contiene:\n");
    imprimir_lista(ref, 6);
}

void imprimir_valor(const Valor& d) {
    if (d.tipo() == TIPO_TEXTO) {
        salida::err_txt(textos[d.valor()].c_str());
    } else if (d.tipo() == TIPO_ENTERO) {
        salida::err_num(d.valor());
    }
    salida::car('\n');
}
