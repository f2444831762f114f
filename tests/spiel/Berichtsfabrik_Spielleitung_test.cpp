// The three game-leader reports built by kind from the report slot b: the
// period on show is b - 1, its history slot b - 1, the periods listed 0..b-1.
#include <gtest/gtest.h>

#include <string>

#include "reports/TAuswertungBericht.h"
#include "reports/TKennzahlenBericht.h"
#include "reports/TSpielleitungBericht.h"
#include "spiel/Berichtsfabrik.h"

TEST(Berichtsfabrik, SpielleiterberichteAusDemBerichtsslot) {
    std::array<std::unique_ptr<TPerioden>, 8> slots;
    TPeriodenData daten;
    daten.AnzahlUnternehmen = 2;
    for (int k = 0; k < 3; ++k) {
        daten.Periodennummer = static_cast<int16_t>(k + 1);
        slots[static_cast<std::size_t>(k)] = std::make_unique<TPerioden>(daten, IniOrte());
    }
    // Period 1 was computed; slot 2 received its records.
    TSLParameter& sl = slots[2]->Spielleitung->Parameter;
    sl.Periodenverlauf[1][0][0] = 7.5f;   // price of company 1 in period 1
    sl.Periodenverlauf[2][0][0] = 99;     // not yet played
    sl.Periodenverlauf[1][6][0] = 1.25f;  // interest of company 1 in period 1

    auto spielleitung = BerichtErzeugen(Berichtsart::Spielleitung, slots, 2, 0);
    ASSERT_NE(dynamic_cast<TSpielleitungBericht*>(spielleitung.get()), nullptr);
    EXPECT_NE(spielleitung->GetText().find("\r\n1\t   7,50\t"), std::string::npos);

    auto auswertung = BerichtErzeugen(Berichtsart::Auswertung, slots, 2, 0);
    ASSERT_NE(dynamic_cast<TAuswertungBericht*>(auswertung.get()), nullptr);
    EXPECT_NE(auswertung->GetText().find("\r\n1\t 1,250\t"), std::string::npos);

    auto kennzahlen = BerichtErzeugen(Berichtsart::Kennzahlen, slots, 2, 0);
    ASSERT_NE(dynamic_cast<TKennzahlenBericht*>(kennzahlen.get()), nullptr);
    const std::string text = kennzahlen->GetText();
    EXPECT_NE(text.find("\r\nJahr 2001\t"), std::string::npos);
    EXPECT_EQ(text.find("Jahr 2002"), std::string::npos);
}
