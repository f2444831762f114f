#!/usr/bin/python3
"""The sheets in a real spreadsheet program: LibreOffice Calc, headless, in a
German locale and with a profile of its own, driven through UNO over a pipe.

- A decision sheet written by `sheet` as CSV, .xlsx and .ods is opened, filled
  as a lecturer fills it (a number typed, a percentage, a formula, a team's
  name) and saved in each form; each is imported, and every value is right.
- A team's own sheet (`sheet --company 2`) is filled and imported alone; the
  sheet saved for period 1 is refused once the game is in period 2.
- `export` in each form, opened in Calc: the grades are texts, the figures
  numbers at the reports' precision.
- Team names a spreadsheet could misread (separators, quotes, a formula, a
  number or a date in disguise) stay one text cell in `sheet` and `export`,
  in each form, and an imported sheet gives them back unchanged.

Usage: calc_boegen.py SPINDORA_CLI
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

import uno
from com.sun.star.beans import PropertyValue
from com.sun.star.sheet.FormulaResult import STRING
from com.sun.star.table.CellContentType import FORMULA, TEXT, VALUE
from com.sun.star.util.NumberFormat import PERCENT

CLI = sys.argv[1]
FEHLER = []

CSV = "Text - txt - csv (StarCalc)"
# Semicolons, double quotes, UTF-8, from line 1, German: as the lecturer's
# spreadsheet opens and saves the sheets.
CSV_OPTIONEN = "59,34,76,1,,1031"
FILTER = {"csv": CSV, "xlsx": "Calc Office Open XML", "ods": "calc8"}


def prop(name, wert):
    p = PropertyValue()
    p.Name = name
    p.Value = wert
    return p


def pruefen(bedingung, was):
    if not bedingung:
        FEHLER.append(was)
        print("FEHLER:", was, file=sys.stderr)


def cli(ordner, *args, status=0):
    r = subprocess.run([CLI, "-C", ordner, *args], capture_output=True, timeout=120)
    if r.returncode != status:
        raise AssertionError(f"spindora-cli {' '.join(args)}: {r.returncode}\n{r.stdout!r}{r.stderr.decode()}")
    return r.stdout.decode(), r.stderr.decode()


class Calc:
    """One Calc for the whole run, ended however the run ends."""

    def __init__(self, arbeit):
        self.rohr = f"spindora_calc_{os.getpid()}"
        umgebung = dict(os.environ, LC_ALL="de_DE.UTF-8", LANG="de_DE.UTF-8", LANGUAGE="de")
        self.prozess = subprocess.Popen(
            ["soffice", "--headless", "--invisible", "--nologo", "--norestore", "--nodefault",
             "-env:UserInstallation=" + uno.systemPathToFileUrl(os.path.join(arbeit, "profil")),
             f"--accept=pipe,name={self.rohr};urp;"],
            env=umgebung, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        lokal = uno.getComponentContext()
        aufloeser = lokal.ServiceManager.createInstanceWithContext("com.sun.star.bridge.UnoUrlResolver", lokal)
        ende = time.monotonic() + 90
        while True:
            try:
                self.ctx = aufloeser.resolve(f"uno:pipe,name={self.rohr};urp;StarOffice.ComponentContext")
                break
            except Exception:
                if time.monotonic() > ende or self.prozess.poll() is not None:
                    raise AssertionError("LibreOffice Calc does not start")
                time.sleep(0.3)
        self.desktop = self.ctx.ServiceManager.createInstanceWithContext("com.sun.star.frame.Desktop", self.ctx)

    def oeffnen(self, pfad):
        args = [prop("Hidden", True)]
        if pfad.endswith(".csv"):
            args += [prop("FilterName", CSV), prop("FilterOptions", CSV_OPTIONEN)]
        return self.desktop.loadComponentFromURL(uno.systemPathToFileUrl(pfad), "_blank", 0, tuple(args))

    @staticmethod
    def speichern(dok, pfad):
        form = pfad.rsplit(".", 1)[1]
        args = [prop("FilterName", FILTER[form]), prop("Overwrite", True)]
        if form == "csv":
            args.append(prop("FilterOptions", CSV_OPTIONEN))
        dok.storeToURL(uno.systemPathToFileUrl(pfad), tuple(args))

    def beenden(self):
        try:
            self.desktop.terminate()
        except Exception:
            pass
        try:
            self.prozess.wait(timeout=30)
        except subprocess.TimeoutExpired:
            self.prozess.kill()


def spalten(blatt, kopfzeile):
    """The column of each head cell of the row."""
    namen = {}
    for s in range(40):
        text = blatt.getCellByPosition(s, kopfzeile).String
        if text:
            namen[text] = s
    return namen


def zeile_von(blatt, unternehmen):
    for z in range(2, 12):
        if blatt.getCellByPosition(0, z).String == str(unternehmen):
            return z
    raise AssertionError(f"no row of company {unternehmen}")


def ausfuellen(calc, dok):
    """As a lecturer fills the sheet of all teams: a price typed, social
    benefits typed as 7 %, advertising as a formula, a team's name, a count."""
    blatt = dok.Sheets.getByIndex(0)
    s = spalten(blatt, 1)
    gebiet = uno.createUnoStruct("com.sun.star.lang.Locale")
    gebiet.Language, gebiet.Country = "de", "DE"
    z1 = zeile_von(blatt, 1)
    blatt.getCellByPosition(s["Preis"], z1).setValue(6.05)
    prozent = blatt.getCellByPosition(s["freiwil. Sozialleistungen"], z1)
    prozent.setValue(0.07)
    prozent.NumberFormat = dok.NumberFormats.getStandardFormat(PERCENT, gebiet)
    blatt.getCellByPosition(s["Werbung"], z1).setFormula("=1+0.25")
    z2 = zeile_von(blatt, 2)
    blatt.getCellByPosition(s["Team"], z2).setString("Die Weber")
    blatt.getCellByPosition(s["Vertrieb"], z2).setValue(31)
    z3 = zeile_von(blatt, 3)
    blatt.getCellByPosition(s["Geplante Menge"], z3).setValue(4.2)


