#!/usr/bin/env python3
"""CPU of spindora-cli's commands against a plain C++ program's start, and
the time of a handout.

A six-company game is played to period 6 (computed, not closed). Each
command then runs RUNS times, alternating with the yardstick
bench/Leerprogramm.cpp (a C++ program that prints one line through
iostream, built like spindora-cli); the figure is the median of user plus
system CPU of the process, and its ratio to the yardstick's median. A
changing command runs on a fresh copy of the game each time (the copy is not
measured). With --callgrind the instructions of --version, status and the
yardstick are counted once under valgrind too, which, unlike time, does not
depend on what else the machine does.

Usage: bench/befehle.py [BUILD_DIR] [RUNS] [--callgrind]   (default: build, 30)
"""
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

argumente = [a for a in sys.argv[1:] if not a.startswith("--")]
bau = os.path.abspath(argumente[0] if argumente else "build")
laeufe = int(argumente[1]) if len(argumente) > 1 else 30
cli = os.path.join(bau, "cli", "spindora-cli")
mass = os.path.join(bau, "bench", "spindora_leerprogramm")


def lauf(aufruf, cwd=None, umgebung=None):
    beginn = time.perf_counter()
    p = subprocess.Popen(aufruf, cwd=cwd, env=umgebung, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, nutzung = os.wait4(p.pid, 0)
    dauer = time.perf_counter() - beginn
    if status != 0:
        sys.exit(f"{' '.join(aufruf)} ended with status {status}")
    return (nutzung.ru_utime + nutzung.ru_stime) * 1000, dauer * 1000


def anweisungen(aufruf, umgebung):
    with tempfile.TemporaryDirectory() as t:
        aus = os.path.join(t, "cg.out")
        # A command that goes on in spindora-qt is counted there too.
        r = subprocess.run(["valgrind", "--tool=callgrind", "--trace-children=yes",
                            f"--callgrind-out-file={aus}.%p"] + aufruf,
                           env=umgebung, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        return sum(int(n) for n in re.findall(r"Collected : (\d+)", r.stderr))


def main():
    with tempfile.TemporaryDirectory() as wurzel:
        umgebung = dict(os.environ, XDG_CONFIG_HOME=os.path.join(wurzel, "konfiguration"),
                        XDG_RUNTIME_DIR=wurzel)
        spiel = os.path.join(wurzel, "spiel")
        os.mkdir(spiel)
        subprocess.run([cli, "-C", spiel, "new"], check=True, env=umgebung, stdout=subprocess.DEVNULL)
        for _ in range(1, 6):
            subprocess.run([cli, "-C", spiel, "compute"], check=True, env=umgebung, stdout=subprocess.DEVNULL)
            subprocess.run([cli, "-C", spiel, "close"], check=True, env=umgebung, stdout=subprocess.DEVNULL)
        subprocess.run([cli, "-C", spiel, "compute"], check=True, env=umgebung, stdout=subprocess.DEVNULL)
        kopie = os.path.join(wurzel, "kopie")
        handout = os.path.join(wurzel, "handout")

        befehle = {
            "--version": ([cli, "--version"], False),
            "help": ([cli, "help"], False),
            "status": ([cli, "-C", spiel, "status"], False),
            "show": ([cli, "-C", spiel, "show"], False),
            "report guv": ([cli, "-C", spiel, "report", "guv"], False),
            "report bilanz --period 3": ([cli, "-C", spiel, "report", "bilanz", "--period", "3"], False),
            "dump": ([cli, "-C", spiel, "dump"], False),
            "sheet": ([cli, "-C", spiel, "sheet"], False),
            "export": ([cli, "-C", spiel, "export"], False),
            "backups": ([cli, "-C", spiel, "backups"], False),
            "set": ([cli, "-C", kopie, "set", "--company", "1", "Preis=5.9"], True),
            "compute": ([cli, "-C", kopie, "compute"], True),
            "close": ([cli, "-C", kopie, "close"], True),
            "report --pdf": ([cli, "-C", spiel, "report", "guv", "--pdf", "-o",
                              os.path.join(wurzel, "guv.pdf"), "--force"], False),
            "handout": ([cli, "-C", spiel, "handout", "-o", handout, "--force"], False),
        }
        cpu = {n: [] for n in befehle}
        wand = {n: [] for n in befehle}
        masscpu = []
        for runde in range(laeufe + 1):
            for name, (aufruf, aendert) in befehle.items():
                if name in ("handout", "report --pdf") and runde > min(laeufe, 10):
                    continue
                if aendert:
                    shutil.rmtree(kopie, ignore_errors=True)
                    shutil.copytree(spiel, kopie, symlinks=True)
                c, w = lauf(aufruf, umgebung=umgebung)
                m, _ = lauf([mass], umgebung=umgebung)
                if runde > 0:  # the first round warms the caches
                    cpu[name].append(c)
                    wand[name].append(w)
                    masscpu.append(m)
        yard = statistics.median(masscpu)
        print(f"{'command':<26}{'CPU (ms)':>10}{'wall (ms)':>11}{'CPU/plain':>11}")
        print(f"{'plain C++ program':<26}{yard:>10.2f}{'':>11}{1.0:>11.2f}")
        for name in befehle:
            c = statistics.median(cpu[name])
            print(f"{name:<26}{c:>10.2f}{statistics.median(wand[name]):>11.1f}{c / yard:>11.2f}")
        print(f"medians of {laeufe} runs (PDF commands: {min(laeufe, 10)}), each beside a run of the plain "
              f"program; targets: a command without PDF at most 2, --version at most 1.5 times the plain program")
        if "--callgrind" in sys.argv:
            print(f"\n{'instructions (callgrind)':<26}{'count':>14}{'/plain':>8}")
            eben = anweisungen([mass], umgebung)
            for name, aufruf in (("plain C++ program", [mass]), ("--version", [cli, "--version"]),
                                 ("status", [cli, "-C", spiel, "status"]),
                                 ("handout", [cli, "-C", spiel, "handout", "-o", handout, "--force"])):
                n = eben if name == "plain C++ program" else anweisungen(aufruf, umgebung)
                print(f"{name:<26}{n:>14,}{n / eben:>8.2f}")


main()
