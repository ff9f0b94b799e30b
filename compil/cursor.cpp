/*
 * Moves the reading position over blanks and digits, counting each line end passed. One loop
 * serves the three blank modes and stops at the first character its mode does not pass, the
 * terminator included. The instantiations stand here because the header's saltar calls them
 * without seeing the body.
 */
#include "compil/cursor.h"

template <Blancos modo>
bool Cursor::saltar_en() {
    bool separador = false;
    for (;;) {
        const char c = *fuente;
        if (c == ' ' || c == '\t') {
            ++fuente;
        } else if (c == '\\' && fuente[1] == '\n') {  // a line continuation
            fuente += 2;
            ++linea_;
        } else if (modo == Blancos::kLinea) {
            break;
        } else if (c == '#') {
            // A comment, up to its line end, which is passed; the end of the text ends it too.
            while (*fuente && *fuente != '\n') ++fuente;
            // Leaves before separador is set: a comment closed by the end of the text does not
            // count as one.
            if (!*fuente) break;
            ++fuente;
            ++linea_;
            separador = true;
        } else if (c == '\n') {
            ++fuente;
            ++linea_;
            separador = true;
        } else if (modo == Blancos::kSeparadores && (c == ';' || c == ':')) {
            ++fuente;
            separador = true;
        } else if (es_blanco_total(static_cast<unsigned char>(c))) {
            ++fuente;
        } else {
            break;
        }
    }
    if (modo != Blancos::kSeparadores) return false;  // the answer is for separators only
    return separador || *fuente == '{';
}
template bool Cursor::saltar_en<Blancos::kLinea>();
template bool Cursor::saltar_en<Blancos::kTodos>();
template bool Cursor::saltar_en<Blancos::kSeparadores>();

bool Cursor::numero(int16_t& valor, bool con_signo) {
    const bool negativo = con_signo && tomar('-');
    // Unsigned, so long numbers wrap: 70000 becomes 4464.
    uint16_t v = 0;
    while (en_digito()) v = static_cast<uint16_t>(v * 10u + static_cast<unsigned>(*fuente++ - '0'));
    if (negativo) v = static_cast<uint16_t>(0u - v);
    valor = static_cast<int16_t>(v);
    // For "12a" the answer is false, yet valor holds 12 and the position stays at the "a".
    return !en_palabra();
}
