// Identifiers and string literals, read in place through the cursor (compil/cursor.h, which
// also holds the blanks, comments, separators and keywords).
#include <string>

#include "base/globales.h"
#include "compil/compilador.h"

namespace {

constexpr int kLetrasIdentificador = 23;

// Skips white space and reads the name there into buf; false, with the white space passed,
// when no name starts there.
bool leer_nombre(Cursor& f, char (&buf)[kLetrasIdentificador + 1]) {
    f.saltar(Blancos::kTodos);
    if (!f.en_palabra() || f.en_digito()) return false;
    buf[f.leer_palabra(buf, kLetrasIdentificador)] = 0;  // the rest of the word is passed
    return true;
}

}  // namespace

int Compilador::c_identificador() {
    const Cursor::Marca inicio = fuente.marca();
    char buf[kLetrasIdentificador + 1];
    if (!leer_nombre(fuente, buf)) return kSinIdentificador;
    int id = identificadores[buf];
    if (id == texto_inexistente.referencia()) {
        fuente.volver_sin_lineas(inicio);  // an unknown name is not read
        return kSinIdentificador;
    }
    return id;
}

int Compilador::c_nuevo_identificador() {
    char buf[kLetrasIdentificador + 1];
    if (!leer_nombre(fuente, buf)) return kSinIdentificador;
    int id = identificadores[buf];
    if (id != texto_inexistente.referencia()) return id;
    Texto* nuevo = identificadores.crear(buf);
    return nuevo ? nuevo->referencia()
                 : kSinIdentificador;  // a full table: Capacidad has the refusal
}

int Compilador::c_texto() {
    const char delimitador = *fuente;
    fuente.avanzar();
    std::string buf;
    buf.reserve(128);
    bool terminado = false;
    // A line end inside a literal: passes it and the indentation that follows.
    auto saltar_blancos = [this]() {
        while (es_blanco_total(static_cast<unsigned char>(*fuente))) fuente.avanzar();
    };
    while (!terminado) {
        char c = *fuente;
        if (c == 0) break;
        if (c == '\n') {
            saltar_blancos();
            buf += ' ';
        } else if (c == delimitador) {
            fuente.avanzar();
            if (fuente.tomar(delimitador))
                buf += delimitador;
            else
                terminado = true;
        } else if (c == '\\') {
            fuente.avanzar();
            char s = *fuente;
            if (s == 0) break;
            if (s == '\n') {
                saltar_blancos();
            } else {
                fuente.avanzar();
                buf += (s == 'n' || s == '^') ? '\n' : s;
            }
        } else {
            fuente.avanzar();
            buf += c == '^' ? '\n' : c;
        }
    }
    Texto* t = textos.crear(buf.c_str());
    return terminado && t ? t->referencia() : kSinTexto;
}
