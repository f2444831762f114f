// The data files of a simulation: writing and reading the record files, the
// start data and the snapshot, and clearing an old simulation's files.
#include "Datendateien.h"

#include <algorithm>
#include <new>
#include <system_error>

#include "Dateiablage.h"
#include "Klassenregister.h"
#include "Objektstrom.h"

namespace {

const std::string Dateifehler = "Dateifehler";
const std::string Fehler = "Fehler";

// One object by reference, then the file replaced in one step: when writing
// fails the previous file stays as it was.
bool ObjektAblegen(const std::filesystem::path& datei, const TStreamableBase& objekt) {
    Ausgabestrom strom;
    strom.SchreibeObjekt(objekt);
    return strom.Gut() && DateiErsetzen(datei, strom.Bytes());
}

// Removes a regular file (or link); a folder standing at the name is left alone.
void EinzelnEntfernen(const std::filesystem::path& datei) {
    std::error_code ec;
    const auto status = std::filesystem::symlink_status(datei, ec);
    if (ec || status.type() == std::filesystem::file_type::directory) return;
    std::filesystem::remove(datei, ec);
}

// A data file and the temporary file an interrupted save may have left beside it.
void DateiEntfernen(const std::filesystem::path& datei) {
    EinzelnEntfernen(datei);
    EinzelnEntfernen(Zwischendatei(datei));
}

// One record file read into ziel, with the record's own messages. Running
// out of memory, while the file is taken in or while it is decoded, is
// reported as such; the record then keeps what was read before. Returns
// whether the record was read whole.
bool DatensatzLesen(const std::filesystem::path& datei, TStreamableBase& ziel, Meldungen& meldungen,
                    const std::string& nichtGeoeffnet, const char* keinSpeicher, const char* lesefehler) {
    try {
        Eingabestrom strom = Eingabestrom::AusDatei(datei);
        if (strom.Zustand() & strombits::Bad) {
            meldungen.Zeigen(nichtGeoeffnet, Fehler, Symbol::Ausrufezeichen);
            return false;
        }
        if (strom.LeseObjekt(ziel)) return true;
        meldungen.Zeigen(lesefehler, Fehler, Symbol::Ausrufezeichen);
    } catch (const std::bad_alloc&) {
        meldungen.Zeigen(keinSpeicher, Fehler, Symbol::Ausrufezeichen);
    }
    return false;
}

}  // namespace

std::string SLDateiname(int iPer) { return "leitung" + std::to_string(iPer) + ".dat"; }
std::string UNDateiname(int iUn, int iPer) { return "untern" + std::to_string(iUn) + std::to_string(iPer) + ".dat"; }

// ---------------------------------------------------------------- records

bool SLDateiSchreiben(const std::filesystem::path& ordner, const TSLParameter& sl, int iPer, Meldungen& meldungen) {
    if (ObjektAblegen(ordner / SLDateiname(iPer), sl)) return true;
    meldungen.Zeigen("Spielleitungsdaten können nicht gesichert werden.", Dateifehler, Symbol::Ausrufezeichen);
    return false;
}

bool SLDateiLesen(const std::filesystem::path& ordner, TSLParameter& sl, int iPer, Meldungen& meldungen) {
    return DatensatzLesen(ordner / SLDateiname(iPer), sl, meldungen, "Spielleitungsdatei kann nicht geöffnet werden.",
                          "Nicht genug Speicher um Spielleitungsdaten zu lesen.\n\nvoid TSLParameter::laden()",
                          "Lesefehler in Spielleitungsdatei.");
}

bool UNDateiSchreiben(const std::filesystem::path& ordner, const TUNParameter& un, int iUn, int iPer,
                      Meldungen& meldungen) {
    if (ObjektAblegen(ordner / UNDateiname(iUn, iPer), un)) return true;
    meldungen.Zeigen("Unternehmensdaten können nicht gesichert werden.", Dateifehler, Symbol::Ausrufezeichen);
    return false;
}

bool UNDateiLesen(const std::filesystem::path& ordner, TUNParameter& un, int iUn, int iPer, Meldungen& meldungen) {
    const std::string name = UNDateiname(iUn, iPer);
    return DatensatzLesen(ordner / name, un, meldungen, "Unternehmensdatei '" + name + "' kann nicht geöffnet werden.",
                          "Nicht genug Speicher um Unternehmensdatei zu lesen.\n\nvoid TUNParameter::laden(...",
                          "Lesefehler in Unternehmensdatei.");
}

