#!/usr/bin/python3
"""The team's page in a real browser: Debian's chromium, headless and with
JavaScript off, driven through chromium-driver, against `spindora-cli serve`
on the loopback address only. A team enters its code, reads its figures,
hands in with a decimal comma, sees the confirmation, and a refused value
shows its message beside its field; then the game leader lists the
submission, takes it over, and `show` has the value.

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


def browser(profil):
    o = webdriver.ChromeOptions()
    o.binary_location = "/usr/bin/chromium"
    for a in ("--headless", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
              "--disable-component-update", "--disable-sync", "--user-data-dir=" + profil,
              "--window-size=412,1400", "--lang=de"):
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
        try:
            zeile = server.stdout.readline()
            m = re.search(r"(http://127\.0\.0\.1:\d+/)", zeile)
            assert m, "serve printed no address: " + zeile + server.stderr.read()
            url = m.group(1)
            # serve writes a line per submission: read on, so that it never waits on a full pipe.
            threading.Thread(target=server.stdout.read, daemon=True).start()
            d = browser(profil)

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
            absenden(d, d.find_element(By.ID, "abgeben"))
            bestaetigung = d.find_element(By.ID, "bestaetigung").text
            assert "Ihre Entscheidungen für Periode 1 sind eingegangen" in bestaetigung, bestaetigung
            # The form shows what was handed in.
            assert d.find_element(By.NAME, "Preis").get_attribute("value") == "5,9"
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
            server.send_signal(signal.SIGINT)
            try:
                server.wait(timeout=20)
            except subprocess.TimeoutExpired:
                server.kill()
                raise
        assert server.returncode == 0, server.stderr.read()

        abgaben = cli(ordner, "submissions")
        assert "Unternehmen 2: abgegeben um" in abgaben and "Preis 5,7 -> 5,9; Vertrieb 30 -> 31" in abgaben, abgaben
        assert "Unternehmen 1: nichts abgegeben" in abgaben, abgaben
        assert "\tabgegeben\t2\t127.0.0.1\tPreis=5,9;" in cli(ordner, "submissions", "--log")
        cli(ordner, "accept")
        zeilen = {z.split()[0]: z.split() for z in cli(ordner, "show").splitlines() if z.split()}
        assert zeilen["Preis"][-3:] == ["5.7", "5.9", "5.7"], zeilen["Preis"]
        assert zeilen["Vertrieb"][-3:] == ["30", "31", "30"], zeilen["Vertrieb"]
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main()
