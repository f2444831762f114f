// The game façade's part of the hand-in in the classroom: the teams' codes,
// their submissions as pending sheets with the audit log, and the game
// leader's take-over into the inputs.
#include <algorithm>

#include "model/Dateilesen.h"
#include "persistence/Datendateien.h"
#include "spiel/FassadeInnen.h"
#include "spiel/Startangaben.h"

namespace {

Erlaubnis Abgelehnt(std::string grund) { return Ergebnis::Abgelehnt(std::move(grund)); }

Fehlermeldung Dateifehler(std::string text) { return {std::move(text), "Dateifehler", Symbol::Fehler}; }

// Company indexes count from 0 in the code and from 1 in messages and log lines: index 1 reads
// "Unternehmen 2".
std::string Unternehmenstext(int u) { return "Unternehmen " + std::to_string(u + 1); }
// "des Unternehmens 2"
std::string DesUnternehmens(int u) { return "des Unternehmens " + std::to_string(u + 1); }

// The log as it stands, ending in a whole line, so that a line appended to a
// log an interruption cut off stays whole. Read inside the step that writes
// it (after a step an interruption left behind has landed); one that cannot
// be read is never replaced.
Wertergebnis<std::string> Protokolltext(const std::filesystem::path& ordner, int periode) {
    const std::string name = Abgabeprotokolldatei(periode);
    Gelesen gelesen = DateiEinlesen(ordner / name);
    // A missing log counts as empty, as before the first submission of a period. Any other failure
    // has to refuse, because the callers write the whole text back and would replace the old
    // entries with their own line.
    if (!gelesen && gelesen.Fehlt) return std::string();
    if (!gelesen)
        return Abgelehnt("das Protokoll der Abgaben (" + name + ") lässt sich nicht lesen: " + gelesen.Grund +
                         "; es wird nicht überschrieben");
    std::string text = std::move(*gelesen.Inhalt);
    if (!text.empty() && text.back() != '\n') text += '\n';
    return text;
}

// Room the log keeps for a take-over of every company, so that the reader
// takes it whole whatever the teams hand in.
constexpr std::size_t Uebernahmereserve = HoechstzahlUnternehmen * GroessteProtokollzeile;

}  // namespace

// Besides the game being open to changes, the period in turn must be at most 6. AbgabeSpeichern
// relies on this before it uses that period as a slot index.
Erlaubnis Spiel::DarfAbgabeAnnehmen() const {
    if (Erlaubnis e = Aenderbar(); !e) return e;
    if (PeriodeAnDerReihe() > 6) return Abgelehnt("die Periode 6 ist abgeschlossen, das Spiel ist beendet");
    return {};
}

// Returns the stored codes, or draws new ones when the file is missing or does not parse for this
// number of companies. The right to change the game is asked only in TeamcodesErneuern, so
// existing codes can still be read where changes are refused.
Wertergebnis<Teamcodes> Spiel::TeamcodesHolen() {
    if (Erlaubnis e = SimulationLaeuft(); !e) return e;
    const auto gelesen = [this]() -> std::optional<Teamcodes> {
        if (const std::optional<std::string> text = DateiLesen(Ordner() / Teamcodedatei))
            return TeamcodesLesen(*text, AnzahlUnternehmen());
        return std::nullopt;
    };
    if (std::optional<Teamcodes> codes = gelesen()) return std::move(*codes);
    if (Ergebnis e = TeamcodesErneuern(); !e) return e;
    // The new codes are read back from the file instead of being passed on from the draw, so what
    // is handed out is what was stored.
    if (std::optional<Teamcodes> codes = gelesen()) return std::move(*codes);
    return Abgelehnt("die Codes der Teams lassen sich nicht lesen (" + std::string(Teamcodedatei) + ")");
}

// Replaces the codes of all teams at once. The file is written whole, so the previous codes are no
// longer in it once the step has landed.
Ergebnis Spiel::TeamcodesErneuern() {
    if (Erlaubnis e = Aenderbar(); !e) return e;
    const Teamcodes neu = TeamcodesZiehen(AnzahlUnternehmen());
    return InEinemSchritt([&] {
        innen_->Sim.LaufenderSatz().Schreiben(Teamcodedatei, TeamcodesText(neu),
                                              Dateifehler("Die Codes der Teams können nicht gesichert werden."));
        return Ergebnis::Ok();
    });
}

