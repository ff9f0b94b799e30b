// The instruction set: one action code and one operand per instruction.
#pragma once

#include <cstdint>

enum Accion {
    ACC_DEBUG = 0,
    ACC_LOCAL,
    ACC_PARAMETRO,
    ACC_ENTERO,
    ACC_TEXTO,
    ACC_BOOLEANO,
    ACC_IDENTIFICADOR,
    ACC_METODO,
    ACC_SUMAR,
    ACC_RESTAR,
    ACC_MULTIP,
    ACC_DIVIDIR,
    ACC_MOD,
    ACC_DATO,
    ACC_FIN,
    ACC_ASIGNAR_PARAMETRO,
    ACC_ASIGNAR_LOCAL,
    ACC_ASIGNAR,
    ACC_ASIGNAR_DATO,
    ACC_SI_FALSO_SALTAR,
    ACC_SALTAR,
    ACC_LLAMAR,
    ACC_LLAMAR_IMPRIMIR,
    ACC_ANADIR_LISTA,
    ACC_ANADIR_OBJETO,
    ACC_ANADIR_HEREDEROS,
    ACC_IGUAL,
    ACC_DISTINTO,
    ACC_MAYOR,
    ACC_MENOR,
    ACC_NO_MAYOR,
    ACC_NO_MENOR,
    ACC_ES,
    ACC_Y,
    ACC_O,
    ACC_IGUAL_SIN_DESCARTAR,
    ACC_MAYOR_IGUAL_SIN_DESCARTAR,
    ACC_MENOR_IGUAL_SIN_DESCARTAR,
    ACC_CREAR_OBJETO,
    ACC_CREAR_LISTA,
    ACC_CREAR_RANGO,
    ACC_LLAMAR_PADRE,
    ACC_NEGAR,
    ACC_DESCARTAR,
    NUM_ACCIONES
};

struct Mnemonico {
    int8_t accion;
    int16_t valor;
};

// The action of the instruction that every method keeps after its last one: not part of
// its code, it lets a run loop find the end of the code where it finds the next action.
constexpr int8_t kAccionFinDeCodigo = -1;

// Listing labels, indexed by action code.
extern const char* const acciones_txt[NUM_ACCIONES];
