#!/usr/bin/env bash
# Builds the fuzzing variant of the program into build-fuzz/: AFL++ instrumentation,
# AddressSanitizer and UndefinedBehaviorSanitizer, output discarded, the number of
# executed instructions bounded and the reference counters started a few hundred numbers
# short of their wrap (-DENTE_FUZZ=ON). Usage: fuzz/build.sh
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
export AFL_USE_ASAN=1 AFL_USE_UBSAN=1 AFL_QUIET=1
cmake -S "$raiz" -B "$raiz/build-fuzz" \
  -DCMAKE_CXX_COMPILER=afl-clang-fast++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DENTE_FUZZ=ON -DENTE_TESTS=OFF -DENTE_SANITIZE=OFF >/dev/null
cmake --build "$raiz/build-fuzz" -j"$(nproc)" >/dev/null
echo "built $raiz/build-fuzz/ente"
