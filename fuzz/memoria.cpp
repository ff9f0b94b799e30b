// Fuzzing build only: a program whose values grow without bound (a list appended to
// itself in a loop doubles at each step) is no fault, but it would take the machine's
// memory before the instruction bound stops it. The sanitizer runtime calls this hook
// after every allocation; past a fixed amount of live memory the run ends at once.
#include <unistd.h>

#include <cstddef>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>

namespace {
constexpr size_t kMaxBytes = size_t{768} << 20;
unsigned long reservas = 0;
}  // namespace

extern "C" void __sanitizer_malloc_hook(const volatile void*, size_t) {
    if (++reservas % 1024 == 0 && __sanitizer_get_current_allocated_bytes() > kMaxBytes) _exit(3);
}
#endif
#endif
