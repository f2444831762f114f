// The game as the front ends see it: the phase of play and what is allowed in
// it, the lifecycle commands, inputs typed as text, reports, and read-only
// access to the records. The command line and the desktop program both drive
// the simulation through this class only, so a refusal on the command line and
// a disabled button in the main dialog always come from the same rule.
#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "model/IniOrte.h"
#include "model/Meldungen.h"
#include "model/TPeriodenData.h"
#include "model/TSLParameter.h"
#include "model/TUNParameter.h"
#include "reports/TBericht.h"
#include "spiel/Berichtsarten.h"
#include "spiel/Eingabefelder.h"
#include "spiel/Importtabelle.h"
#include "spiel/Simulation.h"
#include "spiel/Startangaben.h"
#include "spiel/Werteingabe.h"

enum class Phase {
    KeineSimulation,   // nothing started or continued yet
    PeriodeOffen,      // period q open: inputs, compute, reports, save
    PeriodeBerechnet,  // period q computed: as open, plus close
    Beendet,           // period 6 closed: reports and save only
};

// Whether an action is allowed now; a refusal says why, in German, in words a
// game leader understands ("die Periode 2 ist nicht berechnet").
struct Erlaubnis {
    bool Ja = true;
    std::string Grund;
    explicit operator bool() const { return Ja; }
};

class Spiel {
public:
    // The simulation lives in ordner; INI files are looked up in ordner, then
    // in the user's configuration folder (or through orte).
    Spiel(std::filesystem::path ordner, Meldungen& meldungen);
    Spiel(std::filesystem::path ordner, IniOrte orte, Meldungen& meldungen);

    // --- State -----------------------------------------------------------
    // The phase of the selected period.
    Phase AktuellePhase() const;
    int AktuellePeriode() const;  // the selected slot 0..7 (7 once period 6 is closed)
    // The period being played, the first one not closed; a later one may be
    // selected and computed out of turn.
    int PeriodeAnDerReihe() const;
    int AnzahlUnternehmen() const;
    int AktuellesUnternehmen() const;  // 0..n-1
    bool Geaendert() const;            // unsaved changes: "&Speichern" is offered
    // An input of the computed period changed after its computation: its
    // results no longer belong to its decisions, so closing waits for a new
    // computation. Survives a save and a continuation.
    bool SeitBerechnungGeaendert() const;

    // --- What is allowed now ---------------------------------------------
    Erlaubnis DarfStarten() const;  // once per program run, before anything else
    // As DarfStarten, and a simulation is saved in the folder. Fortsetzen
    // itself tries without one, as the setup dialog's button does, and shows
    // the messages of the missing start data.
    Erlaubnis DarfFortsetzen() const;
    Erlaubnis DarfBerechnen() const;
    Erlaubnis DarfAbschliessen() const;
    Erlaubnis DarfSpeichern() const;  // whenever a simulation runs; the dialog offers it while Geaendert()
    Erlaubnis DarfEingeben() const;   // inputs of the selected slot
    Erlaubnis DarfBerichteZeigen() const;
    Erlaubnis DarfPeriodeWaehlen(int periode) const;  // closed periods never again
    Erlaubnis DarfUnternehmenWaehlen(int unternehmen) const;

    // --- Lifecycle: each returns success or failure ------------------------
    // A command that is not allowed changes nothing and returns the refusal's
    // reason. A failure the core shows itself (a file that cannot be written
    // or read) goes through Meldungen as it always did and returns an empty
    // text; the command has then done what it could.
    Ergebnis Neu(const Startangaben& angaben, const Fortschritt& fortschritt = {});
    // A continuation that fails altogether also shows the main dialog's
    // information about it; one that could not read every file is running,
    // with the messages shown, and returns a failure.
    Ergebnis Fortsetzen(const Fortschritt& fortschritt = {});
    Ergebnis Berechnen();
    Ergebnis Abschliessen();
    Ergebnis Speichern();
    // The main dialog's reading of its radio buttons: the period and company
    // checked (-1: none checked in that group, the value stays).
    Ergebnis AuswahlLesen(int periode, int unternehmen);

    // --- Inputs ------------------------------------------------------------
    // Every input is checked before any is stored; a refusal names the first
    // wrong one and changes nothing. A value that really differs from the
    // stored one marks the simulation changed, and a computed period changed
    // since its computation when its results no longer belong to its inputs.
    Ergebnis UNEingabenSetzen(int unternehmen, std::span<const Texteingabe> eingaben,
                              Eingabeform form = Eingabeform::Befehlszeile);
    Ergebnis SLEingabenSetzen(std::span<const Texteingabe> eingaben, Eingabeform form = Eingabeform::Befehlszeile);
    // All companies' decisions from a team sheet (ImportzeilenLesen).
    Ergebnis BogenUebernehmen(const Entscheidungsbogen& bogen);
    // The text a dialog's control shows for a field of the selected slot (the
    // three-digit form for decimals, "%u" for counts, "0"/"1" for the flag).
    std::string UNAnzeigetext(int unternehmen, const Eingabefeld& feld) const;
    std::string SLAnzeigetext(const Eingabefeld& feld) const;

    // --- Reports -----------------------------------------------------------
    // The slot the reports show now (carries the selected slot into the next
    // one in memory when the period is not closed).
    int Berichtsslot();
    // Builds a report of the kind for company unternehmen (0..n-1; ignored for
    // the game leader's kinds) from slot; nullptr when there is nothing to
    // build from. The report refers to the records: delete it before the next
    // command.
    std::unique_ptr<TBericht> BerichtErzeugen(Berichtsart art, int unternehmen, int slot);

    // --- Read-only records ---------------------------------------------------
    // With their slot's period (and company) as the data files receive them.
    // std::out_of_range without a simulation or for a slot or company that
    // does not exist.
    const TPeriodenData& Startdaten(int slot) const;
    const TSLParameter& SLParameter(int slot) const;
    const TUNParameter& UNParameter(int slot, int unternehmen) const;
    const std::filesystem::path& Ordner() const;

private:
    Meldungen& meldungen_;
    Simulation sim_;

    const TPerioden& Slot(int slot) const;
    TPerioden& Slot(int slot);
    Erlaubnis SimulationLaeuft() const;
    Erlaubnis NichtBeendet() const;
};
