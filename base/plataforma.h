// What differs between the native program and the web build, besides how the streams are
// written: where the program's stack comes from, how a source file is opened, and what the
// platform watches while a program runs. Natively nothing is watched and the calls compile
// to nothing; the web build counts the executed instructions and, every so many, lets the
// page know, since a program that prints nothing would otherwise give no sign while it runs.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

namespace plataforma {

// Whether a source file could be opened, and if not, why. The web build's JavaScript names
// the same outcomes (web/plataforma.js): the numbers are shared with it.
enum class Apertura {
    kAbierto = 0,
    kNoExiste = 1,        // neither the file nor, on the way to it, a folder
    kCarpetaCerrada = 2,  // a folder on the way cannot be searched
    kEsCarpeta = 3,
    kNoNormal = 4,    // a pipe, a device...
    kSinPermiso = 5,  // no permission to read the file itself
    kFallo = 6,       // any other reason
};

// A source file, opened by the bytes of its name as the system takes a path: relative to
// the current folder unless it starts with '/', links followed. Natively it is the file
// system; in the web build the JavaScript that runs the program answers (under node the
// file system, in the playground its tabs). Only regular files open.
class Fuente {
  public:
    Fuente() = default;
    Fuente(const Fuente&) = delete;
    Fuente& operator=(const Fuente&) = delete;
    ~Fuente();

    Apertura abrir(const char* nombre);
    long longitud() const { return longitud_; }  // in bytes, once open
    // Reads the next bytes into destino, up to n; fewer only at the end of the file or when
    // reading fails.
    size_t leer(char* destino, size_t n);

  private:
#ifdef __EMSCRIPTEN__
    int abierta_ = -1;  // the JavaScript's number for the file
#else
    std::FILE* f_ = nullptr;
#endif
    long longitud_ = 0;
};

// The current folder's path, as the program's messages name it; "." when it has none.
std::string carpeta_actual();

#ifdef __EMSCRIPTEN__
// No threads: the one stack is sized when the engine is linked.
constexpr bool kHiloPropio = false;

// The instructions run so far, told to the page every so many; a page that shows the state
// at a step stops the run there (limite_pasos, which the page sets before the run).
constexpr bool kCuentaPasos = true;
extern unsigned long long pasos;
extern unsigned long long limite_pasos;
constexpr unsigned long long kPasosPorAviso = 1 << 16;
void avisar();

// A page looking for the steps at which one entity's member takes another value: before
// each instruction, the member is compared with what it held before the last one.
struct Vigia {
    bool activa = false;
    int ente = 0;                  // the entity's number
    int miembro = 0;               // the member's identifier
    unsigned long long desde = 0;  // the first change made from this step on stops the run
    bool visto = false;            // whether tipo and valor hold what it held
    int tipo = 0;
    int valor = 0;
    long long ultimo = -1;   // the last step before desde that changed it
    long long hallado = -1;  // the first from desde on
};
extern Vigia vigia;
// false when the run is to stop: a change was made from desde on.
bool vigilar();
inline bool vigilando() {
    return vigia.activa;
}
// After the last instruction of a run: a change that it made is seen too.
inline void fin_de_pasos() {
    if (vigia.activa) vigilar();
}

// Before each instruction: false when the run is to stop there, before it.
inline bool contar_paso() {
    if (vigia.activa && !vigilar()) return false;
    if (pasos == limite_pasos) return false;
    if (++pasos % kPasosPorAviso == 0) avisar();
    return true;
}
// The pages are told where each statement stands, and the machine's state at that step.
constexpr bool kParaPaginas = true;
void sentencias(const std::string& json);
void estado(const std::string& json);
#else
// The program runs on a thread of its own, whose stack has the size the program chooses.
constexpr bool kHiloPropio = true;

constexpr bool kCuentaPasos = false;
inline bool contar_paso() {
    return true;
}
inline bool vigilando() {
    return false;
}
inline void fin_de_pasos() {}
constexpr bool kParaPaginas = false;
inline void sentencias(const std::string&) {}
inline void estado(const std::string&) {}
#endif

}  // namespace plataforma
