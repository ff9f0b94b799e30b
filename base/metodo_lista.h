// The built-in methods of lists, designated by values of type TIPO_METODO_LISTA. Each
// distinct pair (list, method code) that is designated gets the next value from 257 on;
// designating the same pair again yields the same value.
#pragma once

constexpr int kMetodoRandom = 30;
constexpr int kCodigoNum = 10;  // codes 10 to 14 follow the order of metodos_lista

extern const char* const metodos_lista[5];

// The value for the pair, or -1 when no value is left.
int designar_metodo_lista(int lista, int codigo);
// False when the value designates no list method.
bool descifrar_metodo_lista(int valor, int& lista, int& codigo);
