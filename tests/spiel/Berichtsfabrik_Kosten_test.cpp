// The factory kinds of the cost, contribution margin and market research
// reports: each kind builds its report from the right records of the slot.
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "spiel/Berichtsfabrik.h"
#include "support/Fenstertext.h"
#include "support/Zeichenrekorder.h"

TEST(Berichtsfabrik, KostenberichteUndIhreDaten) {
    TPeriodenData daten;
    daten.AnzahlUnternehmen = 2;
    daten.Periodennummer = 3;
    std::array<std::unique_ptr<TPerioden>, 8> slots;
    slots[2] = std::make_unique<TPerioden>(daten, IniOrte());
    // The second company's record and the history of period 1 in slot 2.
    TUNParameter& un = slots[2]->GetUNParameter(1);
    static_cast<TUNWerte&>(un) = TUNWerte{};
    un.KalkZinsen = 12.5f;
    float(&verlauf)[12][6] = slots[2]->GetSLParameter().Periodenverlauf[1];
    for (int r : {0, 1, 2, 3, 5}) verlauf[r][1] = 0.0f;
    verlauf[0][1] = 11.0f;

    struct Fall {
        const char* art;
        std::size_t zeile;
        std::string text;
    };
    const Fall faelle[] = {
        {"kosten", 1, "\t\tKostenartenrechnung"},
        {"kosten", 20, "+  Kalk. Zinskosten\t 12,500\t\t 12,500"},
        {"kostenstellen", 1, "\t\tKostenstellenrechnung"},
        {"kostenstellen", 10, "Kalk. Zinskosten\t 12,500\t   0,000\t   0,000\t   0,000\t   0,000\t   0,000\t   0,000"},
        {"deckungsbeitrag", 1, "\t\tDeckungsbeitragsrechnung\t\t\t"},
        {"deckungsbeitrag", 17, "Kalk. Zinsen\t\t\t 12,500"},
        // Slot b = 2 is the report slot after period 1: only period 1 is
        // listed, for both companies.
        {"mafo", 1, "\t\tMarktforschungsbericht"},
        {"mafo", 8, "\t          2\t   11,00\t     0,00\t     0,00\t     0,00\t     0,00"},
        {"mafo", 9, std::string(119, '-')},
        {"mafo", 10, ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.art) + " row " + std::to_string(f.zeile));
        const auto bericht = BerichtErzeugen(BerichtsartSuchen(f.art).value(), slots, 2, 1);
        ASSERT_NE(bericht, nullptr);
        EXPECT_EQ(FensterZeile(bericht->GetText(), f.zeile), f.text);
    }
    // A company the slot does not have gets no company report.
    for (const char* art : {"kosten", "kostenstellen", "deckungsbeitrag"}) {
        SCOPED_TRACE(art);
        EXPECT_EQ(BerichtErzeugen(BerichtsartSuchen(art).value(), slots, 2, 2), nullptr);
    }
}
