// The data files of a simulation: writing and reading the record files, the
// start data and the snapshot, and clearing an old simulation's files.
#include "Datendateien.h"

#include <algorithm>
#include <new>
#include <stdexcept>
#include <system_error>

#include "Klassenregister.h"
#include "Objektstrom.h"
#include "Pruefsummen.h"
#include "model/Dateilesen.h"

namespace {

const std::string Dateifehler = "Dateifehler";
const std::string Fehler = "Fehler";

const Fehlermeldung SLNichtGesichert{"Spielleitungsdaten können nicht gesichert werden.", Dateifehler,
                                     Symbol::Ausrufezeichen};
const Fehlermeldung UNNichtGesichert{"Unternehmensdaten können nicht gesichert werden.", Dateifehler,
                                     Symbol::Ausrufezeichen};
const Fehlermeldung StartNichtGesichert{"Startdaten können nicht gesichert werden.", Dateifehler, Symbol::Fehler};
const Fehlermeldung SchnappschussNichtGesichert{"Spielleitungsdaten können nicht gesichert werden.", Dateifehler,
                                                Symbol::Fehler};

// The bytes of a stream written in memory. Writing to memory cannot fall
// short; a failed stream means a record the registry does not know.
std::string Bytes(const Ausgabestrom& strom) {
    if (!strom.Gut()) throw std::logic_error("a record could not be streamed");
    return strom.Bytes();
}

std::string ObjektBytes(const TStreamableBase& objekt) {
    Ausgabestrom strom;
    strom.SchreibeObjekt(objekt);
    return Bytes(strom);
}

// The message of a file that cannot be opened: for a missing file the
// message alone, which says it; otherwise with the file's name and the
// reason on a line of their own (a folder or a pipe at its name, no
// permission, a read error).
std::string MitGrund(const std::string& text, const std::filesystem::path& datei, const Gelesen& gelesen) {
    return gelesen.Fehlt ? text : text + "\n" + datei.filename().string() + ": " + gelesen.Grund;
}

// A record read whole that leaves bytes behind it: the record is taken, and
// the lecturer learns that the file holds more than it (a file damaged or
// written by something else; the next save writes it at its size).
void UeberzaehligMelden(const std::filesystem::path& datei, std::size_t rest, Meldungen& meldungen) {
    meldungen.Zeigen("Die Datei '" + datei.filename().string() + "' ist " + std::to_string(rest) +
                         " Bytes länger als ihr Datensatz. Der Datensatz ist vollständig und wird gelesen, der Rest "
                         "nicht; die nächste Sicherung schreibt die Datei in ihrer richtigen Länge.",
                     Dateifehler, Symbol::Ausrufezeichen);
}

// The bytes of a data file, handed to the check as read.
Gelesen Einlesen(const std::filesystem::path& datei, Pruefstelle* pruefstelle) {
    Gelesen gelesen = DateiEinlesen(datei);
    if (gelesen && pruefstelle) pruefstelle->Gelesen(datei.filename().string(), *gelesen.Inhalt, gelesen.Kennung);
    return gelesen;
}

// One record file read into ziel, with the record's own messages. Running
// out of memory, while the file is taken in or while it is decoded, is
// reported as such; the record then keeps what was read before. Returns
// whether the record was read whole.
bool DatensatzLesen(const std::filesystem::path& datei, TStreamableBase& ziel, Meldungen& meldungen,
                    Pruefstelle* pruefstelle, const std::string& nichtGeoeffnet, const char* keinSpeicher,
                    const char* lesefehler) {
    try {
        Gelesen gelesen = Einlesen(datei, pruefstelle);
        if (!gelesen) {
            meldungen.Zeigen(MitGrund(nichtGeoeffnet, datei, gelesen), Fehler, Symbol::Ausrufezeichen);
            return false;
        }
        Eingabestrom strom(std::move(*gelesen.Inhalt));
        if (strom.LeseObjekt(ziel)) {
            if (strom.Rest() > 0) UeberzaehligMelden(datei, strom.Rest(), meldungen);
            return true;
        }
        meldungen.Zeigen(lesefehler, Fehler, Symbol::Ausrufezeichen);
    } catch (const std::bad_alloc&) {
        meldungen.Zeigen(keinSpeicher, Fehler, Symbol::Ausrufezeichen);
    }
    return false;
}

}  // namespace

