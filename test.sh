#!/usr/bin/env bash
# Sets up, builds with AddressSanitizer and UndefinedBehaviorSanitizer and runs
# every test through CTest. Exits with CTest's result.
set -euo pipefail
cd "$(dirname "$0")"
source tools/pakete.sh
pakete_installieren

cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DSPINDORA_SANITIZE=ON >/dev/null
cmake --build build-test -j"$(nproc)"
cd build-test
ctest --output-on-failure -j"$(nproc)"
