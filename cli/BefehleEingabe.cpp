// The commands of the inputs of the current period: set and import enter
// them, show lists them.
#include <algorithm>

#include "Befehle.h"
#include "Befehlsfehler.h"
#include "Feldzuweisungen.h"
#include "Sitzung.h"
#include "model/Feldtabelle.h"
#include "model/Zeichensatz.h"
#include "spiel/Bogendatei.h"

// Enters values and sheets for the current period and prints what is entered. The commands check
// their arguments first, then open the game with SpielFortsetzen, for changing or only for
// reading, and ask DarfEingeben before they go on. The two that change the game hand their values
// over, stop at a refusal, print warnings and only then save, so a refused input is never stored.
// An import with --period leaves this path and goes through KorrekturDurchfuehren instead. The
// listing collects its rows first and measures them afterwards, because the column widths depend
// on every value.
int BefehlSetzen(Aufruf& aufruf, StderrMeldungen& meldungen) {
    const Befehlsargumente args = BefehlsargumenteLesen(aufruf, {{"--company", true}, {"--leader", false}});
    if (HilfeGezeigt(args, "set")) return StatusErfolg;
    const bool spielleitung = args.Hat("--leader");
    // Two equal flags mean both or neither was given; either way it is unclear whose values are
    // meant.
    if (spielleitung == args.Hat("--company")) throw Befehlsfehler("set: erwartet entweder --company N oder --leader");
    const std::vector<Texteingabe> eingaben = ZuweisungenLesen(args.Operanden, spielleitung, "set");

    Spiel spiel(aufruf.Ordner, meldungen);
    SpielFortsetzen(spiel, Ordnernutzung::Aendern, "set");
    Erlaubt(spiel.DarfEingeben(), spiel, "set");
    // The company number is read only in its own branch, where the check above guarantees that
    // --company is there. It becomes an index from 0: company 1 is 0.
    const Wertergebnis<Warnungen> gesetzt =
        spielleitung
            ? spiel.SLEingabenSetzen(eingaben)
            : spiel.UNEingabenSetzen(
                  NummerLesen(*args.Wert("--company"), 1, spiel.AnzahlUnternehmen(), "set: Unternehmen") - 1, eingaben);
    Verlangen(gesetzt, "set");
    Warnen(gesetzt.Wert(), "set");
    // Speichern runs while the arguments are built, and Bestaetigen gets its result along with the
    // text for success.
    return Bestaetigen(spiel, spiel.Speichern(),
                       std::to_string(eingaben.size()) + " Wert(e) für Periode " +
                           std::to_string(spiel.AktuellePeriode()) + " gesetzt.");
}

