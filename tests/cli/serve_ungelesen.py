#!/usr/bin/python3
"""`spindora-cli serve` whose standard output is a pipe that nobody reads for a
while (a small one, 4 KiB, so that it is full after some twenty lines): the
server answers every submission all the same, a line left out is counted once
the pipe is read again, and Ctrl+C ends it whatever its output does. On the
loopback address only.

Usage: serve_ungelesen.py SPINDORA_CLI
"""
import fcntl
import http.client
import os
import re
import select
import signal
import subprocess
import sys
import tempfile
import time
import urllib.parse

CLI = sys.argv[1]
ABGABEN = 120  # some 300 bytes of output each: more than the pipe and serve hold


def cli(ordner, *args):
    r = subprocess.run([CLI, "-C", ordner, *args], capture_output=True, text=True, timeout=120)
    if r.returncode != 0:
        raise AssertionError(f"spindora-cli {' '.join(args)}: {r.returncode}\n{r.stdout}{r.stderr}")
    return r.stdout


def lesen(fd, bis, sekunden):
    """Reads the pipe until the text read matches bis (or it ends, or time is up)."""
    text = b""
    ende = time.monotonic() + sekunden
    while not re.search(bis, text.decode(errors="replace")) and time.monotonic() < ende:
        if select.select([fd], [], [], 0.2)[0]:
            stueck = os.read(fd, 65536)
            if not stueck:
                break
            text += stueck
    return text.decode(errors="replace")


class Team:
    def __init__(self, port, code):
        self.port = port
        self.cookie = ""
        a = self.anfrage("POST", "/anmelden", {"code": code})
        assert a.status == 303, a.status
        self.cookie = a.getheader("Set-Cookie").split(";")[0]

    def anfrage(self, methode, pfad, felder=None):
        v = http.client.HTTPConnection("127.0.0.1", self.port, timeout=15)
        kopf = {"Cookie": self.cookie} if self.cookie else {}
        koerper = None
        if felder is not None:
            koerper = urllib.parse.urlencode(felder)
            kopf["Content-Type"] = "application/x-www-form-urlencoded"
        v.request(methode, pfad, koerper, kopf)
        a = v.getresponse()
        a.text = a.read().decode()
        v.close()
        return a

    def abgeben(self, runde):
        seite = self.anfrage("GET", "/team").text
        marke = re.search(r'name="marke" value="([0-9a-f]+)"', seite).group(1)
        felder = {"marke": marke, "Preis": f"5,{runde % 10}", "Werbung": str(1 + runde % 5),
                  "Vertrieb": str(30 + runde), "Marktforschung": "1", "Technologie": f"0,{1 + runde % 8}",
                  "Oekologie": f"0,{2 + runde % 7}", "Menge": str(4 + runde % 3), "Investitionen": "0",
                  "Desinvestitionen": "0", "Einstellung": str(3 + runde), "Entlassung": "0",
                  "Zusatzkosten": str(6 + runde % 9), "Wertpapiere": f"1,{6 + runde % 3}",
                  "GeplanteDivid": f"0,{3 + runde % 6}"}
        return self.anfrage("POST", "/abgabe", felder).status


def abgeben(team):
    for runde in range(ABGABEN):
        try:
            status = team.abgeben(runde)
        except (TimeoutError, OSError) as e:
            raise AssertionError(f"submission {runde + 1}: the server does not answer ({e})")
        assert status == 200, f"submission {runde + 1}: {status}"


def main():
    with tempfile.TemporaryDirectory() as ordner:
        cli(ordner, "new", "--companies", "2")
        codes = [z.split()[1] for z in cli(ordner, "codes").splitlines()]
        lesen_fd, schreiben_fd = os.pipe()
        fcntl.fcntl(schreiben_fd, fcntl.F_SETPIPE_SZ, 4096)
        with open(os.path.join(ordner, "fehler.txt"), "w") as fehler:
            server = subprocess.Popen([CLI, "-C", ordner, "serve", "--port", "0", "--address", "127.0.0.1"],
                                      stdout=schreiben_fd, stderr=fehler)
        os.close(schreiben_fd)
        try:
            anfang = lesen(lesen_fd, r"Unternehmen 2: .*\n", 30)
            m = re.search(r"http://127\.0\.0\.1:(\d+)/", anfang)
            assert m, "serve printed no address: " + anfang
            eins, zwei = (Team(int(m.group(1)), c) for c in codes)

            # Nobody reads the pipe now.
            abgeben(eins)
            # Read again, the output moves on and says what it left out.
            lesen(lesen_fd, r"(?!)", 2)
            assert eins.abgeben(ABGABEN) == 200
            weiter = lesen(lesen_fd, rf"\({ABGABEN + 1} Abgaben\)", 15)
            assert re.search(r"\(\d+ Zeilen ausgelassen, weil die Ausgabe nicht gelesen wurde\)\n", weiter), weiter
            # Unread again, and Ctrl+C comes while the output stands still.
            abgeben(zwei)
        finally:
            server.send_signal(signal.SIGINT)
            try:
                server.wait(timeout=20)
            except subprocess.TimeoutExpired:
                server.kill()
                server.wait()
                raise AssertionError("serve did not end on Ctrl+C")
        assert server.returncode == 0, open(os.path.join(ordner, "fehler.txt")).read()
        rest = lesen(lesen_fd, r"(?!)", 10)
        # Whole lines only, though the end came in the midst of them.
        assert rest.endswith("\n") and "Unternehmen 2: " in rest, rest
        os.close(lesen_fd)
        abgaben = cli(ordner, "submissions")
        assert f"({ABGABEN + 1} Abgaben)" in abgaben and f"({ABGABEN} Abgaben)" in abgaben, abgaben
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main()
