// The report factory: maps a kind name onto the report class and its arguments.
#include "spiel/Berichtsfabrik.h"

#include <vector>

#include "reports/TAuswertungBericht.h"
#include "reports/TDBeitragBericht.h"
#include "reports/TFinanzBericht.h"
#include "reports/TGundVBericht.h"
#include "reports/TKennzahlenBericht.h"
#include "reports/TKostenBericht.h"
#include "reports/TKostenSt_TrBericht.h"
#include "reports/TLagerBericht.h"
#include "reports/TMafoBericht.h"
#include "reports/TSpielleitungBericht.h"

namespace {

// Builds art from the records of slot quelle with kopf for the page header and
// n as the period number the game-leader reports count to (the balance
// analysis lists the periods 0 to n - 1 from the slots of those periods).
std::unique_ptr<TBericht> Bauen(std::string_view art, const std::array<std::unique_ptr<TPerioden>, 8>& slots,
                                const TPerioden& slot, const TPeriodenData& daten, int n, int unternehmen) {
    const int anzahl = slot.Anzahl();

    // Company reports: the company's record of the slot.
    const bool firma = unternehmen >= 0 && unternehmen < anzahl && unternehmen < 6 &&
                       slot.Firmen[static_cast<std::size_t>(unternehmen)] != nullptr;
    if (firma) {
        const TUNParameter& un = slot.GetUNParameter(unternehmen);
        if (art == "lager") return std::make_unique<TLagerBericht>(un, daten);
        if (art == "guv") return std::make_unique<TGundVBericht>(un, daten);
        if (art == "finanz") return std::make_unique<TFinanzBericht>(un, daten);
        if (art == "kosten") return std::make_unique<TKostenBericht>(un, daten);
        if (art == "kostenstellen") return std::make_unique<TKostenSt_TrBericht>(un, daten);
        if (art == "deckungsbeitrag") return std::make_unique<TDBeitragBericht>(un, daten);
    }

    // Game-leader reports: the game leader's record of the slot, the number
    // of companies and n (kennzahlen also all slots).
    const TSLParameter& sl = slot.GetSLParameter();
    if (art == "mafo") return std::make_unique<TMafoBericht>(sl, daten, anzahl, n);
    if (art == "spielleitung") return std::make_unique<TSpielleitungBericht>(sl, daten, anzahl, n);
    if (art == "auswertung") return std::make_unique<TAuswertungBericht>(sl, daten, anzahl, n);
    if (art == "kennzahlen") {
        // Every slot in period order; a missing slot holds no company.
        std::vector<Periodenfirmen> perioden;
        for (const auto& s : slots) {
            Periodenfirmen firmen{};
            for (int c = 0; s && c < s->Anzahl(); ++c)
                if (s->Firmen[static_cast<std::size_t>(c)]) firmen[static_cast<std::size_t>(c)] = &s->GetUNParameter(c);
            perioden.push_back(firmen);
        }
        return std::make_unique<TKennzahlenBericht>(sl, std::move(perioden), daten, anzahl, n);
    }
    return nullptr;
}

bool Vorhanden(const std::array<std::unique_ptr<TPerioden>, 8>& slots, int k) {
    return k >= 0 && k < static_cast<int>(slots.size()) && slots[static_cast<std::size_t>(k)];
}

}  // namespace

std::unique_ptr<TBericht> BerichtErzeugen(std::string_view art, std::array<std::unique_ptr<TPerioden>, 8>& slots, int b,
                                          int unternehmen) {
    if (!Vorhanden(slots, b)) return nullptr;
    const TPerioden& slot = *slots[static_cast<std::size_t>(b)];
    return Bauen(art, slots, slot, slot.Daten, b, unternehmen);
}

std::unique_ptr<TBericht> BerichtDerPeriode(std::string_view art,
                                            const std::array<std::unique_ptr<TPerioden>, 8>& slots, int periode,
                                            int unternehmen) {
    if (periode < 0 || periode > 6 || !Vorhanden(slots, periode) || !Vorhanden(slots, periode + 1)) return nullptr;
    return Bauen(art, slots, *slots[static_cast<std::size_t>(periode)],
                 slots[static_cast<std::size_t>(periode + 1)]->Daten, periode + 1, unternehmen);
}
