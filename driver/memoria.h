// What the program does when memory runs out: every failed allocation, while compiling or
// while running, ends the program with a message instead of an abort.
#pragma once

// Installs the handler and, where the system would grant more memory than the machine
// has, lowers the process's address-space limit so that allocations fail before the
// system kills the process.
void vigilar_memoria();
