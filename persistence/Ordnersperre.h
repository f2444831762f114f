// One program per simulation folder: an advisory lock on a file in the folder.
//
// Two programs changing one folder at once lose each other's inputs or mix
// their files, so every program that uses a folder takes its lock first: the
// desktop program for its whole run, the command line for each call. The
// lock is flock(2) on the file ".spindora-sperre" in the folder, which the
// system releases when the process ends in any way, so a crash never leaves a
// folder locked; the file itself stays and is never removed (a program that
// removed it could not know whether another one had just opened it). Programs
// that only read (status, reports, the export) share the lock among each
// other; a program that changes the folder holds it alone. Every holder,
// reader or not, writes its name, process and computer into the file (three
// lines each) in the same moment it takes the lock, and takes them out in the
// moment it gives the lock up, so that a program turned away can always say
// who has the folder. A refused program has changed nothing in the folder.
// Only a regular file is taken as the lock file: anything else at its name (a
// pipe, a folder, a link) is refused with a message saying what it is.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "model/Ergebnis.h"

inline constexpr const char* Sperrdatei = ".spindora-sperre";

enum class Zugriff {
    Aendern,  // alone: nobody else, reading or changing, may use the folder
    Lesen,    // shared with other readers
};

class Ordnersperre {
public:
    // Takes the lock of ordner without waiting. programm names this program
    // for the message another one shows ("spindora-cli compute"). Refused with
    // a message when another program holds the folder or the lock file cannot
    // be made (a failure with its message, for the caller to show); a reader
    // in a folder where nobody may create the lock file (read-only) reads
    // without one, as nobody can change that folder either.
    static Wertergebnis<Ordnersperre> Nehmen(const std::filesystem::path& ordner, Zugriff zugriff,
                                             std::string_view programm);

    Ordnersperre(Ordnersperre&& andere) noexcept;
    Ordnersperre& operator=(Ordnersperre&& andere) noexcept;
    Ordnersperre(const Ordnersperre&) = delete;
    Ordnersperre& operator=(const Ordnersperre&) = delete;
    // Releases the lock (and takes the holder's name out of the file).
    ~Ordnersperre();

    Zugriff Art() const { return art_; }

private:
    Ordnersperre(int fd, Zugriff art) : fd_(fd), art_(art) {}
    void Freigeben();
    int fd_ = -1;  // -1: a reader in a folder that cannot hold the lock file
    Zugriff art_ = Zugriff::Lesen;
    std::string ich_;  // this holder's lines in the file; empty when it could not write them
};
