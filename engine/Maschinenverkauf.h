// How a sale of weaving machines splits over the machines a company owns.
// Shared by the capacity of the market model and the machine sale of the
// financial accounting, so that both take away the same machines.
#pragma once

#include <algorithm>
#include <cstdint>

// A sale takes the machines of the existing plant (old type) first, then the
// new machines, oldest purchase first. A sale of more machines than the
// company owns sells what it owns and stops: the excess is simply not sold
// (the input dialogs accept any count, so this must not wrap or loop).
struct Maschinenverkauf {
    uint32_t Alt;  // machines of the existing plant sold
    uint32_t Neu;  // machines of the new type sold, over all purchase years
};

// anlagen: machines of the existing plant; neueBestand: all new machines owned,
// this period's purchases included; desinvestitionen: the machines to sell.
inline Maschinenverkauf VerkaufAufteilen(uint32_t anlagen, uint64_t neueBestand, uint32_t desinvestitionen) {
    const uint32_t alt = std::min(anlagen, desinvestitionen);
    const uint64_t rest = desinvestitionen - alt;
    return {alt, static_cast<uint32_t>(std::min<uint64_t>(neueBestand, rest))};
}
