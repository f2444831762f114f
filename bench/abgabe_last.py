#!/usr/bin/env python3
"""Round trip and memory of the hand-in's web server (spindora-cli serve) on
the loopback address only: a game of six companies, one team alone, then six
teams at once, and a few slow clients beside them.

- page: GET /team (the team's page with its figures and form), and
  submit: GET /team for the form's token, then POST /abgabe (checked, stored
  as the pending sheet and a line of the audit log, each a step of the game
  with fsync), one team alone, ROUNDS times each: median and 95th percentile.
- six teams: each submits ROUNDS6 times at once; the wall time, the median
  submit and the server's resident memory (VmRSS) sampled during the load,
  and its peak (VmHWM), with and without four slow clients that send a byte
  every half second. Each team and slow client comes from an address of its
  own in the loopback range (127.0.0.10-15, 127.0.0.20-23), as the server
  bounds the connections of one address.
Every loop is bounded in count; every request has a timeout.
Usage: bench/abgabe_last.py [BUILD_DIR] [ROUNDS] [ROUNDS6]   (default: build, 100, 50)
"""
import http.client
import os
import re
import signal
import socket
import statistics
import subprocess
import sys
import tempfile
import threading
import time
import urllib.parse

bau = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build")
# A company may hand in 200 times a period: 100 + 2 x 50 for the first team.
runden = int(sys.argv[2]) if len(sys.argv) > 2 else 100
runden6 = int(sys.argv[3]) if len(sys.argv) > 3 else 50
cli = os.path.join(bau, "cli", "spindora-cli")

FORM = {"Preis": "5,9", "Werbung": "1", "Vertrieb": "30", "Marktforschung": "1", "Technologie": "0,4",
        "Oekologie": "0,1", "Menge": "4", "Investitionen": "0", "Desinvestitionen": "0", "Einstellung": "3",
        "Entlassung": "0", "Zusatzkosten": "5", "Wertpapiere": "1,5", "GeplanteDivid": "0,2"}


def speicher(pid):
    werte = {}
    with open(f"/proc/{pid}/status") as f:
        for zeile in f:
            if zeile.startswith(("VmRSS", "VmHWM")):
                werte[zeile.split(":")[0]] = int(zeile.split()[1])
    return werte


class Team:
    # Each team from an address of its own in the loopback range, as each
    # device in a classroom has its own.
    def __init__(self, port, code, quelle="127.0.0.1"):
        self.port = port
        self.quelle = quelle
        verbindung = self.verbinden()
        verbindung.request("POST", "/anmelden", urllib.parse.urlencode({"code": code}),
                           {"Content-Type": "application/x-www-form-urlencoded"})
        antwort = verbindung.getresponse()
        antwort.read()
        self.cookie = antwort.getheader("Set-Cookie").split(";")[0]
        verbindung.close()

    def verbinden(self):
        return http.client.HTTPConnection("127.0.0.1", self.port, timeout=10, source_address=(self.quelle, 0))

    def seite(self, verbindung):
        verbindung.request("GET", "/team", headers={"Cookie": self.cookie})
        antwort = verbindung.getresponse()
        html = antwort.read().decode()
        assert antwort.status == 200, antwort.status
        return re.search(r'name="marke" value="([0-9a-f]+)"', html).group(1)

    def abgeben(self, verbindung, vertrieb):
        marke = self.seite(verbindung)
        form = dict(FORM, marke=marke, Vertrieb=str(vertrieb))
        verbindung.request("POST", "/abgabe", urllib.parse.urlencode(form),
                           {"Cookie": self.cookie, "Content-Type": "application/x-www-form-urlencoded"})
        antwort = verbindung.getresponse()
        antwort.read()
        assert antwort.status == 200, antwort.status


def zeiten(messen, n):
    t = []
    for i in range(n):
        anfang = time.perf_counter()
        messen(i)
        t.append((time.perf_counter() - anfang) * 1000)
    t.sort()
    return statistics.median(t), t[int(len(t) * 0.95) - 1]


def langsam(port, ende, k):
    s = socket.create_connection(("127.0.0.1", port), timeout=5, source_address=(f"127.0.0.{20 + k}", 0))
    try:
        for b in b"GET /team HTTP/1.1\r\nHost: 127.0.0.1\r\n" * 4:
            if ende.is_set():
                break
            s.send(bytes([b]))
            time.sleep(0.5)
    except OSError:
        pass  # closed by the server's bound on a connection's time
    s.close()


def sechs(port, codes, mit_langsamen, pid):
    teams = [Team(port, c, f"127.0.0.{10 + u}") for u, c in enumerate(codes)]
    ende = threading.Event()
    langsame = [threading.Thread(target=langsam, args=(port, ende, k)) for k in range(4 if mit_langsamen else 0)]
    for t in langsame:
        t.start()
    dauern = []
    sperre = threading.Lock()

    def lauf(team, u):
        v = team.verbinden()
        for r in range(runden6):
            anfang = time.perf_counter()
            team.abgeben(v, 100 * u + r)
            with sperre:
                dauern.append((time.perf_counter() - anfang) * 1000)
        v.close()

    faeden = [threading.Thread(target=lauf, args=(t, u)) for u, t in enumerate(teams)]
    rss = []
    anfang = time.perf_counter()
    for f in faeden:
        f.start()
    while any(f.is_alive() for f in faeden):
        rss.append(speicher(pid)["VmRSS"])
        time.sleep(0.02)
    for f in faeden:
        f.join()
    wand = time.perf_counter() - anfang
    ende.set()
    for t in langsame:
        t.join()
    return wand, statistics.median(dauern), max(rss) if rss else 0


def main():
    with tempfile.TemporaryDirectory() as ordner:
        subprocess.run([cli, "-C", ordner, "new", "--companies", "6"], check=True, capture_output=True)
        codes = [z.split()[1] for z in subprocess.run([cli, "-C", ordner, "codes"], check=True,
                                                      capture_output=True, text=True).stdout.splitlines()]
        server = subprocess.Popen([cli, "-C", ordner, "serve", "--port", "0", "--address", "127.0.0.1"],
                                  stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        try:
            port = int(re.search(r"127\.0\.0\.1:(\d+)/", server.stdout.readline()).group(1))
            # serve writes a line per submission: read on, so that it never waits on a full pipe.
            threading.Thread(target=server.stdout.read, daemon=True).start()
            leer = speicher(server.pid)["VmRSS"]
            team = Team(port, codes[0])
            v = team.verbinden()
            seite = zeiten(lambda i: team.seite(v), runden)
            abgabe = zeiten(lambda i: team.abgeben(v, i), runden)
            v.close()
            print(f"server idle: {leer / 1024:.1f} MiB resident")
            print(f"page   (GET /team):              median {seite[0]:.2f} ms, p95 {seite[1]:.2f} ms ({runden} rounds)")
            print(f"submit (GET /team + POST /abgabe): median {abgabe[0]:.2f} ms, p95 {abgabe[1]:.2f} ms")
            for langsame in (False, True):
                wand, median, rss = sechs(port, codes, langsame, server.pid)
                print(f"six teams x {runden6} submits{' + 4 slow clients' if langsame else ''}: "
                      f"{wand:.2f} s, median submit {median:.2f} ms, resident up to {rss / 1024:.1f} MiB")
            print(f"server peak resident (VmHWM): {speicher(server.pid)['VmHWM'] / 1024:.1f} MiB")
        finally:
            server.send_signal(signal.SIGINT)
            server.wait(timeout=20)


if __name__ == "__main__":
    main()
