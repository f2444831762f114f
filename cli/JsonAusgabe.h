// The JSON export of one period slot ("spindora-dump/1"): every stored value
// of the slot's records under its record name.
#pragma once

#include <string>

#include "spiel/Spiel.h"

// The slot's start data, its game-leader record and its company records as one
// JSON document (UTF-8, ends with a line end). The records are those the
// game hands out, so Periode and Unternehmen are those the data files
// receive. Floats are written as the shortest text that reads back
// to the same float; non-finite floats as "NaN", "Infinity", "-Infinity";
// unsigned and signed fields as integers; Firmendaten rows 7 to 12 as
// unsigned integers.
std::string SlotAlsJson(const Spiel& spiel, int slot);
