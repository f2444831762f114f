// Values typed on the command line or in a team's sheet: checked as the
// dialog's edit control would have let them through, converted as its OK
// converts them.
#pragma once

#include <cstdint>
#include <string_view>

#include "Eingabefelder.h"
#include "model/TSLParameter.h"
#include "model/TUNParameter.h"

// A converted value for one input field.
struct Zuweisung {
    const Eingabefeld* Feld;
    uint32_t Bits;
};

// Checks text for the input field and returns the four bytes its record field
// receives. Refused (Befehlsfehler, exit status 2, the text begins with wo and
// names what was expected): an empty text; a sign; anything but digits and one
// decimal point for a float; anything but digits for a count (so no fraction);
// more than the 9 characters the edit control holds; for the market research
// flag anything but 0 and 1; for the elasticity anything but the five values
// of the scroll bar. A float is stored as the decimal conversion of the text,
// a count as its leading-integer conversion.
uint32_t WertUmwandeln(const Eingabefeld& feld, std::string_view text, std::string_view wo);

// Stores converted bytes into the record.
void WertSetzen(TUNWerte& werte, const Eingabefeld& feld, uint32_t bits);
void WertSetzen(TSLBlock& block, const Eingabefeld& feld, uint32_t bits);
