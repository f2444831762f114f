// The game façade: every rule of what may be done when, over the simulation.
#include "spiel/Spiel.h"

#include <stdexcept>
#include <system_error>
#include <utility>
#include <vector>

#include "persistence/Datendateien.h"
#include "spiel/Berichtsfabrik.h"

namespace {

Erlaubnis Nein(std::string grund) { return {false, std::move(grund)}; }

Ergebnis Abgelehnt(const Erlaubnis& e) { return Ergebnis::Abgelehnt(e.Grund); }

Ergebnis Ausgang(bool gelungen) { return gelungen ? Ergebnis::Ok() : Ergebnis::Fehlgeschlagen(); }

std::string Periode(int k) { return "die Periode " + std::to_string(k); }

}  // namespace

Spiel::Spiel(std::filesystem::path ordner, Meldungen& meldungen)
    : Spiel(ordner, IniOrte::FuerSimulation(ordner), meldungen) {}

Spiel::Spiel(std::filesystem::path ordner, IniOrte orte, Meldungen& meldungen)
    : meldungen_(meldungen), sim_(std::move(ordner), std::move(orte), meldungen) {}

// ------------------------------------------------------------------ state

Phase Spiel::AktuellePhase() const {
    if (!sim_.SimulationAktiv) return Phase::KeineSimulation;
    if (sim_.PeriodeAnDerReihe() >= 7) return Phase::Beendet;
    return sim_.PeriodeBerechnet ? Phase::PeriodeBerechnet : Phase::PeriodeOffen;
}

int Spiel::AktuellePeriode() const { return sim_.AktuellePeriode; }
int Spiel::PeriodeAnDerReihe() const { return sim_.PeriodeAnDerReihe(); }
int Spiel::AnzahlUnternehmen() const { return sim_.AnzahlUnternehmen; }
int Spiel::AktuellesUnternehmen() const { return sim_.AktuellesUnternehmen; }
bool Spiel::Geaendert() const { return sim_.Geaendert; }
bool Spiel::SeitBerechnungGeaendert() const { return sim_.SeitBerechnungGeaendert; }

// ------------------------------------------------------------------ rules

Erlaubnis Spiel::SimulationLaeuft() const {
    if (!sim_.SimulationAktiv) return Nein("es ist keine Simulation begonnen oder fortgesetzt");
    return {};
}

Erlaubnis Spiel::NichtBeendet() const {
    if (Erlaubnis e = SimulationLaeuft(); !e) return e;
    // Inputs of slot 7 could never be computed.
    if (AktuellePhase() == Phase::Beendet) return Nein("die Periode 6 ist abgeschlossen, das Spiel ist beendet");
    return {};
}

Erlaubnis Spiel::DarfStarten() const {
    // A simulation is begun or continued once per program run.
    if (sim_.SimulationAktiv) return Nein("die Simulation ist schon begonnen");
    return {};
}

Erlaubnis Spiel::DarfFortsetzen() const {
    if (Erlaubnis e = DarfStarten(); !e) return e;
    std::error_code ec;
    if (!std::filesystem::exists(Ordner() / Startdatei, ec))
        return Nein("im Ordner '" + Ordner().string() + "' gibt es keine Simulation (" + Startdatei + " fehlt)");
    return {};
}

Erlaubnis Spiel::DarfBerechnen() const { return NichtBeendet(); }

Erlaubnis Spiel::DarfAbschliessen() const {
    if (Erlaubnis e = NichtBeendet(); !e) return e;
    const int q = AktuellePeriode();
    // Closing carries the period into the next slot and makes that the game's
    // position; closing a later one would skip the periods before it for good.
    if (q != PeriodeAnDerReihe())
        return Nein(Periode(q) + " ist nicht an der Reihe; zuerst wird " + Periode(PeriodeAnDerReihe()) +
                    " abgeschlossen");
    if (!sim_.PeriodeBerechnet) return Nein(Periode(q) + " ist nicht berechnet");
    // Its results would be stored beside decisions they were not computed from.
    if (sim_.SeitBerechnungGeaendert)
        return Nein("die Eingaben der Periode " + std::to_string(q) + " wurden nach der Berechnung geändert");
    return {};
}