std::string SLDateiname(int iPer) { return "leitung" + std::to_string(iPer) + ".dat"; }
std::string UNDateiname(int iUn, int iPer) { return "untern" + std::to_string(iUn) + std::to_string(iPer) + ".dat"; }
std::string EingabenDateiname(int iPer) { return "eingaben" + std::to_string(iPer) + ".dat"; }
std::string Abgabeprotokolldatei(int iPer) { return "abgabeprotokoll" + std::to_string(iPer) + ".txt"; }
std::string Abgabebogendatei(int iUn, int iPer) {
    return "abgabe" + std::to_string(iUn) + std::to_string(iPer) + ".csv";
}

const std::vector<std::string>& Datendateinamen() {
    static const std::vector<std::string> namen = [] {
        std::vector<std::string> v{Startdatei};
        for (int k = 0; k < 8; ++k) {
            v.push_back(SLDateiname(k));
            for (int i = 0; i < 6; ++i) v.push_back(UNDateiname(i, k));
        }
        v.push_back(Schnappschussdatei);
        v.push_back(Teamcodedatei);
        for (int k = 0; k < 7; ++k) {
            v.push_back(Abgabeprotokolldatei(k));
            for (int i = 0; i < 6; ++i) v.push_back(Abgabebogendatei(i, k));
        }
        v.push_back(Gewichtsdatei);
        for (int k = 0; k < 7; ++k) v.push_back(EingabenDateiname(k));
        v.push_back(Teamdatei);
        return v;
    }();
    return namen;
}

bool IstDatendatei(std::string_view name) {
    const std::vector<std::string>& namen = Datendateinamen();
    return std::find(namen.begin(), namen.end(), name) != namen.end();
}

// ---------------------------------------------------------------- records

void SLDateiVormerken(Aenderungssatz& satz, const TSLParameter& sl, int iPer) {
    satz.Schreiben(SLDateiname(iPer), ObjektBytes(sl), SLNichtGesichert);
}

bool SLDateiLesen(const std::filesystem::path& ordner, TSLParameter& sl, int iPer, Meldungen& meldungen,
                  Pruefstelle* pruefstelle) {
    return DatensatzLesen(ordner / SLDateiname(iPer), sl, meldungen, pruefstelle,
                          "Spielleitungsdatei kann nicht geöffnet werden.",
                          "Nicht genug Speicher um Spielleitungsdaten zu lesen.\n\nvoid TSLParameter::laden()",
                          "Lesefehler in Spielleitungsdatei.");
}

void EingabenDateiVormerken(Aenderungssatz& satz, const TSLParameter& sl, int iPer) {
    satz.Schreiben(EingabenDateiname(iPer), ObjektBytes(sl), SLNichtGesichert);
}

std::optional<TSLParameter> EingabenDateiLesen(const std::filesystem::path& ordner, int iPer,
                                               Pruefstelle* pruefstelle) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(ordner / EingabenDateiname(iPer), ec)) return std::nullopt;
    StilleMeldungen still;
    TSLParameter sl{LeerFuerLeser{}};
    try {
        if (!DatensatzLesen(ordner / EingabenDateiname(iPer), sl, still, pruefstelle, "", "", "")) return std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;  // a foreign class: not this game's record
    }
    if (sl.GetPeriode() != iPer) return std::nullopt;
    return sl;
}

void UNDateiVormerken(Aenderungssatz& satz, const TUNParameter& un, int iUn, int iPer) {
    satz.Schreiben(UNDateiname(iUn, iPer), ObjektBytes(un), UNNichtGesichert);
}

