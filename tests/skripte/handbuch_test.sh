#!/usr/bin/env bash
# The manual pages as man shows them: the formatter warns of nothing, and
# every line of the programs' help stands in them (whitespace aside, a line
# "Label: text" by its text, a line "Label:" alone as a heading).
#   handbuch_test.sh SPINDORA-CLI.1 SPINDORA.1 SPINDORA-CLI SPINDORA
set -euo pipefail
cliseite=$1 desktopseite=$2 cli=$3 desktop=$4
export ASAN_OPTIONS=detect_leaks=0 LC_ALL=C.UTF-8 MANWIDTH=80
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT

# The text of the help lines, one a line, as they must appear.
zeilen() {
    sed -E -e 's/^[[:space:]]+//' -e 's/[[:space:]]+$//' -e 's/[[:space:]]+/ /g' \
        -e '/^[[:alpha:]-]+:$/d' -e 's/^[[:alpha:]-]+: //' -e '/^$/d'
}

fehler=0
pruefen() {
    local seite=$1 hilfe=$2
    if ! man --warnings -E UTF-8 -l "$seite" >"$arbeit/gesetzt" 2>"$arbeit/warnungen" || [ -s "$arbeit/warnungen" ]; then
        echo "FEHLER: man meldet zu $seite:"
        cat "$arbeit/warnungen"
        fehler=1
    fi
    # The page as one line; the typographic hyphens and quotes as typed.
    sed -e 's/‐/-/g' -e 's/−/-/g' -e "s/[‘’]/'/g" "$arbeit/gesetzt" | tr -s ' \n\t' '   ' >"$arbeit/seite"
    zeilen <"$hilfe" >"$arbeit/zeilen"
    if ! awk 'NR == FNR { seite = seite $0; next }
              index(seite, $0) == 0 { print "  fehlt: " $0; f = 1 }
              END { exit f }' "$arbeit/seite" "$arbeit/zeilen"; then
        echo "FEHLER: $seite gibt nicht alles aus $hilfe wieder"
        fehler=1
    fi
}

"$cli" --help >"$arbeit/cli-hilfe"
for befehl in $("$cli" --describe | awk -F'\t' '$1 == "befehl" { print $2 }'); do
    "$cli" help "$befehl" >>"$arbeit/cli-hilfe"
done
"$desktop" --help >"$arbeit/desktop-hilfe"
pruefen "$cliseite" "$arbeit/cli-hilfe"
pruefen "$desktopseite" "$arbeit/desktop-hilfe"
# A page that lost its content would still hold every line of an empty help.
[ "$(wc -l <"$arbeit/cli-hilfe")" -gt 100 ] || { echo "FEHLER: die Hilfe von spindora-cli ist zu kurz"; fehler=1; }
[ $fehler -eq 0 ] && echo "Handbuchseiten: in Ordnung"
exit $fehler
