// What differs between the native program and the web build, besides how the streams are
// written: where the program's stack comes from, and what the platform watches while a
// program runs. Natively nothing is watched and the calls compile to nothing; the web build
// counts the executed instructions and, every so many, lets the page know, since a program
// that prints nothing would otherwise give no sign while it runs.
#pragma once

namespace plataforma {

#ifdef __EMSCRIPTEN__
// No threads: the one stack is sized when the engine is linked.
constexpr bool kHiloPropio = false;

constexpr bool kCuentaPasos = true;
extern unsigned long long pasos;
constexpr unsigned long long kPasosPorAviso = 1 << 16;
void avisar();
inline void contar_paso() {
    if (++pasos % kPasosPorAviso == 0) avisar();
}
#else
// The program runs on a thread of its own, whose stack has the size the program chooses.
constexpr bool kHiloPropio = true;

constexpr bool kCuentaPasos = false;
inline void contar_paso() {}
#endif

}  // namespace plataforma
