// Lookup in the report rows.
#include "Berichtszeilen.h"

namespace {

// Every kind has exactly one row.
constexpr bool JedeArtEinmal() {
    for (std::size_t k = 0; k < kBerichtsartzahl; ++k) {
        int anzahl = 0;
        // The cast relies on the kinds being numbered from 0 to kBerichtsartzahl - 1 without gaps.
        for (const Berichtszeile& z : kBerichtszeilen) anzahl += z.Art == static_cast<Berichtsart>(k) ? 1 : 0;
        if (anzahl != 1) return false;
    }
    return true;
}
// Checked while compiling, so a kind listed twice or left out in kBerichtszeilen stops the build.
static_assert(JedeArtEinmal(), "one report row per kind");

}  // namespace

// The pointer leads into the constant table, so the caller must not delete it.
const Berichtszeile* ZeileMitKasten(int id) {
    for (const Berichtszeile& z : kBerichtszeilen)
        if (z.Kasten == id) return &z;
    return nullptr;
}

const Berichtszeile* ZeileMitKnopf(int id) {
    for (const Berichtszeile& z : kBerichtszeilen)
        if (z.Knopf == id) return &z;
    return nullptr;
}
