// The report factory.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/TFinanzBericht.h"
#include "reports/TGundVBericht.h"
#include "reports/TLagerBericht.h"
#include "spiel/Berichtsfabrik.h"

TEST(Berichtsfabrik, FirmenberichteAusDemBerichtsslot) {
    TPeriodenData daten;
    daten.AnzahlUnternehmen = 2;
    daten.Periodennummer = 3;
    std::array<std::unique_ptr<TPerioden>, 8> slots;
    slots[2] = std::make_unique<TPerioden>(daten, IniOrte());
    slots[2]->Firmen[1]->Parameter.Preis = 31.25f;

    auto lager = BerichtErzeugen(Berichtsart::Lager, slots, 2, 1);
    ASSERT_NE(dynamic_cast<TLagerBericht*>(lager.get()), nullptr);
    // Built from company 1 of slot 2, with the slot's start data.
    EXPECT_EQ(static_cast<TLagerBericht&>(*lager).Spalte3[4], "     31,25");
    EXPECT_EQ(&lager->PeriodenDaten, &slots[2]->Daten);
    EXPECT_EQ(static_cast<TUNBerichte&>(*lager).UNParameter.Unternehmen, 1);
    EXPECT_NE(dynamic_cast<TGundVBericht*>(BerichtErzeugen(Berichtsart::GuV, slots, 2, 0).get()), nullptr);
    EXPECT_NE(dynamic_cast<TFinanzBericht*>(BerichtErzeugen(Berichtsart::Finanz, slots, 2, 0).get()), nullptr);

    struct Fall {
        const char* name;
        Berichtsart art;
        int slot;
        int firma;
    };
    const Fall ungueltig[] = {
        {"unbekannte Art", static_cast<Berichtsart>(kBerichtsartzahl), 2, 0},
        {"leerer Slot", Berichtsart::Lager, 3, 0},
        {"Slot ausserhalb", Berichtsart::Lager, 8, 0},
        {"negativer Slot", Berichtsart::Lager, -1, 0},
        {"Firma jenseits der Anzahl", Berichtsart::Lager, 2, 2},
        {"negative Firma", Berichtsart::GuV, 2, -1},
    };
    for (const Fall& f : ungueltig) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(BerichtErzeugen(f.art, slots, f.slot, f.firma), nullptr);
    }
}

// Every kind gets what the main dialog passes when it shows the reports of
// report slot b: the company kinds the selected company's record of slot b,
// the game-leader kinds slot b's game-leader record with the number of
// companies and b as the period number of the period on show (market research
// lists periods 1 .. b-1, the game-leader report shows history slot b-1, the
// evaluation cumulates slots 1 .. b-1, the balance analysis lists periods
// 0 .. b-1 from their own slots); every kind slot b's start data.
TEST(Berichtsfabrik, JedeArtMitDenArgumentenDesHauptdialogs) {
    constexpr int b = 3;
    constexpr int firma = 2;  // the last of three companies
    TPeriodenData daten;
    daten.AnzahlUnternehmen = 3;
    std::array<std::unique_ptr<TPerioden>, 8> slots;
    for (int k = 0; k < 8; ++k) {
        daten.Periodennummer = static_cast<int16_t>(k + 1);
        slots[static_cast<std::size_t>(k)] = std::make_unique<TPerioden>(daten, IniOrte());
        // The balance analysis of period k reads slot k: equity ratio 10 (k + 1) %.
        TUNParameter& erste = slots[static_cast<std::size_t>(k)]->Firmen[0]->Parameter;
        erste.Eigenkapital = 10.0f * static_cast<float>(k + 1);
        erste.Bilanzsumme = 100;
    }
    TSLParameter& sl = slots[b]->Spielleitung->Parameter;
    sl.Periodenverlauf[b - 1][0][firma] = 7.5f;  // price of the period on show
    sl.Periodenverlauf[1][6][firma] = 1;         // interest of periods 1 and 2
    sl.Periodenverlauf[2][6][firma] = 0.25f;
    sl.Periodenverlauf[b][6][firma] = 100;  // the slot after the period on show

    struct Fall {
        const char* art;
        bool firmenbericht;
        std::vector<std::string> enthalten;
        std::vector<std::string> nicht;
    };
    const Fall faelle[] = {
        {"lager", true, {}, {}},
        {"guv", true, {}, {}},
        {"finanz", true, {}, {}},
        {"mafo",
         false,
         {"\r\nJahr 2001\t", "\r\nJahr 2002\t", "\r\n\t          3\t"},
         {"Jahr 2003", "\t          4\t"}},
        {"kosten", true, {}, {}},
        {"kostenstellen", true, {}, {}},
        {"deckungsbeitrag", true, {}, {}},
        {"spielleitung", false, {"\r\n3\t   7,50\t"}, {"\r\n4\t"}},
        {"auswertung", false, {"\r\n3\t 1,250\t"}, {"\r\n4\t"}},
        {"kennzahlen",
         false,
         {"\r\nJahr 2000\t        1\t 10,00 => ", "\r\nJahr 2002\t        1\t 30,00 => ", "\t        3\t"},
         {"Jahr 2003", "\t        4\t"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.art);
        const auto bericht = BerichtErzeugen(BerichtsartSuchen(f.art).value(), slots, b, firma);
        ASSERT_NE(bericht, nullptr);
        EXPECT_EQ(&bericht->PeriodenDaten, &slots[b]->Daten);
        if (f.firmenbericht) {
            const auto* un = dynamic_cast<const TUNBerichte*>(bericht.get());
            ASSERT_NE(un, nullptr);
            EXPECT_EQ(&un->UNParameter, &slots[b]->Firmen[firma]->Parameter);
            // Handed out stamped with the slot's period and the company.
            EXPECT_EQ(un->UNParameter.GetPeriode(), b);
            EXPECT_EQ(un->UNParameter.Unternehmen, firma);
        } else {
            const auto* spl = dynamic_cast<const TSLBerichte*>(bericht.get());
            ASSERT_NE(spl, nullptr);
            EXPECT_EQ(&spl->SLParameter, &sl);
            EXPECT_EQ(sl.GetPeriode(), b);
        }
        const std::string text = bericht->GetText();
        for (const std::string& t : f.enthalten) EXPECT_NE(text.find(t), std::string::npos) << t;
        for (const std::string& t : f.nicht) EXPECT_EQ(text.find(t), std::string::npos) << t;
    }
}
