// The machine's state as JSON, for a page that shows it at a step of the run: every frame
// from main's to the innermost, the stack, the module data, and every live entity, list and
// text. A value is its type code and value ({"t":..,"v":..}, and for a list's method the list
// and the member it designates); what a text, list or entity holds is found under its number.
#include <cstring>

#include "base/globales.h"
#include "base/metodo_lista.h"
#include "base/modulo.h"
#include "impresion/json.h"
#include "interpr/maquina.h"

namespace {

// Of a text, the page is shown this many bytes at most, with its whole length.
constexpr int kBytesDeTexto = 1024;

// A list's built-in method value also says which list and which member it designates now
// ("lista", "miembro"), as the trace prints it.
void metodo_de_lista(Json& j, const Valor& d) {
    int lista = 0, codigo = 0;
    if (d.tipo() != TIPO_METODO_LISTA || !descifrar_metodo_lista(d.valor(), lista, codigo)) return;
    j.clave("lista").numero(lista).clave("miembro").texto(nombre_miembro_lista(codigo));
}

void valor(Json& j, const Valor& d) {
    j.abrir_objeto().clave("t").numero(d.tipo()).clave("v").numero(d.valor());
    metodo_de_lista(j, d);
    j.cerrar_objeto();
}

void nombre(Json& j, int identificador) {
    const Texto& t = identificadores.texto(identificador);
    j.texto(t.c_str(), static_cast<size_t>(t.longitud()));
}

// "nombre": ..., "id": its identifier's number, "valor": ... of a named datum.
void dato_con_nombre(Json& j, int identificador, const Valor& d) {
    j.abrir_objeto().clave("nombre");
    nombre(j, identificador);
    j.clave("id").numero(identificador);
    j.clave("valor");
    valor(j, d);
    j.cerrar_objeto();
}

// The name of the datum that holds the method: a member of the entity it runs on, else a
// module datum; -1 when none does (a method read from a list, say).
int quien_lo_tiene(int metodo, Ente* ente) {
    const auto lo_tiene = [metodo](const Dato& d) {
        return (d.tipo() == TIPO_METODO || d.tipo() == TIPO_METODO_IMPLICITO) &&
               d.valor() == metodo;
    };
    if (ente) {
        for (int i = 0; i < ente->num(); ++i)
            if (lo_tiene(*ente->elemento(i))) return ente->elemento(i)->identificador();
    }
    for (int i = 0; i < modulo.num(); ++i)
        if (lo_tiene(*modulo.elemento(i))) return modulo.elemento(i)->identificador();
    return -1;
}

// The statement the instruction at posicion belongs to: the operand of the last statement
// marker at or before it, or -1.
int sentencia_en(Metodo* m, int posicion) {
    for (int i = posicion < m->contar_mnemonicos() ? posicion : m->contar_mnemonicos() - 1; i >= 0;
         --i)
        if (m->elemento(i)->accion == ACC_DEBUG) return m->elemento(i)->valor;
    return -1;
}

}  // namespace

std::string Maquina::Describir() {
    Json j;
    j.abrir_objeto();
    j.clave("error").texto(error_buffer);
    j.clave("marcos").abrir_lista();
    for (Marco* f = marcos.get(); marco && f <= marco; ++f) {
        Metodo* m = f->metodo;
        Dato* const primera = ranuras.en(f->base);
        j.abrir_objeto();
        j.clave("metodo").numero(m->referencia());
        const int dueno = quien_lo_tiene(m->referencia(), f->ente);
        j.clave("nombre");
        if (dueno < 0) {
            j.nulo();
        } else {
            nombre(j, dueno);
        }
        j.clave("posicion").numero(f->accion);
        j.clave("sentencia").numero(sentencia_en(m, f->accion));
        j.clave("ente");
        if (f->ente) {
            j.numero(f->ente->referencia());
        } else {
            j.nulo();
        }
        j.clave("argumentos").numero(f->num_parametros);
        j.clave("parametros").abrir_lista();
        for (int i = 0; i < f->num_ranuras - f->num_locales; ++i)
            dato_con_nombre(j, m->parametro(i), primera[f->num_locales + i]);
        j.cerrar_lista();
        j.clave("locales").abrir_lista();
        for (int i = 0; i < f->num_locales; ++i) dato_con_nombre(j, m->local(i), primera[i]);
        j.cerrar_lista();
        j.cerrar_objeto();
    }
    j.cerrar_lista();
    j.clave("pila").abrir_lista();
    for (int i = 0; i < valores.num(); ++i) {
        j.abrir_objeto().clave("t").numero(valores[i].tipo()).clave("v").numero(valores[i].valor());
        metodo_de_lista(j, valores[i]);
        j.clave("propio").logico(valores[i].propio()).cerrar_objeto();
    }
    j.cerrar_lista();
    j.clave("modulo").abrir_lista();
    for (int i = 0; i < modulo.num(); ++i) {
        const Dato& d = *modulo.elemento(i);
        dato_con_nombre(j, d.identificador(), d);
    }
    j.cerrar_lista();
    j.clave("entes").abrir_objeto();
    for (int i = 0; i < entes.num(); ++i) {
        Ente& e = *entes.elemento(i);
        j.clave(std::to_string(e.referencia()).c_str()).abrir_objeto();
        j.clave("miembros").abrir_lista();
        for (int k = 0; k < e.num(); ++k)
            dato_con_nombre(j, e.elemento(k)->identificador(), *e.elemento(k));
        j.cerrar_lista();
        j.clave("antecesores").abrir_lista();
        for (int k = 0; k < e.contar_antecesores(); ++k) j.numero(e.antecesor(k));
        j.cerrar_lista();
        j.cerrar_objeto();
    }
    j.cerrar_objeto();
    j.clave("listas").abrir_objeto();
    for (int i = 0; i < listas.num(); ++i) {
        Lista& l = *listas.elemento(i);
        j.clave(std::to_string(l.referencia()).c_str()).abrir_lista();
        for (int k = 0; k < l.num(); ++k) valor(j, l[k]);
        j.cerrar_lista();
    }
    j.cerrar_objeto();
    j.clave("textos").abrir_objeto();
    for (int i = 0; i < textos.num(); ++i) {
        const Texto& t = *textos.elemento(i);
        const int largo = t.longitud();
        j.clave(std::to_string(t.referencia()).c_str()).abrir_objeto();
        j.clave("texto").texto(t.c_str(),
                               static_cast<size_t>(largo < kBytesDeTexto ? largo : kBytesDeTexto));
        j.clave("longitud").numero(largo);
        j.cerrar_objeto();
    }
    j.cerrar_objeto();
    j.cerrar_objeto();
    return j.texto();
}
