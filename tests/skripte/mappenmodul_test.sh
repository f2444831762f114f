#!/usr/bin/env bash
# spindora-cli starts without the workbook libraries: --version and status
# load neither the workbook module nor libzip or libxlsxwriter (the dynamic
# linker's own record of the files it opens says so), and a sheet written as
# .xlsx does load them, which shows that the record sees a load at all.
#   mappenmodul_test.sh SPINDORA-CLI
set -uo pipefail
cli=$1
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
export XDG_CONFIG_HOME="$arbeit/konfiguration" XDG_RUNTIME_DIR="$arbeit"
"$cli" -C "$arbeit/kurs" new >/dev/null || { echo "FEHLER: new"; exit 1; }

fehler=0
# The files the dynamic linker opened for the call (its arguments after $1).
geladen() {
    local name=$1
    shift
    LD_DEBUG=files LD_DEBUG_OUTPUT="$arbeit/ld-$name" "$@" >/dev/null 2>&1 || {
        echo "FEHLER: $name endet mit Status $?"
        fehler=1
    }
    cat "$arbeit/ld-$name".* | sed -n 's/.*file=\([^ ]*\).*/\1/p' | sort -u
}
for fall in version status; do
    case $fall in
        version) aufruf=("$cli" --version) ;;
        status) aufruf=("$cli" -C "$arbeit/kurs" status) ;;
    esac
    if geladen "$fall" "${aufruf[@]}" | grep -E 'spindora-mappen|libzip|libxlsxwriter|libcrypto'; then
        echo "FEHLER: $fall lädt die Bibliotheken der Arbeitsmappen (oben)"
        fehler=1
    fi
done
mappe=$(geladen xlsx "$cli" -C "$arbeit/kurs" sheet --format xlsx -o "$arbeit/bogen.xlsx")
for noetig in spindora-mappen.so libzip libxlsxwriter; do
    grep -q "$noetig" <<<"$mappe" || { echo "FEHLER: sheet --format xlsx lädt $noetig nicht"; fehler=1; }
done
exit $fehler
