// Usage texts.
#include "Hilfe.h"

#include "spiel/Eingabefelder.h"

namespace {

struct Befehlstext {
    std::string_view Befehl;
    std::string_view Aufruf;
    std::string_view Kurz;
    std::string_view Lang;
};

constexpr Befehlstext befehle[] = {
    {"new", "new [--companies N] [--modify] [--dozent TEXT] [--ort TEXT]", "beginnt eine neue Simulation",
     "Beginnt im Simulationsordner eine neue Simulation und speichert sie; die Dateien einer\n"
     "früheren Simulation im Ordner werden gelöscht.\n"
     "  --companies N   Zahl der Unternehmen, 1 bis 6 (Vorgabe 6)\n"
     "  --modify        die Ausgangslösung modifizieren: Periode 0 bleibt offen; ohne diese\n"
     "                  Option wird die vordefinierte Ausgangslösung berechnet und\n"
     "                  abgeschlossen, das Spiel beginnt mit Periode 1\n"
     "  --dozent TEXT   Name(n) des/der Dozenten (höchstens 49 Zeichen)\n"
     "  --ort TEXT      Veranstaltungsort (höchstens 49 Zeichen)\n"},
    {"status", "status", "zeigt Periode, Zustand, Unternehmen, Dozent und Ort",
     "Zeigt die aktuelle Periode, ob sie offen, berechnet oder das Spiel beendet ist (und ob\n"
     "Eingaben seit der Berechnung geändert wurden), die Zahl der Unternehmen, Dozent und\n"
     "Veranstaltungsort. Ändert nichts.\n"},
    {"set", "set (--company N | --leader) FELD=WERT ...", "setzt Entscheidungen oder Spielleitungsdaten",
     "Setzt Eingaben der aktuellen Periode und speichert.\n"
     "  --company N   Entscheidungen des Unternehmens N (1 bis Zahl der Unternehmen)\n"
     "  --leader      Spielleitungsdaten; aoErtraege[i] und aoAufwendungen[i] für Unternehmen i\n"
     "Werte wie im Dialog: Ziffern und ein Dezimalpunkt, bei Anzahlen nur Ziffern, höchstens\n"
     "9 Zeichen, kein Vorzeichen; Marktforschung 0 oder 1; Elastizitaet 0.1, 0.01, 0.001,\n"
     "0.0001 oder 0.00001.\n"},
    {"import", "import DATEI", "setzt die Entscheidungen mehrerer Unternehmen aus einer CSV-Datei",
     "Liest eine CSV-Datei: erste Zeile die Spaltenköpfe, eine Spalte \"Unternehmen\" mit der\n"
     "Nummer 1 bis n und je Entscheidung eine Spalte, benannt wie das Feld (Preis, Werbung, ...)\n"
     "oder wie im Dialog beschriftet (\"Geplante Menge\", \"Geplante Dividende\", ...); danach je\n"
     "Unternehmen eine Zeile, jedes Unternehmen genau einmal. Trenner Komma oder Semikolon; beim\n"
     "Semikolon ist ein Dezimalkomma erlaubt. Die Datei darf UTF-8 oder Windows-1252 sein.\n"
     "Prüft alles, bevor etwas geändert wird.\n"},
    {"compute", "compute", "berechnet die aktuelle Periode (\"Periode berechnen\")",
     "Berechnet die aktuelle Periode und speichert. Jede weitere Berechnung beginnt wieder mit dem\n"
     "Stand vor der ersten, mit den inzwischen gesetzten Eingaben.\n"},
    {"close", "close", "schließt die berechnete Periode ab (\"Periode abschließen\")",
     "Schließt die berechnete aktuelle Periode ab (unwiderruflich), übernimmt die Ergebnisse in\n"
     "die nächste Periode und speichert. Wurde nach der Berechnung eine Eingabe geändert, muss\n"
     "die Periode erst wieder berechnet werden.\n"},
    {"dump", "dump [--slot K]", "gibt die Daten einer Periode als JSON aus",
     "Schreibt alle Werte der Datensätze des Berichtsslots (oder des Slots K, 0 bis 7) als JSON\n"
     "(spindora-dump/1) auf die Standardausgabe. Ändert nichts.\n"},
    {"report", "report ART [--company N] [--slot K] [--raw] [-o DATEI]", "gibt den Text eines Berichts aus",
     "Gibt den Text eines Berichts für den Berichtsslot (oder Slot K) aus, für Unternehmensberichte\n"
     "des Unternehmens N (Vorgabe 1). ART: lager, guv, finanz, mafo, kosten, kostenstellen,\n"
     "deckungsbeitrag, spielleitung, auswertung, kennzahlen.\n"
     "  --raw       genau die Bytes des Berichts (Windows-1252, CRLF) statt UTF-8 mit LF\n"
     "  -o DATEI    in die Datei statt auf die Standardausgabe\n"},
    {"help", "help [BEFEHL]", "zeigt diese Übersicht oder die Hilfe eines Befehls", ""},
};

const Befehlstext* Suche(std::string_view befehl) {
    for (const Befehlstext& b : befehle)
        if (b.Befehl == befehl) return &b;
    return nullptr;
}

}  // namespace

std::string Uebersicht() {
    std::string text =
        "Aufruf: spindora-cli [-C ORDNER] BEFEHL [ARGUMENTE]\n"
        "Jeder Aufruf öffnet den Simulationsordner (Vorgabe: das Arbeitsverzeichnis), führt einen\n"
        "Befehl aus und speichert; der nächste Aufruf setzt mit den Dateien fort.\n\n"
        "Befehle:\n";
    for (const Befehlstext& b : befehle) {
        std::string zeile = "  " + std::string(b.Befehl);
        zeile.resize(12, ' ');
        text += zeile + std::string(b.Kurz) + "\n";
    }
    text +=
        "\nOptionen:\n"
        "  -C ORDNER   der Simulationsordner\n"
        "  --help      diese Übersicht; spindora-cli help BEFEHL zeigt die Hilfe eines Befehls\n"
        "  --version   die Version\n\n"
        "Exit-Status: 0 erfolgreich, 1 ein Fehler beim Lesen oder Schreiben der Dateien oder\n"
        "der Ordner wird gerade von einem anderen Programm benutzt (dann ist der Ordner wie\n"
        "vor dem Aufruf), 2 ein fehlerhafter Aufruf (dann ist nichts verändert).\n";
    return text;
}

std::string Befehlshilfe(std::string_view befehl) {
    const Befehlstext* b = Suche(befehl);
    if (!b) return {};
    std::string text = "Aufruf: spindora-cli [-C ORDNER] " + std::string(b->Aufruf) + "\n";
    text += b->Lang.empty() ? std::string(b->Kurz) + "\n" : std::string(b->Lang);
    if (befehl == "set" || befehl == "import") text += "Entscheidungsfelder: " + Namensliste(UNEingaben()) + "\n";
    if (befehl == "set") text += "Spielleitungsfelder: " + Namensliste(SLEingaben()) + "\n";
    return text;
}
