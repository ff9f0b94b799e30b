// The native half of base/plataforma.h: source files come from the file system.
#ifndef __EMSCRIPTEN__
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "base/plataforma.h"

namespace plataforma {

Fuente::~Fuente() {
    if (f_) std::fclose(f_);
}

Apertura Fuente::abrir(const char* nombre) {
    struct stat st;
    // Checked before opening because fopen on a pipe with no writer would block, and on a folder
    // it can succeed for reading.
    if (stat(nombre, &st) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) return Apertura::kNoExiste;
        return errno == EACCES ? Apertura::kCarpetaCerrada : Apertura::kFallo;
    }
    if (S_ISDIR(st.st_mode)) return Apertura::kEsCarpeta;
    if (!S_ISREG(st.st_mode)) return Apertura::kNoNormal;
    f_ = std::fopen(nombre, "r");
    // stat has already got through the folders, so EACCES here is put down to the file itself.
    if (!f_) return errno == EACCES ? Apertura::kSinPermiso : Apertura::kFallo;
    // Stays -1 if the seek fails, so one test below covers both a failed seek and a failed ftell.
    longitud_ = -1;
    if (std::fseek(f_, 0, SEEK_END) == 0) longitud_ = std::ftell(f_);
    if (longitud_ < 0 || std::fseek(f_, 0, SEEK_SET) != 0) {
        std::fclose(f_);
        // Null keeps the destructor from closing it twice.
        f_ = nullptr;
        return Apertura::kFallo;
    }
    return Apertura::kAbierto;
}

size_t Fuente::leer(char* destino, size_t n) {
    return f_ ? std::fread(destino, 1, n, f_) : 0;
}

std::string carpeta_actual() {
    std::string ruta(4096, '\0');
    if (!getcwd(&ruta[0], ruta.size())) return ".";
    // getcwd ends the path with a null: "/tmp" leaves 4 of the 4096 bytes.
    ruta.resize(ruta.find('\0'));
    return ruta;
}

}  // namespace plataforma
#endif
