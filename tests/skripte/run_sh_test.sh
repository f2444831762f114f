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
# builds a "program" that prints its folder and its arguments.
cat >"$tmp/bin/cmake" <<'CMAKE'
#!/usr/bin/env bash
echo "-- cmake $*"
if [ -n "${BAU_SCHEITERT:-}" ]; then echo "error: the compiler failed"; exit 2; fi
if [ "$1" = "--build" ]; then
    mkdir -p "$2/cli"
    printf '#!/usr/bin/env bash\necho "in $PWD"\nprintf "<%%s>\\n" "$@"\n' >"$2/cli/spindora-cli"
    chmod +x "$2/cli/spindora-cli"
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

status=0
BAU_SCHEITERT=1 PATH="$tmp/bin:$PATH" ../quelle/run.sh status >aus.txt 2>err.txt || status=$?
pruefen "a failed build stops with status 1" 1 "$status"
pruefen "nothing on standard output" "" "$(cat aus.txt)"
pruefen "the compiler's message on standard error" 1 "$(grep -c 'error: the compiler failed' err.txt)"
exit "$fehler"