// Without --period the sheets go into the current period, several at once if wanted; with it a
// single sheet corrects a closed one. The checks of the arguments keep the two uses apart before a
// file is read.
int BefehlImport(Aufruf& aufruf, StderrMeldungen& meldungen) {
    const Befehlsargumente args =
        BefehlsargumenteLesen(aufruf, {{"--period", true}, {"--dry-run", false}, {"--force", false}});
    if (HilfeGezeigt(args, "import")) return StatusErfolg;
    if (args.Operanden.empty())
        throw Befehlsfehler("import: erwartet eine oder mehrere Dateien (siehe spindora-cli help import)");
    const std::optional<std::string> korrigiert = args.Wert("--period");
    if (args.Hat("--dry-run") && !korrigiert)
        throw Befehlsfehler("import: --dry-run gilt nur mit --period K, für die Korrektur einer früheren Periode");
    if (korrigiert && args.Operanden.size() != 1)
        throw Befehlsfehler("import: --period K korrigiert die Periode mit genau einem Bogen");
    // Period 0 is valid, so k alone does not tell a correction from an ordinary import; the code
    // below asks korrigiert.
    const int k = korrigiert ? NummerLesen(*korrigiert, 0, 6, "import: --period") : 0;
    // Every file is read before the game is touched.
    std::vector<Spiel::Eingelesenerbogen> boegen;
    for (const std::string& datei : args.Operanden) {
        // Not const, so that the sheet can be moved out of the result below. The first unreadable
        // file ends the command, before any sheet is taken.
        Wertergebnis<Entscheidungsbogen> gelesen = BogendateiLesen(datei);
        Verlangen(gelesen, "import");
        boegen.push_back({datei, std::move(gelesen).Wert()});
    }
    // A closed period's sheet corrects it, as revise corrects typed values.
    // A sheet whose title line names another period or course is taken only
    // with --force, as in the period in turn.
    const bool erzwungen = args.Hat("--force");
    // The lambda is called once, inside KorrekturDurchfuehren, when the game is open and the
    // period may be corrected. Its references to locals hold because that call returns before they
    // go.
    if (korrigiert)
        return KorrekturDurchfuehren(aufruf, meldungen, "import", k, args.Hat("--dry-run"), [&](const Spiel& spiel) {
            Korrektur korrektur;
            korrektur.Periode = k;
            korrektur.Bogen = boegen.front().Bogen;
            korrektur.FremderBogen = erzwungen;
            if (!erzwungen)
                if (Erlaubnis e = spiel.BogenPasstZurKorrektur(*korrektur.Bogen, k); !e)
                    throw Befehlsfehler("import: " + e.Text + " (--force übernimmt ihn trotzdem)");
            return korrektur;
        });

    Spiel spiel(aufruf.Ordner, meldungen);
    SpielFortsetzen(spiel, Ordnernutzung::Aendern, "import");
    Erlaubt(spiel.DarfEingeben(), spiel, "import");
    const Wertergebnis<Spiel::Bogenuebernahme> uebernommen = spiel.BogenUebernehmen(boegen, erzwungen);
    // The hint about --force is added only if some sheet does not fit the game. If all fit, the
    // refusal has another cause, and Verlangen below reports it without the hint.
    if (!uebernommen && !erzwungen)
        for (const Spiel::Eingelesenerbogen& b : boegen)
            if (!spiel.BogenPasst(b.Bogen))
                throw Befehlsfehler("import: " + uebernommen.Text + " (--force übernimmt ihn trotzdem)");
    Verlangen(uebernommen, "import");
    Warnen(uebernommen.Wert().Hinweise, "import");
    return Bestaetigen(spiel, spiel.Speichern(), uebernommen.Wert().Text());
}

