// The game as the front ends see it: the phase of play and what is allowed in
// it, the lifecycle commands, inputs typed as text, reports, and read-only
// access to the records. The command line and the desktop program both drive
// the simulation through this class only, so a refusal on the command line and
// a disabled button in the main dialog always come from the same rule. The
// simulation and the data files behind it stay out of this header, so that
// a front end compiles none of the engine and the data files; the class is
// implemented by concern in spiel/Fassade*.cpp (rules, lifecycle, inputs,
// reports, backups).
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/Ergebnis.h"
#include "model/IniOrte.h"
#include "model/Meldungen.h"
#include "model/TPeriodenData.h"
#include "model/TSLParameter.h"
#include "model/TUNParameter.h"
#include "reports/TBericht.h"
#include "spiel/Abgaben.h"
#include "spiel/Berichtsarten.h"
#include "spiel/Eingabefelder.h"
#include "spiel/Importtabelle.h"
#include "spiel/Korrekturbericht.h"
#include "spiel/Rangfolgegewichte.h"
#include "spiel/Sicherung.h"
#include "spiel/Startangaben.h"
#include "spiel/Tabellenschreiber.h"
#include "spiel/Teamcodes.h"
#include "spiel/Teams.h"
#include "spiel/Werteingabe.h"

enum class Phase {
    KeineSimulation,   // nothing started or continued yet
    PeriodeOffen,      // period q open: inputs, compute, reports, save
    PeriodeBerechnet,  // period q computed: as open, plus close
    Beendet,           // period 6 closed: reports and save only
};

// What the data files in a folder describe.
struct Spielstand {
    Phase Spielphase = Phase::KeineSimulation;
    int Periode = 0;  // the period in turn; 6 once the game is finished
    int AnzahlUnternehmen = 0;
    bool SeitBerechnungGeaendert = false;
    bool Vollstaendig = true;  // every file of the game could be read
    std::string Dozent;        // UTF-8
};

// "Periode 3 offen", "Periode 3 berechnet", "beendet (Periode 6 abgeschlossen)".
std::string Standtext(const Spielstand& stand);

// The four key figures of the balance analysis with their grades (as the
// report prints them, trailing blanks included).
struct Kennzahlenwerte {
    float Eigenkapitalquote;
    std::string NoteEigenkapitalquote;
    float Schuldentilgungsdauer;
    std::string NoteSchuldentilgungsdauer;
    float CashflowRate;
    std::string NoteCashflowRate;
    float Gesamtkapitalrentabilitaet;
    std::string NoteGesamtkapitalrentabilitaet;
};

// A correction of the inputs of a closed period: values typed for one
// company or for the game leader, as set takes them for the period in turn,
// or a team's or the game leader's sheet, as import takes it.
struct Korrektur {
    int Periode = 0;
    int Unternehmen = -1;  // 0..n-1; -1 the game leader's values (not read for a sheet)
    std::vector<Texteingabe> Eingaben;
    std::optional<Entscheidungsbogen> Bogen;  // in place of Eingaben
    bool FremderBogen = false;                // a sheet whose title line names another period or course, taken
};

// How a program uses its simulation folder.
enum class Ordnernutzung {
    Aendern,  // alone: the desktop program for its whole run, a command that changes the folder
    Lesen,    // beside other readers only: status, reports, the export
};

class Spiel {
public:
    // The simulation lives in ordner; INI files are looked up in ordner, then
    // in the user's configuration folder (or through orte).
    Spiel(std::filesystem::path ordner, Meldungen& meldungen);
    Spiel(std::filesystem::path ordner, IniOrte orte, Meldungen& meldungen);
    ~Spiel();
    Spiel(const Spiel&) = delete;
    Spiel& operator=(const Spiel&) = delete;

