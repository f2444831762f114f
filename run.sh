#!/usr/bin/env bash
# Sets up, builds and starts the program in the caller's working directory with
# the caller's arguments. Standard output belongs to the program alone, so that
# "run.sh -C kurs1 dump > periode.json" holds nothing but the export: package
# installation talks on standard error, and the build's messages are kept in
# build/build.log and shown (on standard error) only when the build fails.
set -euo pipefail
quelle="$(cd "$(dirname "$0")" && pwd)"
source "$quelle/tools/pakete.sh"
pakete_installieren >&2

mkdir -p "$quelle/build"
protokoll="$quelle/build/build.log"
if ! { cmake -S "$quelle" -B "$quelle/build" -DCMAKE_BUILD_TYPE=Release &&
    cmake --build "$quelle/build" -j"$(nproc)"; } >"$protokoll" 2>&1; then
    cat "$protokoll" >&2
    echo "run.sh: the build failed; its messages are above and in $protokoll" >&2
    exit 1
fi

cli="$quelle/build/cli/spindora-cli"
desktop="$quelle/build/ui/spindora"

# A call for the command-line program names a folder (-C DIR) or asks the
# version first, or begins with one of its commands, as the program itself
# lists them (spindora-cli --describe), so that a new command needs nothing
# here; anything else (options, a simulation folder) is the desktop
# program's.
fuer_die_befehlszeile() {
    case "${1:-}" in
        -C* | --version) return 0 ;;
        "" | -*) return 1 ;;
    esac
    [ -x "$cli" ] && "$cli" --describe 2>/dev/null |
        awk -F '\t' -v befehl="$1" '$1 == "befehl" && $2 == befehl { da = 1 } END { exit !da }'
}

fuer_den_desktop=0
[ -x "$desktop" ] && ! fuer_die_befehlszeile "$@" && fuer_den_desktop=1
if [ $fuer_den_desktop -eq 1 ] && [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    exec "$desktop" "$@"
fi
if [ -x "$cli" ]; then
    if [ $fuer_den_desktop -eq 1 ]; then
        echo "run.sh: no display for the desktop program; starting spindora-cli" >&2
    fi
    exec "$cli" "$@"
fi
echo "run.sh: built the core library; no program to start yet." >&2
exit 1
