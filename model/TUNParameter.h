// One company's record for one period: decisions, carried state and every
// computed result.
#pragma once

#include <cstdint>

#include "IniOrte.h"
#include "TParameter.h"
#include "TSLParameter.h"

// The 286 values as a plain struct, so that a field table can address them by
// offset.
struct TUNWerte {
#define UN_FELD(typ, name) typ name{};
#define UN_FELD_ALS(typ, name, text) typ name{};
#define UN_REIHE(typ, name) typ name[8]{};
#include "TUNFelder.inc"
#undef UN_FELD
#undef UN_FELD_ALS
#undef UN_REIHE
};

class TUNParameter : public TParameter, public TUNWerte {
public:
    // Company index 0..5; set by the slot each time it hands the record out.
    int16_t Unternehmen = 0;

    // Clears everything, then applies the built-in defaults with planor.ini over
    // them.
    explicit TUNParameter(const IniOrte& orte = IniOrte());
    explicit TUNParameter(LeerFuerLeser) {}

    // Copies only the sixteen decisions of the company decision dialog
    // (UNDialogfelder).
    void EingabenKopieren(const TUNParameter& quelle);
};
