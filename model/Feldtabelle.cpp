// Field tables built from the same lists that declare the records.
#include "Feldtabelle.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace {

// Any type other than float and uint32_t ends up as Ganzzahl, so a new kind of field in the lists
// needs its own branch here.
template <typename T>
constexpr Feldtyp TypVon() {
    if constexpr (std::is_same_v<T, float>) return Feldtyp::Gleitkomma;
    else if constexpr (std::is_same_v<T, uint32_t>) return Feldtyp::Vorzeichenlos;
    else return Feldtyp::Ganzzahl;
}

// The list is expanded once per entry: offsetof takes each place from the record itself, so the
// table follows a reordered list. UN_FELD_ALS gives a lookup name that differs from the member's;
// a UN_REIHE entry is one row for 8 values, 32 bytes.
const Feldbeschreibung unFelder[] = {
#define UN_FELD(typ, name) {#name, TypVon<typ>(), offsetof(TUNWerte, name), 1},
#define UN_FELD_ALS(typ, name, text) {text, TypVon<typ>(), offsetof(TUNWerte, name), 1},
#define UN_REIHE(typ, name) {#name, TypVon<typ>(), offsetof(TUNWerte, name), 8},
#include "TUNFelder.inc"
#undef UN_FELD
#undef UN_FELD_ALS
#undef UN_REIHE
};

// SL_PAARE6 makes two rows from one list entry, each an array of 6 with its own offset.
const Feldbeschreibung slFelder[] = {
#define SL_FELD(typ, name) {#name, TypVon<typ>(), offsetof(TSLBlock, name), 1},
#define SL_FELD_ALS(typ, name, text) {text, TypVon<typ>(), offsetof(TSLBlock, name), 1},
#define SL_PAARE6(typ, a, b) \
    {#a, TypVon<typ>(), offsetof(TSLBlock, a), 6}, {#b, TypVon<typ>(), offsetof(TSLBlock, b), 6},
#include "TSLFelder.inc"
#undef SL_FELD
#undef SL_FELD_ALS
#undef SL_PAARE6
};

// Linear search for an exact, case-sensitive match. The pointer leads into a static table, so it
// stays valid and is not to be freed.
const Feldbeschreibung* Suche(std::span<const Feldbeschreibung> felder, std::string_view name) {
    auto it = std::find_if(felder.begin(), felder.end(), [&](const Feldbeschreibung& f) { return f.Name == name; });
    return it == felder.end() ? nullptr : &*it;
}

// The name comes separately because a null f has none to report.
const Feldbeschreibung& Pflicht(const Feldbeschreibung* f, std::string_view name) {
    if (!f) throw std::logic_error("record has no field " + std::string(name));
    return *f;
}

}  // namespace

// FeldZeiger steps 4 bytes per element, so padding or a wider member would break it; a new field
// changes the count here.
static_assert(sizeof(TUNWerte) == 286 * 4, "a company record holds 286 four-byte values");
static_assert(sizeof(TSLBlock) == 59 * 4, "the period block holds 59 four-byte values");

std::span<const Feldbeschreibung> UNFelder() { return unFelder; }
std::span<const Feldbeschreibung> SLBlockFelder() { return slFelder; }
const Feldbeschreibung* UNFeld(std::string_view name) { return Suche(unFelder, name); }
const Feldbeschreibung* SLBlockFeld(std::string_view name) { return Suche(slFelder, name); }
const Feldbeschreibung& UNPflichtfeld(std::string_view name) { return Pflicht(UNFeld(name), name); }
const Feldbeschreibung& SLBlockPflichtfeld(std::string_view name) { return Pflicht(SLBlockFeld(name), name); }