Erlaubnis Spiel::DarfSpeichern() const { return SimulationLaeuft(); }
Erlaubnis Spiel::DarfEingeben() const { return NichtBeendet(); }
Erlaubnis Spiel::DarfBerichteZeigen() const { return SimulationLaeuft(); }

Erlaubnis Spiel::DarfPeriodeWaehlen(int periode) const {
    if (Erlaubnis e = SimulationLaeuft(); !e) return e;
    if (periode < 0 || periode > 6) return Nein("eine Periode " + std::to_string(periode) + " gibt es nicht");
    if (periode < PeriodeAnDerReihe()) return Nein(Periode(periode) + " ist abgeschlossen");
    return {};
}

Erlaubnis Spiel::DarfUnternehmenWaehlen(int unternehmen) const {
    if (Erlaubnis e = SimulationLaeuft(); !e) return e;
    if (unternehmen < 0 || unternehmen >= AnzahlUnternehmen())
        return Nein("das Unternehmen " + std::to_string(unternehmen + 1) + " nimmt nicht teil (1 bis " +
                    std::to_string(AnzahlUnternehmen()) + ")");
    return {};
}

// ------------------------------------------------------------------ lifecycle

Ergebnis Spiel::Neu(const Startangaben& angaben, const Fortschritt& fortschritt) {
    if (Erlaubnis e = DarfStarten(); !e) return Abgelehnt(e);
    if (angaben.AnzahlUnternehmen < 1 || angaben.AnzahlUnternehmen > HoechstzahlUnternehmen)
        return Ergebnis::Abgelehnt("Unternehmen: erwartet 1 bis " + std::to_string(HoechstzahlUnternehmen));
    TPeriodenData daten;
    daten.AnzahlUnternehmen = static_cast<int16_t>(angaben.AnzahlUnternehmen);
    if (Ergebnis e = NamenstextPruefen(angaben.Dozent, daten.Dozent); !e)
        return Ergebnis::Abgelehnt("Dozent: " + e.Text);
    if (Ergebnis e = NamenstextPruefen(angaben.Veranstaltungsort, daten.Veranstaltungsort); !e)
        return Ergebnis::Abgelehnt("Veranstaltungsort: " + e.Text);
    return Ausgang(sim_.NeueSimulation(daten, angaben.AusgangsloesungBeibehalten, fortschritt));
}

Ergebnis Spiel::Fortsetzen(const Fortschritt& fortschritt) {
    if (Erlaubnis e = DarfStarten(); !e) return Abgelehnt(e);
    if (!sim_.SimulationFortsetzen(fortschritt)) {
        // What the main dialog adds when the continuation of its start fails.
        meldungen_.Zeigen(
            "Es gab ein Problem beim laden einer alten Simulation.\nBetätigen sie den 'Start'-Schalter "
            "erneut und legen Sie eine neue Simulation an",
            "Information", Symbol::Information);
        return Ergebnis::Fehlgeschlagen();
    }
    return Ausgang(sim_.AllesGelesen());
}

Ergebnis Spiel::Berechnen() {
    if (Erlaubnis e = DarfBerechnen(); !e) return Abgelehnt(e);
    return Ausgang(sim_.PeriodeBerechnen());
}

Ergebnis Spiel::Abschliessen() {
    if (Erlaubnis e = DarfAbschliessen(); !e) return Abgelehnt(e);
    return Ausgang(sim_.PeriodeAbschliessen());
}

Ergebnis Spiel::Speichern() {
    if (Erlaubnis e = DarfSpeichern(); !e) return Abgelehnt(e);
    return Ausgang(sim_.Speichern());
}

Ergebnis Spiel::AuswahlLesen(int periode, int unternehmen) {
    if (Erlaubnis e = SimulationLaeuft(); !e) return Abgelehnt(e);
    if (periode != -1)
        if (Erlaubnis e = DarfPeriodeWaehlen(periode); !e) return Abgelehnt(e);
    if (unternehmen != -1)
        if (Erlaubnis e = DarfUnternehmenWaehlen(unternehmen); !e) return Abgelehnt(e);
    sim_.AuswahlLesen(periode, unternehmen);
    return Ergebnis::Ok();
}

// ------------------------------------------------------------------ inputs

