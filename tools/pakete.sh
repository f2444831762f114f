#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, but only when one
# of them is missing. Sourced by run.sh and test.sh.

# The desktop program needs Qt 6 Widgets with Qt's German texts, Qt SVG to
# render its pictures at build time, and a font for the offscreen GUI tests;
# clang-14 with its runtime builds the libFuzzer targets; strace drives the
# fault-injection tests and watches what the browser test's chromium sends;
# the reports are painted in Nimbus Sans
# (fonts-urw-base35, found through fontconfig), the tests read PDF files
# back with poppler-utils, their text layer with pdfminer's pdf2txt
# (python3-pdfminer) and check with qpdf that a file is whole, and test.sh checks the house style with
# clang-format-14. The Debian package is made with dpkg-shlibdeps (dpkg-dev,
# which needs file) and checked with lintian, appstream, desktop-file-utils,
# man-db and bash-completion; it puts its icons into hicolor-icon-theme. The
# hand-in in the classroom serves with Qt HTTP Server (whose CMake files need
# Qt WebSockets) and draws QR codes with libqrencode; its tests drive
# Debian's chromium headless through chromium-driver and python3-selenium.
# The GUI tests read the window titles as the desktops format them through
# Qt's private Gui headers (qt6-base-private-dev), and run the windows that
# paint while the program works on a real X server (xvfb, with xauth for
# xvfb-run).
# The sheets as spreadsheet files are read with libzip and expat and written
# with libxlsxwriter (and libzip); the tests open, fill and save them in
# LibreOffice Calc (libreoffice-calc, run headless, driven through python3-uno).
# The check records' SHA-256 hashes are computed with nettle (nettle-dev).
PAKETE=(cmake make g++ pkgconf libgtest-dev libgmock-dev libbenchmark-dev
    qt6-base-dev qt6-base-private-dev qt6-svg-dev qt6-translations-l10n libfontconfig-dev fonts-dejavu-core fonts-urw-base35
    poppler-utils python3-pdfminer qpdf clang-14 libclang-rt-14-dev strace clang-format-14
    dpkg-dev file lintian appstream desktop-file-utils man-db bash-completion hicolor-icon-theme
    qt6-httpserver-dev qt6-websockets-dev libqrencode-dev chromium chromium-driver python3-selenium
    xvfb xauth libzip-dev libexpat1-dev libxlsxwriter-dev libreoffice-calc python3-uno
    nettle-dev)

pakete_installieren() {
    local fehlend=() unterwegs warten=0
    while :; do
        fehlend=()
        unterwegs=0
        for p in "${PAKETE[@]}" "$@"; do
            # A package whose triggers are still pending (while another
            # install runs, e.g. the package test's) is installed all the
            # same. One that is being unpacked or configured right now (its
            # trigger runs half-configured) is waited for: installing it
            # ourselves would meet dpkg's lock and fail.
            case "$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null)" in
            "install ok installed" | "install ok triggers-pending" | "install ok triggers-awaited") ;;
            "install ok "*)
                fehlend+=("$p")
                unterwegs=1
                ;;
            *) fehlend+=("$p") ;;
            esac
        done
        [ ${#fehlend[@]} -eq 0 ] && return 0
        # A minute at most: a package left half-installed by a failed run
        # is then installed (configured) again below.
        [ $unterwegs -eq 1 ] && [ $warten -lt 60 ] || break
        warten=$((warten + 1))
        sleep 1
    done

    echo "Installing missing packages: ${fehlend[*]}"
    local als_root=()
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1; then
            als_root=(sudo)
        else
            echo "error: the packages ${fehlend[*]} are missing, and installing them needs root or sudo." >&2
            echo "Please install them with your package manager and run this script again." >&2
            exit 1
        fi
    fi
    export DEBIAN_FRONTEND=noninteractive
    "${als_root[@]}" apt-get update -q </dev/null &&
        "${als_root[@]}" apt-get install -y -q --no-install-recommends "${fehlend[@]}" </dev/null || {
        echo "error: installing ${fehlend[*]} failed." >&2
        exit 1
    }
}
