// Reading the debrief's figures from the records of a game.
#include "spiel/Verlauf.h"

#include <algorithm>
#include <system_error>

#include "model/Zeichensatz.h"
#include "spiel/Unternehmensname.h"

// Gathers the debrief's figures into one flat table. VerlaufLesen asks DarfNachbesprechen, points
// a Spielakten at the game's records and has the constructor compute each measure for the periods
// and companies; Wert then only looks up. ZweigLesen does this for a game in another folder, which
// it first opens, locks, restores and compares with the present game.
Verlauf::Verlauf(const Spielakten& akten, std::vector<std::string> unternehmen, Kursangaben kurs)
    : letztePeriode_(static_cast<int>(akten.Perioden.size()) - 1),
      unternehmen_(std::move(unternehmen)),
      kurs_(std::move(kurs)) {
    // Missing names become empty and surplus ones are dropped. This must come before the table is
    // filled, because Stelle takes the number of companies from this list.
    unternehmen_.resize(static_cast<std::size_t>(akten.AnzahlUnternehmen));
    const std::size_t n = unternehmen_.size();
    werte_.resize(Messgroessen().size() * akten.Perioden.size() * n);
    for (const Messgroesse& m : Messgroessen())
        for (int k = 0; k <= letztePeriode_; ++k)
            for (int c = 0; c < AnzahlUnternehmen(); ++c)
                // A market measure is the same for every company: read once.
                werte_[Stelle(m, k, c)] =
                    m.Bereich == Messbereich::Markt && c > 0 ? werte_[Stelle(m, k, 0)] : m.Wert(akten, k, c);
}

// Ordered by measure, then period, then company: with 3 periods and 4 companies, measure 2, period
// 1, company 3 lies at (2 * 3 + 1) * 4 + 3 = 31. Nothing is checked here, so a period or company
// out of range would hit another figure or leave the table.
std::size_t Verlauf::Stelle(const Messgroesse& m, int periode, int unternehmen) const {
    const std::size_t perioden = static_cast<std::size_t>(letztePeriode_ + 1);
    return (Messindex(m) * perioden + static_cast<std::size_t>(periode)) * unternehmen_.size() +
           static_cast<std::size_t>(unternehmen);
}

double Verlauf::Wert(const Messgroesse& m, int periode, int unternehmen) const {
    return werte_[Stelle(m, periode, m.Bereich == Messbereich::Markt ? 0 : unternehmen)];
}

bool Verlauf::NegativesEigenkapital(int periode, int unternehmen) const {
    // The name must be that of an existing measure, as the result is dereferenced at once. Equity
    // of exactly zero is not negative.
    return Wert(*MessgroesseSuchen("Eigenkapital"), periode, unternehmen) < 0;
}

// Asks the game's own permission first and passes its refusal on. Without bis only the existence
// of a computed period matters; with it, the period must lie between 0 and the last computed one.
Erlaubnis DarfNachbesprechen(const Spiel& spiel, std::optional<int> bis) {
    if (Erlaubnis e = spiel.DarfBerichteZeigen(); !e) return e;
    const int letzte = spiel.LetzteBerechnetePeriode();
    if (letzte < 0)
        return Ergebnis::Abgelehnt(
            "noch ist keine Periode berechnet; die Nachbesprechung zeigt die Ergebnisse berechneter Perioden");
    if (bis && (*bis < 0 || *bis > letzte))
        return Ergebnis::Abgelehnt(
            "die Periode " + std::to_string(*bis) + " hat keine Ergebnisse; berechnet " +
            (letzte == 0 ? std::string("ist die Periode 0") : "sind die Perioden 0 bis " + std::to_string(letzte)));
    return Ergebnis::Ok();
}

std::optional<Verlauf> VerlaufLesen(const Spiel& spiel, std::optional<int> bis) {
    // The reason is lost here; a caller who wants to tell it asks DarfNachbesprechen first, as
    // ZweigLesen does.
    if (!DarfNachbesprechen(spiel, bis)) return std::nullopt;
    const int letzte = bis.value_or(spiel.LetzteBerechnetePeriode());
    Spielakten akten;
    akten.AnzahlUnternehmen = spiel.AnzahlUnternehmen();
    std::vector<std::string> namen;
    for (int c = 0; c < akten.AnzahlUnternehmen; ++c) namen.push_back(Unternehmensanzeige(spiel, c));
    // Slot k holds period k's results: computing a period overwrites its
    // slot's records, and closing it carries a copy on without touching
    // what the reports read.
    for (int k = 0; k <= letzte; ++k) {
        Periodenakte akte;
        // The records are pointed to, not copied, so the game must stay unchanged until the
        // Verlauf below has been built from them.
        akte.Spielleitung = &spiel.SLParameter(k);
        for (int c = 0; c < akten.AnzahlUnternehmen; ++c)
            akte.Firmen[static_cast<std::size_t>(c)] = &spiel.UNParameter(k, c);
        akten.Perioden.push_back(akte);
    }
    // The course's details come from period 0 and are converted from Windows-1252, while the
    // folder's name is taken as it is.
    const TPeriodenData& start = spiel.Startdaten(0);
    return Verlauf(akten, std::move(namen),
                   {Kursname(spiel.Ordner()), Cp1252NachUtf8(start.Dozent), Cp1252NachUtf8(start.Veranstaltungsort)});
}

