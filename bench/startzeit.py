#!/usr/bin/env python3
"""Start-up time and peak memory of the desktop program against a minimal Qt
Widgets program built the same way, both under Qt's offscreen platform.

Each program is started RUNS times, alternating, with --quit-when-shown (the
minimal program ends by itself once painted); the time is the wall time from
the start of the process to its end, the memory the peak resident set size,
each the median of the runs.

The yardstick is the minimal program whose window shows one line of text:
like the desktop program's window, it loads the font database and a font and
lays out and draws text, which any window with text must do. The empty window
is listed too; Qt builds the font database for it as well, but only at its
end, and it loads no font.
Usage: bench/startzeit.py [BUILD_DIR] [RUNS]   (default: build, 30)
"""
import os
import statistics
import subprocess
import sys
import tempfile
import time

bau = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build")
laeufe = int(sys.argv[2]) if len(sys.argv) > 2 else 30
programme = {
    "spindora": [os.path.join(bau, "ui", "spindora"), "--quit-when-shown"],
    "spindora --no-splash": [os.path.join(bau, "ui", "spindora"), "--quit-when-shown", "--no-splash"],
    "minimal with a label": [os.path.join(bau, "bench", "spindora_minimal"), "--mit-text"],
    "minimal": [os.path.join(bau, "bench", "spindora_minimal")],
}

with tempfile.TemporaryDirectory() as ordner:
    umgebung = dict(os.environ, QT_QPA_PLATFORM="offscreen", XDG_DATA_HOME=os.path.join(ordner, "daten"),
                    XDG_CONFIG_HOME=os.path.join(ordner, "konfiguration"), XDG_RUNTIME_DIR=ordner)
    messungen = {name: ([], []) for name in programme}
    for _ in range(laeufe + 1):
        for name, aufruf in programme.items():
            beginn = time.perf_counter()
            prozess = subprocess.Popen(aufruf, env=umgebung, cwd=ordner, stdout=subprocess.DEVNULL,
                                       stderr=subprocess.DEVNULL)
            _, status, nutzung = os.wait4(prozess.pid, 0)
            dauer = time.perf_counter() - beginn
            if status != 0:
                sys.exit(f"{name} ended with status {status}")
            messungen[name][0].append(dauer * 1000)
            messungen[name][1].append(nutzung.ru_maxrss / 1024)

    # The first round warms the caches and is not counted.
    zeit = {n: statistics.median(m[0][1:]) for n, m in messungen.items()}
    speicher = {n: statistics.median(m[1][1:]) for n, m in messungen.items()}
    mass, leer = "minimal with a label", "minimal"
    print(f"{'program':<22}{'time (ms)':>11}{'peak RSS (MiB)':>16}{'time/label':>12}{'memory/label':>14}"
          f"{'time/empty':>12}{'memory/empty':>14}")
    for name in programme:
        print(f"{name:<22}{zeit[name]:>11.1f}{speicher[name]:>16.1f}"
              f"{zeit[name] / zeit[mass]:>12.2f}{speicher[name] / speicher[mass]:>14.2f}"
              f"{zeit[name] / zeit[leer]:>12.2f}{speicher[name] / speicher[leer]:>14.2f}")
    print(f"medians of {laeufe} runs; targets: time at most 1.5, memory at most 1.3 times the minimal program's")