namespace {

// Characters, not bytes, so that labels with umlauts line up.
std::size_t Utf8Laenge(const std::string& text) {
    // In UTF-8 every byte after the first of a character has the form 10xxxxxx, so counting the
    // others counts characters: "Größe" has 7 bytes, two of them such followers, and gives 5.
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Text wider than the column stays whole. The comparison comes before the subtraction because the
// lengths are unsigned and would wrap round to a huge number of blanks.
std::string Links(const std::string& text, std::size_t breite) {
    return text + std::string(breite > Utf8Laenge(text) ? breite - Utf8Laenge(text) : 0, ' ');
}

// Measures bytes, unlike Links. The column width spalte in BefehlZeigen is taken with size() too,
// and the two must keep the same measure for the columns to line up.
std::string Rechts(const std::string& text, std::size_t breite) {
    return std::string(breite > text.size() ? breite - text.size() : 0, ' ') + text;
}

// A row of the listing: the label, the unit, the values written exactly (as
// a sheet holds them, with the command line's decimal point).
struct Zeile {
    std::string Bezeichnung, Einheit;
    // One value for the game leader, else one per company in the order of their numbers.
    std::vector<std::string> Werte;
};

}  // namespace

int BefehlZeigen(Aufruf& aufruf, StderrMeldungen& meldungen) {
    const Befehlsargumente args = BefehlsargumenteLesen(aufruf, {{"--leader", false}});
    if (HilfeGezeigt(args, "show")) return StatusErfolg;
    KeineOperanden(args, "show");
    Spiel spiel(aufruf.Ordner, meldungen);
    SpielFortsetzen(spiel, Ordnernutzung::Lesen, "show");
    Erlaubt(spiel.DarfEingeben(), spiel, "show");
    const int n = spiel.AnzahlUnternehmen();
    const bool spielleitung = args.Hat("--leader");

    // The rows: a game leader's value of a company that does not take part is
    // left out, as its dialog column stands unused. A value outside its usual
    // range is marked "!" and named below the table.
    std::vector<Zeile> zeilen;
    std::vector<std::string> warnungen;
    // Besides returning the text, this collects the warning, so calling it twice for one value
    // would list the warning twice. 0 stands for the game leader, whose warnings name no company;
    // companies are therefore passed from 1.
    const auto wert = [&](const Eingabefeld& f, uint32_t bits, int unternehmen) {
        const std::optional<std::string> w = Plausibilitaetswarnung(f, bits);
        if (w) warnungen.push_back((unternehmen ? "Unternehmen " + std::to_string(unternehmen) + ", " : "") + *w);
        return Bogentext(f, bits) + (w ? "!" : "");
    };
    const int k = spiel.AktuellePeriode();
    for (const Eingabefeld& f : spielleitung ? SLEingaben() : UNEingaben()) {
        if (spielleitung && !BetrifftSpiel(f, n)) continue;
        Zeile z{f.Bezeichnung, f.Art == Eingabeart::Schalter ? "1 = bestellt" : f.Einheit, {}};
        if (spielleitung) z.Werte.push_back(wert(f, LeseBits(FeldZeiger(spiel.SLParameter(k), *f.Feld, f.Index)), 0));
        else
            for (int u = 0; u < n; ++u)
                z.Werte.push_back(wert(f, LeseBits(FeldZeiger(spiel.UNParameter(k, u), *f.Feld, f.Index)), u + 1));
        zeilen.push_back(std::move(z));
    }
    // The label column starts at the width of its heading, 11 characters, so the heading fits even
    // over shorter labels.
    std::size_t links = std::string("Unternehmen").size(), einheit = 0, spalte = 3;
    for (const Zeile& z : zeilen) {
        links = std::max(links, Utf8Laenge(z.Bezeichnung));
        einheit = std::max(einheit, Utf8Laenge(z.Einheit));
        // The "!" mark is already part of the value, so a marked value widens its column like any
        // other.
        for (const std::string& w : z.Werte) spalte = std::max(spalte, w.size());
    }

    std::string text = (spielleitung ? "Spielleitungsdaten, " : "Entscheidungen, ") + Standtext(spiel.Stand()) + "\n";
    if (spielleitung) {
        // Value and unit read together: "155 MDM".
        for (const Zeile& z : zeilen) {
            std::string zeile = Links(z.Bezeichnung, links) + Rechts(z.Werte.front(), spalte + 2) + " " + z.Einheit;
            // A row without a unit ends in the separating blank, which is cut off here.
            zeile.erase(zeile.find_last_not_of(' ') + 1);
            text += zeile + "\n";
        }
    } else {
        // The heading spans label, gap and unit together: with links 20 and einheit 5 it takes 27
        // characters, just as the 22 and 5 of each row below, so the numbers stand above their
        // values.
        std::string kopf = Links("Unternehmen", links + 2 + einheit);
        for (int u = 1; u <= n; ++u) kopf += Rechts(std::to_string(u), spalte + 2);
        text += kopf + "\n";
        for (const Zeile& z : zeilen) {
            std::string zeile = Links(z.Bezeichnung, links + 2) + Links(z.Einheit, einheit);
            for (const std::string& w : z.Werte) zeile += Rechts(w, spalte + 2);
            text += zeile + "\n";
        }
        // The teams by name, below the table, where their names stand wide.
        for (int u = 0; u < n; ++u)
            if (const std::string name = spiel.Teamname(u); !name.empty())
                text += "Team " + std::to_string(u + 1) + ": " + Steuerzeichenfrei(name) + "\n";
    }
    // The sign is the one that marks the values in the table.
    for (const std::string& w : warnungen) text += "! " + w + "\n";
    Ausgeben(text);
    return StatusErfolg;
}
