#!/usr/bin/python3
"""The team's page in a real browser: Debian's chromium, headless and with
JavaScript off, driven through chromium-driver, against `spindora-cli serve`
on the loopback address only. A team enters its code, reads its figures,
hands in with a decimal comma, sees the confirmation with an unusual value's
warning beside its field, and a refused value shows its message there; then
the game leader lists the submission, takes it over, and `show` has the
value. Run as root (as CI runs it), chromium runs under strace, and the test
fails on anything it sent to an address other than loopback.

Usage: abgabe_browser.py SPINDORA_CLI [SCREENSHOT.png]
"""
import os
import re
import signal
import subprocess
import sys
import tempfile
import threading
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.support import expected_conditions as EC
from selenium.webdriver.support.ui import WebDriverWait

CLI = sys.argv[1]
BILD = sys.argv[2] if len(sys.argv) > 2 else None


def cli(ordner, *args):
    r = subprocess.run([CLI, "-C", ordner, *args], capture_output=True, text=True, timeout=120)
    if r.returncode != 0:
        raise AssertionError(f"spindora-cli {' '.join(args)}: {r.returncode}\n{r.stdout}{r.stderr}")
    return r.stdout


def mitgeschnitten(profil):
    """Where strace can follow the browser (as root, which runs it without its
    own sandbox, as CI does), a script that starts chromium under strace
    writing every connect and send to a file, and that file; else chromium
    itself and None."""
    if not (hasattr(os, "geteuid") and os.geteuid() == 0 and os.path.exists("/usr/bin/strace")):
        return "/usr/bin/chromium", None
    spur = os.path.join(profil, "netz.txt")
    skript = os.path.join(profil, "chromium-mitgeschnitten")
    with open(skript, "w") as f:
        f.write("#!/bin/sh\nexec /usr/bin/strace -f -qq -yy -e trace=connect,sendto,sendmsg,sendmmsg "
                f"-o '{spur}' /usr/bin/chromium \"$@\"\n")
    os.chmod(skript, 0o755)
    return skript, spur


def fremde_adressen(spur):
    """The addresses other than loopback that the trace sent to: a TCP
    connection begun (its connect sends), or anything sent, to an address
    given or to the peer of a connected socket. A UDP socket's connect alone
    sends nothing (chromium asks so whether IPv6 would be routed)."""
    if not spur or not os.path.exists(spur):
        return set()
    fremd = set()
    verbunden = {}  # a connected UDP socket (its number and local end) -> where it sends
    for zeile in open(spur, errors="replace"):
        m = re.search(r"\b(connect|sendto|sendmsg|sendmmsg)\((\d+<([A-Za-z0-9]+):\[[^\]]*\]>)", zeile)
        if not m or m.group(3).startswith(("UNIX", "NETLINK")):
            continue
        adressen = {a or b for a, b in re.findall(r'inet_addr\("([^"]+)"\)|inet_pton\(AF_INET6, "([^"]+)"', zeile)}
        if m.group(1) == "connect" and m.group(3).startswith("UDP"):
            verbunden[m.group(2)] = adressen
            continue
        if m.group(1) != "connect":
            adressen |= verbunden.get(m.group(2), set())
        fremd |= {a for a in adressen if a not in ("127.0.0.1", "::1")}
    return fremd


def browser(profil, programm):
    o = webdriver.ChromeOptions()
    o.binary_location = programm
    for a in ("--headless", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
              "--disable-component-update", "--disable-sync", "--user-data-dir=" + profil,
              "--window-size=412,1400", "--lang=de",
              # No name is looked up anywhere (the page has the loopback address,
              # no name), and what would still go out goes to a port where
              # nothing listens.
              "--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1", "--proxy-server=127.0.0.1:9", "--no-pings",
              "--disable-domain-reliability", "--disable-client-side-phishing-detection", "--disable-default-apps"):
        o.add_argument(a)
    if hasattr(os, "geteuid") and os.geteuid() == 0:
        o.add_argument("--no-sandbox")
    # A plain form must do: no script runs on these pages.
    o.add_experimental_option("prefs", {"profile.managed_default_content_settings.javascript": 2})
    d = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=o)
    d.set_page_load_timeout(30)
    return d


def absenden(d, knopf):
    """Clicks the form's button and waits until the next page is there."""
    alt = d.find_element(By.TAG_NAME, "html")
    knopf.click()
    WebDriverWait(d, 30).until(EC.staleness_of(alt))


def eintragen(d, feld, text):
    e = d.find_element(By.NAME, feld)
    e.clear()
    e.send_keys(text)


