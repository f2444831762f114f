// A change of the simulation folder that lands whole or not at all: the files
// one step of the game writes and removes, committed together.
//
// A step of the game (a computation with its snapshot and records, a close, a
// save, a new simulation, an input on the command line) changes up to some
// sixty files. Each file alone could be replaced atomically by a rename, but
// a kill, a crash, a power cut or a full disk between two renames would leave
// a folder that is neither the state before the step nor the state after it,
// and the next step would compute from that mixture. So a step's files form
// one set, which lands in two stages around one commit point:
//
//   1. Staging. Every file is written whole under a temporary name in the
//      set's folder and synced: a file of the folder as its name with ".neu"
//      added, one of a sub-folder (a backup) as "aenderungssatz.K.neu", K
//      the number of its line in the record. A backup's file is a hard link
//      to the game's file instead (no bytes, no sync: they are on the disk,
//      and no set ever changes a file in place), or a copy where the file
//      system has no links. Nothing a reader of the data files looks at has
//      changed yet.
//   Commit. The record "aenderungssatz.txt" is written under
//      "aenderungssatz.txt.neu" with the state "festgeschrieben", every name
//      the set puts in place with the SHA-256 hash of its new bytes and every
//      name it removes, synced, renamed into place, and the folder is synced
//      once: that sync makes the record and every temporary name durable at
//      once, and is the moment the set lands.
//   2. Finish. Every temporary file is renamed over its file (a sub-folder
//      made as needed), every file to be removed is removed, each folder
//      whose entries changed is synced once, and last the record goes,
//      without a sync of its own (see below).
//
// A step's syncs are thus one for each file it writes (links need none) and
// one for the record, and two of the set's folder (the commit and the finish)
// and one of each sub-folder it puts files in (the finish): a set of a
// computation with n files written makes n + 3 syncs. A file whose new bytes
// are those it holds, a link to the file it is already, and a removal of
// what is not there are left out of the set: a step that changes nothing
// writes and syncs nothing at all.
//
// Each folder a set writes or removes files in also receives, in the same
// set, its check record (persistence/Pruefsummen.h): the hash of every file
// the set writes there, beside the lines of the files it leaves alone.
//
// At every start, before anything is read, the folder is put right. A
// committed set is finished: a file whose temporary file holds the record's
// bytes is put in place, one that holds them already stays. When a file is
// neither, the commit's sync never completed (it precedes the first rename of
// the finish): the set did not land and goes, as a set interrupted before its
// commit does; with a file in place already the record cannot be true, and
// the start is refused. A temporary file under the name of a line whose file
// is in place belongs to a later set staged beside an earlier record whose
// removal was lost, and goes. Without a record, every temporary file of the
// folder goes. A record of the first version (its intent written first, each
// file staged beside itself) is finished or discarded as that version did. A
// failure before the commit undoes the staging at once, so the folder is as
// it was; a failure after it only delays the finish to the next step or start.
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

class Pruefstelle;

class Aenderungssatz {
public:
    // kenntnis, if given, knows the hashes of files of the folder as the call
    // read them (persistence/Pruefsummen.h): a file it knows, still the file
    // read, is compared with the new bytes by its hash instead of being read
    // again.
    Aenderungssatz(std::filesystem::path ordner, Namensregel zulaessig, const Pruefstelle* kenntnis = nullptr);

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
    // The file name receives the bytes the file quelle of the folder holds
    // when the set lands (another name under the same rule): a hard link to
    // it, where the file system allows one, a copy otherwise. A link keeps
    // those bytes for good, as no set ever changes a file in place: it puts a
    // new file at the name. The check record gives the new file the line of
    // its source's check record (the hash of its bytes where that has none).
    void Verknuepfen(const std::string& name, const std::string& quelle, Fehlermeldung meldung);
    // The file name goes (a temporary file an interrupted save left beside it
    // goes at every start, see above); a missing file and a folder standing at
    // the name are left alone.
    void Entfernen(const std::string& name);

    // Whether the set writes name (so that its file on disk is not yet what
    // the step has written).
    bool Vorgemerkt(const std::string& name) const;

    // Lands the set as described above, first finishing a set an earlier step
    // left committed. Only what changes lands: a file written with the bytes
    // it holds already, and the removal of a file that is not there, are left
    // out (see Unveraendert). Nothing on failure: the folder is then exactly as it was
    // before, and the failure's message (Ergebnis::Fehlgeschlagen, for the
    // caller to show) names the file that failed and why (a set that cannot
    // be recorded reports with the message of its last file). The set is
    // empty afterwards either way.
    Ergebnis Festschreiben();
    // After a Festschreiben that landed: why its finish could not put every
    // file in place (a rename that failed), if it could not. The set has
    // landed all the same; the next start finishes it.
    const std::optional<Fehlermeldung>& Nachlauf() const { return nachlauf_; }
    // After a Festschreiben: whether it found nothing to change, every file
    // holding its new bytes already and nothing to remove there; it then
    // wrote nothing at all.
    bool Unveraendert() const { return unveraendert_; }

private:
    struct Eintrag {
        std::string Name;
        bool Schreiben;  // written or linked; removed otherwise
        std::string Inhalt;
        Fehlermeldung Meldung;
        std::string Quelle;  // of a link
    };
    std::filesystem::path ordner_;
    Namensregel regel_;
    const Pruefstelle* kenntnis_;
    std::vector<Eintrag> eintraege_;
    std::optional<Fehlermeldung> nachlauf_;
    bool unveraendert_ = false;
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