def entscheidungen(ordner):
    j = json.loads(cli(ordner, "dump", "--slot", "1")[0])
    return j["Unternehmen"]


def nah(a, b):
    return abs(a - b) <= 1e-6 * max(1.0, abs(b))


def boegen_fuellen(calc, arbeit):
    for form in ("csv", "xlsx", "ods"):
        for ziel in ("csv", "xlsx", "ods"):
            if form != ziel and not (form == "csv" and ziel == "xlsx"):
                continue  # each form in its own, and the CSV a lecturer keeps as a workbook
            spiel = os.path.join(arbeit, f"kurs-{form}-{ziel}")
            cli(spiel, "new", "--companies", "3")
            geschrieben = os.path.join(arbeit, f"bogen-{form}-{ziel}.{form}")
            gespeichert = os.path.join(arbeit, f"ausgefuellt-{form}-{ziel}.{ziel}")
            cli(spiel, "sheet", "-o", geschrieben)
            dok = calc.oeffnen(geschrieben)
            ausfuellen(calc, dok)
            calc.speichern(dok, gespeichert)
            dok.close(True)
            aus, fehler = cli(spiel, "import", gespeichert)
            fall = f"{form} saved as {ziel}"
            pruefen("Unternehmen 1, 2, 3 für Periode 1 übernommen" in aus, f"{fall}: {aus}{fehler}")
            u = entscheidungen(spiel)
            pruefen(nah(u[0]["Preis"], 6.05), f"{fall}: price {u[0]['Preis']}")
            pruefen(nah(u[0]["Zusatzkosten"], 7), f"{fall}: 7 % gave {u[0]['Zusatzkosten']}")
            pruefen(nah(u[0]["Werbung"], 1.25), f"{fall}: the formula's value gave {u[0]['Werbung']}")
            pruefen(u[1]["Vertrieb"] == 31, f"{fall}: count {u[1]['Vertrieb']}")
            pruefen(nah(u[2]["Menge"], 4.2), f"{fall}: quantity {u[2]['Menge']}")
            pruefen(nah(u[2]["Preis"], 5.7) and nah(u[1]["Oekologie"], 0.1), f"{fall}: untouched values changed")
            pruefen(cli(spiel, "teams")[0] == "1\n2 Die Weber\n3\n", f"{fall}: team names")
            if form == ziel == "xlsx":
                # Last period's sheet is refused once the game has moved on.
                cli(spiel, "compute")
                cli(spiel, "close")
                _, fehler = cli(spiel, "import", gespeichert, status=2)
                pruefen("der Bogen ist für Periode 1" in fehler and "Periode 2" in fehler, f"old period: {fehler}")


def teambogen(calc, arbeit):
    spiel = os.path.join(arbeit, "kurs-team")
    cli(spiel, "new", "--companies", "4")
    for form in ("ods", "csv"):
        geschrieben = os.path.join(arbeit, f"team2.{form}")
        cli(spiel, "sheet", "--company", "2", "-o", geschrieben)
        dok = calc.oeffnen(geschrieben)
        blatt = dok.Sheets.getByIndex(0)
        s = spalten(blatt, 1)
        blatt.getCellByPosition(s["Preis"], zeile_von(blatt, 2)).setValue(6.4 if form == "ods" else 6.5)
        gespeichert = os.path.join(arbeit, f"team2-gefuellt.{form}")
        calc.speichern(dok, gespeichert)
        dok.close(True)
        aus, fehler = cli(spiel, "import", gespeichert)
        pruefen(aus == "Entscheidungen von Unternehmen 2 für Periode 1 übernommen; noch ohne Bogen: "
                      "Unternehmen 1, 3, 4.\n", f"team sheet {form}: {aus}{fehler}")
        pruefen(nah(entscheidungen(spiel)[1]["Preis"], 6.4 if form == "ods" else 6.5), f"team sheet {form}: price")


