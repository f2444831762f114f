#!/usr/bin/env bash
# Builds the Debian package from a Release build of its own and checks it:
# its files, lintian (no error, no warning), the AppStream data, the desktop
# entry, the manual pages against the packaged programs' help, one version
# everywhere and no path of the build tree inside the programs. Then, as root
# on a machine that lets it, installs the package with apt-get, plays a short
# game with /usr/bin/spindora-cli, starts /usr/bin/spindora offscreen until
# its window is shown, and removes the package again, checking that nothing
# of it is left. Called by test.sh:
#   paket/pruefen.sh BAUORDNER JOBS
set -euo pipefail
quelle="$(cd "$(dirname "$0")/.." && pwd)"
bau=$1
jobs=${2:-$(nproc)}

version=$(sed -n 's/^project(spindora VERSION \([0-9.]*\).*/\1/p' "$quelle/CMakeLists.txt")
[ -n "$version" ] || { echo "paket: no version in CMakeLists.txt" >&2; exit 1; }
beschleuniger=()
command -v ccache >/dev/null 2>&1 &&
    beschleuniger=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
cmake -S "$quelle" -B "$bau" -DCMAKE_BUILD_TYPE=Release -DSPINDORA_TESTS=OFF -DSPINDORA_BENCH=OFF \
    "${beschleuniger[@]}" >/dev/null
rm -f "$bau"/spindora_*.deb
cmake --build "$bau" -j"$jobs" --target package >"$bau/paket.log" 2>&1 || {
    cat "$bau/paket.log"
    echo "paket: building the package failed" >&2
    exit 1
}
deb="$bau/spindora_${version}_amd64.deb"
[ -f "$deb" ] || { echo "FEHLER: $deb was not made" >&2; exit 1; }

arbeit=$(mktemp -d /tmp/spindora-paketprobe.XXXXXX)
installiert=0
aufraeumen() {
    if [ $installiert -eq 1 ]; then
        DEBIAN_FRONTEND=noninteractive apt-get purge -y -q -o DPkg::Lock::Timeout=120 spindora </dev/null >/dev/null || true
    fi
    rm -rf "$arbeit"
}
trap aufraeumen EXIT

fehler=0
falsch() {
    echo "FEHLER: $*"
    fehler=1
}

# The files of the package.
dpkg-deb --contents "$deb" | awk '{ print $NF }' | sed 's|^\./|/|' >"$arbeit/inhalt"
erwartet=(/usr/bin/spindora /usr/bin/spindora-cli /usr/libexec/spindora/spindora-qt
    /usr/libexec/spindora/spindora-mappen.so /usr/share/applications/spindora.desktop
    /usr/share/icons/hicolor/scalable/apps/spindora.svg /usr/share/man/man1/spindora.1.gz
    /usr/share/man/man1/spindora-cli.1.gz /usr/share/bash-completion/completions/spindora-cli
    /usr/share/doc/spindora/copyright /usr/share/doc/spindora/changelog.gz)
for g in 16 22 24 32 36 48 64 72 96 128 192 256 512; do
    erwartet+=("/usr/share/icons/hicolor/${g}x${g}/apps/spindora.png")
done
for datei in "${erwartet[@]}"; do
    grep -qxF "$datei" "$arbeit/inhalt" || falsch "$datei is not in the package"
done
grep -qE '^/usr/share/metainfo/[^/]+\.metainfo\.xml$' "$arbeit/inhalt" || falsch "no AppStream file in the package"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || falsch "the package's version is not $version"
for noetig in qt6-translations-l10n fonts-urw-base35 libqt6widgets6 libnettle8 libzip4 libxlsxwriter; do
    dpkg-deb -f "$deb" Depends | grep -q "$noetig" || falsch "the package does not depend on $noetig"
done

# lintian: no error and no warning (doc/Entwicklung.md lists what it may say).
if ! lintian --fail-on error,warning "$deb" >"$arbeit/lintian" 2>&1; then
    grep -v 'running with root privileges' "$arbeit/lintian" || true
    falsch "lintian reports errors or warnings (above)"
fi

