// The whole simulation: eight period slots and the state of play. The game
// façade's insides (spiel/FassadeInnen.h), never seen by a front end;
// implemented by concern in spiel/Simulation*.cpp: the state and the steps
// (Zustand), creating the slots (Anlegen), continuing (Fortsetzen), computing
// (Berechnen), the opening state (Schnappschuss), closing and saving
// (Abschliessen).
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "model/IniOrte.h"
#include "model/Meldungen.h"
#include "persistence/Aenderungssatz.h"
#include "persistence/Pruefsummen.h"
#include "spiel/Startangaben.h"
#include "spiel/TPerioden.h"

class Simulation {
public:
    // The simulation lives in ordner (all data files by their bare names in
    // it); INI files are looked up through orte.
    Simulation(std::filesystem::path ordner, IniOrte orte, Meldungen& meldungen);

    std::array<std::unique_ptr<TPerioden>, 8> Slots;
    int AktuellePeriode = 0;  // the selected slot
    int AnzahlUnternehmen = 0;
    int AktuellesUnternehmen = 0;
    // The period in turn was filled by closing the one before and has not
    // been computed since.
    bool PeriodeAbgeschlossen = false;
    // The selected period has been computed and not closed.
    bool PeriodeBerechnet = false;
    bool Geaendert = false;
    bool SimulationAktiv = false;
    // An input of the computed selected period was changed after the
    // computation so that its results no longer belong to its inputs.
    bool SeitBerechnungGeaendert = false;

    // Each operation returns false when it reported a failure through
    // Meldungen; it has then done what it could, as the messages say. Each is
    // one step of the game (see Schritt), unless it runs inside one.
    bool PeriodenAnlegen(const TPeriodenData& data, const Fortschritt& fortschritt = {});
    bool NeueSimulation(TPeriodenData data, bool ausgangsloesungBeibehalten, const Fortschritt& fortschritt = {});
    // False when nothing could be continued (start data missing or unreadable,
    // slots not created). A continuation that could not read every file of
    // its slots still returns true; AllesGelesen tells.
    //
    // With nurSpielstand it reads only what the state of play needs (the
    // start data, the selected slot's files, temp.dat when that period is
    // computed), for a call that shows that state and nothing else; every
    // other file of the game is read when it is first used (Nachladen).
    bool SimulationFortsetzen(const Fortschritt& fortschritt = {}, bool nurSpielstand = false);
    bool AllesGelesen() const { return allesGelesen_; }
    // Reads what a continuation left unread (see above), before anything
    // uses it: every step, a carry, the selection of another period, the
    // kept inputs, and the façade before it hands out a slot. Whether it read
    // anything; what it could not read it shows, and AllesGelesen tells.
    bool Nachladen() const;
    // The same for slot k alone.
    bool Nachladen(int k) const;
    // Refused (false, nothing changed) when EroeffnungFehlt.
    bool PeriodeBerechnen();
    bool PeriodeAbschliessen();
    bool Speichern();
    int Berichtsslot();

    // Runs aktion as one step of the game. First a step that an interruption
    // left committed in the folder is finished (an uncommitted one
    // discarded); if that fails, its message is shown and aktion does not
    // run. What the operations above change in the folder while it runs
    // (they may be called inside it, and steps nest) goes into one set, which
    // lands when the outermost step ends, whole or not at all
    // (persistence/Aenderungssatz.h): the snapshot and the records of a
    // computation, a close with its save, a new simulation with the removal
    // of the old files. If the set does not land, its failure (the message of
    // the file that failed, its name and the system's reason) is shown once,
    // and the simulation in memory is put back as it was before the step, so
    // that it agrees with the folder; the step can then be repeated once the
    // cause is gone. An exception out of aktion does the same, without a
    // message, and passes on. The INI files are read once per step. Returns
    // false when aktion returned false or the set did not land.
    bool Schritt(const std::function<bool()>& aktion);
    // The last step's set landed, but its finish could not put every file in
    // place: its message ("Der Schritt ist gespeichert, aber noch nicht
    // abgeschlossen ...", the file and the reason) was shown, and the step
    // counts as done, in memory as on disk.
    bool SchrittUnvollendet() const { return unvollendet_; }
    // The last step found every file of the game as it would have written
    // it, and so wrote nothing.
    bool SchrittUnveraendert() const { return unveraendert_; }
    // The set of the running step, for further files of the game layer that
    // must land with it (copies kept beside the game, say); std::logic_error
    // outside a step.
    Aenderungssatz& LaufenderSatz();
    // Whether a step is running (a front end's event loop may turn inside one).
    bool SchrittLaeuft() const { return schrittTiefe_ > 0; }