// Checks a team's inputs and stores them as a pending sheet with a log line. The company's record
// is only read here; its values change when AbgabenUebernehmen takes the sheet over. Each refusal
// is returned in Ausgang, with the errors per field in Fehler when the values themselves fail.
Abgabeausgang Spiel::AbgabeSpeichern(int unternehmen, std::span<const Texteingabe> eingaben, std::string_view adresse) {
    Abgabeausgang a;
    if (Erlaubnis e = DarfAbgabeAnnehmen(); !e) {
        a.Ausgang = e;
        return a;
    }
    if (unternehmen < 0 || unternehmen >= AnzahlUnternehmen()) {
        a.Ausgang = Abgelehnt("das Unternehmen " + std::to_string(unternehmen + 1) + " spielt nicht mit");
        return a;
    }
    // Inside a running step (the front end's event loop turning while the
    // game leader computes) a submission would land with that step, or not.
    if (innen_->Sim.SchrittLaeuft()) {
        a.Ausgang = Abgelehnt("die Spielleitung rechnet oder speichert gerade; bitte gleich noch einmal abgeben");
        return a;
    }
    const int q = PeriodeAnDerReihe();
    const TUNParameter& un = innen_->Slot(q).GetUNParameter(unternehmen);
    // The callback hands the check the bits a field holds now in the record of the period in turn.
    Formularpruefung p =
        FormularPruefen(eingaben, [&un](const Eingabefeld& f) { return LeseBits(FeldZeiger(un, *f.Feld, f.Index)); });
    if (!p.Angenommen()) {
        a.Ausgang = Abgelehnt("nicht gespeichert: ein Wert ist nicht zulässig");
        a.Fehler = std::move(p.Fehler);
        return a;
    }
    // The time is taken once, so that the log line and the time reported to the team agree.
    const std::string zeit = Protokollzeit();
    const std::string zeile =
        Protokollzeile({zeit, "abgegeben", unternehmen + 1, std::string(adresse), Protokollwerte(eingaben)});
    // Both limits depend on the log, so they are checked on the text read inside the step. A
    // refusal returns before either file is handed to the change set, so sheet and log are written
    // together or not at all.
    a.Ausgang = InEinemSchritt([&]() -> Ergebnis {
        Wertergebnis<std::string> gelesen = Protokolltext(Ordner(), q);
        if (!gelesen) return gelesen;
        std::string protokoll = gelesen.Wert();
        if (AbgabestandLesen(ProtokollLesen(protokoll), unternehmen + 1).Abgaben >= GroessteAbgabenzahl)
            return Abgelehnt("höchstens " + std::to_string(GroessteAbgabenzahl) +
                             " Abgaben je Periode; bitte an die Spielleitung wenden");
        // The take-over appends its lines without a size check of its own, so their room is held
        // back here. A submission is refused as soon as log, new line and reserve together exceed
        // GroessteDatei.
        if (protokoll.size() + zeile.size() + Uebernahmereserve > GroessteDatei)
            return Abgelehnt("das Protokoll der Abgaben dieser Periode ist voll; bitte an die Spielleitung wenden");
        protokoll += zeile;
        Aenderungssatz& satz = innen_->Sim.LaufenderSatz();
        // The sheet names the team as the game does, for whoever opens it.
        satz.Schreiben(Abgabebogendatei(unternehmen, q), AbgabebogenText(unternehmen, Teamname(unternehmen), p.Werte),
                       Dateifehler("Die Abgabe " + DesUnternehmens(unternehmen) + " kann nicht gespeichert werden."));
        satz.Schreiben(Abgabeprotokolldatei(q), protokoll,
                       Dateifehler("Das Protokoll der Abgaben kann nicht gesichert werden."));
        return Ergebnis::Ok();
    });
    // Takes the five characters from position 11 of the log's time format. substr throws if the
    // text is shorter than 11 characters, so a change to that format has to be matched here. After
    // a refusal Zeit is left as it was.
    if (a.Ausgang) a.Zeit = zeit.substr(11, 5);
    return a;
}

