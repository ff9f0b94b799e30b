// What the platform may watch while a program runs. Natively nothing: the calls compile to
// nothing. The web build counts the executed instructions and, every so many, lets the page
// know, since a program that prints nothing would otherwise give no sign while it runs.
#pragma once

namespace plataforma {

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
