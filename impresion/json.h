// A JSON text built in one string, for the descriptions that the web build hands to the
// pages (the machine's state at a step, where each statement stands). A text's bytes are
// ISO-8859-1: each becomes the character of that number, as the pages read the trace.
#pragma once

#include <cstdio>
#include <string>

class Json {
  public:
    const std::string& texto() const { return t; }

    Json& abrir_objeto() { return abrir('{'); }
    Json& cerrar_objeto() { return cerrar('}'); }
    Json& abrir_lista() { return abrir('['); }
    Json& cerrar_lista() { return cerrar(']'); }
    // The name of the next member of an object.
    Json& clave(const char* c) {
        coma();
        cadena(c);
        t += ':';
        primero = true;
        return *this;
    }
    Json& numero(long long n) {
        coma();
        t += std::to_string(n);
        return *this;
    }
    Json& logico(bool b) {
        coma();
        t += b ? "true" : "false";
        return *this;
    }
    Json& nulo() {
        coma();
        t += "null";
        return *this;
    }
    Json& texto(const char* s, size_t n) {
        coma();
        cadena(s, n);
        return *this;
    }
    Json& texto(const std::string& s) { return texto(s.data(), s.size()); }
    Json& texto(const char* s) { return texto(std::string(s)); }

  private:
    Json& abrir(char c) {
        coma();
        t += c;
        primero = true;
        return *this;
    }
    Json& cerrar(char c) {
        t += c;
        primero = false;
        return *this;
    }
    void coma() {
        if (!primero) t += ',';
        primero = false;
    }
    void cadena(const char* s, size_t n = std::string::npos) {
        if (n == std::string::npos) n = std::char_traits<char>::length(s);
        t += '"';
        for (size_t i = 0; i < n; ++i) {
            const unsigned char c = static_cast<unsigned char>(s[i]);
            if (c == '"' || c == '\\') {
                t += '\\';
                t += static_cast<char>(c);
            } else if (c < 0x20 || c >= 0x7F) {
                char u[8];
                std::snprintf(u, sizeof u, "\\u%04x", c);
                t += u;
            } else {
                t += static_cast<char>(c);
            }
        }
        t += '"';
    }

    std::string t;
    bool primero = true;  // no comma before the next value
};
