// Why the program's source file cannot be read, told to the user. Only the main file is
// checked: an included file that cannot be opened is skipped without a word, since a
// program may include a file that is optional.
#include "driver/fuente.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "base/salida.h"

namespace {

const char kFuenteIlegible[] = "No se puede leer el fichero";

// The reason, or null when the file can be read.
const char* motivo(const char* nombre) {
    struct stat st;
    if (stat(nombre, &st) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) return "no existe";
        return errno == EACCES ? "sin permiso para entrar en la carpeta" : "no se puede abrir";
    }
    if (S_ISDIR(st.st_mode)) return "es una carpeta";
    // The loader reads regular files only: a pipe or a device is refused like a missing file.
    if (!S_ISREG(st.st_mode)) return "no es un fichero normal";
    int fd = open(nombre, O_RDONLY);
    if (fd < 0) return errno == EACCES ? "sin permiso de lectura" : "no se puede abrir";
    close(fd);
    return nullptr;
}

std::string carpeta_actual() {
    std::string ruta(4096, '\0');
    if (!getcwd(&ruta[0], ruta.size())) return ".";
    ruta.resize(ruta.find('\0'));
    return ruta;
}

}  // namespace

bool comprobar_fuente(const char* nombre) {
    const char* por_que = motivo(nombre);
    if (!por_que) return true;
    std::string linea = kFuenteIlegible;
    linea += " \"";
    linea += nombre;
    linea += "\" de la carpeta \"";
    linea += carpeta_actual();
    linea += "\": ";
    linea += por_que;
    linea += ".\n";
    salida::err_txt(linea.c_str());
    return false;
}
