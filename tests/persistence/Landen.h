// Writing data files in a test as a step of the game writes them: into one
// change set, which lands whole or not at all.
#pragma once

#include <filesystem>
#include <functional>

#include "model/Ergebnis.h"
#include "model/Meldungen.h"
#include "persistence/Aenderungssatz.h"
#include "persistence/Datendateien.h"

// Lands the data files that vormerken puts into a set of ordner; a failure is
// shown through meldungen once, as a step shows it. Returns whether the set
// landed.
inline bool Landen(const std::filesystem::path& ordner, Meldungen& meldungen,
                   const std::function<void(Aenderungssatz&)>& vormerken) {
    Aenderungssatz satz(ordner, IstDatendatei);
    vormerken(satz);
    return static_cast<bool>(satz.Festschreiben().Zeigen(meldungen));
}
