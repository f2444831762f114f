#!/usr/bin/env bash
# run.sh in a copy of the checkout whose cmake is a stand-in: the program runs
# in the caller's folder with the caller's arguments, the build talks only on
# standard error, and a failed build is shown and stops the script.
set -euo pipefail
checkout="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

mkdir -p "$tmp/quelle/tools" "$tmp/bin" "$tmp/aufrufer/kurs 1"
cp "$checkout/run.sh" "$tmp/quelle/"
cp "$checkout/tools/pakete.sh" "$tmp/quelle/tools/"

# The stand-in cmake chatters on standard output as the real one does and
# builds two "programs" that print their folder and their arguments: the
# command line, whose description lists a command run.sh has never heard
# of, and the desktop program.
cat >"$tmp/bin/cmake" <<'CMAKE'
#!/usr/bin/env bash
echo "-- cmake $*"
if [ -n "${BAU_SCHEITERT:-}" ]; then echo "error: the compiler failed"; exit 2; fi
if [ "$1" = "--build" ]; then
    mkdir -p "$2/cli" "$2/ui"
    cat >"$2/cli/spindora-cli" <<'CLI'
#!/usr/bin/env bash
if [ "${1:-}" = --describe ]; then
    printf 'spindora-cli\t1\tTitel\nbefehl\tdump\tgibt aus\tdump [--slot K]\nbefehl\tabstimmen\tneu\tabstimmen\n'
    exit 0
fi
echo "in $PWD"
printf "<%s>\n" "$@"
CLI
    cat >"$2/ui/spindora" <<'DESKTOP'
#!/usr/bin/env bash
echo "desktop in $PWD"
printf "<%s>\n" "$@"
DESKTOP
    chmod +x "$2/cli/spindora-cli" "$2/ui/spindora"
fi
CMAKE
chmod +x "$tmp/bin/cmake"

fehler=0
pruefen() {  # what, expected, actual
    if [ "$2" != "$3" ]; then
        printf 'FAIL: %s\n--- expected\n%s\n--- got\n%s\n' "$1" "$2" "$3" >&2
        fehler=1
    fi
}

cd "$tmp/aufrufer"
status=0
PATH="$tmp/bin:$PATH" ../quelle/run.sh -C "kurs 1" dump --slot 2 >aus.txt 2>err.txt || status=$?
pruefen "exit status" 0 "$status"
pruefen "standard output holds the program's output only" \
    "$(printf 'in %s\n<-C>\n<kurs 1>\n<dump>\n<--slot>\n<2>' "$tmp/aufrufer")" "$(cat aus.txt)"
pruefen "the build's messages are kept in the log" 1 "$(grep -c -- '-- cmake --build' "$tmp/quelle/build/build.log")"

# Which program a call starts: with a display the desktop program, unless
# the call names a folder, asks the version or begins with a command the
# command line lists in its description.
erste_zeile() {  # DISPLAY, then run.sh's arguments
    local anzeige=$1
    shift
    DISPLAY=$anzeige WAYLAND_DISPLAY= PATH="$tmp/bin:$PATH" ../quelle/run.sh "$@" 2>err.txt | head -n 1
}
cli="in $tmp/aufrufer"
desktop="desktop in $tmp/aufrufer"
pruefen "a command the description lists" "$cli" "$(erste_zeile :0 abstimmen --schnell)"
pruefen "a command of long standing" "$cli" "$(erste_zeile :0 dump)"
pruefen "a folder named by -C" "$cli" "$(erste_zeile :0 -Ckurs status)"
pruefen "the version" "$cli" "$(erste_zeile :0 --version)"
pruefen "a simulation folder" "$desktop" "$(erste_zeile :0 kurs1)"
pruefen "a folder named like a command but not one" "$desktop" "$(erste_zeile :0 abstimmen2)"
pruefen "an option of the desktop program" "$desktop" "$(erste_zeile :0 --help)"
pruefen "no arguments" "$desktop" "$(erste_zeile :0)"
pruefen "no display: the command line" "$cli" "$(erste_zeile "" kurs1)"
pruefen "no display: said in one line" 1 \
    "$(grep -cx 'run.sh: no display for the desktop program; starting spindora-cli' err.txt)"

status=0
BAU_SCHEITERT=1 PATH="$tmp/bin:$PATH" ../quelle/run.sh status >aus.txt 2>err.txt || status=$?
pruefen "a failed build stops with status 1" 1 "$status"
pruefen "nothing on standard output" "" "$(cat aus.txt)"
pruefen "the compiler's message on standard error" 1 "$(grep -c 'error: the compiler failed' err.txt)"

# A package that another install is configuring right now (its trigger runs,
# dpkg holds its lock) is waited for, not installed again: the stand-in
# dpkg-query says so of one package for its first three questions, and
# apt-get, which would meet the lock, must not run.
cat >"$tmp/bin/dpkg-query" <<'QUERY'
#!/usr/bin/env bash
if [ "${!#}" = man-db ]; then
    n=$(($(cat "$ZAEHLER" 2>/dev/null || echo 0) + 1))
    echo "$n" >"$ZAEHLER"
    if [ "$n" -le 3 ]; then printf 'install ok half-configured'; exit 0; fi
fi
exec /usr/bin/dpkg-query "$@"
QUERY
printf '#!/bin/sh\necho "apt-get ran: $*" >&2\nexit 100\n' >"$tmp/bin/apt-get"
printf '#!/bin/sh\necho "sudo ran: $*" >&2\nexit 100\n' >"$tmp/bin/sudo"
chmod +x "$tmp/bin/dpkg-query" "$tmp/bin/apt-get" "$tmp/bin/sudo"
status=0
ZAEHLER="$tmp/zaehler" PATH="$tmp/bin:$PATH" ../quelle/run.sh dump >aus.txt 2>err.txt || status=$?
pruefen "a package being configured is waited for" 0 "$status"
pruefen "and the program runs" "$cli" "$(head -n 1 aus.txt)"
pruefen "nothing installed meanwhile" "" "$(grep -E 'ran:|Installing' err.txt)"
exit "$fehler"
