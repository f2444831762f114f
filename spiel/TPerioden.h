// One period slot: the game leader's record, the companies' records and the
// market model's working values.
#pragma once

#include <array>
#include <filesystem>
#include <memory>

#include "engine/Periodensicht.h"
#include "engine/TFinanzbuchhaltung.h"
#include "engine/TKostenrechnung.h"
#include "model/IniOrte.h"
#include "model/Meldungen.h"
#include "model/TPeriodenData.h"
#include "model/TSLParameter.h"
#include "model/TUNParameter.h"
#include "persistence/Datendateien.h"

class TSpielleitung {
public:
    explicit TSpielleitung(const IniOrte& orte) : Parameter(orte) {}
    TSLParameter Parameter;
};

class TUnternehmen {
public:
    explicit TUnternehmen(const IniOrte& orte) : Parameter(orte) {}
    TUNParameter Parameter;
    TFinanzbuchhaltung Finanzbuchhaltung;
    TKostenrechnung Kostenrechnung;
    // The period index (Periodennummer - 1) of its last computation, which the
    // slot hands through the engine's view to both accountings.
    int Periodenindex = 0;
};

class TPerioden {
public:
    TPerioden(const TPeriodenData& dat, const IniOrte& orte);
    // A slot of its own with the same records and values.
    TPerioden(const TPerioden& andere);
    TPerioden& operator=(const TPerioden&) = delete;

    TPeriodenData Daten;
    std::unique_ptr<TSpielleitung> Spielleitung;
    std::array<std::unique_ptr<TUnternehmen>, 6> Firmen;  // the first n exist

    // The market model's working values (Nachfragewert ... Gesamtabsatz);
    // valid only during a computation (Note reaches Periodenverlauf).
    Marktwerte Markt;

    int Anzahl() const { return Daten.AnzahlUnternehmen; }

    // The records of the slot. They always carry the slot's stamp: Periode
    // from the slot's Periodennummer and, for company i, Unternehmen i. The
    // slot sets it when it creates its records and after every whole-record
    // copy into it (Uebernehmen, SlotdateienLaden, Einsetzen), so reading
    // needs no stamp; no field table reaches the stamp, so changing fields
    // keeps it.
    const TUNParameter& GetUNParameter(int i) const { return Firmen[static_cast<std::size_t>(i)]->Parameter; }
    TUNParameter& GetUNParameter(int i) { return Firmen[static_cast<std::size_t>(i)]->Parameter; }
    const TSLParameter& GetSLParameter() const { return Spielleitung->Parameter; }
    TSLParameter& GetSLParameter() { return Spielleitung->Parameter; }

    // The period computation of this slot: hands the engine a view of its
    // records, accounting objects and working values.
    void Berechnen(Meldungen& meldungen);

    // The slot's own files, those of slot index Periodennummer - 1 when
    // saving: "untern<i><k>.dat" for each company, then "leitung<k>.dat", put
    // into the set of the step that saves. Loading reads the files of slot
    // iPer in ordner into the records, returns whether every file was read
    // and shows the failures.
    void SlotdateienVormerken(Aenderungssatz& satz) const;
    bool SlotdateienLaden(const std::filesystem::path& ordner, int iPer, const IniOrte& orte, Meldungen& meldungen,
                          Pruefstelle* pruefstelle = nullptr);

    // The slot's records as a snapshot in memory, taken before the first
    // computation of its period, and putting such an opening state back
    // before a further one, with the inputs entered since. A record missing
    // in the snapshot leaves the current one as it is.
    Schnappschuss Abbild() const;
    void Einsetzen(const Schnappschuss& eroeffnung);

    // Whether the snapshot temp.dat in ordner (shared by all slots, holding
    // the opening state of the period being played) holds exactly eroeffnung
    // (every record present), byte for byte.
    // What a restore from it would find is shown as a restore shows it: a
    // file that cannot be opened, a record that cannot be read ("kein unpar",
    // "kein slpar"), an object of a class that is not registered. A file
    // that pruefstelle knows, still the one read and with these bytes, is not
    // read again.
    bool SchnappschussPruefen(const std::filesystem::path& ordner, const Schnappschuss& eroeffnung,
                              Meldungen& meldungen, Pruefstelle* pruefstelle = nullptr) const;

private:
    friend void Uebernehmen(TPerioden& ziel, TPerioden& quelle, bool mitDefaults, const IniOrte& orte);
    // Gives every record the slot's stamp.
    void Stempeln();
};

// A snapshot of its own with the same records.
Schnappschuss SchnappschussKopie(const Schnappschuss& s);
std::optional<Schnappschuss> SchnappschussKopie(const std::optional<Schnappschuss>& s);
// Whether two snapshots hold the same records bit for bit (an absent record
// only equals an absent one).
bool Bitgleich(const Schnappschuss& a, const Schnappschuss& b);

// temp.dat holding the opening state eroeffnung (every record present), into
// the set of the step that computes.
void SchnappschussVormerken(Aenderungssatz& satz, const Schnappschuss& eroeffnung);

// Carries slot quelle into slot ziel; with defaults the receiving slot's
// default column is applied to the game-leader record first. The records
// copied into ziel take ziel's stamp.
void Uebernehmen(TPerioden& ziel, TPerioden& quelle, bool mitDefaults, const IniOrte& orte);
