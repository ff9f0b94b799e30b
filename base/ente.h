// Entities: the objects of the language, with named members and their ancestors.
#pragma once

#include <unordered_map>
#include <vector>

#include "base/array.h"
#include "base/dato.h"
#include "base/referencias.h"

class Ente {
  public:
    Ente();
    Ente(const Ente&) = delete;
    Ente& operator=(const Ente&) = delete;
    ~Ente();

    Dato& operator[](int id);  // the member named id, or dato_inexistente

    // Adopts d, or assigns it to the member of the same name and destroys it.
    int nuevo_dato(Dato* d);
    // Appends a copy of d, or assigns it to the member of the same name.
    int nuevo_dato(const Dato& d);
    int nuevo_antecesor(int ref);
    int nuevos_antecesores(int num, const int16_t* donde);
    int es_antecesor(int ref) const;
    int antecesor(int n) const { return antecesores[static_cast<size_t>(n)]; }
    int contar_antecesores() const { return static_cast<int>(antecesores.size()); }

    int num() const { return datos.num(); }
    Dato* elemento(int n) { return datos.elemento(n); }

    Ente& operator+=(Ente& o);

    int referencia() const { return ref; }
    static Ente& null();
    static Numerador& numerador() { return ultima_referencia_ente; }

  private:
    static constexpr int kPocosDatos = 8;
    Dato* buscar(int id);
    void meter(Dato* d);  // adopts a member whose name the entity does not hold

    Array<Dato> datos;
    // Members by name: a literal of thousands of members merged again and again would
    // otherwise cost the square of its size at each merge.
    std::unordered_map<int, Dato*> por_id;
    std::vector<int16_t> antecesores;
    int16_t ref;
};

using Entes = ArrayRef<Ente>;

extern Ente ente_inexistente;