    // The period being played: the first one not closed (7 once period 6 is).
    // Periods selected beyond it are computed out of turn.
    int PeriodeAnDerReihe() const { return anDerReihe_; }
    // The selected period has been computed, but its opening state is not
    // known: a continuation found temp.dat missing or not this simulation's.
    // Its records hold computed figures, so it cannot be computed again; it
    // can be closed with the results it has, or a backup restored.
    bool EroeffnungFehlt() const;
    // Shows "Spielleitungsdatei kann nicht geöffnet werden." when temp.dat
    // cannot be opened, as a computation that needs it always has.
    void SchnappschussFehltMelden();
    // The period in turn has been computed (whichever period is selected).
    bool AnDerReiheBerechnet() const { return anDerReihe_ >= 0 && anDerReihe_ <= 6 && stand_[anDerReihe_].Berechnet; }
    // The main dialog's reading of its radio buttons: period 0..6 and company
    // 0..n-1 as checked; a closed period, a company that does not take part
    // or -1 (nothing checked in that group) leaves the value.
    void AuswahlLesen(int periode, int unternehmen);
    // Inputs of the selected slot were stored and at least one really
    // differs: the simulation is changed, and a computed period is checked
    // for results that no longer belong to its inputs.
    void EingabenGeaendert();

    const std::filesystem::path& Ordner() const { return ordner_; }
    // The check of the files this run read against the folder's check record
    // (each file hashed once, as read), and what the running step's set knows
    // of them. Begun afresh by each continuation and after each step that
    // changed the folder.
    Pruefstelle& Pruefung() { return pruefstelle_; }

    // The game leader's record of closed period k (0..6) as its last
    // computation left it, with the inputs it was computed from (the close
    // puts the next period's defaults into the slot's own record); nullptr
    // when the game was closed without keeping it (an earlier version).
    const TSLParameter* Spielleitungseingaben(int k) const;
    // The game leader's inputs of closed period k as a replay takes them: the
    // kept record, or without one the period's defaults (its slot's record as
    // the close before carried it in; for the initial situation a new
    // record's), which the replay's check then confirms or refutes.
    TSLParameter SpielleitungseingabenOderVorgaben(int k) const;
    // The computed period in turn holds an input changed since.
    bool AnDerReiheVeraltet() const {
        return anDerReihe_ >= 0 && anDerReihe_ <= 6 && stand_[anDerReihe_].Berechnet && stand_[anDerReihe_].Veraltet;
    }

private:
    // Everything of the simulation in memory (Merken).
    struct Zustand;

public:
    // --- Corrections of closed periods (SimulationKorrektur.cpp) ---------
    // Changes the inputs of closed period k before it is computed again: the
    // slot's company records hold the period's inputs, its game-leader record
    // the game leader's inputs of the period.
    using Eingabenaenderung = std::function<void(TPerioden& slot)>;
    // What a replay found besides the records: the slots as they were, the
    // opening state each replayed period was computed from, before and
    // after, and what temp.dat is to hold now (nothing: it stays).
    struct Nachspiel {
        std::array<std::unique_ptr<TPerioden>, 8> Vorher;
        std::array<std::optional<Schnappschuss>, 8> EroeffnungVorher;
        std::array<std::optional<Schnappschuss>, 8> EroeffnungNachher;
        std::optional<Schnappschuss> NeuerSchnappschuss;
        // The game leader's inputs of the closed periods as the replay took
        // them (SpielleitungseingabenOderVorgaben), and as kept after it.
        std::array<std::optional<TSLParameter>, 7> EingabenVorher;
        std::array<std::optional<TSLParameter>, 7> EingabenNachher;
        // For putting the simulation back (NachspielVerwerfen).
        std::shared_ptr<Zustand> Zuvor;
    };
    // Computes closed period k again from its opening state with the change,
    // closes it, and so every later closed period with its inputs as stored
    // (the opening states from the new results); the period in turn keeps
    // its inputs and is computed again if it was computed. Everything in
    // memory: first a replay without the change must give every record as it
    // stands (refused otherwise, naming the period and what differs), so
    // that nothing is computed from inputs the game does not hold. On a
    // refusal nothing has changed. The game must be running, k closed, and
    // the period in turn not changed since its computation (the façade
    // checks, and that every file was read).
    Wertergebnis<Nachspiel> Nachspielen(int k, const Eingabenaenderung& aendern);
    // Puts back the state before a replay (a preview, a what-if copy written
    // elsewhere).
    void NachspielVerwerfen(Nachspiel&& nachspiel);
    // The files of the game after a replay into satz: what a save writes,
    // the kept inputs of the closed periods and temp.dat when the replay
    // gave it anew; for the running step or another folder (a what-if copy).
    void NachspielVormerken(Aenderungssatz& satz, const Nachspiel& nachspiel);

private:
    std::filesystem::path ordner_;
    IniOrte orte_;
    Meldungen& meldungen_;
    mutable Pruefstelle pruefstelle_;
    // The running step: the folder changes it collects, how deep steps are
    // nested, and the INI files as it reads them.
    Aenderungssatz satz_;
    int schrittTiefe_ = 0;
    bool unvollendet_ = false;
    bool unveraendert_ = false;
    std::optional<IniOrte> schrittOrte_;
    const IniOrte& SchrittOrte() const { return schrittOrte_ ? *schrittOrte_ : orte_; }
    // For putting the simulation back after a step whose files did not land.
    Zustand Merken() const;
    void Zuruecksetzen(Zustand&& zustand);
    int anDerReihe_ = 0;
    // Read on first use (Nachladen): the slots whose files a continuation
    // left unread, and the kept inputs.
    mutable std::array<bool, 8> ungelesen_{};
    mutable bool eingabenUngelesen_ = false;
    mutable bool allesGelesen_ = false;
    // See Spielleitungseingaben.
    mutable std::array<std::optional<TSLParameter>, 7> eingaben_;
    void EingabenLesen() const;