// ---------------------------------------------------------------- start data

bool StartdatenSchreiben(const std::filesystem::path& ordner, const TPeriodenData& daten, Meldungen& meldungen) {
    if (ObjektAblegen(ordner / Startdatei, TPeriodenDataObjekt(daten))) return true;
    meldungen.Zeigen("Startdaten können nicht gesichert werden.", Dateifehler, Symbol::Fehler);
    return false;
}

bool StartdatenLesen(const std::filesystem::path& ordner, TPeriodenData& daten, Meldungen& meldungen) {
    Eingabestrom strom = Eingabestrom::AusDatei(ordner / Startdatei);
    if (strom.Zustand() & strombits::Bad) {
        meldungen.Zeigen(std::string("Startdatei '") + Startdatei + "' kann nicht geöffnet werden.", Fehler,
                         Symbol::Fehler);
        return false;
    }
    // Read into a shell holding the current values, so the target keeps its
    // old values after the point where a damaged file fails.
    TPeriodenDataObjekt objekt(daten);
    bool gelesen;
    try {
        gelesen = strom.LeseObjekt(objekt);
    } catch (const std::exception&) {
        // A foreign class or no memory: the start data cannot be used.
        gelesen = false;
    }
    daten = objekt.Daten;
    if (!gelesen) meldungen.Zeigen("Lesefehler in Startdatei.", Fehler, Symbol::Fehler);
    return gelesen;
}

// ---------------------------------------------------------------- snapshot

bool SchnappschussSchreiben(const std::filesystem::path& ordner, const TSLParameter& sl,
                            std::span<const TUNParameter* const> firmen, Meldungen& meldungen) {
    Ausgabestrom strom;
    strom.SchreibeZeiger(&sl);
    for (const TUNParameter* f : firmen) strom.SchreibeZeiger(f);
    const std::filesystem::path datei = ordner / Schnappschussdatei;
    if (strom.Gut() && DateiErsetzen(datei, strom.Bytes())) return true;
    // An older snapshot belongs to another period (or simulation) and must
    // never be restored as this period's opening state.
    DateiEntfernen(datei);
    meldungen.Zeigen("Spielleitungsdaten können nicht gesichert werden.", Dateifehler, Symbol::Fehler);
    return false;
}

std::optional<Schnappschuss> SchnappschussLesen(const std::filesystem::path& ordner, int anzahl, Meldungen& meldungen) {
    Eingabestrom strom = Eingabestrom::AusDatei(ordner / Schnappschussdatei);
    if (strom.Zustand() & strombits::Bad) {
        meldungen.Zeigen("Spielleitungsdatei kann nicht geöffnet werden.", Dateifehler, Symbol::Fehler);
        return std::nullopt;
    }
    return SchnappschussAusStrom(strom, anzahl);
}

Schnappschuss SchnappschussAusStrom(Eingabestrom& strom, int anzahl) {
    Schnappschuss ergebnis;
    ergebnis.Firmen.resize(static_cast<std::size_t>(std::clamp(anzahl, 0, 6)));
    // Each record is handed out only when it was read completely; after the
    // first failure the stream reads nothing more, so later records stay absent.
    if (const TSLParameter* sl = strom.LeseZeigerAuf<TSLParameter>())
        ergebnis.Spielleitung = std::make_unique<TSLParameter>(*sl);
    for (auto& firma : ergebnis.Firmen)
        if (const TUNParameter* un = strom.LeseZeigerAuf<TUNParameter>()) firma = std::make_unique<TUNParameter>(*un);
    ergebnis.Lesefehler = !strom.Gut();
    return ergebnis;
}

// ---------------------------------------------------------------- new simulation

void SlotdateienLoeschen(const std::filesystem::path& ordner, int iPer) {
    DateiEntfernen(ordner / SLDateiname(iPer));
    for (int i = 0; i < 6; ++i) DateiEntfernen(ordner / UNDateiname(i, iPer));
}

void AlteDateienLoeschen(const std::filesystem::path& ordner) {
    DateiEntfernen(ordner / Startdatei);
    for (int k = 0; k < 8; ++k) SlotdateienLoeschen(ordner, k);
    // A snapshot left behind would otherwise be taken as the opening state of
    // the new simulation's first computation.
    DateiEntfernen(ordner / Schnappschussdatei);
}
