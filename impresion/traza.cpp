#include "impresion/traza.h"

#include <string>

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

void imprimir_error_interprete(const char* mensaje) {
    std::string linea = "[Int\xE9rprete] ERROR: ";
    linea += mensaje;
    linea += '\n';
    salida::err_txt(linea.c_str());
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

void imprimir_valor(const Dato& d) {
    if (d.tipo() == TIPO_TEXTO) {
        salida::err_txt(textos[d.valor()].c_str());
    } else if (d.tipo() == TIPO_ENTERO) {
        salida::err_num(d.valor());
    }
    salida::car('\n');
}