    // What this run knows about the computation of one slot.
    struct Rechenstand {
        // The slot's records hold results of a computation of its period (and
        // were not overwritten by a carry since).
        bool Berechnet = false;
        // Its opening state before the first computation, when known: for the
        // period in turn the snapshot that temp.dat holds as well, for a
        // period computed out of turn only here (temp.dat holds one period,
        // the one being played).
        std::optional<Schnappschuss> Eroeffnung;
        // See SeitBerechnungGeaendert.
        bool Veraltet = false;
    };
    std::array<Rechenstand, 8> stand_;

    // The operations' work inside their step.
    bool NeuAnlegen(TPeriodenData data, bool ausgangsloesungBeibehalten, const Fortschritt& fortschritt);
    bool Fortsetzen(const Fortschritt& fortschritt, bool nurSpielstand);
    bool Berechnen();

    // The steps of SimulationFortsetzen.
    std::optional<TPeriodenData> StartdatenLesenUndPruefen();
    bool GespeicherteSlotsLaden(const TPeriodenData& start, bool nurSpielstand);
    void BeendetesSpielWiederherstellen();
    void NieBerechnetePeriodeOeffnen();
    void SlotkennungenWiederherstellen();
    void SchnappschussUebernehmen();

    // Carries slot ziel - 1 into slot ziel; what was known of slot ziel goes.
    void Tragen(int ziel, bool mitDefaults);
    // The files of a save (slots, start data) into satz.
    void SpeichernIn(Aenderungssatz& satz);
    // The replay itself, with or without a change (SimulationKorrektur.cpp).
    void Nachrechnen(int k, const Eingabenaenderung& aendern,
                     std::array<std::optional<Schnappschuss>, 8>& eroeffnungen);
    // PeriodeBerechnet and SeitBerechnungGeaendert for the selected slot.
    void AuswahlzustandSetzen();
    // Whether the records of the current period hold a computation's history
    // rows: if not, it was saved before it was ever computed.
    bool PeriodeWarBerechnet();
    // temp.dat, when it is recognisably this simulation's opening state of the
    // current period.
    std::optional<Schnappschuss> EigenerSchnappschuss();
    // Whether computing slot k again from its opening state with its present
    // inputs would give other records than it holds.
    bool ErgebnisseVeraltet(int k);
};

struct Simulation::Zustand {
    std::array<std::unique_ptr<TPerioden>, 8> Slots;
    int AktuellePeriode, AnzahlUnternehmen, AktuellesUnternehmen, AnDerReihe;
    bool PeriodeAbgeschlossen, PeriodeBerechnet, Geaendert, SimulationAktiv, SeitBerechnungGeaendert, AllesGelesen;
    std::array<Rechenstand, 8> Stand;
    std::array<std::optional<TSLParameter>, 7> Eingaben;
};
