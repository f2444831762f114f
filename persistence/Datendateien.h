// The data files of a simulation: start data, one game-leader file per slot,
// one company file per company and slot, and the snapshot temp.dat. All names
// are bare names inside the simulation folder.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "model/Meldungen.h"
#include "model/TPeriodenData.h"
#include "model/TSLParameter.h"
#include "model/TUNParameter.h"

inline constexpr const char* Startdatei = "start.dat";
inline constexpr const char* Schnappschussdatei = "temp.dat";

std::string SLDateiname(int iPer);            // "leitung<iPer>.dat"
std::string UNDateiname(int iUn, int iPer);   // "untern<iUn><iPer>.dat"

// Writes start.dat; on failure shows the message and returns false.
bool StartdatenSchreiben(const std::filesystem::path& ordner, const TPeriodenData& daten, Meldungen& meldungen);
// Reads start.dat into daten; on failure shows the message and returns false.
bool StartdatenLesen(const std::filesystem::path& ordner, TPeriodenData& daten, Meldungen& meldungen);

// Writes temp.dat: the game-leader record, then the company records, each by
// pointer. On failure removes the file, shows the message, returns false.
bool SchnappschussSchreiben(const std::filesystem::path& ordner, const TSLParameter& sl,
                            std::span<const TUNParameter* const> firmen, Meldungen& meldungen);

// What temp.dat held. A record that could not be read (read error, a null
// pointer, an object of another class) is absent (nullptr).
struct Schnappschuss {
    std::unique_ptr<TSLParameter> Spielleitung;
    std::vector<std::unique_ptr<TUNParameter>> Firmen;  // anzahl entries
    bool Lesefehler = false;  // the stream ended in a failed state
};
// Reads temp.dat with up to anzahl company records. If the file cannot be
// opened, shows the message and returns nothing.
std::optional<Schnappschuss> SchnappschussLesen(const std::filesystem::path& ordner, int anzahl,
                                                Meldungen& meldungen);

// Removes the files of an earlier simulation (start.dat, leitung0..7.dat,
// untern00..57.dat and temp.dat); missing files are skipped.
void AlteDateienLoeschen(const std::filesystem::path& ordner);