// Lists one entry per company in index order, including those that have handed in nothing. The
// list is empty when no simulation is running or the period in turn is beyond 6.
std::vector<Abgabe> Spiel::Abgaben() const {
    std::vector<Abgabe> abgaben;
    if (!SimulationLaeuft() || PeriodeAnDerReihe() > 6) return abgaben;
    const int q = PeriodeAnDerReihe();
    const std::vector<Protokolleintrag> eintraege = ProtokollLesen(Abgabeprotokoll(q));
    for (int u = 0; u < AnzahlUnternehmen(); ++u) {
        Abgabe a;
        a.Unternehmen = u;
        // The standing comes from the log, not from the sheet, so it survives a take-over, which
        // removes the sheet.
        a.Stand = AbgabestandLesen(eintraege, u + 1);
        const std::optional<std::string> text = DateiLesen(Ordner() / Abgabebogendatei(u, q));
        if (text) {
            // The sheet's existence alone makes a submission pending. One that cannot be read
            // stays pending as well, so a take-over of all pending submissions includes it and is
            // refused because of it.
            a.Wartet = true;
            const TUNParameter& un = innen_->Slot(q).GetUNParameter(u);
            const auto bisher = [&un](const Eingabefeld& f) { return LeseBits(FeldZeiger(un, *f.Feld, f.Index)); };
            const std::optional<std::vector<Texteingabe>> eingaben = AbgabebogenLesen(*text, u);
            const Formularpruefung p = eingaben ? FormularPruefen(*eingaben, bisher) : Formularpruefung{};
            a.Unlesbar = !eingaben || !p.Angenommen();
            if (!a.Unlesbar) a.Werte = *eingaben;
            if (!a.Unlesbar)
                for (const Zuweisung& z : p.Werte)
                    if (z.Bits != bisher(*z.Feld))
                        a.Unterschiede.push_back(
                            {z.Feld, Bogenzelle(*z.Feld, bisher(*z.Feld)), Bogenzelle(*z.Feld, z.Bits)});
        }
        abgaben.push_back(std::move(a));
    }
    return abgaben;
}

