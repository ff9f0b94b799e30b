// Why the program's source file cannot be read, told to the user. Only the main file is
// checked: an included file that cannot be opened is skipped without a word, since a
// program may include a file that is optional.
#include "driver/fuente.h"

#include <string>

#include "base/plataforma.h"
#include "base/salida.h"

namespace {

const char kFuenteIlegible[] = "No se puede leer el fichero";

// The reason, or null when the file can be read.
const char* motivo(const char* nombre) {
    plataforma::Fuente f;
    switch (f.abrir(nombre)) {
        case plataforma::Apertura::kAbierto:
            return nullptr;
        case plataforma::Apertura::kNoExiste:
            return "no existe";
        case plataforma::Apertura::kCarpetaCerrada:
            return "sin permiso para entrar en la carpeta";
        case plataforma::Apertura::kEsCarpeta:
            return "es una carpeta";
        // The loader reads regular files only: a pipe or a device is refused like a missing file.
        case plataforma::Apertura::kNoNormal:
            return "no es un fichero normal";
        case plataforma::Apertura::kSinPermiso:
            return "sin permiso de lectura";
        case plataforma::Apertura::kFallo:
            break;
    }
    return "no se puede abrir";
}

}  // namespace

bool comprobar_fuente(const char* nombre) {
    const char* por_que = motivo(nombre);
    if (!por_que) return true;
    std::string linea = kFuenteIlegible;
    linea += " \"";
    linea += nombre;
    linea += "\" de la carpeta \"";
    linea += plataforma::carpeta_actual();
    linea += "\": ";
    linea += por_que;
    linea += ".\n";
    salida::err_txt(linea.c_str());
    return false;
}
