// The commands of corrections: revise corrects inputs of a closed period
// (import --period K takes a sheet for it), whatif makes a corrected copy of
// the game in another folder. Each prints what the correction changes.
#include "Befehle.h"
#include "Befehlsfehler.h"
#include "Feldzuweisungen.h"
#include "Sitzung.h"
#include "spiel/Bogendatei.h"

namespace {

// The period of --period, which both commands require.
int KorrekturperiodeLesen(const Befehlsargumente& args, std::string_view befehl) {
    const std::optional<std::string> periode = args.Wert("--period");
    if (!periode)
        throw Befehlsfehler(std::string(befehl) + ": erwartet --period K, die abgeschlossene Periode (siehe " +
                            "spindora-cli help " + std::string(befehl) + ")");
    // Checks only the range. Whether the period is closed is known once the game is open, and
    // Korrigierbar asks that.
    return NummerLesen(*periode, 0, 6, std::string(befehl) + ": --period");
}

// The values of (--company N | --leader) FELD=WERT ..., checked before the
// folder is opened; the company's number once the game is known.
struct Getippt {
    // Decides whether KorrekturAus reads --company, which is given exactly when this is false.
    bool Spielleitung;
    std::vector<Texteingabe> Eingaben;
};

// Needs no game, so a mistyped field or a missing choice between company and game leader is
// refused before the folder is touched.
Getippt GetipptLesen(const Befehlsargumente& args, std::string_view befehl) {
    const bool spielleitung = args.Hat("--leader");
    if (spielleitung == args.Hat("--company"))
        throw Befehlsfehler(std::string(befehl) + ": erwartet entweder --company N oder --leader");
    return {spielleitung, ZuweisungenLesen(args.Operanden, spielleitung, befehl)};
}

// Needs the opened game for the number of companies. "--company 2" is stored as index 1; for the
// game leader Unternehmen keeps its default value.
Korrektur KorrekturAus(const Getippt& getippt, const Befehlsargumente& args, int periode, const Spiel& spiel,
                       std::string_view befehl) {
    Korrektur k;
    k.Periode = periode;
    k.Eingaben = getippt.Eingaben;
    if (!getippt.Spielleitung)
        k.Unternehmen =
            NummerLesen(*args.Wert("--company"), 1, spiel.AnzahlUnternehmen(), std::string(befehl) + ": Unternehmen") -
            1;
    return k;
}

// A refusal of the game as the command line words it.
void Korrigierbar(const Spiel& spiel, int periode, std::string_view befehl) {
    Erlaubt(spiel.DarfKorrigieren(periode), spiel, befehl);
}

// The preview is asked first, so a dry run ends with its own sentence even if the correction would
// change nothing. The sentence about the backup appears only after a real change.
std::string Ergebnistext(const Korrekturbericht& bericht, bool vorschau) {
    std::string text = Korrekturtext(bericht);
    if (vorschau) return text + "Nichts geändert (--dry-run).";
    if (bericht.AendertNichts()) return text + "Nichts geändert.";
    // A correction of period 3 in a game calculated up to 5 names the following periods too; one
    // of period 5 itself speaks of that period alone.
    text += "Die Periode " + std::to_string(bericht.Periode) +
            (bericht.LetztePeriode > bericht.Periode ? " und die folgenden sind" : " ist") + " neu berechnet.";
    if (!bericht.Sicherung.empty())
        text += "\nDer Stand davor liegt in " + std::string(Sicherungsordner) + "/" + bericht.Sicherung + ".";
    return text;
}

}  // namespace

// The common path of revise and of import with --period. The caller passes a function rather than
// a finished Korrektur because building one can need the game, for the number of companies or to
// see whether a sheet fits. It is called after Korrigierbar and may refuse by throwing
// Befehlsfehler.
int KorrekturDurchfuehren(Aufruf& aufruf, StderrMeldungen& meldungen, std::string_view befehl, int periode,
                          bool vorschau, const std::function<Korrektur(const Spiel&)>& korrektur) {
    Spiel spiel(aufruf.Ordner, meldungen);
    // A preview changes nothing, so it takes the folder only for reading.
    SpielFortsetzen(spiel, vorschau ? Ordnernutzung::Lesen : Ordnernutzung::Aendern, befehl);
    Korrigierbar(spiel, periode, befehl);
    const Wertergebnis<Korrekturbericht> bericht = spiel.Korrigieren(korrektur(spiel), vorschau);
    Verlangen(bericht, befehl);
    Warnen(bericht.Wert().Eingabewarnungen, befehl);
    return Bestaetigen(spiel, bericht, Ergebnistext(bericht.Wert(), vorschau));
}

int BefehlKorrigieren(Aufruf& aufruf, StderrMeldungen& meldungen) {
    const Befehlsargumente args = BefehlsargumenteLesen(
        aufruf, {{"--period", true}, {"--company", true}, {"--leader", false}, {"--dry-run", false}});
    if (HilfeGezeigt(args, "revise")) return StatusErfolg;
    const int periode = KorrekturperiodeLesen(args, "revise");
    const Getippt getippt = GetipptLesen(args, "revise");
    // The typed values are already checked here; the lambda adds only what needs the game, the
    // company's index.
    return KorrekturDurchfuehren(aufruf, meldungen, "revise", periode, args.Hat("--dry-run"), [&](const Spiel& spiel) {
        return KorrekturAus(getippt, args, periode, spiel, "revise");
    });
}

int BefehlWasWaereWenn(Aufruf& aufruf, StderrMeldungen& meldungen) {
    const Befehlsargumente args = BefehlsargumenteLesen(
        aufruf, {{"--period", true}, {"--company", true}, {"--leader", false}, {"-o", true}, {"--force", false}});
    if (HilfeGezeigt(args, "whatif")) return StatusErfolg;
    const int periode = KorrekturperiodeLesen(args, "whatif");
    const std::optional<std::string> ziel = args.Wert("-o");
    // An empty name is refused like a missing one, so WasWaereWenn always gets a named folder.
    if (!ziel || ziel->empty()) throw Befehlsfehler("whatif: erwartet -o ORDNER, den Ordner für die Kopie des Spiels");
    const Getippt getippt = GetipptLesen(args, "whatif");

    Spiel spiel(aufruf.Ordner, meldungen);
    // Reading is enough, since the correction goes into the copy.
    SpielFortsetzen(spiel, Ordnernutzung::Lesen, "whatif");
    Korrigierbar(spiel, periode, "whatif");
    // --force concerns the target folder here, not the correction. The refusals of the period and
    // the company come before this call, so they leave no copy behind.
    const Wertergebnis<Korrekturbericht> bericht = spiel.WasWaereWenn(
        KorrekturAus(getippt, args, periode, spiel, "whatif"), *ziel, args.Hat("--force"), "spindora-cli whatif");
    Verlangen(bericht, "whatif");
    Warnen(bericht.Wert().Eingabewarnungen, "whatif");
    return Bestaetigen(spiel, bericht,
                       Korrekturtext(bericht.Wert()) + "Die Kopie mit der Korrektur liegt in '" + *ziel +
                           "'; das Spiel in '" + aufruf.Ordner.string() + "' ist unverändert.");
}
