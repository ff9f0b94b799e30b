// The program's source file, test.fc of the current folder, checked before it is compiled.
#pragma once

// When the file cannot be read, writes one line on standard error naming the file, the
// folder and the reason, and answers false. The compiler then finds nothing to compile, as
// it always has, and the listings are the empty ones.
bool comprobar_fuente(const char* nombre);
