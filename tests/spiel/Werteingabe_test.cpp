// The dialogs' texts: what an edit shows for a stored value, and what their OK
// stores for a text; the command line's checks are tested on the program.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "spiel/Spiel.h"
#include "support/Meldungsrekorder.h"
#include "support/TempOrdner.h"

namespace {

const Eingabefeld& Feld(const char* name) {
    const Eingabefeld* f = UNEingabe(name);
    if (!f) f = SLEingabe(name);
    if (!f) throw std::logic_error(name);
    return *f;
}

uint32_t Bits(float f) {
    uint32_t u;
    std::memcpy(&u, &f, 4);
    return u;
}

}  // namespace

TEST(Werteingabe, AnzeigeWieImDialog) {
    const struct {
        const char* Feld;
        uint32_t Bits;
        const char* Text;
    } faelle[] = {
        // The three-digit form: cut to three decimals, three significant digits.
        {"Preis", Bits(26.5f), "26.5"},
        {"Preis", Bits(0.25f), "0.25"},
        {"Preis", Bits(0.7f), "0.7"},  // 699.99998 becomes 700 as a float before the cut
        {"Preis", Bits(5.755f), "5.76"},
        {"Marktvolumen", Bits(123.715f), "124"},
        {"Preis", Bits(12.345f), "12.3"},
        {"Preis", Bits(5.7549f), "5.75"},  // cut to 5.754 first
        {"Preis", Bits(0.0004f), "0"},
        {"Preis", Bits(0.001f), "0.001"},
        {"Preis", Bits(0.0f), "0"},
        // From 1000 on without an exponent, which the edit's filter would refuse...
        {"Werbung", Bits(1234.0f), "1230"},
        {"Werbung", Bits(123456789.0f), "123000000"},
        // ...unless the digits do not fit its nine characters.
        {"Werbung", Bits(1.0e9f), "1e+09"},
        {"Vertrieb", 30u, "30"},
        {"LuG_P", 999999999u, "999999999"},
        {"Marktforschung", 1u, "1"},
        {"Marktforschung", 0u, "0"},
        {"Elastizitaet", Bits(0.1f), "0.1"},
        {"Elastizitaet", Bits(0.001f), "0.001"},
        {"Elastizitaet", Bits(0.00001f), "1e-05"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.Feld) + " " + f.Text);
        const Eingabefeld& feld = Feld(f.Feld);
        EXPECT_EQ(Anzeigetext(feld, f.Bits), f.Text);
        // What the edit shows is what its OK stores.
        const Wertergebnis<uint32_t> zurueck = WertUmwandeln(feld, f.Text, Eingabeform::Dialog);
        ASSERT_TRUE(zurueck);
        EXPECT_EQ(Anzeigetext(feld, zurueck.Wert()), f.Text);
    }
}

TEST(Werteingabe, OkDesDialogs) {
    const struct {
        const char* Feld;
        const char* Text;
        uint32_t Bits;          // stored when accepted
        const char* Ablehnung;  // part of the refusal, nullptr when accepted
    } faelle[] = {
        {"Preis", "", Bits(0.0f), nullptr},
        {"Vertrieb", "", 0u, nullptr},
        {"Marktforschung", "", 0u, nullptr},
        {"Preis", "12.3", Bits(12.3f), nullptr},
        {"Preis", "12.3.4", Bits(12.3f), nullptr},  // the filter admits a second point; the conversion stops there
        {"Preis", ".5", Bits(0.5f), nullptr},
        {"Vertrieb", "0030", 30u, nullptr},
        {"Marktforschung", "1", 1u, nullptr},
        {"Elastizitaet", "1e-05", Bits(0.00001f), nullptr},
        {"Preis", "-1", 0u, "negative Werte"},
        {"Vertrieb", "-1", 0u, "nicht negativ"},
        {"Preis", "+1", 0u, "Vorzeichen"},
        {"Preis", "1234567890", 0u, "9 Zeichen"},
        {"Vertrieb", "3.5", 0u, "Ziffern 0-9"},
        {"Preis", "5,7", 0u, "Dezimalpunkte"},
        {"Marktforschung", "2", 0u, "0 (nicht bestellt)"},
        {"Elastizitaet", "", 0u, "fehlt"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.Feld) + " '" + f.Text + "'");
        const Wertergebnis<uint32_t> e = WertUmwandeln(Feld(f.Feld), f.Text, Eingabeform::Dialog);
        if (!f.Ablehnung) {
            ASSERT_TRUE(e) << e.Text;
            EXPECT_EQ(e.Wert(), f.Bits);
        } else {
            EXPECT_FALSE(e);
            EXPECT_EQ(e.Text.rfind("'" + std::string(f.Text) + "' ist nicht zulässig: ", 0), 0u) << e.Text;
            EXPECT_NE(e.Text.find(f.Ablehnung), std::string::npos) << e.Text;
        }
    }
}

