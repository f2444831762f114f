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

std::unique_ptr<TBericht> BerichtErzeugen(std::string_view art, std::array<std::unique_ptr<TPerioden>, 8>& slots, int b,
                                          int unternehmen) {
    if (b < 0 || b >= static_cast<int>(slots.size()) || !slots[static_cast<std::size_t>(b)]) return nullptr;
    TPerioden& slot = *slots[static_cast<std::size_t>(b)];
    const int anzahl = slot.Anzahl();

    // Company reports: the company's record of slot b and slot b's start data.
    const bool firma = unternehmen >= 0 && unternehmen < anzahl && unternehmen < 6 &&
                       slot.Firmen[static_cast<std::size_t>(unternehmen)] != nullptr;
    if (firma) {
        const TUNParameter& un = slot.GetUNParameter(unternehmen);
        const TPeriodenData& daten = slot.Daten;
        if (art == "lager") return std::make_unique<TLagerBericht>(un, daten);
        if (art == "guv") return std::make_unique<TGundVBericht>(un, daten);
        if (art == "finanz") return std::make_unique<TFinanzBericht>(un, daten);
        if (art == "kosten") return std::make_unique<TKostenBericht>(un, daten);
        if (art == "kostenstellen") return std::make_unique<TKostenSt_TrBericht>(un, daten);
        if (art == "deckungsbeitrag") return std::make_unique<TDBeitragBericht>(un, daten);
    }

    // Game-leader reports: the game leader's record of slot b, slot b's start
    // data, the number of companies and b (kennzahlen also all slots).
    if (art == "mafo") return std::make_unique<TMafoBericht>(slot.GetSLParameter(), slot.Daten, anzahl, b);
    if (art == "spielleitung")
        return std::make_unique<TSpielleitungBericht>(slot.GetSLParameter(), slot.Daten, anzahl, b);
    if (art == "auswertung") return std::make_unique<TAuswertungBericht>(slot.GetSLParameter(), slot.Daten, anzahl, b);
    if (art == "kennzahlen") {
        // Every slot in period order; a missing slot holds no company.
        std::vector<Periodenfirmen> perioden;
        for (const auto& s : slots) {
            Periodenfirmen firmen{};
            for (int c = 0; s && c < s->Anzahl(); ++c)
                if (s->Firmen[static_cast<std::size_t>(c)]) firmen[static_cast<std::size_t>(c)] = &s->GetUNParameter(c);
            perioden.push_back(firmen);
        }
        return std::make_unique<TKennzahlenBericht>(slot.GetSLParameter(), std::move(perioden), slot.Daten, anzahl, b);
    }
    return nullptr;
}
