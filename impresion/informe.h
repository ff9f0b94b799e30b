// The report of a failed compilation, on standard output: the failed file's own report,
// then one line for each file that includes it, innermost first.
#pragma once

// The error line of the text that starts at origen is the one holding posicion (a position
// outside the text stands for its end); the caret line points at posicion.
void imprimir_error_compilacion(const char* fichero, int linea, const char* origen,
                                const char* posicion, const char* mensaje);
void imprimir_inclusion_fallida(const char* fichero, int linea);
