// Runs one whole-program case: copies the case folder (all but its expected.* files) into
// a fresh temporary directory, runs the program there, and compares its standard output,
// standard error and exit status byte for byte with the expected ones.
//
// Expected files, all optional but at least one output check:
//   expected.stdout / expected.stderr      the whole stream
//   expected.stdout.tail / .stderr.tail    what the stream ends with (for huge traces)
//   expected.stdout.head                   what the stream starts with
//   expected.status                        the exit status (default 0)
// The folder the program runs in is written FOLDER in the expected files: its name changes
// from run to run, and the program names it when test.fc cannot be read.
// With --discard the program's standard output is the null device, as when a user runs it
// for its results alone: only standard error and the exit status are compared.
// With RUN_CASE_WRITE=1 the actual stdout, stderr and status are written as the expected
// files that are missing, for review before they are committed.
#include <dirent.h>
#include <fcntl.h>
#include <ftw.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

constexpr rlim_t kMaxSalida = rlim_t{4} << 30;  // bytes of stdout or stderr

bool leer(const std::string& ruta, std::string& contenido) {
    std::ifstream f(ruta, std::ios::binary);
    if (!f) return false;
    std::ostringstream ss;
    ss << f.rdbuf();
    contenido = ss.str();
    return true;
}

bool escribir(const std::string& ruta, const std::string& contenido) {
    std::ofstream f(ruta, std::ios::binary);
    f << contenido;
    f.close();
    return !f.fail();
}

bool empieza(const std::string& s, const std::string& p) {
    return s.compare(0, p.size(), p) == 0;
}

// False when something could not be copied (a full disk): the case would not run as written.
bool copiar(const std::string& origen, const std::string& destino, bool raiz) {
    DIR* d = opendir(origen.c_str());
    if (!d) return false;
    bool ok = true;
    while (dirent* e = readdir(d)) {
        std::string nombre = e->d_name;
        if (nombre == "." || nombre == "..") continue;
        if (raiz && empieza(nombre, "expected.")) continue;
        std::string o = origen + "/" + nombre, t = destino + "/" + nombre;
        struct stat st;
        if (stat(o.c_str(), &st) != 0) continue;
        if (S_ISDIR(st.st_mode)) {
            ok = mkdir(t.c_str(), 0755) == 0 && copiar(o, t, false) && ok;
        } else {
            std::string c;
            ok = leer(o, c) && escribir(t, c) && ok;
        }
    }
    closedir(d);
    return ok;
}

int borrar(const char* ruta, const struct stat*, int, struct FTW*) {
    return remove(ruta);
}

std::string visible(const std::string& linea) {
    std::string r;
    for (unsigned char c : linea) {
        if (c >= 32 && c < 127) {
            r += static_cast<char>(c);
        } else {
            char b[8];
            snprintf(b, sizeof b, "\\x%02X", c);
            r += b;
        }
    }
    return r;
}

// Describes the first line where the two texts differ.
std::string diferencia(const std::string& esperado, const std::string& real) {
    size_t i = 0, linea = 1, inicio = 0;
    while (i < esperado.size() && i < real.size() && esperado[i] == real[i]) {
        if (esperado[i] == '\n') {
            ++linea;
            inicio = i + 1;
        }
        ++i;
    }
    auto linea_de = [inicio](const std::string& s) {
        if (inicio >= s.size()) return std::string("<end of output>");
        size_t fin = s.find('\n', inicio);
        return visible(
            s.substr(inicio, fin == std::string::npos ? std::string::npos : fin - inicio));
    };
    std::ostringstream ss;
    ss << "first difference at line " << linea << "\n  expected: " << linea_de(esperado)
       << "\n  actual:   " << linea_de(real) << "\n  (expected " << esperado.size()
       << " bytes, got " << real.size() << ")";
    return ss.str();
}

void nombrar_carpeta(std::string& s, const std::string& carpeta) {
    if (carpeta.empty()) return;
    for (size_t i = s.find(carpeta); i != std::string::npos; i = s.find(carpeta, i + 6))
        s.replace(i, carpeta.size(), "FOLDER");
}

}  // namespace

