// Lists: the elements of a list value, owned by the list.
#pragma once

#include "base/array.h"
#include "base/dato.h"
#include "base/referencias.h"

class Lista {
  public:
    Lista();
    Lista(const Lista&) = delete;
    ~Lista();

    static void* operator new(size_t tam) { return Reciclaje<Lista>::tomar(tam); }
    static void operator delete(void* p, size_t tam) { Reciclaje<Lista>::dejar(p, tam); }

    int num() const { return datos.num(); }
    Dato& operator[](int n) { return datos[n]; }
    Dato* elemento(int n) { return datos.elemento(n); }

    // Appends a copy of d (texts and lists duplicated, identifier kept). Null when nothing
    // was appended: the sentinel list never changes, and a full list refuses before it
    // copies anything.
    Dato* crear(const Valor& d);
    // Appends and adopts d; a full list refuses it and destroys it.
    Dato* meter(Dato* d) { return datos.meter(d); }
    void destruir(int n);  // by position
    Lista& operator=(const Lista& l);
    // The same elements as l, for a list l about to be destroyed. Elements that own nothing
    // are taken from it; if any owns a text or a list, all are copied as by operator=, so
    // that what they own is numbered and given back as a copy would do it.
    void tomar_de(Lista& l);

    int referencia() const { return ref; }
    static Lista& null();
    static Numerador& numerador() { return ultima_referencia_lista; }

  private:
    // A list holds its lists by number, and they may nest as deep as the store allows:
    // copying and destroying walk the nesting with a path of their own kept off the native
    // stack, in the order in which copying or destroying each element in turn would.
    void soltar_elementos();
    void soltar_anidadas(int desde);
    void copiar_elementos(const Lista& l);
    void copiar_anidadas(const Lista& l, int desde);

    Array<Dato> datos;
    int16_t ref;
    // Destroyed by the walk that destroys the list holding it: nothing left to do.
    bool desmontada = false;
};

using Listas = ArrayRef<Lista>;

extern Lista lista_inexistente;
