// What differs between the native program and the web build, besides how the streams are
// written: where the program's stack comes from, and what the platform may watch while a
// program runs. Natively nothing is watched: the calls compile to nothing. The web build counts the executed instructions and, every so many, lets the page
// know, since a program that prints nothing would otherwise give no sign while it runs.
#pragma once

namespace plataforma {

// Natively the program runs on a thread of its own, whose stack has a size the program
// chooses; the web build has no threads, and its one stack is sized when it is linked.
#ifdef __EMSCRIPTEN__
constexpr bool kHiloPropio = false;
#else
constexpr bool kHiloPropio = true;
#endif

#ifdef __EMSCRIPTEN__
extern unsigned long long pasos;
constexpr unsigned long long kPasosPorAviso = 1 << 16;
void avisar();
inline void contar_paso() {
    if (++pasos % kPasosPorAviso == 0) avisar();
}
#else
inline void contar_paso() {}
#endif

}  // namespace plataforma