Ergebnis Spiel::UNEingabenSetzen(int unternehmen, std::span<const Texteingabe> eingaben, Eingabeform form) {
    if (Erlaubnis e = DarfEingeben(); !e) return Abgelehnt(e);
    if (Erlaubnis e = DarfUnternehmenWaehlen(unternehmen); !e) return Abgelehnt(e);
    std::vector<Zuweisung> zuweisungen;
    if (Ergebnis e = UNZuweisungenLesen(eingaben, form, zuweisungen); !e) return e;
    TUNParameter& un = Slot(AktuellePeriode()).GetUNParameter(unternehmen);
    bool anders = false;
    for (const Zuweisung& z : zuweisungen) anders = WertSetzen(un, *z.Feld, z.Bits) || anders;
    if (anders) sim_.EingabenGeaendert();
    return Ergebnis::Ok();
}

Ergebnis Spiel::SLEingabenSetzen(std::span<const Texteingabe> eingaben, Eingabeform form) {
    if (Erlaubnis e = DarfEingeben(); !e) return Abgelehnt(e);
    std::vector<Zuweisung> zuweisungen;
    if (Ergebnis e = SLZuweisungenLesen(eingaben, form, zuweisungen); !e) return e;
    TSLParameter& sl = Slot(AktuellePeriode()).GetSLParameter();
    bool anders = false;
    for (const Zuweisung& z : zuweisungen) anders = WertSetzen(sl, *z.Feld, z.Bits) || anders;
    if (anders) sim_.EingabenGeaendert();
    return Ergebnis::Ok();
}

Ergebnis Spiel::BogenUebernehmen(const Entscheidungsbogen& bogen) {
    if (Erlaubnis e = DarfEingeben(); !e) return Abgelehnt(e);
    std::vector<Importzeile> zeilen;
    if (Ergebnis e = ImportzeilenLesen(bogen, AnzahlUnternehmen(), zeilen); !e) return e;
    TPerioden& slot = Slot(AktuellePeriode());
    bool anders = false;
    for (const Importzeile& z : zeilen) {
        TUNParameter& un = slot.GetUNParameter(z.Unternehmen - 1);
        for (const Zuweisung& w : z.Werte) anders = WertSetzen(un, *w.Feld, w.Bits) || anders;
    }
    if (anders) sim_.EingabenGeaendert();
    return Ergebnis::Ok();
}

std::string Spiel::UNAnzeigetext(int unternehmen, const Eingabefeld& feld) const {
    return Anzeigetext(UNParameter(AktuellePeriode(), unternehmen), feld);
}

std::string Spiel::SLAnzeigetext(const Eingabefeld& feld) const {
    return Anzeigetext(SLParameter(AktuellePeriode()), feld);
}

// ------------------------------------------------------------------ reports

int Spiel::Berichtsslot() {
    if (!DarfBerichteZeigen()) return AktuellePeriode();
    return sim_.Berichtsslot();
}

std::unique_ptr<TBericht> Spiel::BerichtErzeugen(Berichtsart art, int unternehmen, int slot) {
    if (!DarfBerichteZeigen()) return nullptr;
    return ::BerichtErzeugen(Berichtsname(art), sim_.Slots, slot, unternehmen);
}

// ------------------------------------------------------------------ records

const TPerioden& Spiel::Slot(int slot) const {
    if (!sim_.SimulationAktiv || slot < 0 || slot > 7 || !sim_.Slots[static_cast<std::size_t>(slot)])
        throw std::out_of_range("no slot " + std::to_string(slot));
    return *sim_.Slots[static_cast<std::size_t>(slot)];
}

TPerioden& Spiel::Slot(int slot) { return const_cast<TPerioden&>(std::as_const(*this).Slot(slot)); }

const TPeriodenData& Spiel::Startdaten(int slot) const { return Slot(slot).Daten; }

const TSLParameter& Spiel::SLParameter(int slot) const { return Slot(slot).GetSLParameter(); }

const TUNParameter& Spiel::UNParameter(int slot, int unternehmen) const {
    const TPerioden& s = Slot(slot);
    if (unternehmen < 0 || unternehmen >= s.Anzahl())
        throw std::out_of_range("no company " + std::to_string(unternehmen));
    return s.GetUNParameter(unternehmen);
}

const std::filesystem::path& Spiel::Ordner() const { return sim_.Ordner(); }
