#!/usr/bin/env bash
# Sets up, builds and starts the program. Arguments are passed to it.
set -euo pipefail
cd "$(dirname "$0")"
source tools/pakete.sh
pakete_installieren

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$(nproc)"

if [ -x build/ui/spindora ]; then
    exec build/ui/spindora "$@"
elif [ -x build/cli/spindora-cli ]; then
    exec build/cli/spindora-cli "$@"
else
    echo "Built the core library; no program to start yet."
fi