    // --- State -----------------------------------------------------------
    // The phase of the selected period.
    Phase AktuellePhase() const;
    int AktuellePeriode() const;  // the selected slot 0..7 (7 once period 6 is closed)
    // The period the front ends show as the selected one, with its inputs:
    // the selected period, and period 6, the last one played, once the game
    // is finished (slot 7 holds only what closing period 6 carried there,
    // with the game leader's defaults of a period never played).
    int GezeigtePeriode() const;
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
    // As DarfStarten, and a simulation is saved in the folder, or a step an
    // interruption left there may have saved one (its change record lies
    // there; taking the folder puts it right, and after that this tells).
    // Fortsetzen itself tries without one, as the setup dialog's button does,
    // and shows the messages of the missing start data.
    Erlaubnis DarfFortsetzen() const;
    // Also refused for a computed period whose opening state is missing (its
    // snapshot lost or foreign): a new computation would start from its
    // computed figures.
    Erlaubnis DarfBerechnen() const;
    Erlaubnis DarfAbschliessen() const;
    Erlaubnis DarfSpeichern() const;  // whenever the game may change; the dialog offers it while Geaendert()
    // Inputs of the selected slot: of the period in turn only; a later one
    // may be selected and computed, but its inputs are entered once it is in
    // turn.
    Erlaubnis DarfEingeben() const;
    Erlaubnis DarfBerichteZeigen() const;
    Erlaubnis DarfPeriodeWaehlen(int periode) const;  // closed periods never again
    Erlaubnis DarfUnternehmenWaehlen(int unternehmen) const;

    // What the game stands at now (as Vorgefunden describes a folder).
    Spielstand Stand() const;

    // --- The folder's game and its backups ---------------------------------
    // What the data files of a folder describe, read as a continuation reads
    // them; nothing when no game's start data stand there or they cannot be
    // read. The game is not changed, but a step that an interruption left
    // committed in the folder is finished first (as every step and every
    // front end taking the folder does), so the description is the state that
    // step left.
    static std::optional<Spielstand> Vorgefunden(const std::filesystem::path& ordner);
    // Whether the folder holds a game's data files at all.
    bool SpielVorhanden() const;
    // The game a new simulation would replace: what the folder's files
    // describe, in the words of DarfNeuBeginnen's refusal ("im Ordner '...'
    // liegt schon ein Spiel (3 Unternehmen, Periode 2 offen, Dozent: ...)"),
    // and the backup it would be kept as below Sicherungen
    // ("vor-Neubeginn"); nothing when the folder holds no game.
    struct VorhandenesSpiel {
        std::string Beschreibung;  // UTF-8
        std::string Sicherung;
    };
    std::optional<VorhandenesSpiel> ZuErsetzendesSpiel() const;
    // A new simulation in a folder that holds a game only when it is to be
    // replaced; the refusal names the game found (companies, period, lecturer).
    Erlaubnis DarfNeuBeginnen(const Startangaben& angaben) const;
    // The backups, and why the folder of backups cannot be read if it cannot.
    Sicherungsliste Sicherungen() const;
    // Before a simulation is started or continued, and only a backup that
    // exists and opens as a game; a refusal says why (the folder of backups
    // that cannot be read, the file of the backup that cannot be opened).
    Erlaubnis DarfZurueckholen(std::string_view name) const;
    // Puts the game back into the state of the backup; the state it replaces
    // is backed up in the same step ("vor-Wiederherstellung"), so a restore
    // can itself be undone. A failure says what and why, and the folder is
    // as it was.
    Ergebnis Zurueckholen(std::string_view name);
    // The name of the backup the last Neu, Abschliessen or Zurueckholen took;
    // empty when it took none.
    const std::string& LetzteSicherung() const;

    // --- The folder ------------------------------------------------------
    // Takes the folder for this program, before anything else is done with
    // it, and holds it until the Spiel ends (or the process does, in any
    // way). programm names this program in the message another program gets
    // ("spindora-cli compute"). Refused when another program holds the
    // folder: the message ("Der Simulationsordner '...' wird gerade von einem
    // anderen Programm benutzt (spindora-cli set, Prozess 4711 auf kurs)...")
    // is shown, nothing in the folder has changed, and the front end stops.
    // Every front end takes the folder; the commands below do not check it.
    // Taking it finishes a step an interruption left committed (or discards
    // an uncommitted one), before the front end reads anything. When that
    // cannot be done, the folder stays taken and the failure comes back
    // unshown (Ergebnis::Fehlgeschlagen with its message), for the front end
    // to say with what can be done: a committed step that cannot be finished
    // (a file that cannot be renamed) waits for the cause to go; a damaged
    // change record (SatzBeschaedigt) is set aside on the user's word
    // (SatzBeiseitelegen). Until then no step runs.
    Ergebnis OrdnerSperren(Ordnernutzung nutzung, std::string_view programm);
    // The folder's change record cannot be read, or names files that are not
    // the game's: it came from elsewhere or was damaged, and is never acted
    // on. The game's files are as they stand.
    bool SatzBeschaedigt() const;
    // Moves a damaged change record out of the way, kept as it is (under
    // "aenderungssatz-beschaedigt.txt"), so that the folder opens as its files
    // stand; with the folder taken for changing. The name it got; refused
    // when the record is not damaged.
    Wertergebnis<std::string> SatzBeiseitelegen();
    // Lets another program have the folder again (as the end of the Spiel
    // does); a front end that started nothing after taking it releases it.
    void OrdnerFreigeben();

