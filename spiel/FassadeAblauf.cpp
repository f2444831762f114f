// The game façade's lifecycle: the folder it takes, the steps, beginning,
// continuing, computing, closing and saving the game, and its records.
#include "spiel/Spiel.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "persistence/Aenderungssatz.h"
#include "spiel/FassadeInnen.h"
#include "spiel/Sicherungen.h"

using namespace fassade;

Spiel::Spiel(std::filesystem::path ordner, Meldungen& meldungen)
    : Spiel(ordner, IniOrte::FuerSimulation(ordner), meldungen) {}

Spiel::Spiel(std::filesystem::path ordner, IniOrte orte, Meldungen& meldungen)
    : innen_(std::make_unique<Innen>(std::move(ordner), std::move(orte), meldungen)) {}

Spiel::~Spiel() = default;

// ------------------------------------------------------------------ folder

Ergebnis Spiel::OrdnerSperren(Ordnernutzung nutzung, std::string_view programm) {
    // A second lock of this program's own would be refused by the first.
    innen_->Sperre.reset();
    Wertergebnis<Ordnersperre> versuch =
        Ordnersperre::Nehmen(Ordner(), nutzung == Ordnernutzung::Lesen ? Zugriff::Lesen : Zugriff::Aendern, programm);
    if (!versuch) return versuch.Zeigen(innen_->Melder);
    innen_->Sperre.emplace(std::move(versuch).Wert());
    // Whoever takes the folder puts it right first: a step an interruption
    // left committed is finished, so that what a front end reads before its
    // first step (the backups it lists, the game a new one would replace) is
    // the state that step left. What cannot be put right stops the front end
    // here, before it reads anything; no step would run until it is
    // (Simulation::Schritt).
    return AenderungenVollenden(Ordner(), IstSpielname);
}

void Spiel::OrdnerFreigeben() { innen_->Sperre.reset(); }

bool Spiel::SatzBeschaedigt() const { return ::SatzBeschaedigt(Ordner(), IstSpielname); }

Wertergebnis<std::string> Spiel::SatzBeiseitelegen() {
    if (!innen_->Sperre || innen_->Sperre->Art() != Zugriff::Aendern)
        return Ergebnis::Abgelehnt("der Ordner ist nicht zum Ändern genommen");
    if (!SatzBeschaedigt())
        return Ergebnis::Abgelehnt("im Ordner liegt kein beschädigter Änderungssatz (" + std::string(Aenderungsdatei) +
                                   ")");
    return ::SatzBeiseitelegen(Ordner());
}

bool Spiel::SchrittUnvollendet() const { return innen_->Sim.SchrittUnvollendet(); }

bool Spiel::SchrittUnveraendert() const { return innen_->Sim.SchrittUnveraendert(); }

Ergebnis Spiel::InEinemSchritt(const std::function<Ergebnis()>& befehle) {
    Ergebnis ergebnis;
    const bool gelandet = innen_->Sim.Schritt([&] {
        ergebnis = befehle();
        return true;
    });
    return gelandet ? ergebnis : Ergebnis::Gemeldet();
}

// ------------------------------------------------------------------ lifecycle

Ergebnis Spiel::Neu(const Startangaben& angaben, const Fortschritt& fortschritt) {
    innen_->LetzteSicherung.clear();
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
        if (!innen_->Sichern(VorNeubeginn, "Das Spiel im Ordner kann nicht gesichert werden; es wird nicht ersetzt."))
            return Ergebnis::Gemeldet();
        return Ausgang(innen_->Sim.NeueSimulation(daten, angaben.AusgangsloesungBeibehalten, fortschritt));
    });
    if (!e) innen_->LetzteSicherung.clear();
    return e;
}

