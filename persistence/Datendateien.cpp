// The data files of a simulation.
#include "Datendateien.h"

std::string SLDateiname(int iPer) { return "leitung" + std::to_string(iPer) + ".dat"; }
std::string UNDateiname(int iUn, int iPer) { return "untern" + std::to_string(iUn) + std::to_string(iPer) + ".dat"; }

bool StartdatenSchreiben(const std::filesystem::path&, const TPeriodenData&, Meldungen&) { return false; }
bool StartdatenLesen(const std::filesystem::path&, TPeriodenData&, Meldungen&) { return false; }
bool SchnappschussSchreiben(const std::filesystem::path&, const TSLParameter&, std::span<const TUNParameter* const>,
                            Meldungen&) {
    return false;
}
std::optional<Schnappschuss> SchnappschussLesen(const std::filesystem::path&, int, Meldungen&) { return std::nullopt; }
void AlteDateienLoeschen(const std::filesystem::path&) {}

bool TSLParameter::sichern(const std::filesystem::path&, int, Meldungen&) const { return false; }
void TSLParameter::laden(const std::filesystem::path&, int, Meldungen&) {}
bool TUNParameter::sichern(const std::filesystem::path&, int, int, Meldungen&) const { return false; }
void TUNParameter::laden(const std::filesystem::path&, int, int, Meldungen&) {}