    // Several commands as one step: what they change in the folder lands
    // together when befehle ends, or nothing of it does (Simulation::Schritt);
    // the command line computes or closes and saves in one step. Returns what
    // befehle returns, or a failure when the step did not land: its message
    // is shown once and the game is as it was before the step.
    Ergebnis InEinemSchritt(const std::function<Ergebnis()>& befehle);
    // The last step landed, but its finish could not put every file in place
    // (a rename that failed after the commit): its message was shown, the
    // game stands as after the step, and the next program that takes the
    // folder finishes it.
    bool SchrittUnvollendet() const;
    // The last step found every file of the game as it would have written
    // it (a recomputation or an import that changes no value), and so wrote
    // nothing.
    bool SchrittUnveraendert() const;

    // --- Lifecycle: each returns success or failure ------------------------
    // A command that is not allowed changes nothing and returns the refusal's
    // reason. A failure the core shows itself (a file that cannot be written
    // or read) goes through Meldungen as it always did and returns
    // Ergebnis::Gemeldet. Each command is one step: when its files do not land, the game
    // is as it was before it; a file that cannot be read while continuing
    // leaves the game running with what could be read.
    // A game found in the folder (DarfNeuBeginnen) is backed up first as
    // "vor-Neubeginn" and then replaced, in the same step.
    Ergebnis Neu(const Startangaben& angaben, const Fortschritt& fortschritt = {});
    // A continuation that fails altogether also shows the main dialog's
    // information about it; one that could not read every file is running,
    // with the messages shown, and returns a failure. Such a game can only be
    // looked at: every command that would change it (inputs, compute, close,
    // save, also the save at the program's end) is refused, and its files
    // stay as they are.
    //
    // Lesumfang::Spielstand reads only what the state of play needs (the
    // start data, the current period's records, its opening state), for a
    // call that shows that state (the command line's status): the other
    // files are read, and checked against the check record, when something
    // first uses them, and a file that is not read is not named.
    enum class Lesumfang { Alles, Spielstand };
    Ergebnis Fortsetzen(const Fortschritt& fortschritt = {}, Lesumfang umfang = Lesumfang::Alles);
    // Refused for a missing opening state, it also shows that temp.dat
    // cannot be opened, where it cannot.
    Ergebnis Berechnen();
    // A close cannot be undone in the game itself: the files as they stand
    // before it (the state last saved) land with it as the backup
    // "vor-Abschluss-Periode-q". Without that backup the period is not closed.
    Ergebnis Abschliessen();
    Ergebnis Speichern();
    // The main dialog's reading of its radio buttons: the period and company
    // checked (-1: none checked in that group, the value stays).
    Ergebnis AuswahlLesen(int periode, int unternehmen);

    // --- Inputs ------------------------------------------------------------
    // Every input is checked by the one number rule (WertUmwandeln) before
    // any is stored; a refusal names the first wrong one and changes nothing.
    // A value that really differs from the stored one marks the simulation
    // changed, and a computed period changed since its computation when its
    // results no longer belong to its inputs. Done, the result holds the
    // warnings of values outside their usual range (Plausibilitaetswarnung),
    // which are stored all the same.
    Wertergebnis<Warnungen> UNEingabenSetzen(int unternehmen, std::span<const Texteingabe> eingaben);
    Wertergebnis<Warnungen> SLEingabenSetzen(std::span<const Texteingabe> eingaben);

