// What the program does when memory runs out: every failed allocation, while compiling or
// while running, and every allocation past the program's budget, ends the program with a
// message instead of an abort or the system's out-of-memory killer.
#pragma once

#include <cstddef>

// The native stack of the thread that compiles and runs the program. Neither the compiler
// nor the run nor the copy of nested data recurses in C++, so the deepest programs that the
// limits allow (1000 constructs inside each other, 10000 calls, lists nested as deep as the
// store holds) need what a shallow one needs: the whole suite passes on 256 KB. Only what a
// program reaches is ever touched. It is not part of the budget, whatever its size.
constexpr size_t kPilaPrograma = size_t{1} << 20;

// Sets the budget and installs the handler; called before the program's thread starts.
//
// The budget is for what the program allocates, the allocator's whole footprint: the lower
// of the memory available when the run starts and the container's memory limit, each less
// an eighth, left for the rest of the machine or the container and for the program's code.
// The program's stack and what it holds at start are not part of it.
// The figures are read from /proc/meminfo, /proc/self/cgroup and the control group files
// under /sys/fs/cgroup; when the environment variable ENTE_RAIZ_MEMORIA names a folder,
// from the same paths under that folder instead (the tests lay out a machine or a
// container there). The variable only chooses where these few files are read.
void vigilar_memoria();

// Writes "Memoria agotada" as the run-time error line and ends the program with status 2.
[[noreturn]] void memoria_agotada();
