#!/usr/bin/env python3
"""What each step of a six-company game costs on disk, against the floor.

Plays one game with spindora-cli under strace: new, then in each period a
set, an unchanged import, a first computation, a recomputation with
unchanged inputs and the close, and at the end a restore. For every step it
counts, from the system calls inside the game's folder: the bytes written,
the syncs of files and of folders, the data files opened for reading and the
failed look-ups of a name; and it compares the bytes with the floor, the
bytes of the files whose content the step really changes (a name that
becomes a link to bytes already on the disk costs nothing). The counts are
deterministic, so one run says it; nothing here is timed.

Usage: bench/schritte.py [BUILD_DIR]   (default: build)
"""
import hashlib
import os
import re
import subprocess
import sys
import tempfile

bau = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build")
cli = os.path.join(bau, "cli", "spindora-cli")
SPERRE = ".spindora-sperre"


def bestand(ordner):
    """Every file below the folder: (inode, sha256, size) by relative name."""
    ergebnis = {}
    for wurzel, _, dateien in os.walk(ordner):
        for d in dateien:
            pfad = os.path.join(wurzel, d)
            name = os.path.relpath(pfad, ordner)
            if name == SPERRE:
                continue
            st = os.lstat(pfad)
            with open(pfad, "rb") as f:
                ergebnis[name] = (st.st_ino, hashlib.sha256(f.read()).hexdigest(), st.st_size)
    return ergebnis


def boden(vorher, nachher):
    """The bytes of the files whose content is new after the step."""
    alte_inodes = {v[0] for v in vorher.values()}
    summe = 0
    for name, (ino, h, groesse) in nachher.items():
        alt = vorher.get(name)
        if alt and alt[1] == h:
            continue  # unchanged
        if ino in alte_inodes:
            continue  # a link to bytes the disk holds already
        summe += groesse
    return summe


AUFRUF = re.compile(r"^(\d+)\s+(\w+)\((.*)\)\s+=\s+(-?\d+)")
PFAD = re.compile(r"<([^>]*)>")


def schritt(ordner, argumente):
    """Runs one call under strace; the counts of its system calls in the folder."""
    with tempfile.NamedTemporaryFile(suffix=".strace") as spur:
        umgebung = dict(os.environ, ASAN_OPTIONS="detect_leaks=0", XDG_CONFIG_HOME=os.path.join(ordner, ".."))
        aufruf = ["strace", "-f", "-qq", "-y", "-s", "0", "-o", spur.name,
                  "-e", "trace=write,pwrite64,writev,fsync,fdatasync,openat,open,stat,lstat,newfstatat,statx,"
                        "access,faccessat,faccessat2,readlink,readlinkat",
                  cli, "-C", ordner] + argumente
        lauf = subprocess.run(aufruf, env=umgebung, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        if lauf.returncode != 0:
            sys.exit(f"{' '.join(argumente)} ended with status {lauf.returncode}: {lauf.stderr}")
        zahlen = {"bytes": 0, "dateisyncs": 0, "ordnersyncs": {}, "gelesen": {}, "fehlgriffe": 0}
        echt = os.path.realpath(ordner)
        for zeile in open(spur.name, encoding="utf-8", errors="replace"):
            m = AUFRUF.match(zeile)
            if not m:
                continue
            name, args, rueck = m.group(2), m.group(3), int(m.group(4))
            pfade = PFAD.findall(args)
            pfad = pfade[0] if pfade else ""
            # The lock file names its holder at every call; it is no part of the step.
            drinnen = (pfad.startswith(echt + "/") or pfad == echt) and not pfad.endswith("/" + SPERRE)
            if name in ("write", "pwrite64", "writev") and drinnen and rueck > 0:
                zahlen["bytes"] += rueck
            elif name in ("fsync", "fdatasync") and drinnen:
                if os.path.isdir(pfad) or pfad == echt:
                    zahlen["ordnersyncs"][pfad] = zahlen["ordnersyncs"].get(pfad, 0) + 1
                else:
                    zahlen["dateisyncs"] += 1
            elif name in ("openat", "open") and rueck >= 0:
                ziel = PFAD.findall(zeile.split("=")[-1])
                ziel = ziel[0] if ziel else ""
                if ziel.startswith(echt + "/") and "O_RDONLY" in args and ziel.endswith(".dat"):
                    zahlen["gelesen"][ziel] = zahlen["gelesen"].get(ziel, 0) + 1
            if rueck < 0 and name in ("stat", "lstat", "newfstatat", "statx", "access", "faccessat", "faccessat2",
                                      "openat", "open", "readlink", "readlinkat") and "ENOENT" in zeile:
                zahlen["fehlgriffe"] += 1
        return zahlen


def main():
    with tempfile.TemporaryDirectory() as wurzel:
        ordner = os.path.join(wurzel, "spiel")
        os.mkdir(ordner)
        bogen = os.path.join(wurzel, "bogen.csv")
        zeilen = []

        def messen(bezeichnung, argumente):
            vorher = bestand(ordner)
            z = schritt(ordner, argumente)
            nachher = bestand(ordner)
            b = boden(vorher, nachher)
            ordnersyncs = sum(z["ordnersyncs"].values())
            jeordner = max(z["ordnersyncs"].values(), default=0)
            geschrieben = sum(1 for n in nachher if n not in vorher or vorher[n][1] != nachher[n][1]
                              or vorher[n][0] != nachher[n][0]) + sum(1 for n in vorher if n not in nachher)
            zeilen.append((bezeichnung, z["bytes"], b, z["dateisyncs"], ordnersyncs, jeordner,
                           len(z["gelesen"]), max(z["gelesen"].values(), default=0), z["fehlgriffe"], geschrieben))

        messen("new", ["new", "--companies", "6"])
        for k in range(1, 7):
            subprocess.run([cli, "-C", ordner, "sheet", "-o", bogen, "--force"], check=True,
                           stdout=subprocess.DEVNULL)
            messen(f"import unchanged (period {k})", ["import", bogen])
            messen(f"set (period {k})", ["set", "--company", "1", "Preis=5.8" if k % 2 else "Preis=5.9"])
            messen(f"compute (period {k})", ["compute"])
            messen(f"set computed (period {k})", ["set", "--company", "1", "Preis=6.1" if k % 2 else "Preis=6.0"])
            messen(f"recompute (period {k})", ["compute"])
            messen(f"recompute unchanged ({k})", ["compute"])
            messen(f"close (period {k})", ["close"])
        messen("status", ["status"])
        messen("report", ["report", "guv"])
        messen("restore", ["restore", "vor-Abschluss-Periode-3"])

        print(f"{'step':<28}{'bytes':>8}{'floor':>8}{'ratio':>7}{'file syncs':>11}{'dir syncs':>10}"
              f"{'per dir':>8}{'files read':>11}{'max reads':>10}{'ENOENT':>7}{'changed':>8}")
        for (n, bytes_, b, fs, ds, jd, gl, mx, fg, gs) in zeilen:
            verhaeltnis = f"{bytes_ / b:.2f}" if b else ("-" if bytes_ == 0 else "inf")
            print(f"{n:<28}{bytes_:>8}{b:>8}{verhaeltnis:>7}{fs:>11}{ds:>10}{jd:>8}{gl:>11}{mx:>10}{fg:>7}{gs:>8}")
        print("bytes and syncs inside the game's folder; floor: bytes of the files whose content changed; "
              "targets: bytes at most 1.1 x floor, one sync per file written, at most two per folder")


main()