    // --- Sheets and teams (spiel/FassadeBoegen.cpp) --------------------------
    // The course the sheets and the handout name: the simulation folder's name.
    std::string Kurs() const;
    // Whether a sheet is for this game as it stands: a sheet whose title line
    // names another period or course is refused naming both ("der Bogen ist
    // für Periode 1 des Kurses 'a', das Spiel steht in Periode 2 des Kurses
    // 'b'"); a sheet without a title line (written before sheets had one) is
    // taken as today's.
    Erlaubnis BogenPasst(const Entscheidungsbogen& bogen) const;
    // The same for a sheet that corrects closed period k ("der Bogen ist für
    // Periode 3 des Kurses 'a', korrigiert wird die Periode 1 des Kurses
    // 'a'"): a sheet of another period would put its values into k.
    Erlaubnis BogenPasstZurKorrektur(const Entscheidungsbogen& bogen, int k) const;
    // Sheets read from files, taken in as one input of the selected period:
    // team sheets of all companies, of some or of one (ImportzeilenLesen), and
    // game leader's sheets (SpielleitungsbogenLesen). Every sheet is checked
    // before anything is stored; a refusal names the sheet ("s.csv: ...") and
    // changes nothing: a wrong value or column, a sheet BogenPasst refuses
    // (unless fremdeBoegen), a company in two sheets (naming both), a team's
    // name the game cannot keep. The names in a Team column are taken for
    // the teams, and the companies count as come in for the period; both go
    // into the teams file with the next save.
    struct Eingelesenerbogen {
        std::string Name;  // the file, for the messages (UTF-8)
        Entscheidungsbogen Bogen;
    };
    struct Bogenuebernahme {
        int Periode = 0;
        ::Warnungen Hinweise;          // values outside their usual range, stored all the same
        std::vector<int> Unternehmen;  // the companies (1..n) whose rows were taken, ascending
        std::size_t Spielleitungswerte = 0;
        std::vector<int> Fehlend;  // the companies whose sheets for the period have not come in
        // What was taken and who is still awaited: "Entscheidungen von
        // Unternehmen 1, 3 für Periode 2 übernommen; noch ohne Bogen:
        // Unternehmen 2, 4."
        std::string Text() const;
    };
    Wertergebnis<Bogenuebernahme> BogenUebernehmen(std::span<const Eingelesenerbogen> boegen,
                                                   bool fremdeBoegen = false);
    // One sheet without a name.
    Wertergebnis<Bogenuebernahme> BogenUebernehmen(const Entscheidungsbogen& bogen) {
        const Eingelesenerbogen b{{}, bogen};
        return BogenUebernehmen(std::span<const Eingelesenerbogen>(&b, 1));
    }
    // The teams as the folder holds them, with what an import changed since
    // the last save; a teams file that cannot be used counts as absent (its
    // note is TeamdateiHinweis).
    Teams Teamangaben() const;
    std::string TeamdateiHinweis() const;
    // The name of company unternehmen's team (0-based); empty when none is
    // known. Unternehmensanzeige shows a company with it.
    std::string Teamname(int unternehmen) const;
    // The companies whose sheets for the selected period have not come in.
    std::vector<int> FehlendeBoegen() const;
    // Whenever the game can be changed, also once it is finished.
    Erlaubnis DarfTeamsSetzen() const;
    // Sets the teams' names (company 1..n and name; an empty name forgets it),
    // each checked (TeamnamePruefen), in one step.
    Ergebnis TeamnamenSetzen(std::span<const std::pair<int, std::string>> namen);

    // The sheets the game writes, for spreadsheets: the decisions of the
    // selected period for every company or one (0-based), with a title line
    // naming course and period (and the company) above the column heads; the
    // game leader's values; the history of every period with results (the
    // figures at the reports' precision, or with genau as stored).
    Tabellenblatt Entscheidungsblatt(std::optional<int> unternehmen = {}) const;
    Tabellenblatt Spielleitungsblatt() const;
    Tabellenblatt Verlaufsblatt(bool genau = false) const;
    // The file name of a company's sheet (0-based): course, company and
    // period, made safe for a file name ("kurs1_Unternehmen2_Periode3.xlsx").
    std::string Bogendateiname(int unternehmen, Tabellenformat format) const;
    // Each team's sheet of the selected period into the folder (made where
    // missing), by the one rule for output files (model/Dateiausgabe.h), a
    // file there replaced only with ersetzen; every name is checked before
    // anything is written. Done, the files written.
    Wertergebnis<std::vector<std::filesystem::path>> TeamboegenSchreiben(const std::filesystem::path& ordner,
                                                                         Tabellenformat format, bool ersetzen) const;
    // The text a sheet writes for a field of the selected slot: exactly the
    // value, so that the sheet reads back unchanged (Bogentext).
    std::string UNBogentext(int unternehmen, const Eingabefeld& feld) const;
    std::string SLBogentext(const Eingabefeld& feld) const;
    // The text a dialog's control shows for a field of the inputs of
    // GezeigtePeriode() (the three-digit form for decimals, "%u" for counts,
    // "0"/"1" for the flag): of a finished game, the inputs of period 6 as it
    // was computed, the game leader's as kept at its close.
    std::string UNAnzeigetext(int unternehmen, const Eingabefeld& feld) const;
    std::string SLAnzeigetext(const Eingabefeld& feld) const;

