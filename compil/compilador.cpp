// The compiler object: loading of source files, the top-level loop of module items,
// inclusions, the error state with its report, and the source line table.
#include "compil/compilador.h"

#include <cstring>

#include "base/globales.h"
#include "base/plataforma.h"
#include "impresion/informe.h"

namespace {

constexpr int kLetrasLinea = 58;
constexpr size_t kMaxNombreFichero = 255;

enum class Carga { kNoAbierto, kLeido, kDemasiadoGrande };

// A file written with CR LF line ends reads as one written with "\n" alone, as text-mode
// reading gives it on the system where the language was first used. A CR that no "\n"
// follows stays, and the scanners take it for a blank.
void unir_fines_de_linea(std::string& texto) {
    size_t escritos = 0;
    for (size_t i = 0; i < texto.size(); ++i) {
        if (texto[i] == '\r' && i + 1 < texto.size() && texto[i + 1] == '\n') continue;
        texto[escritos++] = texto[i];
    }
    texto.resize(escritos);
}

// Reads a regular file whole into texto, with its CR LF pairs made single line ends, and
// stops at a NUL byte. leidos is the number of characters read, the NUL and what follows
// included. A file too long for the 16-bit sizes of the module (judged on its size in
// bytes) gives its first line only, for the report.
Carga cargar(const char* nombre, std::string& texto, long& leidos) {
    plataforma::Fuente f;
    if (f.abrir(nombre) != plataforma::Apertura::kAbierto) return Carga::kNoAbierto;
    const long longitud = f.longitud();
    Carga resultado = Carga::kLeido;
    leidos = 0;
    if (longitud > Compilador::kMaxFuente) {
        resultado = Carga::kDemasiadoGrande;
        char c = 0;
        while (f.leer(&c, 1) == 1 && c != '\n' && c != 0) texto += c;
        if (c == '\n' && !texto.empty() && texto.back() == '\r') texto.pop_back();
    } else {
        texto.resize(static_cast<size_t>(longitud));
        texto.resize(f.leer(&texto[0], texto.size()));
        unir_fines_de_linea(texto);
        leidos = static_cast<long>(texto.size());
        texto.resize(strlen(texto.c_str()));
    }
    return resultado;
}

// One inclusion item, after the word "requiere".
void requiere(Compilador& c) {
    c.c_espacio();
    if (!c.fuente.tomar('"')) {
        c.fallar("Nombre de fichero incorrecto");
        return;
    }
    std::string nombre;
    while (nombre.size() < kMaxNombreFichero && !c.fuente.al_final() && *c.fuente != '"' &&
           *c.fuente != '\n') {
        nombre += *c.fuente;
        c.fuente.avanzar();
    }
    if (!c.fuente.tomar('"')) {
        c.fallar("Nombre de fichero incorrecto");
        return;
    }
    c.compilar_fichero(nombre.c_str());
}

// Enters a declared datum into the module, or gives its value to the datum of that name.
void entrar_dato(Compilador& c, Dato* d, bool ente_creado) {
    Dato& dato = c.modulo[d->identificador()];
    if (&dato == &Dato::null()) {
        c.modulo.meter(d);  // a full module refuses it: an error from now on
        return;
    }
    if (dato.tipo() == TIPO_ENTE && d->tipo() == TIPO_ENTE && ente_creado) {
        Ente& existente = entes[dato.valor()];
        // The datum may designate an entity that no longer exists (an "este" copied
        // from an anonymous ancestor): it then simply takes the new entity.
        if (&existente != &Ente::null()) {
            existente += entes[d->valor()];
            entes.destruir(d->valor());
            delete d;
            return;
        }
    }
    dato.asignar(*d);
    delete d;
}

}  // namespace

Compilador::Compilador(Modulo& m) : modulo(m) {}

void Compilador::compilar_fichero(const char* nombre) {
    const Cursor::Marca al_incluir = fuente.marca();
    if (ficheros == kMaxFicheros) return;
    std::string fichero_previo = fichero;
    fichero = nombre;
    ++ficheros;
    std::string texto;
    long leidos = 0;
    Carga carga = cargar(nombre, texto, leidos);
    if (carga != Carga::kNoAbierto && ++ficheros_leidos > kMaxFicherosLeidos) {
        // Reported by the includer, at the inclusion that asked for one file too many.
        Capacidad::agotar();
    } else if (carga == Carga::kDemasiadoGrande) {
        fuente.empezar(texto.c_str());
        fallar("Fichero demasiado grande.");
        informar(texto.c_str());
        error.informado();
    } else if (carga == Carga::kLeido) {
        fuente.empezar(texto.c_str());
        if (leidos > 0 && !compilar(texto.c_str())) error.informado();
    }
    --ficheros;
    fichero = fichero_previo;
    fuente.volver(al_incluir);
}

bool Compilador::compilar(const char* f) {
    fuente.empezar(f);
    const char* origen = f;
    // Each file adds its own "este"; lookups by name find the first one.
    identificadores.crear("este");
    while (!hay_error()) {
        c_separador();
        if (fuente.al_final()) break;
        if (fuente.tomar_palabra("requiere")) {
            requiere(*this);
            continue;
        }
        bool ente_creado = false;
        Dato* d = c_dato(&ente_creado);
        if (!d) {
            fallar("Se esperaba la declaraci\xF3n de un dato.", Peso::kExplicacion);
            break;
        }
        entrar_dato(*this, d, ente_creado);
        c_separador();
    }
    if (hay_error()) informar(origen);
    return !hay_error();
}

bool Compilador::entrar_nivel() {
    if (anidamiento >= kMaxAnidamiento) return fallar("Anidamiento excesivo.", Peso::kDefinitivo);
    ++anidamiento;
    return true;
}

void Compilador::informar(const char* origen) {
    if (error.estado() == ErrorCompilacion::Estado::kInformado)
        imprimir_inclusion_fallida(fichero.c_str(), fuente.linea());
    else
        imprimir_error_compilacion(fichero.c_str(), fuente.linea(), origen, fuente.posicion(),
                                   error.mensaje().c_str());
}

int Compilador::nueva_linea(const char* txt) {
    while (*txt == ' ' || *txt == '\t') ++txt;
    size_t n = 0;
    while (n < static_cast<size_t>(kLetrasLinea) && txt[n] && !strchr("\n#:;", txt[n])) ++n;
    int numero = modulo.meter_linea(txt, n);
    if (numero < 0) {
        Capacidad::agotar();
        return 0;
    }
    return numero;
}