# The unpacked files: AppStream, desktop entry, manual pages, versions.
dpkg-deb -x "$deb" "$arbeit/auspack"
appstreamcli validate --no-net "$arbeit"/auspack/usr/share/metainfo/*.metainfo.xml || falsch "appstreamcli validate"
desktop-file-validate "$arbeit/auspack/usr/share/applications/spindora.desktop" || falsch "desktop-file-validate"
cli="$arbeit/auspack/usr/bin/spindora-cli"
desktop="$arbeit/auspack/usr/bin/spindora"
qtteil="$arbeit/auspack/usr/libexec/spindora/spindora-qt"
bash "$quelle/tests/skripte/handbuch_test.sh" "$arbeit/auspack/usr/share/man/man1/spindora-cli.1.gz" \
    "$arbeit/auspack/usr/share/man/man1/spindora.1.gz" "$cli" "$desktop" || falsch "the manual pages"
[ "$("$cli" --version)" = "spindora-cli $version" ] || falsch "spindora-cli --version is not $version"
[ "$("$desktop" --version)" = "spindora $version" ] || falsch "spindora --version is not $version"
# The command line starts like a plain program: Qt is only for its PDF
# output and the hand-in's server, in spindora-qt.
readelf -d "$cli" | grep NEEDED | grep -q 'libQt' && falsch "spindora-cli needs Qt's libraries"
# Nor the workbook libraries: they come with the workbook module, on the
# first workbook of a call.
readelf -d "$cli" | grep NEEDED | grep -qE 'libzip|libxlsxwriter' && falsch "spindora-cli needs the workbook libraries"
for programm in "$cli" "$desktop" "$qtteil" "$arbeit/auspack/usr/libexec/spindora/spindora-mappen.so"; do
    if grep -qaF -e "$quelle" -e "$(cd "$bau" && pwd)" "$programm"; then
        falsch "$(basename "$programm") names a path of the source or build tree"
    fi
done

# Installed from the file, used from /usr/bin and removed again; one
# installation at a time on this machine, whoever runs the tests.
grund=
sperre=/run/lock
[ -d "$sperre" ] && [ -w "$sperre" ] || sperre=/tmp
if [ "$(id -u)" -ne 0 ]; then
    grund="not run as root"
elif ! command -v apt-get >/dev/null 2>&1 || [ ! -w /var/lib/dpkg ]; then
    grund="this system's package database cannot be changed"
elif ! exec 9>"$sperre/spindora-paketprobe.lock" || ! flock -w 600 9; then
    grund="another test run kept the package installed for ten minutes"
elif dpkg-query -W -f='${Status}' spindora 2>/dev/null | grep -q "install ok installed"; then
    grund="a spindora package is installed already, and is left as it is"
fi
if [ -n "$grund" ]; then
    echo "paket: SKIPPED installing the package: $grund"
else
    installiert=1
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends -o DPkg::Lock::Timeout=120 \
        "$(cd "$(dirname "$deb")" && pwd)/$(basename "$deb")" </dev/null >"$arbeit/apt.log" 2>&1 || {
        cat "$arbeit/apt.log"
        falsch "apt-get install"
    }
    dpkg -L spindora | sort >"$arbeit/dateien"

    [ "$(/usr/bin/spindora-cli --version)" = "spindora-cli $version" ] || falsch "/usr/bin/spindora-cli --version"
    kurs="$arbeit/kurs"
    if /usr/bin/spindora-cli -C "$kurs" new --companies 2 >/dev/null &&
        /usr/bin/spindora-cli -C "$kurs" set --company 1 Preis=6 >/dev/null &&
        /usr/bin/spindora-cli -C "$kurs" compute >/dev/null &&
        /usr/bin/spindora-cli -C "$kurs" report finanz --company 2 >"$arbeit/bericht" &&
        /usr/bin/spindora-cli -C "$kurs" report finanz --pdf -o "$arbeit/bericht.pdf" &&
        /usr/bin/spindora-cli -C "$kurs" sheet --format xlsx -o "$arbeit/bogen.xlsx" >/dev/null &&
        /usr/bin/spindora-cli -C "$kurs" close >/dev/null; then
        grep -q "Finanzbericht" "$arbeit/bericht" || falsch "the finance report from /usr/bin is not one"
        [ "$(head -c 5 "$arbeit/bericht.pdf")" = "%PDF-" ] || falsch "report --pdf from /usr/bin wrote no PDF"
        # The workbook module found where the package put it.
        [ "$(head -c 2 "$arbeit/bogen.xlsx")" = "PK" ] || falsch "sheet --format xlsx from /usr/bin wrote no workbook"
        /usr/bin/spindora-cli -C "$kurs" status | grep -qx "Periode: 2" || falsch "after the close period 2 is not open"
    else
        falsch "a short game with /usr/bin/spindora-cli"
    fi

    # The desktop program in a home of its own, offscreen, until its window
    # is shown; installed, it writes no entry of its own for the menus.
    heim="$arbeit/heim"
    mkdir -p "$heim/daten" "$heim/konfiguration" "$heim/laufzeit"
    chmod 700 "$heim/laufzeit"
    if ! (cd "$heim" && env -i PATH=/usr/bin:/bin HOME="$heim" XDG_DATA_HOME="$heim/daten" \
        XDG_CONFIG_HOME="$heim/konfiguration" XDG_RUNTIME_DIR="$heim/laufzeit" QT_QPA_PLATFORM=offscreen \
        timeout 60 /usr/bin/spindora --no-splash --quit-when-shown "$arbeit/kurs2" >"$arbeit/desktop.log" 2>&1); then
        cat "$arbeit/desktop.log"
        falsch "/usr/bin/spindora did not show its window"
    fi
    [ -e "$heim/daten/applications/spindora.desktop" ] && falsch "the installed program wrote an entry of its own"

    DEBIAN_FRONTEND=noninteractive apt-get purge -y -q -o DPkg::Lock::Timeout=120 spindora </dev/null \
        >"$arbeit/apt.log" 2>&1 || { cat "$arbeit/apt.log"; falsch "apt-get purge"; }
    installiert=0
    echo "paket: installed with apt-get, a game played from /usr/bin, the desktop program shown, removed"
    # Nothing of it is left: a file is gone, a folder stays only where
    # another package owns it or it holds what is not ours.
    while IFS= read -r pfad; do
        [ -e "$pfad" ] || [ -L "$pfad" ] || continue
        if [ -d "$pfad" ] && [ ! -L "$pfad" ]; then
            dpkg -S "$pfad" >/dev/null 2>&1 || [ -n "$(ls -A "$pfad")" ] || falsch "$pfad is left empty"
        else
            falsch "$pfad is left after the removal"
        fi
    done <"$arbeit/dateien"
fi

[ $fehler -eq 0 ] || { echo "paket: FAILED" >&2; exit 1; }
echo "paket: $(basename "$deb") $(stat -c %s "$deb") bytes, installed $(dpkg-deb -f "$deb" Installed-Size) KiB: passed"