    // --- Corrections of closed periods and what-if branches -----------------
    // A closed period (0 up to the one before the period in turn) of a game
    // running with every file read, while the period in turn holds no input
    // changed since its computation (it is computed again, and its results
    // must belong to its inputs).
    Erlaubnis DarfKorrigieren(int periode) const;
    // Corrects the inputs of a closed period. Every value gets the checks of
    // UNEingabenSetzen, SLEingabenSetzen or BogenUebernehmen (a refusal names
    // the first wrong one, a value outside its usual range gives their
    // warning). The period is computed again from its opening
    // state with the corrected inputs and closed, and so every later closed
    // period with its inputs as stored and its opening state from the new
    // results; the period in turn keeps its inputs and is computed again if
    // it was computed. All of it in memory first, refused with nothing
    // changed when the stored inputs would not give the stored records. Then
    // the files as they stand are backed up as "vor-Korrektur-Periode-K" and
    // the game saved, in one step (LetzteSicherung names the backup) - unless
    // vorschau (the what-changed list only) or nothing stored would change.
    // Returns what changed: the list both front ends show.
    Wertergebnis<Korrekturbericht> Korrigieren(const Korrektur& korrektur, bool vorschau = false);
    // The same correction on a copy of the game in the folder ziel, a game of
    // its own that lands whole or not at all (without the classroom
    // hand-in's codes and submissions, which stay with this game); this game,
    // its files and its backups stay as they are (and so does the game in
    // memory). ziel is made
    // when it is missing and taken for this program as OrdnerSperren takes a
    // folder (programm names it; held by another program, it is refused with
    // the lock's message); a game found there is replaced only with
    // ersetzen, and is then kept among ziel's backups as "vor-Neubeginn". The
    // list is against this game.
    Wertergebnis<Korrekturbericht> WasWaereWenn(const Korrektur& korrektur, const std::filesystem::path& ziel,
                                                bool ersetzen, std::string_view programm);
    // Whether a what-if copy may go into ziel: not into this game's folder
    // nor one inside it (a backup of it would be replaced, or a copy stand
    // among them as one to restore). WasWaereWenn asks it first; a front end
    // asks before it asks about a game found there.
    Erlaubnis DarfKopierenNach(const std::filesystem::path& ziel) const;
    // The texts the input dialogs show for the inputs of a played period, as
    // a correction starts from them: a closed period's as it was computed
    // (the game leader's as kept at its close), the period in turn's as they
    // stand.
    std::string UNAnzeigetextDerPeriode(int periode, int unternehmen, const Eingabefeld& feld) const;
    std::string SLAnzeigetextDerPeriode(int periode, const Eingabefeld& feld) const;

    // --- Reports -----------------------------------------------------------
    // The slot the reports show now (carries the selected slot into the next
    // one in memory when the period is not closed). Its start data head the
    // reports, which show the period before it (PeriodeDerBerichte).
    int Berichtsslot();
    // The period whose records the reports of slot show: the one before it
    // (slot 0 shows its own).
    int PeriodeDerBerichte(int slot) const;
    // Builds a report of the kind for company unternehmen (0..n-1; ignored for
    // the game leader's kinds) for slot, as the main dialog shows and prints
    // it: from the records of PeriodeDerBerichte(slot), with slot's start data
    // and slot as the period number. So nothing typed for the selected period
    // since appears beside the results of the one before (right after a
    // close the report slot is the new period's own). nullptr when there is
    // nothing to build from. The report refers to the records: delete it
    // before the next command.
    std::unique_ptr<TBericht> BerichtErzeugen(Berichtsart art, int unternehmen, int slot);