namespace {

// Keeps the last message, for the outcome that says it.
class LetzteMeldung final : public Meldungen {
public:
    // Empty until something is reported; a later message replaces an earlier one.
    Fehlermeldung Letzte;
    // Nothing is shown, and whatever is asked gets Ok as its answer.
    Antwort Zeigen(const std::string& text, const std::string& titel, Symbol icon, Knoepfe) override {
        Letzte = {text, titel, icon};
        return Antwort::Ok;
    }
};

// Begins with a semicolon because it is appended to refusals.
const char* const NurEineKopie = "; daneben steht nur eine Kopie dieses Spiels (whatif)";

std::string Kurstext(const TPeriodenData& d) {
    return "Dozent '" + Cp1252NachUtf8(d.Dozent) + "', Veranstaltungsort '" + Cp1252NachUtf8(d.Veranstaltungsort) + "'";
}

// A branch is a copy of the game with a change: the same course with the
// same companies. Another game beside it would be read as one.
Erlaubnis GleicherKurs(const Spiel& spiel, const Spiel& zweig, const std::string& wo) {
    const int n = zweig.AnzahlUnternehmen();
    if (n != spiel.AnzahlUnternehmen())
        return Ergebnis::Abgelehnt(
            wo + (n == 1 ? " spielt 1 Unternehmen" : " spielen " + std::to_string(n) + " Unternehmen") +
            ", in diesem Spiel " + std::to_string(spiel.AnzahlUnternehmen()) + NurEineKopie);
    const TPeriodenData &hier = spiel.Startdaten(0), &dort = zweig.Startdaten(0);
    // The fields are compared as stored; only the message needs them in UTF-8. One differing field
    // is enough for another course.
    if (hier.Dozent != dort.Dozent || hier.Veranstaltungsort != dort.Veranstaltungsort)
        return Ergebnis::Abgelehnt("das Spiel " + wo + " ist das eines anderen Kurses (" + Kurstext(dort) +
                                   "; dieses Spiel: " + Kurstext(hier) + ")" + NurEineKopie);
    return Ergebnis::Ok();
}

}  // namespace

// Each step relies on the one before: the folder is another one, its game may be continued, it is
// locked for reading, it is restored, it belongs to the same course and it has results. Only a
// lock that fails gives Fehlgeschlagen, with the message already reported or one made from the
// outcome; the other steps give refusals.
Wertergebnis<Verlauf> ZweigLesen(const Spiel& spiel, const std::filesystem::path& ordner, std::optional<int> bis,
                                 std::string_view programm) {
    std::error_code ec;
    // With an error code a folder that does not exist does not throw; it counts as different, and
    // the steps below deal with it.
    if (std::filesystem::equivalent(ordner, spiel.Ordner(), ec))
        return Ergebnis::Abgelehnt("der Ordner '" + ordner.string() + "' ist der dieses Spiels" + NurEineKopie);
    // Declared before zweig, so that it outlives the game that reports to it.
    LetzteMeldung meldung;
    Spiel zweig(ordner, meldung);
    const std::string wo = "im Ordner '" + ordner.string() + "'";
    if (Erlaubnis e = zweig.DarfFortsetzen(); !e) return e;
    // Held by another program, or not to be put right (a damaged change
    // record): that failure with its own message, for the caller to show.
    if (const Ergebnis genommen = zweig.OrdnerSperren(Ordnernutzung::Lesen, programm); !genommen)
        return Ergebnis::Fehlgeschlagen(genommen.SchonGemeldet
                                            ? meldung.Letzte
                                            : Fehlermeldung{"Der Zweig im Ordner '" + ordner.string() +
                                                                "' lässt sich nicht lesen. " + genommen.Text,
                                                            genommen.Titel, genommen.Icon});
    if (!zweig.Fortsetzen())
        return Ergebnis::Abgelehnt("das Spiel " + wo + " lässt sich nicht ganz lesen" +
                                   (meldung.Letzte.Text.empty() ? std::string() : " (" + meldung.Letzte.Text + ")"));
    if (Erlaubnis e = GleicherKurs(spiel, zweig, wo); !e) return e;
    // The folder is put in front, since the bare reason would seem to speak of the present game.
    if (Erlaubnis e = DarfNachbesprechen(zweig); !e) return Ergebnis::Abgelehnt(wo + ": " + e.Text);
    const int letzte = zweig.LetzteBerechnetePeriode();
    // A branch may have been computed less far than the present game: with bis 5 and a branch
    // computed to period 3, periods 0 to 3 are read.
    return *VerlaufLesen(zweig, bis ? std::min(*bis, letzte) : letzte);
}