int main(int argc, char** argv) {
    const bool descartar = argc == 4 && std::string(argv[1]) == "--discard";
    if (argc != 3 && !descartar) {
        std::cerr << "usage: run_case [--discard] PROGRAM CASE_DIR\n";
        return 2;
    }
    std::string programa = argv[argc - 2], caso = argv[argc - 1];
    char plantilla[] = "/tmp/ente_case_XXXXXX";
    if (!mkdtemp(plantilla)) {
        std::cerr << "run_case: cannot make a temporary folder in /tmp: " << strerror(errno)
                  << "\n";
        return 2;
    }
    std::string tmp = plantilla, dir = tmp + "/run";
    if (mkdir(dir.c_str(), 0755) != 0 || !copiar(caso, dir, true)) {
        std::cerr << caso << ": cannot copy the case into " << dir << "\n";
        nftw(tmp.c_str(), borrar, 16, FTW_DEPTH | FTW_PHYS);
        return 2;
    }
    std::string ruta_out = tmp + "/stdout", ruta_err = tmp + "/stderr";

    pid_t pid = fork();
    if (pid == 0) {
        if (chdir(dir.c_str()) != 0) _exit(127);
        // A case that runs away must not fill the disk: its output files are bounded.
        struct rlimit tope = {kMaxSalida, kMaxSalida};
        setrlimit(RLIMIT_FSIZE, &tope);
        int o = descartar ? open("/dev/null", O_WRONLY)
                          : open(ruta_out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int e = open(ruta_err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(o, 1);
        dup2(e, 2);
        execl(programa.c_str(), programa.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int st = 0;
    waitpid(pid, &st, 0);
    int estado = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);

    std::string out, err;
    leer(ruta_out, out);
    leer(ruta_err, err);
    char resuelta[PATH_MAX];
    std::string carpeta = realpath(dir.c_str(), resuelta) ? resuelta : dir;
    nombrar_carpeta(out, carpeta);
    nombrar_carpeta(err, carpeta);
    nftw(tmp.c_str(), borrar, 16, FTW_DEPTH | FTW_PHYS);

    const bool grabar =
        !descartar && getenv("RUN_CASE_WRITE") && std::string(getenv("RUN_CASE_WRITE")) == "1";
    bool ok = true;
    int comprobaciones = 0;
    auto fallo = [&](const std::string& que, const std::string& detalle) {
        std::cerr << caso << ": " << que << " differs: " << detalle << "\n";
        ok = false;
    };
    auto comprobar = [&](const std::string& nombre, const std::string& real) {
        std::string esperado;
        std::string base = caso + "/expected." + nombre;
        if (leer(base, esperado)) {
            ++comprobaciones;
            if (esperado != real) fallo(nombre, diferencia(esperado, real));
        } else if (leer(base + ".tail", esperado)) {
            ++comprobaciones;
            if (esperado.size() > real.size() ||
                real.compare(real.size() - esperado.size(), esperado.size(), esperado) != 0)
                fallo(nombre + " (tail)",
                      diferencia(esperado, real.substr(real.size() > esperado.size()
                                                           ? real.size() - esperado.size()
                                                           : 0)));
        } else if (grabar) {
            escribir(base, real);
        }
        if (leer(base + ".head", esperado)) {
            ++comprobaciones;
            if (!empieza(real, esperado))
                fallo(nombre + " (head)", diferencia(esperado, real.substr(0, esperado.size())));
        }
    };
    if (!descartar) comprobar("stdout", out);
    comprobar("stderr", err);

    std::string texto_estado;
    int esperado_estado = 0;
    if (leer(caso + "/expected.status", texto_estado)) {
        esperado_estado = atoi(texto_estado.c_str());
    } else if (grabar) {
        escribir(caso + "/expected.status", std::to_string(estado) + "\n");
        esperado_estado = estado;
    }
    if (estado == 128 + SIGXFSZ) fallo("output", "larger than the case runner allows; stopped");
    if (estado != esperado_estado)
        fallo("exit status",
              "expected " + std::to_string(esperado_estado) + ", got " + std::to_string(estado));
    if (comprobaciones == 0 && !grabar && !descartar)
        fallo("case", "has no expected.stdout or expected.stderr");
    return ok ? 0 : 1;
}