bool UNDateiLesen(const std::filesystem::path& ordner, TUNParameter& un, int iUn, int iPer, Meldungen& meldungen,
                  Pruefstelle* pruefstelle) {
    const std::string name = UNDateiname(iUn, iPer);
    return DatensatzLesen(ordner / name, un, meldungen, pruefstelle,
                          "Unternehmensdatei '" + name + "' kann nicht geöffnet werden.",
                          "Nicht genug Speicher um Unternehmensdatei zu lesen.\n\nvoid TUNParameter::laden(...",
                          "Lesefehler in Unternehmensdatei.");
}

// ---------------------------------------------------------------- start data

void StartdatenVormerken(Aenderungssatz& satz, const TPeriodenData& daten) {
    satz.Schreiben(Startdatei, ObjektBytes(TPeriodenDataObjekt(daten)), StartNichtGesichert);
}

bool StartdatenLesen(const std::filesystem::path& ordner, TPeriodenData& daten, Meldungen& meldungen,
                     Pruefstelle* pruefstelle) {
    const std::filesystem::path datei = ordner / Startdatei;
    Gelesen gelesen = Einlesen(datei, pruefstelle);
    if (!gelesen) {
        meldungen.Zeigen(
            MitGrund(std::string("Startdatei '") + Startdatei + "' kann nicht geöffnet werden.", datei, gelesen),
            Fehler, Symbol::Fehler);
        return false;
    }
    Eingabestrom strom(std::move(*gelesen.Inhalt));
    // Read into a shell holding the current values, so the target keeps its
    // old values after the point where a damaged file fails.
    TPeriodenDataObjekt objekt(daten);
    bool gelesenGanz;
    try {
        gelesenGanz = strom.LeseObjekt(objekt);
    } catch (const std::exception&) {
        // A foreign class or no memory: the start data cannot be used.
        gelesenGanz = false;
    }
    daten = objekt.Daten;
    if (!gelesenGanz) meldungen.Zeigen("Lesefehler in Startdatei.", Fehler, Symbol::Fehler);
    else if (strom.Rest() > 0) UeberzaehligMelden(datei, strom.Rest(), meldungen);
    return gelesenGanz;
}

// ---------------------------------------------------------------- snapshot

void SchnappschussVormerken(Aenderungssatz& satz, const TSLParameter& sl, std::span<const TUNParameter* const> firmen) {
    satz.Schreiben(Schnappschussdatei, SchnappschussBytes(sl, firmen), SchnappschussNichtGesichert);
}

std::string SchnappschussBytes(const TSLParameter& sl, std::span<const TUNParameter* const> firmen) {
    Ausgabestrom strom;
    strom.SchreibeZeiger(&sl);
    for (const TUNParameter* f : firmen) strom.SchreibeZeiger(f);
    return Bytes(strom);
}

std::optional<Schnappschuss> SchnappschussLesen(const std::filesystem::path& ordner, int anzahl, Meldungen& meldungen,
                                                Pruefstelle* pruefstelle, std::string* bytes) {
    const std::filesystem::path datei = ordner / Schnappschussdatei;
    Gelesen gelesen = Einlesen(datei, pruefstelle);
    if (!gelesen) {
        meldungen.Zeigen(MitGrund("Spielleitungsdatei kann nicht geöffnet werden.", datei, gelesen), Dateifehler,
                         Symbol::Fehler);
        return std::nullopt;
    }
    if (bytes) *bytes = *gelesen.Inhalt;
    Eingabestrom strom(std::move(*gelesen.Inhalt));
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

void SlotdateienEntfernen(Aenderungssatz& satz, int iPer) {
    satz.Entfernen(SLDateiname(iPer));
    for (int i = 0; i < 6; ++i) satz.Entfernen(UNDateiname(i, iPer));
}

void AlteDateienEntfernen(Aenderungssatz& satz) {
    // A snapshot left behind would otherwise be taken as the opening state of
    // the new simulation's first computation; the weights of the ranking,
    // codes and submissions belong to the game they were made for.
    for (const std::string& name : Datendateinamen()) satz.Entfernen(name);
}
