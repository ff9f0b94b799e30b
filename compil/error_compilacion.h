// The compile error of a run. Once set it is never cleared: every loop of the compiler stops
// at its next test, and each file being compiled prints its part of the report.
#pragma once

#include <string>

// How a new message weighs against the one already set.
enum class Peso {
    kExplicacion,  // explains the failure of a part that left no message of its own
    kPropio,       // what the construct found wrong itself: replaces any earlier message
    kDefinitivo    // a limit was reached: no later message replaces it
};

class ErrorCompilacion {
  public:
    enum class Estado {
        kNinguno,
        kMensaje,
        kDefinitivo,  // a limit: only the report gives way to it
        kInformado    // the report of the failed file is printed; its includers add a line
    };

    // Sets the message if its weight allows it against the state.
    void fallar(const char* mensaje, Peso peso);
    void informado() { estado_ = Estado::kInformado; }

    // A refusal recorded in Capacidad counts as a limit reached, with its own message; it is
    // taken here and nowhere else in the compiler.
    Estado estado();
    bool hay() { return estado() != Estado::kNinguno; }
    const std::string& mensaje() const { return mensaje_; }

  private:
    void tomar_capacidad();
    void poner(const char* mensaje, Peso peso);  // the precedence

    Estado estado_ = Estado::kNinguno;
    std::string mensaje_;
};
