#!/usr/bin/env bash
# The bash completion of spindora-cli in bash with Debian's bash-completion:
# what a Tab offers after typical beginnings, worked out by hand from the
# program's help (commands, options, report kinds and their other names,
# fields, backups in the folder, files).
#   vervollstaendigung_test.sh COMPLETION-FILE
set -uo pipefail
datei=$1
if [ ! -r /usr/share/bash-completion/bash_completion ]; then
    echo "FEHLER: bash-completion ist nicht installiert (tools/pakete.sh installiert es)"
    exit 1
fi
source /usr/share/bash-completion/bash_completion
source "$datei"
# Outside a real completion bash refuses compopt; what it sets is no part of
# the offer.
compopt() { :; }
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
mkdir -p "$arbeit/kurs/Sicherungen/vor-Abschluss-Periode-1" "$arbeit/kurs/Sicherungen/vor-Neubeginn" "$arbeit/leer"
touch "$arbeit/bogen.csv" "$arbeit/bogen2.csv" "$arbeit/anderes.txt"
cd "$arbeit"

# What a Tab offers at the end of the words, sorted, separated by blanks.
angebot() {
    COMP_WORDS=("$@")
    COMP_CWORD=$(($# - 1))
    COMP_LINE="$*"
    COMP_POINT=${#COMP_LINE}
    COMPREPLY=()
    _spindora_cli spindora-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' ' | sed 's/ $//'
}

fehler=0
fall() {
    local erwartet=$1
    shift
    local bekommen
    bekommen=$(angebot "$@")
    if [ "$bekommen" != "$erwartet" ]; then
        echo "FEHLER: '$*' bietet '$bekommen', erwartet '$erwartet'"
        fehler=1
    fi
}

fall "repair report restore revise" spindora-cli re
fall "--help --version" spindora-cli --
fall "repair report" spindora-cli help rep
fall "--force" spindora-cli new --f
fall "--company --help --leader" spindora-cli set --
fall "bilanz bilanzanalyse" spindora-cli report bil
fall "kostentraeger kostenträger" spindora-cli -C kurs report kostent
fall "1 2 3 4 5 6" spindora-cli report finanz --company ""
fall "Werbung= Wertpapiere=" spindora-cli set --company 2 Wer
fall "Marktvolumen=" spindora-cli set --leader Mark
fall "" spindora-cli set --company 1 Preis=
fall "vor-Abschluss-Periode-1 vor-Neubeginn" spindora-cli -C kurs restore vor
fall "vor-Neubeginn" spindora-cli restore -C kurs vor-N
fall "" spindora-cli -C leer restore ""
fall "bogen.csv bogen2.csv" spindora-cli import bog
fall "bogen.csv bogen2.csv" spindora-cli sheet -o bog
[ $fehler -eq 0 ] && echo "Vervollstaendigung: in Ordnung"
exit $fehler
