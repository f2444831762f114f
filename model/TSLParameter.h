// The game leader's parameters of one period, the existing plant, the
// extraordinary items of the companies and the two tables for the game-leader
// reports.
#pragma once

#include <cstdint>

#include "IniOrte.h"
#include "TParameter.h"
#include "Tabellenzeilen.h"

// The period block. The existing-plant block has the same layout.
struct TSLBlock {
#define SL_FELD(typ, name) typ name{};
#define SL_FELD_ALS(typ, name, text) typ name{};
#define SL_PAARE6(typ, a, b) \
    typ a[6]{};              \
    typ b[6]{};
#include "TSLFelder.inc"
#undef SL_FELD
#undef SL_FELD_ALS
#undef SL_PAARE6
};

// A cell of Firmendaten: the rows Firmendatenzeile::IstAnzahl names hold
// counts, all others floats.
union TFirmenwert {
    float Gleitkomma;
    uint32_t Anzahl;
};

struct LeerFuerLeser {};  // tag: make an object whose fields a reader fills

class TSLParameter : public TParameter, public TSLBlock {
public:
    // [period slot 0..7][Verlaufszeile][company 0..5]
    float Periodenverlauf[8][Verlaufszeile::Zeilenzahl][6]{};
    // [Firmendatenzeile][company 0..5]
    TFirmenwert Firmendaten[Firmendatenzeile::Zeilenzahl][6]{};
    TSLBlock Altanlagenblock{};
    uint32_t Reserve[6]{};
    // Number 1..7 of the default column applied last; other values: none.
    int16_t IniNummer = 0;

    // Clears everything, then applies default column 1.
    explicit TSLParameter(const IniOrte& orte = IniOrte());
    explicit TSLParameter(LeerFuerLeser) {}

    // Applies default column n (1..7) with the INI file planor<n>.ini over it;
    // any other n sets all key-backed values to 0.
    void DefaultsLaden(int16_t n, const IniOrte& orte = IniOrte());

    // Copies only the 47 values the game leader's dialogs edit (SLDialogfelder).
    void EingabenKopieren(const TSLParameter& quelle);

    // The existing plant, stored at the positions of the period block.
    int32_t& aZettelAnschKosten() { return Altanlagenblock.nZettelAnschKosten; }
    int32_t& aSchlichtAnschKosten() { return Altanlagenblock.nSchlichtAnschKosten; }
    uint32_t& aMaschinen() { return Altanlagenblock.nFertAnschaffungsKosten; }
    uint32_t& aMLaufzeit() { return Altanlagenblock.nFertLaufzeit; }
    float& aMKap() { return Altanlagenblock.nFertKapazitaet; }
    float& aMPers() { return Altanlagenblock.nFertPersonal; }
    float& aSonstFix() { return Altanlagenblock.nFertSonstFixkosten; }
    uint32_t& aResterl() { return Altanlagenblock.nFertResterloese; }
    uint32_t& aLagerGebaeude() { return Altanlagenblock.AkLageranbauten; }
    uint32_t& aLagerLaufzeit() { return Altanlagenblock.ZeitLageranbauten; }
    uint32_t& aLagerLaufzeitKR() { return Altanlagenblock.ZeitKRLageranbauten; }
    uint32_t& aLagerKap() { return Altanlagenblock.KaLageranbauten; }
    uint32_t& aFertGebauede() { return Altanlagenblock.AkFertigungsgebaeude; }
    uint32_t& aFertLaufzeit() { return Altanlagenblock.ZeitFertigungsgebaeude; }
    uint32_t& aFertLaufzeitKR() { return Altanlagenblock.ZeitKRFertigungsgebaeude; }
    uint32_t& aFertKap() { return Altanlagenblock.KaFertigungsgebaeude; }
    uint32_t& aVerwGebaeude() { return Altanlagenblock.AkVerwaltungsgebaeude; }
    uint32_t& aVerwLaufzeit() { return Altanlagenblock.ZeitVerwaltungsgebaeude; }
    uint32_t& aVerwLaufzeitKR() { return Altanlagenblock.ZeitKRVerwaltungsgebaeude; }
    uint32_t& aVerwKap() { return Altanlagenblock.KaVerwaltungsgebaeude; }
    int32_t aZettelAnschKosten() const { return Altanlagenblock.nZettelAnschKosten; }
    int32_t aSchlichtAnschKosten() const { return Altanlagenblock.nSchlichtAnschKosten; }
    uint32_t aMaschinen() const { return Altanlagenblock.nFertAnschaffungsKosten; }
    uint32_t aMLaufzeit() const { return Altanlagenblock.nFertLaufzeit; }
    float aMKap() const { return Altanlagenblock.nFertKapazitaet; }
    float aMPers() const { return Altanlagenblock.nFertPersonal; }
    float aSonstFix() const { return Altanlagenblock.nFertSonstFixkosten; }
    uint32_t aResterl() const { return Altanlagenblock.nFertResterloese; }
    uint32_t aLagerGebaeude() const { return Altanlagenblock.AkLageranbauten; }
    uint32_t aLagerLaufzeit() const { return Altanlagenblock.ZeitLageranbauten; }
    uint32_t aLagerLaufzeitKR() const { return Altanlagenblock.ZeitKRLageranbauten; }
    uint32_t aLagerKap() const { return Altanlagenblock.KaLageranbauten; }
    uint32_t aFertGebauede() const { return Altanlagenblock.AkFertigungsgebaeude; }
    uint32_t aFertLaufzeit() const { return Altanlagenblock.ZeitFertigungsgebaeude; }
    uint32_t aFertLaufzeitKR() const { return Altanlagenblock.ZeitKRFertigungsgebaeude; }
    uint32_t aFertKap() const { return Altanlagenblock.KaFertigungsgebaeude; }
    uint32_t aVerwGebaeude() const { return Altanlagenblock.AkVerwaltungsgebaeude; }
    uint32_t aVerwLaufzeit() const { return Altanlagenblock.ZeitVerwaltungsgebaeude; }
    uint32_t aVerwLaufzeitKR() const { return Altanlagenblock.ZeitKRVerwaltungsgebaeude; }
    uint32_t aVerwKap() const { return Altanlagenblock.KaVerwaltungsgebaeude; }
};