Ergebnis Spiel::Fortsetzen(const Fortschritt& fortschritt, Lesumfang umfang) {
    if (Erlaubnis e = DarfStarten(); !e) return e;
    const bool nurSpielstand = umfang == Lesumfang::Spielstand;
    if (!innen_->Sim.SimulationFortsetzen(fortschritt, nurSpielstand)) {
        // What the main dialog adds when the continuation of its start fails.
        innen_->Melder.Zeigen(
            "Es gab ein Problem beim laden einer alten Simulation.\nBetätigen sie den 'Start'-Schalter "
            "erneut und legen Sie eine neue Simulation an",
            "Information", Symbol::Information);
        return Ergebnis::Gemeldet();
    }
    innen_->Unvollstaendig = !innen_->Sim.AllesGelesen();
    innen_->PruefsummenMelden(!nurSpielstand);
    return Ausgang(!innen_->Unvollstaendig);
}

Ergebnis Spiel::Berechnen() {
    if (Erlaubnis e = DarfBerechnen(); !e) {
        // Refused for the missing opening state alone.
        if (NichtBeendet() && innen_->Sim.EroeffnungFehlt()) innen_->Sim.SchnappschussFehltMelden();
        return e;
    }
    return Ausgang(innen_->Sim.PeriodeBerechnen());
}

Ergebnis Spiel::Abschliessen() {
    innen_->LetzteSicherung.clear();
    if (Erlaubnis e = DarfAbschliessen(); !e) return e;
    const std::string periode = std::to_string(AktuellePeriode());
    // The files as they stand before the close land with it, or nothing does.
    const Ergebnis e = InEinemSchritt([&] {
        if (!innen_->Sichern(VorAbschluss(AktuellePeriode()), "Vor dem Abschluss der Periode " + periode +
                                                                  " kann der Stand nicht gesichert werden; die Periode "
                                                                  "bleibt offen."))
            return Ergebnis::Gemeldet();
        return Ausgang(innen_->Sim.PeriodeAbschliessen());
    });
    if (!e) innen_->LetzteSicherung.clear();
    return e;
}

Ergebnis Spiel::Speichern() {
    if (Erlaubnis e = DarfSpeichern(); !e) return e;
    if (!innen_->TeamsOffen) return Ausgang(innen_->Sim.Speichern());
    // The teams an import changed land with the inputs it took.
    const Ergebnis e = InEinemSchritt([&] {
        TeamdateiVormerken(*innen_->TeamsOffen);
        return Ausgang(innen_->Sim.Speichern());
    });
    if (e) innen_->TeamsOffen.reset();
    return e;
}

Ergebnis Spiel::AuswahlLesen(int periode, int unternehmen) {
    if (Erlaubnis e = SimulationLaeuft(); !e) return e;
    if (periode != -1)
        if (Erlaubnis e = DarfPeriodeWaehlen(periode); !e) return e;
    if (unternehmen != -1)
        if (Erlaubnis e = DarfUnternehmenWaehlen(unternehmen); !e) return e;
    innen_->Sim.AuswahlLesen(periode, unternehmen);
    return Ergebnis::Ok();
}

// ------------------------------------------------------------------ records

const TPerioden& Spiel::Innen::Slot(int slot) const {
    Sim.Nachladen(slot);
    if (!Sim.SimulationAktiv || slot < 0 || slot > 7 || !Sim.Slots[static_cast<std::size_t>(slot)])
        throw std::out_of_range("no slot " + std::to_string(slot));
    return *Sim.Slots[static_cast<std::size_t>(slot)];
}

TPerioden& Spiel::Innen::Slot(int slot) { return const_cast<TPerioden&>(std::as_const(*this).Slot(slot)); }

const TPeriodenData& Spiel::Startdaten(int slot) const { return innen_->Slot(slot).Daten; }

const TSLParameter& Spiel::SLParameter(int slot) const { return innen_->Slot(slot).GetSLParameter(); }

const TUNParameter& Spiel::UNParameter(int slot, int unternehmen) const {
    const TPerioden& s = innen_->Slot(slot);
    if (unternehmen < 0 || unternehmen >= s.Anzahl())
        throw std::out_of_range("no company " + std::to_string(unternehmen));
    return s.GetUNParameter(unternehmen);
}

const std::filesystem::path& Spiel::Ordner() const { return innen_->Sim.Ordner(); }
