// The data files of a simulation: start data, one game-leader file per slot,
// one company file per company and slot, and the snapshot temp.dat. All names
// are bare names inside the simulation folder. The records know nothing of
// files; these functions write and read them from outside.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/Meldungen.h"
#include "model/TPeriodenData.h"
#include "model/TSLParameter.h"
#include "model/TUNParameter.h"
#include "persistence/Aenderungssatz.h"

inline constexpr const char* Startdatei = "start.dat";
inline constexpr const char* Schnappschussdatei = "temp.dat";
// The lecturer's weights of the ranking (a short text the game layer writes
// and reads); part of the game like its data files.
inline constexpr const char* Gewichtsdatei = "rangfolge.txt";

std::string SLDateiname(int iPer);           // "leitung<iPer>.dat"
std::string UNDateiname(int iUn, int iPer);  // "untern<iUn><iPer>.dat"
// The game leader's record of closed period iPer (0 to 6) as its last
// computation left it, kept at the close: the close puts the next period's
// defaults into the period's own game-leader file, and with them its inputs
// would be lost, which a correction of the period computes it again from.
// A game-leader file in form and size.
std::string EingabenDateiname(int iPer);  // "eingaben<iPer>.dat"

// The hand-in's files beside the data files, texts the game layer writes and
// reads (spiel/Teamcodes.h, spiel/Abgaben.h): the teams' codes, and for each
// period 0 to 6 its audit log and each company's pending sheet.
inline constexpr const char* Teamcodedatei = "teamcodes.txt";
std::string Abgabeprotokolldatei(int iPer);       // "abgabeprotokoll<iPer>.txt"
std::string Abgabebogendatei(int iUn, int iPer);  // "abgabe<iUn><iPer>.csv"

// The teams' names and which teams' sheets came in, a text the game layer
// writes and reads (spiel/Teams.h).
inline constexpr const char* Teamdatei = "teams.txt";

// Every file a game can have: start.dat, the game-leader and company files of
// slots 0 to 7 (for each slot its game-leader file, then companies 0 to 5),
// temp.dat, then the hand-in's files (the codes, then for each period its
// audit log and its pending sheets of companies 0 to 5), the weights of the
// ranking, the kept game-leader inputs of periods 0 to 6, then the teams file.
const std::vector<std::string>& Datendateinamen();
bool IstDatendatei(std::string_view name);

// A step of the game writes its files as one set (Aenderungssatz): each
// Vormerken function puts one file into the set with the message that its
// failure shows, so that the whole step lands or nothing of it does. There is
// no other way to write them.

// The game-leader file "leitung<iPer>.dat"; its failure shows
// "Spielleitungsdaten können nicht gesichert werden." ("Dateifehler",
// exclamation mark).
void SLDateiVormerken(Aenderungssatz& satz, const TSLParameter& sl, int iPer);
// The company file "untern<iUn><iPer>.dat"; its failure shows
// "Unternehmensdaten können nicht gesichert werden." ("Dateifehler",
// exclamation mark).
void UNDateiVormerken(Aenderungssatz& satz, const TUNParameter& un, int iUn, int iPer);

// The kept game-leader record of closed period iPer; its failure shows
// "Spielleitungsdaten können nicht gesichert werden." as the game-leader
// file's does.
void EingabenDateiVormerken(Aenderungssatz& satz, const TSLParameter& sl, int iPer);
// Reads it, showing nothing: a game closed by an earlier version has none,
// and one that cannot be read counts as missing. Nothing unless the file was
// read whole and is stamped with period iPer.
//
// Each reader of this file hands the bytes it read to pruefstelle, if given,
// so that they are checked against the folder's check record once, as read.
class Pruefstelle;
std::optional<TSLParameter> EingabenDateiLesen(const std::filesystem::path& ordner, int iPer,
                                               Pruefstelle* pruefstelle = nullptr);

// Read the game-leader or company file of slot iPer into the record and
// return whether it was read whole. A file that cannot be opened, a read
// failure and running out of memory are shown ("Fehler", exclamation mark); a
// read failure leaves the record with the values read up to the failure and
// its previous values after it. The error "Attempt to stream unregistered
// type '<name>'" (std::runtime_error) for an unknown class passes to the
// caller.
bool SLDateiLesen(const std::filesystem::path& ordner, TSLParameter& sl, int iPer, Meldungen& meldungen,
                  Pruefstelle* pruefstelle = nullptr);
bool UNDateiLesen(const std::filesystem::path& ordner, TUNParameter& un, int iUn, int iPer, Meldungen& meldungen,
                  Pruefstelle* pruefstelle = nullptr);

// start.dat as given (the caller sets Reserviert); its failure shows
// "Startdaten können nicht gesichert werden." ("Dateifehler", stop).
void StartdatenVormerken(Aenderungssatz& satz, const TPeriodenData& daten);
// Reads start.dat into daten; on failure shows the message and returns false.
// Never throws: a foreign class in the file is a read failure.
bool StartdatenLesen(const std::filesystem::path& ordner, TPeriodenData& daten, Meldungen& meldungen,
                     Pruefstelle* pruefstelle = nullptr);

// temp.dat: the game-leader record, then the company records, each by
// pointer; its failure shows "Spielleitungsdaten können nicht gesichert
// werden." ("Dateifehler", stop).
void SchnappschussVormerken(Aenderungssatz& satz, const TSLParameter& sl, std::span<const TUNParameter* const> firmen);
// The bytes that temp.dat receives from these records.
std::string SchnappschussBytes(const TSLParameter& sl, std::span<const TUNParameter* const> firmen);

// What temp.dat held. A record that could not be read (read error, a null
// pointer, an object of another class) is absent (nullptr).
struct Schnappschuss {
    std::unique_ptr<TSLParameter> Spielleitung;
    std::vector<std::unique_ptr<TUNParameter>> Firmen;  // anzahl entries
    bool Lesefehler = false;                            // the stream ended in a failed state
};
// Reads temp.dat with anzahl (0..6) company records. If the file cannot be
// opened, shows the message ("Spielleitungsdatei kann nicht geöffnet werden.",
// "Dateifehler", stop) and returns nothing. A read failure shows nothing: it
// only sets Lesefehler; the records read completely before it are present,
// the failed one and all after it absent. Throws std::runtime_error with the
// text "Attempt to stream unregistered type '<name>'" for an unknown class
// (and std::bad_alloc when memory runs out); the caller reports it.
// The bytes read go to bytes, if given.
std::optional<Schnappschuss> SchnappschussLesen(const std::filesystem::path& ordner, int anzahl, Meldungen& meldungen,
                                                Pruefstelle* pruefstelle = nullptr, std::string* bytes = nullptr);
// The same from an open stream (used by SchnappschussLesen and the fuzzer).
class Eingabestrom;
Schnappschuss SchnappschussAusStrom(Eingabestrom& strom, int anzahl);

// The game-leader and company files of slot iPer go; missing files are
// skipped.
void SlotdateienEntfernen(Aenderungssatz& satz, int iPer);

// The files of an earlier simulation go (every file of Datendateinamen);
// missing files are skipped.
void AlteDateienEntfernen(Aenderungssatz& satz);