def verlauf(calc, arbeit):
    spiel = os.path.join(arbeit, "kurs-verlauf")
    cli(spiel, "new", "--companies", "6")
    erwartet = None
    for form in ("csv", "xlsx", "ods"):
        datei = os.path.join(arbeit, f"verlauf.{form}")
        cli(spiel, "export", "-o", datei)
        dok = calc.oeffnen(datei)
        blatt = dok.Sheets.getByIndex(0)
        s = spalten(blatt, 0)
        noten = [name for name in s if name.startswith("Note ")]
        pruefen(len(noten) == 4, f"export {form}: grade columns {noten}")
        for z in range(1, 7):
            for name in noten:
                zelle = blatt.getCellByPosition(s[name], z)
                # A CSV keeps a grade as the formula ="2-", whose value is the text.
                text = zelle.Type == TEXT or (zelle.Type == FORMULA and zelle.FormulaResultType2 == STRING)
                pruefen(text and zelle.String, f"export {form}: {name} row {z} is no text ({zelle.String})")
            for name in ("Preis (DM/m)", "Absatz (Mio. m)", "Eigenkapitalquote (%)", "Maschinen"):
                zelle = blatt.getCellByPosition(s[name], z)
                pruefen(zelle.Type == VALUE, f"export {form}: {name} row {z} is no number ({zelle.String})")
        # At the reports' precision: 4,0000167 stored, 4 shown and kept.
        absatz = blatt.getCellByPosition(s["Absatz (Mio. m)"], 1).Value
        pruefen(absatz == 4.0, f"export {form}: sales {absatz!r}")
        # The same row in each form: the same numbers, the same texts.
        zeile = [(z.Value if z.Type == VALUE else z.String)
                 for z in (blatt.getCellByPosition(c, 3) for c in range(len(s)))]
        if erwartet is None:
            erwartet = zeile
        pruefen(zeile == erwartet, f"export {form} reads otherwise: {zeile} / {erwartet}")
        dok.close(True)


# Names the teams file takes that a CSV import could split, run into the
# next cell, or make a number, date or formula of.
NAMEN = ['A;B"C', "=1+1", "-2 <b>x</b> & Co, Ltd", "(5)", "€ 5", "Jan. 2"]


def teamnamen(calc, arbeit):
    spiel = os.path.join(arbeit, "kurs-namen")
    cli(spiel, "new", "--companies", "6")
    cli(spiel, "teams", *[f"{u + 1}={n}" for u, n in enumerate(NAMEN)])
    liste, _ = cli(spiel, "teams")
    for befehl, kopfzeile in (("export", 0), ("sheet", 1)):
        for form in ("csv", "xlsx", "ods"):
            datei = os.path.join(arbeit, f"namen-{befehl}.{form}")
            cli(spiel, befehl, "-o", datei)
            dok = calc.oeffnen(datei)
            blatt = dok.Sheets.getByIndex(0)
            team = spalten(blatt, kopfzeile)["Team"]
            for u, name in enumerate(NAMEN):
                zelle = blatt.getCellByPosition(team, kopfzeile + 1 + u)
                text = zelle.Type == TEXT or (zelle.Type == FORMULA and zelle.FormulaResultType2 == STRING)
                pruefen(text and zelle.String == name, f"{befehl} {form}: team {u + 1} reads {zelle.String!r}")
                danach = blatt.getCellByPosition(team + 1, kopfzeile + 1 + u)
                pruefen(danach.Type == VALUE, f"{befehl} {form}: the cell after team {u + 1} is {danach.String!r}")
            dok.close(True)
    cli(spiel, "import", os.path.join(arbeit, "namen-sheet.csv"))
    nachher, _ = cli(spiel, "teams")
    pruefen(nachher == liste, f"names after import: {nachher!r}")


def main():
    if not shutil.which("soffice"):
        print("soffice (libreoffice-calc) is missing; tools/pakete.sh installs it", file=sys.stderr)
        return 1
    arbeit = tempfile.mkdtemp(prefix="spindora-calc-")
    calc = None
    try:
        calc = Calc(arbeit)
        boegen_fuellen(calc, arbeit)
        teambogen(calc, arbeit)
        verlauf(calc, arbeit)
        teamnamen(calc, arbeit)
    finally:
        if calc:
            calc.beenden()
        shutil.rmtree(arbeit, ignore_errors=True)
    return 1 if FEHLER else 0


if __name__ == "__main__":
    sys.exit(main())
