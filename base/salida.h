// Buffered output shared by every printing routine. The trace runs to hundreds of
// megabytes, so everything is formatted by hand into one large buffer. Standard output
// is flushed before every write to standard error so that both keep their order when
// they go to the same place.
#pragma once

#include <cstddef>
#include <string>

namespace salida {

void car(char c);
void txt(const char* s);
void txt(const char* s, size_t n);
void num(long n);
void espacios(int n);
void volcar();

// Writes to standard error, after flushing standard output.
void err_txt(const char* s);
void err_num(long n);

// Tests redirect both streams into strings; null restores the real streams.
void capturar(std::string* out, std::string* err);

}  // namespace salida
