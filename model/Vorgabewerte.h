// Applying a built-in default, overridden by an INI value, to one record field.
#pragma once

#include <string_view>

#include "Feldtabelle.h"

// Stores the leading number of text into the four bytes at ziel: a float field
// by decimal conversion, an integer or unsigned field by leading-integer
// conversion (a negative value keeps its two's-complement bits).
void TextInFeld(unsigned char* ziel, Feldtyp typ, std::string_view text);
