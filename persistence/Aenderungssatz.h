// A change of the simulation folder that lands whole or not at all: the files
// one step of the game writes and removes, committed together.
//
// A step of the game (a computation with its snapshot and records, a close, a
// save, a new simulation, an input on the command line) changes up to some
// sixty files. Each file alone could be replaced atomically by a rename, but
// a kill, a crash, a power cut or a full disk between two renames would leave
// a folder that is neither the state before the step nor the state after it,
// and the next step would compute from that mixture. So a step's files form
// one set, which lands in four stages, each made durable (fsync of the files
// and of their folders) before the next begins:
//
//   1. Intent. The record "aenderungssatz.txt" is written with the state
//      "offen" and the list of every name the set writes or removes.
//   2. Staging. Every file is written whole under its temporary name, the
//      name with ".neu" added, beside the file it replaces. Nothing a reader
//      of the data files looks at has changed yet.
//   3. Commit. The record is replaced by one with the state
//      "festgeschrieben" (written under "aenderungssatz.txt.neu", then
//      renamed over the record). This rename is the moment the set lands.
//   4. Finish. Every temporary file is renamed over its file, every file to
//      be removed is removed, and last the record goes.
//
// Each folder a set writes or removes files in also receives, in the same
// set, its check record (persistence/Pruefsummen.h): the hash of every file
// the set writes there, beside the lines of the files it leaves alone.
//
// At every start, before anything is read, the folder is put right: a
// committed set is finished (stage 4 again: a temporary file that is no
// longer there was renamed already, a removed file is gone already), an
// uncommitted one is discarded (its temporary files and the record are
// removed, so the folder holds the state before the step). A failure before
// the commit undoes stages 1 and 2 at once, so the folder is as it was; a
// failure after it only delays the finish to the next step or start.
//
// A record that cannot be read, or that names a file outside the folder's
// rule, is never acted on: the folder stays as it is until the record is set
// aside (SatzBeiseitelegen), on the user's word, after which the data files
// are taken as they stand.
//
// The data files keep their names, their bytes and one file per record; a
// reader that knows nothing of this sees the state before a step until the
// finish, and the record is a small text file it can ignore. The folder must
// be locked (Ordnersperre) for every use of a set and of the repair; readers
// that share the lock may repair at the same time, as a repair finds done
// what another has done (a file already renamed or removed).
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/Dateilesen.h"
#include "model/Ergebnis.h"
#include "model/Meldungen.h"

// The name of the record of a set while it lands.
inline constexpr const char* Aenderungsdatei = "aenderungssatz.txt";

// Which names a set of a folder may write or remove: the layer that knows the
// files of the game says. The record of a set names its files, so a record
// that comes from elsewhere could otherwise rename or remove anything in the
// folder; one that names a file outside the rule counts as damaged.
using Namensregel = std::function<bool(std::string_view name)>;

class Aenderungssatz {
public:
    Aenderungssatz(std::filesystem::path ordner, Namensregel zulaessig);

    // Names are paths relative to the folder made of letters, digits, ".",
    // "-" and "_" that the folder's rule allows; a name ending in ".neu" is
    // refused, as those are the temporary names (std::invalid_argument for
    // any name refused). Missing sub-folders on the way
    // to a file are made while it is staged (and removed again when the set
    // fails; an interruption may leave one empty); one that is a link to
    // elsewhere is never followed.
    //
    // The file name receives inhalt. If it cannot be written, the step reports
    // meldung, and on a line of its own the name and the system's reason.
    // A later write or removal of the same name replaces an earlier one.
    void Schreiben(const std::string& name, std::string inhalt, Fehlermeldung meldung);
    // The file name goes, with a temporary file an interrupted save of an
    // earlier version may have left beside it; a missing file and a folder
    // standing at the name are left alone.
    void Entfernen(const std::string& name);

    // Whether the set writes name (so that its file on disk is not yet what
    // the step has written).
    bool Vorgemerkt(const std::string& name) const;

    // Lands the set as described above, first finishing a set an earlier step
    // left committed. Nothing on failure: the folder is then exactly as it was
    // before, and the failure's message (Ergebnis::Fehlgeschlagen, for the
    // caller to show) names the file that failed and why (a set that cannot
    // be recorded reports with the message of its last file). The set is
    // empty afterwards either way.
    Ergebnis Festschreiben();
    // After a Festschreiben that landed: why its finish could not put every
    // file in place (a rename that failed), if it could not. The set has
    // landed all the same; the next start finishes it.
    const std::optional<Fehlermeldung>& Nachlauf() const { return nachlauf_; }

private:
    struct Eintrag {
        std::string Name;
        bool Schreiben;
        std::string Inhalt;
        Fehlermeldung Meldung;
    };
    std::filesystem::path ordner_;
    Namensregel regel_;
    std::vector<Eintrag> eintraege_;
    std::optional<Fehlermeldung> nachlauf_;
};

// Puts the folder right at a start, as described above. Ok when the folder
// holds no set or the set was finished or discarded; a failure with its
// message when a committed set cannot be finished (a file that cannot be
// renamed or removed: it is finished once the cause is gone) or a record
// cannot be read, in which case the data files must not be used until it is
// resolved (a record that names a file outside the rule zulaessig counts as
// damaged). A set that is only staged and cannot be discarded (a read-only
// folder) leaves the data files as they were before it: nothing to report.
Ergebnis AenderungenVollenden(const std::filesystem::path& ordner, const Namensregel& zulaessig);

// Whether the record in ordner is damaged as AenderungenVollenden finds it:
// it cannot be read as a record or names a file outside the rule. Nothing is
// done with such a record until it is set aside.
bool SatzBeschaedigt(const std::filesystem::path& ordner, const Namensregel& zulaessig);

// Moves the record of a set out of the way, kept as it is under
// "aenderungssatz-beschaedigt.txt" (-2, -3, ... beside earlier ones), so that
// the folder opens with its data files as they stand; for a record found
// damaged, on the user's word. The name it got, or why it could not be moved.
Wertergebnis<std::string> SatzBeiseitelegen(const std::filesystem::path& ordner);
