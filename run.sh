#!/usr/bin/env bash
# Sets up, builds and starts the desktop program in the caller's folder with
# the caller's arguments.
set -euo pipefail
aufrufer=$PWD
cd "$(dirname "$0")"
source tools/pakete.sh
pakete_installieren

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$(nproc)"
programm=$PWD/build/ui/spindora
cd "$aufrufer"
exec "$programm" "$@"
