// ENTE_CON_ASAN is defined in builds with AddressSanitizer, which must see every object come
// from the heap and reserves large address ranges up front. GCC announces the sanitizer with
// a macro, clang through __has_feature.
#pragma once

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENTE_CON_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) && !defined(ENTE_CON_ASAN)
#define ENTE_CON_ASAN 1
#endif
