// Object and list literals built at run time, and integer ranges.
#include "base/globales.h"
#include "interpr/maquina.h"

void Maquina::CrearObjeto() {
    Ente* e = entes.crear();
    if (e) {
        apilar(TIPO_ENTE, e->referencia(), 1);
    } else {
        apilar_falso();  // the store is full: Capacidad has the refusal
    }
}

void Maquina::CrearLista() {
    Lista* l = listas.crear();
    if (l) {
        apilar(TIPO_LISTA, l->referencia(), 1);
    } else {
        apilar_falso();
    }
}

void Maquina::AnadirLista(int n) {
    DatoApilable l = sacar(n);
    if (l.tipo() != TIPO_LISTA) {
        error("No es una lista");
        l.soltar();
        return;
    }
    Lista& lista = listas[l.valor()];
    // The deepest value first: the elements keep the order in which they were written.
    for (int k = n - 1; k >= 0; --k) {
        DatoApilable x = sacar(k);
        lista.crear(x);
        x.soltar();
    }
    apilar(l);
}

void Maquina::AnadirObjeto(int n) {
    const DatoApilable o = mirar(2 * n);
    if (o.tipo() != TIPO_ENTE) {
        error("No es un ente");
        return;
    }
    Ente& e = entes[o.valor()];
    for (int j = n - 1; j >= 0; --j) {
        DatoApilable clave = sacar(2 * j + 1);
        DatoApilable x = sacar(2 * j);
        if (x.tipo() == TIPO_METODO_IMPLICITO) x.tipo(TIPO_METODO);
        if (&e != &Ente::null()) e.nuevo_dato(new Dato(x, clave.valor()));
        x.soltar();
        clave.soltar();
    }
}

void Maquina::AnadirHerederos(int n) {
    const DatoApilable o = mirar(n);
    if (o.tipo() != TIPO_ENTE) {
        error("No es un ente");
        return;
    }
    Ente& e = entes[o.valor()];
    for (int k = n - 1; k >= 0; --k) {
        DatoApilable p = sacar(k);
        if (p.tipo() == TIPO_ENTE) {
            e += entes[p.valor()];
        } else {
            error("No es un ente");
        }
        p.soltar();
    }
}

void Maquina::CrearRango() {
    DatoApilable e = sacar();
    DatoApilable l = sacar();
    if (l.tipo() != TIPO_LISTA || e.tipo() != TIPO_ENTERO) {
        error(l.tipo() != TIPO_LISTA ? "No es una lista" : "Se requiere entero en rango");
        apilar(l);
        e.soltar();
        return;
    }
    Lista& lista = listas[l.valor()];
    int fin = e.valor();
    e.soltar();
    // The range continues the list from its last element (from 0 when it is empty), one
    // step at a time toward fin, fin included.
    int base_rango = 0, inc = fin > 0 ? 1 : -1;
    bool anadir = &lista != &Lista::null();  // the sentinel list takes nothing
    if (lista.num() > 0) {
        Dato& ultimo = lista[lista.num() - 1];
        if (ultimo.tipo() != TIPO_ENTERO) error("Se requiere entero en rango");
        base_rango = ultimo.valor();
        inc = base_rango > fin ? -1 : 1;
        if (base_rango == fin) anadir = false;
        base_rango += inc;
    }
    while (anadir) {
        if (!lista.crear(Dato(TIPO_ENTERO, base_rango, 0))) break;  // a full list
        if (base_rango == fin) break;
        base_rango += inc;
    }
    apilar(l);
}
