// What the program does when memory runs out: every failed allocation, while compiling or
// while running, ends the program with a message instead of an abort.
#pragma once

#include <cstddef>

// The native stack of the thread that compiles and runs the program. The deepest programs
// that the limits allow (1000 constructs inside each other, 10000 calls inside each other)
// use a few megabytes of it, under the sanitizers too; only what a program reaches is
// ever touched.
constexpr size_t kPilaPrograma = size_t{32} << 20;

// Installs the handler and, where the system would grant more memory than the machine (or
// the container) has, lowers the process's address-space limit so that allocations fail
// before the system kills the process.
void vigilar_memoria();

// Writes "Memoria agotada" as the run-time error line and ends the program with status 2.
[[noreturn]] void memoria_agotada();
