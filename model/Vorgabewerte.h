// Applying a built-in default, overridden by an INI value, to one record field.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "Feldtabelle.h"
#include "IniOrte.h"

// Stores the leading number of text into the four bytes at ziel: a float field
// by decimal conversion, an integer or unsigned field by leading-integer
// conversion (a negative value keeps its two's-complement bits).
void TextInFeld(unsigned char* ziel, Feldtyp typ, std::string_view text);

// The field and the formed INI key of one row of a record's defaults, found
// once for the whole run: every slot of a game creates its records anew.
struct Vorgabeplatz {
    const Feldbeschreibung* Feld;
    Ininame Schluessel;
};

// The places of the rows of a defaults table (rows with the members Feld and
// Schluessel), the field found by name through feld.
template <class Zeile, std::size_t N>
std::vector<Vorgabeplatz> Vorgabeplaetze(const Zeile (&vorgaben)[N],
                                         const Feldbeschreibung& (*feld)(std::string_view name)) {
    std::vector<Vorgabeplatz> plaetze;
    for (const Zeile& v : vorgaben) plaetze.push_back({&feld(v.Feld), Ininame(v.Schluessel)});
    return plaetze;
}
