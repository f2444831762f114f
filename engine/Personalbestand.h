// The production staff after the hires and dismissals of a period, without
// wrapping the unsigned counts. Shared by the staff available in the market
// model and the personnel step of the financial accounting.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// Dismissing more workers than there are (after this period's hires)
// dismisses everybody and no more; a headcount beyond the range of the count
// stays at its largest value.
struct Personalbewegung {
    uint32_t Bestand;     // headcount after hires and dismissals
    uint32_t Entlassene;  // workers actually dismissed (the decision, or fewer)
};

inline Personalbewegung PersonalBewegen(uint32_t anfang, uint32_t einstellung, uint32_t entlassung) {
    const uint64_t mitEinstellungen = static_cast<uint64_t>(anfang) + einstellung;
    const uint64_t entlassene = std::min<uint64_t>(entlassung, mitEinstellungen);
    const uint64_t bestand = std::min<uint64_t>(mitEinstellungen - entlassene, std::numeric_limits<uint32_t>::max());
    return {static_cast<uint32_t>(bestand), static_cast<uint32_t>(entlassene)};
}
