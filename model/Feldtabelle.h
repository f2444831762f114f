// Field tables of the records: name, type and place of every stored value, in
// declaration order. The data files, the JSON export and the command line all
// address fields through these tables.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>

#include "TSLParameter.h"
#include "TUNParameter.h"

enum class Feldtyp : uint8_t { Gleitkomma, Vorzeichenlos, Ganzzahl };

// One field; an array field has Anzahl > 1 and its elements follow each other
// at 4-byte steps from Versatz.
struct Feldbeschreibung {
    std::string_view Name;  // as in the record, UTF-8 (umlauts included)
    Feldtyp Typ;
    std::size_t Versatz;  // byte offset in TUNWerte or TSLBlock
    std::size_t Anzahl;
};

// The 230 entries (286 values) of TUNWerte.
std::span<const Feldbeschreibung> UNFelder();
// The entries of TSLBlock (aoErtraege and aoAufwendungen as arrays of 6).
std::span<const Feldbeschreibung> SLBlockFelder();

// Looks a field up by its exact name; nullptr if there is none. For names
// that come from outside (a command line, a sheet).
const Feldbeschreibung* UNFeld(std::string_view name);
const Feldbeschreibung* SLBlockFeld(std::string_view name);

// The field of a name the code itself gives (a default, an input list, the
// file order). A name without a field is a fault in the program, not in the
// data: it throws std::logic_error "record has no field <name>".
const Feldbeschreibung& UNPflichtfeld(std::string_view name);
const Feldbeschreibung& SLBlockPflichtfeld(std::string_view name);

// Raw access to the four bytes of element i of a field.
inline unsigned char* FeldZeiger(TUNWerte& w, const Feldbeschreibung& f, std::size_t i = 0) {
    return reinterpret_cast<unsigned char*>(&w) + f.Versatz + 4 * i;
}
inline const unsigned char* FeldZeiger(const TUNWerte& w, const Feldbeschreibung& f, std::size_t i = 0) {
    return reinterpret_cast<const unsigned char*>(&w) + f.Versatz + 4 * i;
}
inline unsigned char* FeldZeiger(TSLBlock& b, const Feldbeschreibung& f, std::size_t i = 0) {
    return reinterpret_cast<unsigned char*>(&b) + f.Versatz + 4 * i;
}
inline const unsigned char* FeldZeiger(const TSLBlock& b, const Feldbeschreibung& f, std::size_t i = 0) {
    return reinterpret_cast<const unsigned char*>(&b) + f.Versatz + 4 * i;
}

// The four bytes of a value as an unsigned word (bit pattern) and back.
inline uint32_t LeseBits(const unsigned char* p) {
    uint32_t u;
    std::memcpy(&u, p, 4);
    return u;
}
inline void SchreibeBits(unsigned char* p, uint32_t u) { std::memcpy(p, &u, 4); }
