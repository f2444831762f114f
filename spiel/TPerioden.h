// One period slot: the game leader's record, the companies' records and the
// market model's working values.
#pragma once

#include <array>
#include <filesystem>
#include <memory>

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
    int Periodenindex = 0;  // of the last computation

    // Sets the period index and runs the financial, then the cost accounting.
    void Berechnen(const TSLParameter& sl, int periodennummer, int anzahl, Meldungen& meldungen);
};

class TPerioden {
public:
    TPerioden(const TPeriodenData& dat, const IniOrte& orte);

    TPeriodenData Daten;
    std::unique_ptr<TSpielleitung> Spielleitung;
    std::array<std::unique_ptr<TUnternehmen>, 6> Firmen;  // the first n exist

    // Working values of the market model, one per company; valid only during a
    // computation (Note reaches Periodenverlauf).
    float Nachfragewert[6]{};
    float Werbeeffekt[6]{};
    float Qualitaetseffekt[6]{};
    float Vertriebseffekt[6]{};
    float Note[6]{};
    float Gesamtabsatz = 0;

    int Anzahl() const { return Daten.AnzahlUnternehmen; }

    // Hand out a record after stamping it with the slot's period (and company).
    TUNParameter& GetUNParameter(int i);
    TSLParameter& GetSLParameter();

    // The period computation of this slot.
    void Berechnen(Meldungen& meldungen);

    // The slot's files in ordner (companies first, then the game leader).
    // Each returns whether every file was written or read; the failures are
    // shown through meldungen.
    bool sichern(const std::filesystem::path& ordner, Meldungen& meldungen);
    bool laden(const std::filesystem::path& ordner, int iPer, const IniOrte& orte, Meldungen& meldungen);

    // The snapshot temp.dat of the opening state, and its restore that keeps
    // the inputs entered since. Each returns whether it succeeded (a failure
    // is shown; a failed restore leaves the records it could not restore).
    bool Save(const std::filesystem::path& ordner, Meldungen& meldungen);
    bool Restore(const std::filesystem::path& ordner, Meldungen& meldungen);

    // The slot's records as a snapshot in memory, and putting such an opening
    // state back with the inputs entered since (what Restore does with the
    // records read from temp.dat). A record missing in the snapshot leaves the
    // current one as it is.
    Schnappschuss Abbild();
    void Einsetzen(const Schnappschuss& eroeffnung);
};

// Carries slot quelle into slot ziel; with defaults the receiving slot's
// default column is applied to the game-leader record first.
void Uebernehmen(TPerioden& ziel, TPerioden& quelle, bool mitDefaults, const IniOrte& orte);