// Takes the chosen companies' pending sheets into their records; an empty selection means all that
// are pending. The order is to check every sheet, read the log, set the values, save, then remove
// the sheets and write the log. The result carries the plausibility warnings, which do not stop
// the take-over.
Wertergebnis<Warnungen> Spiel::AbgabenUebernehmen(std::span<const int> auswahl) {
    if (Erlaubnis e = DarfEingeben(); !e) return e;
    const int q = PeriodeAnDerReihe();
    if (AktuellePeriode() != q)
        return Abgelehnt("die Abgaben gelten der Periode " + std::to_string(q) + "; sie ist dafür zu wählen");
    if (innen_->Sim.SchrittLaeuft()) return Abgelehnt("ein anderer Schritt des Spiels läuft gerade");

    const std::string zeit = Protokollzeit();
    Warnungen warnungen;
    // Everything is read inside the step, after a step an interruption left
    // behind has landed (a submission, say), and checked before anything
    // changes.
    const Ergebnis e = InEinemSchritt([&]() -> Ergebnis {
        std::vector<int> firmen(auswahl.begin(), auswahl.end());
        if (firmen.empty())
            for (const Abgabe& a : Abgaben())
                if (a.Wartet) firmen.push_back(a.Unternehmen);
        if (firmen.empty()) return Abgelehnt("für die Periode " + std::to_string(q) + " liegt keine Abgabe vor");
        // A company named twice would be applied and logged twice. Sorting brings equal indexes
        // together for unique: 2, 0, 2 becomes 0, 2.
        std::sort(firmen.begin(), firmen.end());
        firmen.erase(std::unique(firmen.begin(), firmen.end()), firmen.end());

        // What the checking loop keeps of each sheet, so that the later loops need neither read
        // nor check again.
        struct Uebernahme {
            int Unternehmen;
            std::vector<Zuweisung> Werte;
            std::string Texte;
        };
        std::vector<Uebernahme> uebernahmen;
        // This loop changes no record. One bad sheet therefore refuses the whole selection while
        // all inputs are still as they were.
        for (int u : firmen) {
            if (u < 0 || u >= AnzahlUnternehmen())
                return Abgelehnt("das Unternehmen " + std::to_string(u + 1) + " spielt nicht mit");
            const std::string name = Abgabebogendatei(u, q);
            const std::optional<std::string> text = DateiLesen(Ordner() / name);
            if (!text)
                return Abgelehnt("für das " + Unternehmenstext(u) + " liegt keine Abgabe der Periode " +
                                 std::to_string(q) + " vor");
            const std::optional<std::vector<Texteingabe>> eingaben = AbgabebogenLesen(*text, u);
            if (!eingaben) return Abgelehnt(name + " ist keine Abgabe " + DesUnternehmens(u));
            const TUNParameter& un = innen_->Slot(q).GetUNParameter(u);
            // The values passed this check when they were handed in, but the file and the record
            // may have changed since, so it runs again on what is there now.
            const Formularpruefung p = FormularPruefen(
                *eingaben, [&un](const Eingabefeld& f) { return LeseBits(FeldZeiger(un, *f.Feld, f.Index)); });
            if (!p.Angenommen())
                return Abgelehnt(name + ": " + (p.Fehler.front().Feld ? p.Fehler.front().Feld->Name + ": " : "") +
                                 p.Fehler.front().Text);
            uebernahmen.push_back({u, p.Werte, Protokollwerte(*eingaben)});
        }
        // The log is read before the first value is set, so an unreadable one stops the take-over
        // with the records untouched.
        Wertergebnis<std::string> gelesen = Protokolltext(Ordner(), q);
        if (!gelesen) return gelesen;
        std::string protokoll = gelesen.Wert();

        bool anders = false;
        for (const Uebernahme& u : uebernahmen) {
            TUNParameter& un = innen_->Slot(q).GetUNParameter(u.Unternehmen);
            // WertSetzen must stand to the left of the ||. With anders first, the evaluation would
            // stop at the first changed value and the remaining ones would never be set.
            for (const Zuweisung& z : u.Werte) anders = WertSetzen(un, *z.Feld, z.Bits) || anders;
            for (std::string& w : Plausibilitaetswarnungen(u.Werte, u.Unternehmen + 1))
                warnungen.push_back(std::move(w));
        }
        // A submission equal to the present inputs does not mark them as changed, yet its sheet is
        // still removed and logged below.
        if (anders) innen_->Sim.EingabenGeaendert();
        // The inputs land with the sheets' removal, so that a submission is
        // never lost between the two.
        if (!innen_->Sim.Speichern()) return Ergebnis::Gemeldet();
        Aenderungssatz& satz = innen_->Sim.LaufenderSatz();
        // Each company gets its own log line, with the texts as submitted and no address. The
        // lines are gathered in protokoll and written once after the loop.
        for (const Uebernahme& u : uebernahmen) {
            satz.Entfernen(Abgabebogendatei(u.Unternehmen, q));
            protokoll += Protokollzeile({zeit, "uebernommen", u.Unternehmen + 1, "", u.Texte});
        }
        satz.Schreiben(Abgabeprotokolldatei(q), protokoll,
                       Dateifehler("Das Protokoll der Abgaben kann nicht gesichert werden."));
        return Ergebnis::Ok();
    });
    if (!e) return e;
    return warnungen;
}

// A period outside 0 to 6 and a log that yields no text both read as empty. That is enough for
// showing the log; code that writes it back has to go through Protokolltext, which tells a missing
// log from an unreadable one.
std::string Spiel::Abgabeprotokoll(int periode) const {
    if (periode < 0 || periode > 6) return {};
    return DateiLesen(Ordner() / Abgabeprotokolldatei(periode)).value_or("");
}
