// Backups of a game: copies of its data files as they stood, each in a
// folder of its own below "Sicherungen" in the simulation folder. The game's
// files stay where and as they are; the desktop program and older files know
// nothing of the backups, and a folder without them is an ordinary game.
// A backup is taken, and put back, as part of a step of the game: its files
// land with the step's own (persistence/Aenderungssatz.h) or not at all.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/Ergebnis.h"
#include "model/TSLParameter.h"
#include "persistence/Aenderungssatz.h"
#include "spiel/Sicherung.h"

// The data files of a game that stand in ordner: start.dat, the game-leader
// and company files of every slot, temp.dat (by name, in that order).
std::vector<std::string> Spieldateien(const std::filesystem::path& ordner);

struct Spieldatei {
    std::string Name;
    std::string Inhalt;
};
// The data files of ordner with their bytes (a copy of the game elsewhere);
// refused, naming the file, when one of them cannot be read.
Wertergebnis<std::vector<Spieldatei>> SpieldateienLesen(const std::filesystem::path& ordner);

// The names a step of the game writes or removes in its folder (the rule of
// its change sets): a data file, or a data file of a backup
// ("Sicherungen/<backup>/<data file>").
bool IstSpielname(std::string_view name);

// The backups of ordner, oldest first (by the time their start.dat was
// written, then by name). A folder without start.dat, and a link, is none.
// When the folder of the backups is there but cannot be read, the list says
// why (spiel/Sicherung.h).
Sicherungsliste SicherungenListen(const std::filesystem::path& ordner);

// The name for a new backup: grundname, or grundname-2, -3, ... when a
// folder of that name holds anything.
std::string FreierSicherungsname(const std::filesystem::path& ordner, std::string_view grundname);

// The backup taken before period k is closed: "vor-Abschluss-Periode-<k>"
// (with -2, -3, ... after it when the period was closed more than once).
std::string VorAbschluss(int k);

// The game leader's record of closed period k as the backup before its close
// holds it: for a game whose kept inputs (eingaben<k>.dat) are missing (one
// closed by an earlier version, which kept none), since closing puts the
// next period's defaults over them. The backup counts whose record is the
// period's as it stands (geschlossen) but for what the close puts in (period
// block, existing plant, INI number), the newest first; nothing when none
// is, or none can be read.
std::optional<TSLParameter> EingabenAusSicherung(const std::filesystem::path& ordner, int k,
                                                 const TSLParameter& geschlossen);

// Puts the game's data files of ordner into the set as the backup name, as
// they stand when the set lands: each a link to the game's file (a copy
// where the file system has no links), so that a backup costs no bytes
// until the game's files change; meldung is what the step reports when one
// of them cannot be put there.
void SicherungVormerken(Aenderungssatz& satz, const std::filesystem::path& ordner, std::string_view name,
                        const Fehlermeldung& meldung);

// Puts the data files of the backup name into the set in place of the
// game's in ordner (linked as above), and removes every other data file of
// the game; but the teams' codes stay as they are, so that a restore brings
// back no code renewed since (one that went round the class) and leaves the
// slips the teams hold now valid.
void SpieldateienErsetzen(Aenderungssatz& satz, const std::filesystem::path& ordner, std::string_view name,
                          const Fehlermeldung& meldung);
