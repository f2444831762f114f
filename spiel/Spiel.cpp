// The game façade: every rule of what may be done when, over the simulation.
#include "spiel/Spiel.h"

#include <algorithm>
#include <stdexcept>
#include <system_error>
#include <utility>
#include <vector>

#include "model/Zeichensatz.h"
#include "persistence/Datendateien.h"
#include "reports/Kennzahlen.h"
#include "spiel/Berichtsfabrik.h"

namespace {

Erlaubnis Nein(std::string grund) { return Ergebnis::Abgelehnt(std::move(grund)); }

// An operation of the simulation reports its failures through Meldungen.
Ergebnis Ausgang(bool gelungen) { return gelungen ? Ergebnis::Ok() : Ergebnis::Gemeldet(); }

std::string Periode(int k) { return "die Periode " + std::to_string(k); }

// The backup of the game a new simulation replaces.
constexpr std::string_view vorNeubeginn = "vor-Neubeginn";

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

Erlaubnis Spiel::Aenderbar() const {
    if (Erlaubnis e = SimulationLaeuft(); !e) return e;
    // A record whose file could not be read holds what the work record held
    // (the company read before it): a save would write that into its file.
    if (unvollstaendig_)
        return Nein(
            "beim Fortsetzen ließen sich nicht alle Dateien des Spiels lesen; damit keine davon mit falschen Werten "
            "überschrieben wird, lässt sich nichts ändern, nur Berichte zeigen");
    return {};
}

Erlaubnis Spiel::NichtBeendet() const {
    if (Erlaubnis e = Aenderbar(); !e) return e;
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

Erlaubnis Spiel::DarfBerechnen() const {
    if (Erlaubnis e = NichtBeendet(); !e) return e;
    if (sim_.EroeffnungFehlt())
        return Nein("der Stand der Periode " + std::to_string(AktuellePeriode()) + " vor ihrer ersten Berechnung (" +
                    Schnappschussdatei +
                    ") fehlt, eine neue Berechnung ginge von schon berechneten Zahlen aus; die berechnete Periode "
                    "lässt sich abschließen oder eine Sicherung zurückholen");
    return {};
}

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

Erlaubnis Spiel::DarfSpeichern() const { return Aenderbar(); }
Erlaubnis Spiel::DarfEingeben() const {
    if (Erlaubnis e = NichtBeendet(); !e) return e;
    // Closing a period copies its records whole into the next slot, so an
    // input typed into a later period would be lost without a word.
    const int k = AktuellePeriode(), q = PeriodeAnDerReihe();
    if (k > q)
        return Nein("die Eingaben der Periode " + std::to_string(k) +
                    " werden eingegeben, wenn sie an der Reihe ist (jetzt ist es die Periode " + std::to_string(q) +
                    "): der Abschluss der Periode " + std::to_string(k - 1) +
                    " trägt deren Ergebnisse in die Periode " + std::to_string(k) +
                    " und ersetzt dabei alle Eingaben dort");
    // Without its opening state the computed period cannot be computed again,
    // so a changed input would hold its close for good.
    if (sim_.EroeffnungFehlt())
        return Nein("der Stand der Periode " + std::to_string(k) + " vor ihrer ersten Berechnung (" +
                    Schnappschussdatei +
                    ") fehlt, eine geänderte Eingabe ließe sich nicht mehr berechnen; die berechnete Periode lässt "
                    "sich abschließen oder eine Sicherung zurückholen");
    return {};
}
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

// ------------------------------------------------------------------ the folder's game and its backups

namespace {

std::string Beschreibung(const Spielstand& stand) {
    return std::to_string(stand.AnzahlUnternehmen) + " Unternehmen, " + Standtext(stand) + ", " +
           (stand.Dozent.empty() ? std::string("ohne Dozent") : "Dozent: " + stand.Dozent);
}

}  // namespace

std::string Standtext(const Spielstand& stand) {
    switch (stand.Spielphase) {
        case Phase::Beendet: return "beendet (Periode 6 abgeschlossen)";
        case Phase::PeriodeBerechnet:
            return "Periode " + std::to_string(stand.Periode) + " berechnet" +
                   (stand.SeitBerechnungGeaendert ? ", Eingaben seit der Berechnung geändert" : "");
        case Phase::PeriodeOffen:
        case Phase::KeineSimulation: break;
    }
    return "Periode " + std::to_string(stand.Periode) + " offen";
}

Spielstand Spiel::Stand() const {
    Spielstand stand;
    stand.Spielphase = AktuellePhase();
    if (stand.Spielphase == Phase::KeineSimulation) return stand;
    stand.Periode = std::min(PeriodeAnDerReihe(), 6);
    stand.AnzahlUnternehmen = AnzahlUnternehmen();
    stand.SeitBerechnungGeaendert = SeitBerechnungGeaendert();
    stand.Dozent = Cp1252NachUtf8(Startdaten(AktuellePeriode()).Dozent);
    return stand;
}

std::optional<Spielstand> Spiel::Vorgefunden(const std::filesystem::path& ordner) {
    // Reading a folder to describe it shows nothing: what cannot be read is
    // said by the description itself. No INI file is read: the records a
    // continuation reads replace every default. Like any continuation, it
    // first finishes a step an interruption left committed.
    StilleMeldungen still;
    Spiel probe(ordner, IniOrte(std::vector<std::filesystem::path>{}), still);
    if (!probe.DarfFortsetzen()) return std::nullopt;
    const Ergebnis gelesen = probe.Fortsetzen();
    if (probe.AktuellePhase() == Phase::KeineSimulation) return std::nullopt;
    Spielstand stand = probe.Stand();
    stand.Vollstaendig = gelesen.Erfolg;
    return stand;
}

bool Spiel::SpielVorhanden() const { return !Spieldateien(Ordner()).empty(); }

std::optional<Spiel::VorhandenesSpiel> Spiel::ZuErsetzendesSpiel() const {
    if (!SpielVorhanden()) return std::nullopt;
    const std::optional<Spielstand> stand = Vorgefunden(Ordner());
    const std::string ort = "im Ordner '" + Ordner().string() + "'";
    return VorhandenesSpiel{stand
                                ? ort + " liegt schon ein Spiel (" + Beschreibung(*stand) + ")"
                                : ort + " liegen Dateien eines Spiels (" + Startdatei + " fehlt oder ist nicht lesbar)",
                            FreierSicherungsname(Ordner(), vorNeubeginn)};
}

Erlaubnis Spiel::DarfNeuBeginnen(const Startangaben& angaben) const {
    if (Erlaubnis e = DarfStarten(); !e) return e;
    if (angaben.VorhandenesSpielErsetzen) return {};
    if (const std::optional<VorhandenesSpiel> vorhanden = ZuErsetzendesSpiel()) return Nein(vorhanden->Beschreibung);
    return {};
}

std::vector<Sicherung> Spiel::Sicherungen() const { return SicherungenListen(Ordner()); }

Erlaubnis Spiel::DarfZurueckholen(std::string_view name) const {
    if (Erlaubnis e = DarfStarten(); !e) return e;
    const std::vector<Sicherung> liste = Sicherungen();
    const auto gefunden = std::find_if(liste.begin(), liste.end(), [&](const Sicherung& s) { return s.Name == name; });
    if (gefunden == liste.end()) {
        std::string namen;
        for (const Sicherung& s : liste) namen += (namen.empty() ? "" : ", ") + s.Name;
        return Nein("eine Sicherung '" + std::string(name) + "' gibt es nicht" +
                    (namen.empty() ? std::string("; es gibt noch keine") : "; vorhanden: " + namen));
    }
    const std::optional<Spielstand> stand = Vorgefunden(gefunden->Pfad);
    if (!stand || !stand->Vollstaendig)
        return Nein("die Sicherung '" + std::string(name) + "' lässt sich nicht als Spiel öffnen");
    return {};
}

Ergebnis Spiel::Zurueckholen(std::string_view name) {
    letzteSicherung_.clear();
    // Everything is read inside the step, after it has finished a step an
    // interruption left behind: that may have been writing a backup.
    const Ergebnis e = InEinemSchritt([&] {
        if (Erlaubnis erlaubt = DarfZurueckholen(name); !erlaubt) return erlaubt;
        const std::vector<Sicherung> liste = Sicherungen();
        const Sicherung ziel =
            *std::find_if(liste.begin(), liste.end(), [&](const Sicherung& s) { return s.Name == name; });
        const std::string grund =
            "Die Sicherung '" + ziel.Name + "' kann nicht zurückgeholt werden; das Spiel bleibt, wie es war.";
        const Wertergebnis<std::vector<Spieldatei>> dateien = SpieldateienLesen(ziel.Pfad);
        if (!dateien) {
            meldungen_.Zeigen(grund + "\n" + dateien.Text, "Dateifehler", Symbol::Fehler);
            return Ergebnis::Gemeldet();
        }
        // The state it replaces is kept first, in the same step.
        if (!Sichern("vor-Wiederherstellung",
                     "Der Stand vor dem Zurückholen kann nicht gesichert werden; es wird nichts zurückgeholt."))
            return Ergebnis::Gemeldet();
        SpieldateienErsetzen(sim_.LaufenderSatz(), Ordner(), dateien.Wert(), {grund, "Dateifehler", Symbol::Fehler});
        return Ergebnis::Ok();
    });
    if (!e) letzteSicherung_.clear();
    return e;
}

const std::string& Spiel::LetzteSicherung() const { return letzteSicherung_; }

bool Spiel::Sichern(std::string_view grundname, const std::string& was) {
    // Nothing to keep where there is no game yet.
    if (!SpielVorhanden()) return true;
    const Wertergebnis<std::vector<Spieldatei>> dateien = SpieldateienLesen(Ordner());
    if (!dateien) {
        meldungen_.Zeigen(was + "\n" + dateien.Text, "Dateifehler", Symbol::Fehler);
        return false;
    }
    const std::string name = FreierSicherungsname(Ordner(), grundname);
    SicherungVormerken(sim_.LaufenderSatz(), name, dateien.Wert(), {was, "Dateifehler", Symbol::Fehler});
    letzteSicherung_ = name;
    return true;
}

// ------------------------------------------------------------------ folder

Ergebnis Spiel::OrdnerSperren(Ordnernutzung nutzung, std::string_view programm) {
    // A second lock of this program's own would be refused by the first.
    sperre_.reset();
    Wertergebnis<Ordnersperre> versuch =
        Ordnersperre::Nehmen(Ordner(), nutzung == Ordnernutzung::Lesen ? Zugriff::Lesen : Zugriff::Aendern, programm);
    if (!versuch) return versuch.Zeigen(meldungen_);
    sperre_.emplace(std::move(versuch).Wert());
    // Whoever takes the folder puts it right first: a step an interruption
    // left committed is finished, so that what a front end reads before its
    // first step (the backups it lists, the game a new one would replace) is
    // the state that step left. A set that cannot be finished is reported by
    // the first step, which does not run until it is (Simulation::Schritt).
    AenderungenVollenden(Ordner(), IstSpielname);
    return Ergebnis::Ok();
}

void Spiel::OrdnerFreigeben() { sperre_.reset(); }

Ergebnis Spiel::InEinemSchritt(const std::function<Ergebnis()>& befehle) {
    Ergebnis ergebnis;
    const bool gelandet = sim_.Schritt([&] {
        ergebnis = befehle();
        return true;
    });
    return gelandet ? ergebnis : Ergebnis::Gemeldet();
}

// ------------------------------------------------------------------ lifecycle

Ergebnis Spiel::Neu(const Startangaben& angaben, const Fortschritt& fortschritt) {
    letzteSicherung_.clear();
    if (Erlaubnis e = DarfStarten(); !e) return e;
    if (angaben.AnzahlUnternehmen < 1 || angaben.AnzahlUnternehmen > HoechstzahlUnternehmen)
        return Ergebnis::Abgelehnt("Unternehmen: erwartet 1 bis " + std::to_string(HoechstzahlUnternehmen));
    TPeriodenData daten;
    daten.AnzahlUnternehmen = static_cast<int16_t>(angaben.AnzahlUnternehmen);
    const Wertergebnis<std::string> dozent = NamenstextPruefen(angaben.Dozent);
    if (!dozent) return Ergebnis::Abgelehnt("Dozent: " + dozent.Text);
    const Wertergebnis<std::string> ort = NamenstextPruefen(angaben.Veranstaltungsort);
    if (!ort) return Ergebnis::Abgelehnt("Veranstaltungsort: " + ort.Text);
    daten.Dozent = dozent.Wert();
    daten.Veranstaltungsort = ort.Wert();
    if (Erlaubnis e = DarfNeuBeginnen(angaben); !e) return e;
    // The new simulation removes the files of the one before: they go into
    // the backups in the same step.
    const Ergebnis e = InEinemSchritt([&] {
        if (!Sichern(vorNeubeginn, "Das Spiel im Ordner kann nicht gesichert werden; es wird nicht ersetzt."))
            return Ergebnis::Gemeldet();
        return Ausgang(sim_.NeueSimulation(daten, angaben.AusgangsloesungBeibehalten, fortschritt));
    });
    if (!e) letzteSicherung_.clear();
    return e;
}

Ergebnis Spiel::Fortsetzen(const Fortschritt& fortschritt) {
    if (Erlaubnis e = DarfStarten(); !e) return e;
    if (!sim_.SimulationFortsetzen(fortschritt)) {
        // What the main dialog adds when the continuation of its start fails.
        meldungen_.Zeigen(
            "Es gab ein Problem beim laden einer alten Simulation.\nBetätigen sie den 'Start'-Schalter "
            "erneut und legen Sie eine neue Simulation an",
            "Information", Symbol::Information);
        return Ergebnis::Gemeldet();
    }
    unvollstaendig_ = !sim_.AllesGelesen();
    return Ausgang(!unvollstaendig_);
}

Ergebnis Spiel::Berechnen() {
    if (Erlaubnis e = DarfBerechnen(); !e) {
        // Refused for the missing opening state alone.
        if (NichtBeendet() && sim_.EroeffnungFehlt()) sim_.SchnappschussFehltMelden();
        return e;
    }
    return Ausgang(sim_.PeriodeBerechnen());
}

Ergebnis Spiel::Abschliessen() {
    letzteSicherung_.clear();
    if (Erlaubnis e = DarfAbschliessen(); !e) return e;
    const std::string periode = std::to_string(AktuellePeriode());
    // The files as they stand before the close land with it, or nothing does.
    const Ergebnis e = InEinemSchritt([&] {
        if (!Sichern("vor-Abschluss-Periode-" + periode, "Vor dem Abschluss der Periode " + periode +
                                                             " kann der Stand nicht gesichert werden; die Periode "
                                                             "bleibt offen."))
            return Ergebnis::Gemeldet();
        return Ausgang(sim_.PeriodeAbschliessen());
    });
    if (!e) letzteSicherung_.clear();
    return e;
}

Ergebnis Spiel::Speichern() {
    if (Erlaubnis e = DarfSpeichern(); !e) return e;
    return Ausgang(sim_.Speichern());
}

Ergebnis Spiel::AuswahlLesen(int periode, int unternehmen) {
    if (Erlaubnis e = SimulationLaeuft(); !e) return e;
    if (periode != -1)
        if (Erlaubnis e = DarfPeriodeWaehlen(periode); !e) return e;
    if (unternehmen != -1)
        if (Erlaubnis e = DarfUnternehmenWaehlen(unternehmen); !e) return e;
    sim_.AuswahlLesen(periode, unternehmen);
    return Ergebnis::Ok();
}

// ------------------------------------------------------------------ inputs

Ergebnis Spiel::UNEingabenSetzen(int unternehmen, std::span<const Texteingabe> eingaben, Eingabeform form) {
    if (Erlaubnis e = DarfEingeben(); !e) return e;
    if (Erlaubnis e = DarfUnternehmenWaehlen(unternehmen); !e) return e;
    const Wertergebnis<std::vector<Zuweisung>> zuweisungen = UNZuweisungenLesen(eingaben, form);
    if (!zuweisungen) return zuweisungen;
    TUNParameter& un = Slot(AktuellePeriode()).GetUNParameter(unternehmen);
    bool anders = false;
    for (const Zuweisung& z : zuweisungen.Wert()) anders = WertSetzen(un, *z.Feld, z.Bits) || anders;
    if (anders) sim_.EingabenGeaendert();
    return Ergebnis::Ok();
}

Ergebnis Spiel::SLEingabenSetzen(std::span<const Texteingabe> eingaben, Eingabeform form) {
    if (Erlaubnis e = DarfEingeben(); !e) return e;
    const Wertergebnis<std::vector<Zuweisung>> zuweisungen = SLZuweisungenLesen(eingaben, form);
    if (!zuweisungen) return zuweisungen;
    TSLParameter& sl = Slot(AktuellePeriode()).GetSLParameter();
    bool anders = false;
    for (const Zuweisung& z : zuweisungen.Wert()) anders = WertSetzen(sl, *z.Feld, z.Bits) || anders;
    if (anders) sim_.EingabenGeaendert();
    return Ergebnis::Ok();
}

Ergebnis Spiel::BogenUebernehmen(const Entscheidungsbogen& bogen) {
    if (Erlaubnis e = DarfEingeben(); !e) return e;
    TPerioden& slot = Slot(AktuellePeriode());
    bool anders = false;
    if (BogenartErkennen(bogen) == Bogenart::Spielleitung) {
        TSLParameter& sl = slot.GetSLParameter();
        const auto bisher = [&sl](const Eingabefeld& f) { return LeseBits(FeldZeiger(sl, *f.Feld, f.Index)); };
        const Wertergebnis<std::vector<Zuweisung>> zuweisungen = SpielleitungsbogenLesen(bogen, bisher);
        if (!zuweisungen) return zuweisungen;
        for (const Zuweisung& z : zuweisungen.Wert()) anders = WertSetzen(sl, *z.Feld, z.Bits) || anders;
    } else {
        const auto bisher = [&slot](int u, const Eingabefeld& f) {
            return LeseBits(FeldZeiger(slot.GetUNParameter(u - 1), *f.Feld, f.Index));
        };
        const Wertergebnis<std::vector<Importzeile>> zeilen = ImportzeilenLesen(bogen, AnzahlUnternehmen(), bisher);
        if (!zeilen) return zeilen;
        for (const Importzeile& z : zeilen.Wert()) {
            TUNParameter& un = slot.GetUNParameter(z.Unternehmen - 1);
            for (const Zuweisung& w : z.Werte) anders = WertSetzen(un, *w.Feld, w.Bits) || anders;
        }
    }
    if (anders) sim_.EingabenGeaendert();
    return Ergebnis::Ok();
}

std::string Spiel::UNBogentext(int unternehmen, const Eingabefeld& feld) const {
    return Bogentext(UNParameter(AktuellePeriode(), unternehmen), feld);
}

std::string Spiel::SLBogentext(const Eingabefeld& feld) const {
    return Bogentext(SLParameter(AktuellePeriode()), feld);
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

int Spiel::PeriodeDerBerichte(int slot) const { return std::max(slot - 1, 0); }

std::unique_ptr<TBericht> Spiel::BerichtErzeugen(Berichtsart art, int unternehmen, int slot) {
    if (!DarfBerichteZeigen()) return nullptr;
    // A computation's carry copies the period's records into the report
    // slot, so building from either gives the same report. But right after a
    // close, or with a later period selected out of turn, the report slot is
    // the selected slot itself, and it takes what the game leader types for
    // its own period: a new price would stand beside the last period's
    // sales. The slot of the period before holds its own inputs only, with
    // its results once computed (a close only applies the next period's
    // defaults to its period block, which no report reads), so the reports
    // are built from there.
    if (slot >= 1 && slot <= 7) return ::BerichtDerPeriode(art, sim_.Slots, PeriodeDerBerichte(slot), unternehmen);
    return ::BerichtErzeugen(art, sim_.Slots, slot, unternehmen);
}

Erlaubnis Spiel::DarfBerichtDerPeriode(int periode) const {
    if (Erlaubnis e = SimulationLaeuft(); !e) return e;
    if (periode < 0 || periode > 6)
        return Nein("eine Periode " + std::to_string(periode) + " gibt es nicht (gespielt wird 0 bis 6)");
    const int letzte = Berichtsperiode();
    if (periode > letzte)
        return Nein(
            Periode(periode) + " ist noch nicht berechnet; Berichte gibt es " +
            (letzte == 0 ? std::string("für die Periode 0") : "für die Perioden 0 bis " + std::to_string(letzte)));
    return {};
}

int Spiel::LetzteBerechnetePeriode() const {
    const int r = PeriodeAnDerReihe();
    if (r >= 7) return 6;
    return sim_.AnDerReiheBerechnet() ? r : r - 1;
}

int Spiel::Berichtsperiode() const { return std::max(LetzteBerechnetePeriode(), 0); }

Kennzahlenwerte Spiel::Kennzahlen(int periode, int unternehmen) const {
    const TUNParameter& un = UNParameter(periode, unternehmen);
    Kennzahlenwerte k;
    bool nettoschuldNegativ = false;
    k.Eigenkapitalquote = kennzahlen::Eigenkapitalquote(un);
    k.NoteEigenkapitalquote = kennzahlen::NoteEigenkapitalquote(k.Eigenkapitalquote);
    k.Schuldentilgungsdauer = kennzahlen::Schuldentilgungsdauer(un, nettoschuldNegativ);
    k.NoteSchuldentilgungsdauer = kennzahlen::NoteSchuldentilgungsdauer(k.Schuldentilgungsdauer, nettoschuldNegativ);
    k.CashflowRate = kennzahlen::CashflowRate(un);
    k.NoteCashflowRate = kennzahlen::NoteCashflowRate(k.CashflowRate);
    k.Gesamtkapitalrentabilitaet = kennzahlen::Gesamtkapitalrentabilitaet(un);
    k.NoteGesamtkapitalrentabilitaet = kennzahlen::NoteGesamtkapitalrentabilitaet(k.Gesamtkapitalrentabilitaet);
    return k;
}

std::unique_ptr<TBericht> Spiel::BerichtDerPeriode(Berichtsart art, int unternehmen, int periode) const {
    if (!DarfBerichtDerPeriode(periode)) return nullptr;
    return ::BerichtDerPeriode(art, sim_.Slots, periode, unternehmen);
}

bool Spiel::MarktforschungBestellt(int periode, int unternehmen) const {
    // Any value but 0 is an order: the computation charges every one.
    return UNParameter(periode, unternehmen).Marktforschung != 0;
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
