// The typed value that every datum of the language is, and its stack form.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "base/reciclaje.h"

enum TipoDato {
    TIPO_ENTERO = 0,
    TIPO_BOOLEANO = 1,
    TIPO_TEXTO = 2,
    TIPO_LISTA = 3,
    TIPO_ENTE = 4,
    TIPO_METODO = 5,
    TIPO_METODO_IMPLICITO = 6,
    TIPO_METODO_SISTEMA = 7,
    TIPO_METODO_LISTA = 10,
};

extern const char* const tipos_dato[8];

// A value as three numbers: type, value and the identifier of its name. Copying one copies
// the numbers and nothing else; who owns the text or list it designates is said by the
// class that holds it (Dato, DatoApilable) through named operations.
class Valor {
  public:
    explicit Valor(int ide = 0) : t(TIPO_BOOLEANO), v(0), id(static_cast<int16_t>(ide)) {}
    Valor(int tip, int val, int ide)
        : t(static_cast<int8_t>(tip)),
          v(static_cast<int16_t>(val)),
          id(static_cast<int16_t>(ide)) {}

    int tipo() const { return t; }
    void tipo(int n) { t = static_cast<int8_t>(n); }
    int valor() const { return v; }
    void valor(int n) { v = static_cast<int16_t>(n); }
    int identificador() const { return id; }
    int referencia() const { return id; }
    // Texts and lists are the types whose content a value may own.
    bool con_contenido() const { return t == TIPO_TEXTO || t == TIPO_LISTA; }
    // The type and the value, the name kept.
    void fijar(int tip, int val) {
        t = static_cast<int8_t>(tip);
        v = static_cast<int16_t>(val);
    }

  protected:
    int8_t t;
    int16_t v;
    int16_t id;
};

class Dato;
extern Dato dato_inexistente;

// A stored value: it owns its text or list. Copying duplicates them, releasing or
// destroying destroys them. Entities and methods are shared by number.
class Dato : public Valor {
  public:
    explicit Dato(int ide = 0) : Valor(ide) {}
    // Adopts whatever val designates: nothing is duplicated.
    Dato(int tip, int val, int ide) : Valor(tip, val, ide) {}
    // A copy of d: its text or list duplicated.
    Dato(const Dato& d) : Dato(static_cast<const Valor&>(d)) {}
    explicit Dato(const Valor& d);
    Dato(const Valor& d, int ide);
    // Takes over what d owns; d is left false.
    Dato(Dato&& d) noexcept : Valor(d) { d.olvidar(); }
    ~Dato() { destruirContenido(); }
    Dato& operator=(const Dato&) = delete;

    // The assignment of the language: d's text or list duplicated into this datum, the
    // old one released afterwards (so assigning from a borrowed copy of itself is safe);
    // the name kept; and a method assigned over another method learns which one it
    // replaces (its parent), if it had none.
    //
    // vaciar: d's holder destroys its text or list right after, so the copy may take over
    // its characters or elements (ArrayRef::duplicar).
    void asignar(const Valor& d, bool vaciar = false) {
        // Most assignments are of numbers over numbers: nothing to copy, release or link.
        const bool metodos = d.tipo() == TIPO_METODO && t == TIPO_METODO;
        if (d.con_contenido() || con_contenido() || metodos || this == &dato_inexistente) {
            asignarContenido(d, vaciar);
            return;
        }
        fijar(d.tipo(), d.valor());
    }
    // Destroys the text or list it owns and becomes false.
    void soltar() {
        destruirContenido();
        olvidar();
    }
    // Hands what it owns over to the caller and becomes false, releasing nothing.
    Valor ceder() {
        Valor entregado = *this;
        olvidar();
        return entregado;
    }

    // The elements of lists and entities are made and destroyed by the million.
    static void* operator new(size_t tam) { return Reciclaje<Dato>::tomar(tam); }
    static void operator delete(void* p, size_t tam) { Reciclaje<Dato>::dejar(p, tam); }

    static Dato& null() { return dato_inexistente; }

    // Only texts and lists are owned; every other value is destroyed with nothing to do.
    void destruirContenido() {
        if (con_contenido()) destruirPropio();
    }
    // Destroys the text or list that d designates, for a holder that owns it.
    static void soltar_contenido(const Valor& d) {
        if (d.con_contenido()) destruir(d.tipo(), d.valor());
    }

  private:
    void olvidar() { fijar(TIPO_BOOLEANO, 0); }
    void asignarContenido(const Valor& d, bool vaciar);
    static int16_t copiarContenido(const Valor& d, bool vaciar = false);
    static void destruir(int tipo, int valor);
    void destruirPropio() { destruir(t, v); }
};

// A value on the interpreter's stack, held by value. n = 1: it owns its text or list (a
// result just made); n = 0: it borrows them from a datum stored elsewhere, or from the
// method code. Copying an item copies the numbers; only soltar() releases anything.
class DatoApilable : public Valor {
  public:
    DatoApilable(int tipo, int valor, int nuevo)
        : Valor(tipo, valor, 0), n(static_cast<int16_t>(nuevo)) {}
    // A borrowed copy of a stored datum: same type, value and name.
    static DatoApilable prestado(const Valor& d) { return DatoApilable(d, 0); }
    // An item that takes over what d hands it (Dato::ceder).
    static DatoApilable adoptado(const Valor& d) { return DatoApilable(d, 1); }

    bool propio() const { return n != 0; }
    // Destroys what the item owns; a borrowed item releases nothing.
    void soltar() const {
        if (n) Dato::soltar_contenido(*this);
    }

    int16_t n;

  private:
    DatoApilable(const Valor& d, int nuevo) : Valor(d), n(static_cast<int16_t>(nuevo)) {}
};

static_assert(std::is_trivially_copyable_v<DatoApilable>, "stack items are plain values");

// The assignment of an item taken off the stack, which is released right after: a text or
// list it owns is about to be destroyed, so the copy takes over its characters or elements.
inline void asignar_y_soltar(Dato& d, const DatoApilable& x) {
    d.asignar(x, x.propio());
    x.soltar();
}
