#!/usr/bin/env bash
# Sets up, checks the formatting, builds with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs every test through CTest; builds and
# checks the Debian package; then, with clang, runs each fuzz target for a
# bounded time. Exits with the first failure. SPINDORA_JOBS limits the
# parallel build and test jobs (default: all processors);
# SPINDORA_FUZZ_SEKUNDEN sets each fuzz target's time (default 15, 0 skips
# fuzzing).
set -euo pipefail
cd "$(dirname "$0")"
source tools/pakete.sh
pakete_installieren

# The house style (.clang-format) holds for every C++ source and header: a
# file clang-format would change stops the run before anything is built
# (`clang-format -i FILE` formats it). The field lists model/*.inc are
# tables laid out by hand and stay out.
find . \( -path ./.git -o -path './build*' \) -prune -o \( -name '*.cpp' -o -name '*.h' \) -print0 |
    xargs -0 clang-format-14 --dry-run -Werror

jobs=${SPINDORA_JOBS:-$(nproc)}
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DSPINDORA_SANITIZE=ON >/dev/null
cmake --build build-test -j"$jobs"
(cd build-test && ctest --output-on-failure -j"$jobs")

# The Debian package, from a Release build of its own (paket/pruefen.sh says
# what it checks).
paket/pruefen.sh build-paket "$jobs"

sekunden=${SPINDORA_FUZZ_SEKUNDEN:-15}
if [ "$sekunden" -gt 0 ] && command -v clang++-14 >/dev/null 2>&1; then
    CXX=clang++-14 cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSPINDORA_FUZZ=ON \
        -DSPINDORA_SANITIZE=ON -DSPINDORA_TESTS=OFF -DSPINDORA_BENCH=OFF >/dev/null
    ziele=$(cmake --build build-fuzz --target help | sed -n 's/^\.\.\. \([a-z_]*_fuzz\)$/\1/p')
    # shellcheck disable=SC2086
    cmake --build build-fuzz -j"$jobs" --target $ziele
    tools/fuzzlauf.sh build-fuzz build-test "$sekunden"
fi