TEST(Werteingabe, OkGleichNachDemOeffnenAendertNurWasMehrStellenBraucht) {
    // The defaults of period 0: only the market volume of 123.715 needs more
    // than three significant digits and becomes 124.
    TempOrdner o;
    Meldungsrekorder m;
    Spiel s(o.Pfad(), IniOrte({o.Pfad()}), m);
    Startangaben a;
    a.AnzahlUnternehmen = 2;
    a.AusgangsloesungBeibehalten = false;
    ASSERT_TRUE(s.Neu(a));
    const TSLParameter sl = s.SLParameter(0);
    const TUNParameter un = s.UNParameter(0, 1);
    std::vector<Texteingabe> leitung, firma;
    for (const Eingabefeld& f : SLEingaben()) leitung.push_back({f.Name, s.SLAnzeigetext(f)});
    for (const Eingabefeld& f : UNEingaben()) firma.push_back({f.Name, s.UNAnzeigetext(1, f)});
    ASSERT_TRUE(s.SLEingabenSetzen(leitung, Eingabeform::Dialog));
    ASSERT_TRUE(s.UNEingabenSetzen(1, firma, Eingabeform::Dialog));

    TSLParameter erwartet = sl;
    erwartet.Marktvolumen = 124.0f;
    EXPECT_EQ(std::memcmp(static_cast<const TSLBlock*>(&s.SLParameter(0)), static_cast<const TSLBlock*>(&erwartet),
                          sizeof(TSLBlock)),
              0);
    EXPECT_EQ(std::memcmp(static_cast<const TUNWerte*>(&s.UNParameter(0, 1)), static_cast<const TUNWerte*>(&un),
                          sizeof(TUNWerte)),
              0);
    EXPECT_EQ(firma[0].Text, "5.7");
    EXPECT_EQ(firma[3].Text, "1") << "market research ordered";
    EXPECT_EQ(firma[13].Text, "24") << "working time";
    EXPECT_TRUE(s.Geaendert()) << "the market volume changed";
}

TEST(Werteingabe, FelderNachSteuerelement) {
    // The dialog and control of an input, as the dialogs place it; the two
    // game-leader dialogs use some ids both, and "Wertpapiere" is a company
    // decision and a game-leader value.
    const struct {
        int Dialog, Id;
        const char* Name;
    } faelle[] = {
        {400, 403, "Preis"},        {400, 306, "Marktforschung"},    {400, 222, "StundenProTag"},
        {200, 101, "Elastizitaet"}, {250, 101, "aoAufwendungen[2]"}, {250, 111, "aoErtraege[6]"},
        {200, 222, "StGewinn"},     {200, 224, "Wertpapiere"},       {400, 407, "Wertpapiere"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.Id);
        const Eingabefeld* e = f.Dialog == 400 ? UNEingabe(f.Name) : SLEingabe(f.Name);
        ASSERT_TRUE(e);
        EXPECT_EQ(e->Dialog, f.Dialog);
        EXPECT_EQ(e->Steuerelement, f.Id);
    }
    // No two inputs of one dialog share a control.
    for (std::span<const Eingabefeld> felder : {UNEingaben(), SLEingaben()})
        for (const Eingabefeld& a : felder)
            for (const Eingabefeld& b : felder)
                if (&a != &b) EXPECT_FALSE(a.Dialog == b.Dialog && a.Steuerelement == b.Steuerelement) << a.Name;
    EXPECT_EQ(UNEingaben()[12].Art, Eingabeart::Dezimal);
    EXPECT_EQ(SLEingabe("Elastizitaet")->Art, Eingabeart::Elastizitaet);
}