def main():
    with tempfile.TemporaryDirectory() as ordner, tempfile.TemporaryDirectory() as profil:
        cli(ordner, "new", "--companies", "3")
        codes = cli(ordner, "codes").split("\n")
        code = codes[1].split()[1]  # company 2
        server = subprocess.Popen([CLI, "-C", ordner, "serve", "--port", "0", "--address", "127.0.0.1"],
                                  stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        d = None
        spur = None
        try:
            zeile = server.stdout.readline()
            m = re.search(r"(http://127\.0\.0\.1:\d+/)", zeile)
            assert m, "serve printed no address: " + zeile + server.stderr.read()
            url = m.group(1)
            # serve writes a line per submission: read on (it would go on without).
            threading.Thread(target=server.stdout.read, daemon=True).start()
            programm, spur = mitgeschnitten(profil)
            d = browser(profil, programm)

            d.get(url)
            eintragen(d, "code", "AAA-BBB-CCC")
            absenden(d, d.find_element(By.CSS_SELECTOR, "button[type=submit]"))
            assert "Dieser Code gilt nicht" in d.page_source, d.page_source[:3000]

            # Typed in small letters without dashes, as a team may.
            eintragen(d, "code", code.replace("-", "").lower())
            absenden(d, d.find_element(By.CSS_SELECTOR, "button[type=submit]"))
            assert d.find_element(By.TAG_NAME, "h1").text == "Unternehmen 2", d.page_source
            zahlen = {z.find_elements(By.TAG_NAME, "td")[0].text: z.find_elements(By.TAG_NAME, "td")[1].text
                      for z in d.find_elements(By.CSS_SELECTOR, "#kennzahlen tr")}
            # The default game's initial situation: price 5.70, three companies share the market.
            assert zahlen["Preis"] == "5,70 DM/m", zahlen
            assert zahlen["Marktanteil (Menge)"] == "33,33 %", zahlen
            assert d.find_element(By.ID, "berichte").get_attribute("href").endswith("/berichte.pdf")
            quelle = d.page_source
            for fremd in ("<script", "<link", "<img", "src=", "@import", "url("):
                assert fremd not in quelle, fremd

            eintragen(d, "Preis", "5,9")
            eintragen(d, "Vertrieb", "31")
            eintragen(d, "Werbung", "12")
            absenden(d, d.find_element(By.ID, "abgeben"))
            bestaetigung = d.find_element(By.ID, "bestaetigung").text
            assert "Ihre Entscheidungen für Periode 1 sind eingegangen" in bestaetigung, bestaetigung
            # The form shows what was handed in, an unusual value with its warning beside it.
            assert d.find_element(By.NAME, "Preis").get_attribute("value") == "5,9"
            warnung = d.find_element(By.ID, "f-Werbung-w").text
            assert warnung == "12 Mio DM liegt außerhalb des üblichen Bereichs (0 bis 10 Mio DM)", warnung
            assert d.find_elements(By.ID, "f-Preis-w") == []
            if BILD:
                d.set_window_size(412, 915)  # a phone's screen
                d.save_screenshot(BILD)

            eintragen(d, "Werbung", "1,2,3")
            absenden(d, d.find_element(By.ID, "abgeben"))
            assert d.find_elements(By.ID, "f-Werbung-f"), d.page_source[:4000]
            fehler = d.find_element(By.ID, "f-Werbung-f").text
            assert fehler.startswith("'1,2,3' ist nicht zulässig"), fehler
            assert d.find_elements(By.ID, "bestaetigung") == []
            assert d.find_element(By.NAME, "Werbung").get_attribute("value") == "1,2,3"
        finally:
            if d:
                d.quit()
            fremde = fremde_adressen(spur)
            server.send_signal(signal.SIGINT)
            try:
                server.wait(timeout=20)
            except subprocess.TimeoutExpired:
                server.kill()
                raise
        assert server.returncode == 0, server.stderr.read()
        # The browser talked to the loopback address only: no name looked up
        # elsewhere, no service of its maker asked.
        assert not fremde, f"chromium sent to {sorted(fremde)}"

        abgaben = cli(ordner, "submissions")
        assert "Unternehmen 2: abgegeben um" in abgaben, abgaben
        assert "Preis 5,7 -> 5,9; Werbung 1 -> 12; Vertrieb 30 -> 31" in abgaben, abgaben
        assert "Unternehmen 1: nichts abgegeben" in abgaben, abgaben
        assert "\tabgegeben\t2\t127.0.0.1\tPreis=5,9;" in cli(ordner, "submissions", "--log")
        cli(ordner, "accept")
        zeilen = {z.split()[0]: z.split() for z in cli(ordner, "show").splitlines() if z.split()}
        assert zeilen["Preis"][-3:] == ["5.7", "5.9", "5.7"], zeilen["Preis"]
        assert zeilen["Vertrieb"][-3:] == ["30", "31", "30"], zeilen["Vertrieb"]
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main()
