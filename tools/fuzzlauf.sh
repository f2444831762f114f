#!/usr/bin/env bash
# Runs every libFuzzer program of a fuzz build for a bounded time, all at
# once, each from the seeds its replay program writes. Exits 1 if any of them
# finds a crash, a leak or a broken check, and shows its report.
#   tools/fuzzlauf.sh FUZZBUILD REPLAYBUILD SECONDS
set -euo pipefail
fuzzbau=$(realpath "$1") wiedergabebau=$2 sekunden=$3

arbeit=$(mktemp -d "${TMPDIR:-/tmp}/spindora-fuzz-XXXXXX")
trap 'rm -rf "$arbeit"' EXIT

ziele=()
for programm in "$fuzzbau"/fuzz/*_fuzz; do
    name=$(basename "$programm" _fuzz)
    mkdir -p "$arbeit/$name/korpus"
    "$wiedergabebau/fuzz/${name}_wiedergabe" --saat "$arbeit/$name/korpus"
    # A fixed seed makes a run repeatable on the same machine; the time
    # bound decides how far it gets.
    (cd "$arbeit/$name" && TMPDIR="$arbeit/$name" "$programm" -seed=1 -max_total_time="$sekunden" \
        -print_final_stats=1 korpus >"$arbeit/$name/log" 2>&1) &
    ziele+=("$name:$!")
done

fehler=0
for ziel in "${ziele[@]}"; do
    name=${ziel%%:*}
    if wait "${ziel##*:}"; then
        echo "fuzz $name: $(grep -o 'Done [0-9]* runs in [0-9]* second(s)' "$arbeit/$name/log")"
    else
        echo "fuzz $name: FAILED" >&2
        tail -n 40 "$arbeit/$name/log" >&2
        for befund in "$arbeit/$name"/crash-* "$arbeit/$name"/leak-* "$arbeit/$name"/timeout-*; do
            [ -e "$befund" ] && { echo "input $(basename "$befund"):" >&2; od -c "$befund" | head -n 20 >&2; }
        done
        fehler=1
    fi
done
exit $fehler