    // Reports by period, each as it read right after its period was
    // computed: every closed period, the period in turn once computed, and
    // the initial situation before its first computation (its opening data,
    // as the main dialog shows them then).
    Erlaubnis DarfBerichtDerPeriode(int periode) const;
    // The period shown when none is asked for: the latest one with results
    // (0 before the initial situation is first computed).
    int Berichtsperiode() const;
    // The latest period with results, -1 before the initial situation is
    // first computed; the periods 0 to it each hold their own.
    int LetzteBerechnetePeriode() const;
    // The balance analysis's key figures of a company's results in a period
    // 0..LetzteBerechnetePeriode().
    Kennzahlenwerte Kennzahlen(int periode, int unternehmen) const;
    // nullptr when the period may not be shown (DarfBerichtDerPeriode). Reads
    // the records only; delete it before the next command.
    std::unique_ptr<TBericht> BerichtDerPeriode(Berichtsart art, int unternehmen, int periode) const;
    // The company ordered the market research report with its decisions for
    // the period (a front end prints the report only for such a company; any
    // value but 0 orders it, as the dialog's check box reads it).
    bool MarktforschungBestellt(int periode, int unternehmen) const;

    // --- The ranking's weights ------------------------------------------------
    // The lecturer's weights as the folder holds them: the defaults without a
    // weights file; a file that cannot be used counts as absent, and the note
    // says why.
    GespeicherteGewichte RangfolgeGewichte() const;
    // Whenever the game can be changed, also once it is finished.
    Erlaubnis DarfGewichteSetzen() const;
    // Stores the weights (checked as GewichtePruefen checks them) in one step;
    // nothing goes back to the defaults (the weights file goes).
    Ergebnis GewichteSetzen(const std::optional<Rangfolgegewichte>& gewichte);

    // --- The hand-in in the classroom ------------------------------------------
    // Teams hand in their decisions for the period in turn; nothing they send
    // touches the records until the game leader takes it over. Submissions
    // are taken while the game can be changed and is not finished.
    Erlaubnis DarfAbgabeAnnehmen() const;
    // The teams' codes. Drawn and stored in a step of their own when the
    // folder holds none that fit the game (refused where the game cannot be
    // changed).
    Wertergebnis<Teamcodes> TeamcodesHolen();
    // New codes for every company, stored in one step; the old ones stop.
    Ergebnis TeamcodesErneuern();
    // A team's submission for the period in turn, checked by the form's rule
    // against the inputs stored now (FormularPruefen); its pending sheet and a
    // line of the audit log with the time, adresse and the values as typed
    // land in one step. Nothing is stored on a refusal, after the company's
    // GroessteAbgabenzahl-th submission, when the audit log cannot be read
    // (it is never replaced) or has no room left beside what a take-over of
    // every company needs, nor while another step runs (a front end's event
    // loop turning inside a computation).
    Abgabeausgang AbgabeSpeichern(int unternehmen, std::span<const Texteingabe> eingaben, std::string_view adresse);
    // Where each company stands in the hand-in of the period in turn, with
    // the values of its pending sheet that differ from its inputs.
    std::vector<Abgabe> Abgaben() const;
    // Takes the pending sheets of the companies given (0-based; every one
    // that waits when none is given) into the inputs of the period in turn,
    // and saves the game, in one step with the sheets' removal and a line
    // "uebernommen" each in the audit log; a computed period then counts as
    // changed since its computation. Refused as a whole when a company given
    // has no pending sheet, when one cannot be read or its values are
    // refused, and unless the period in turn is the selected one and takes
    // inputs (DarfEingeben). Done, with the warnings of the values taken over
    // that lie outside their usual ranges, as import gives them.
    Wertergebnis<Warnungen> AbgabenUebernehmen(std::span<const int> unternehmen);
    // The audit log of a period as it stands (UTF-8); empty without one.
    std::string Abgabeprotokoll(int periode) const;

    // --- Read-only records ---------------------------------------------------
    // With their slot's period (and company) as the data files receive them.
    // std::out_of_range without a simulation or for a slot or company that
    // does not exist.
    const TPeriodenData& Startdaten(int slot) const;
    const TSLParameter& SLParameter(int slot) const;
    const TUNParameter& UNParameter(int slot, int unternehmen) const;
    const std::filesystem::path& Ordner() const;

private:
    // The simulation, the folder lock and what the façade remembers between
    // commands (spiel/FassadeInnen.h), out of sight of the front ends.
    struct Innen;
    std::unique_ptr<Innen> innen_;

    // Puts the teams file into the running step.
    void TeamdateiVormerken(const Teams& teams);

    Erlaubnis SimulationLaeuft() const;
    // A simulation runs, and one continued has read every file.
    Erlaubnis Aenderbar() const;
    Erlaubnis NichtBeendet() const;
};
