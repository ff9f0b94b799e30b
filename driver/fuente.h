// The program's source file, test.fc of the current folder: why it could not be read.
#pragma once

// When the file cannot be read, writes one line on standard error naming the file, the
// folder and the reason, and answers false. The compiler has then found nothing to compile.
bool comprobar_fuente(const char* nombre);
