// The report factory: finds the slot and the company a report is built from
// and hands them to the builder of its kind's row.
#include "spiel/Berichtsfabrik.h"

namespace {

// Builds art from the records of slot with daten for the page header and n
// as the period number the game-leader reports count to (the balance
// analysis lists the periods 0 to n - 1 from the slots of those periods).
std::unique_ptr<TBericht> Bauen(Berichtsart art, const std::array<std::unique_ptr<TPerioden>, 8>& slots,
                                const TPerioden& slot, const TPeriodenData& daten, int n, int unternehmen) {
    if (static_cast<std::size_t>(art) >= kBerichtsartzahl) return nullptr;
    const bool firma = unternehmen >= 0 && unternehmen < slot.Anzahl() && unternehmen < 6 &&
                       slot.Firmen[static_cast<std::size_t>(unternehmen)] != nullptr;
    const Berichtsgrundlage grundlage{slots, slot, daten, n, firma ? &slot.GetUNParameter(unternehmen) : nullptr};
    return ZeileDerArt(art).Bauen(grundlage);
}

bool Vorhanden(const std::array<std::unique_ptr<TPerioden>, 8>& slots, int k) {
    return k >= 0 && k < static_cast<int>(slots.size()) && slots[static_cast<std::size_t>(k)];
}

}  // namespace

std::unique_ptr<TBericht> BerichtErzeugen(Berichtsart art, std::array<std::unique_ptr<TPerioden>, 8>& slots, int b,
                                          int unternehmen) {
    if (!Vorhanden(slots, b)) return nullptr;
    const TPerioden& slot = *slots[static_cast<std::size_t>(b)];
    return Bauen(art, slots, slot, slot.Daten, b, unternehmen);
}

std::unique_ptr<TBericht> BerichtDerPeriode(Berichtsart art, const std::array<std::unique_ptr<TPerioden>, 8>& slots,
                                            int periode, int unternehmen) {
    if (periode < 0 || periode > 6 || !Vorhanden(slots, periode) || !Vorhanden(slots, periode + 1)) return nullptr;
    return Bauen(art, slots, *slots[static_cast<std::size_t>(periode)],
                 slots[static_cast<std::size_t>(periode + 1)]->Daten, periode + 1, unternehmen);
}
