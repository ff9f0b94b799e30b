// Lists: the elements of a list value, owned by the list.
#pragma once

#include "base/array.h"
#include "base/dato.h"

class Lista : public Array<Dato> {
  public:
    Lista();
    ~Lista();

    // Appends a copy of d (texts and lists duplicated, identifier kept) and answers its
    // identifier. The sentinel list never changes, and a full list takes nothing.
    int crear(const Dato& d);
    void destruir(int n);  // by position
    Lista& operator=(const Lista& l);

    int referencia() const { return ref; }
    static Lista& null();

  private:
    int16_t ref;
};

using Listas = ArrayRef<Lista>;

extern Lista lista_inexistente;
