// The dialogs' texts: what an edit shows for a stored value, and what their OK
// stores for a text; the command line's checks are tested on the program.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <optional>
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
        const Wertergebnis<uint32_t> zurueck = WertUmwandeln(feld, f.Text);
        ASSERT_TRUE(zurueck);
        EXPECT_EQ(Anzeigetext(feld, zurueck.Wert()), f.Text);
    }
}

// The one number rule, as the dialogs, the command line, the sheets and the
// web form read a text. "Bogen" is what the other cells of a sheet tell.
TEST(Werteingabe, EineZahlregel) {
    const Zahlumfeld keins{}, komma{true, false}, punkt{false, true}, beides{true, true};
    const struct {
        const char* Feld;
        const char* Text;
        Zahlumfeld Bogen;
        uint32_t Bits;          // stored when accepted
        const char* Ablehnung;  // part of the refusal, nullptr when accepted
    } faelle[] = {
        // A comma or a point is the decimal separator.
        {"Preis", "5,9", keins, Bits(5.9f), nullptr},
        {"Preis", "5.9", keins, Bits(5.9f), nullptr},
        {"Preis", ".5", keins, Bits(0.5f), nullptr},
        {"Preis", "0.125", keins, Bits(0.125f), nullptr},          // no thousands group begins with 0
        {"Werbung", "1234.567", keins, Bits(1234.567f), nullptr},  // nor has four digits
        // One separator and three digits read two ways, unless the sheet tells.
        {"Marktvolumen", "1.250", keins, 0u, "als 1250 (Punkt als Tausendertrennzeichen) oder 1,25 (Punkt als"},
        {"Marktvolumen", "1.250", komma, Bits(1250.0f), nullptr},
        {"Marktvolumen", "1.250", punkt, 0u, "eindeutig ist 1250 oder 1.25"},
        {"Marktvolumen", "1.250", beides, 0u, "1250"},
        {"Marktvolumen", "1,250", komma, Bits(1.25f), nullptr},
        {"Marktvolumen", "1,250", punkt, 0u, "als 1,25 (Komma als Dezimaltrennzeichen) oder 1250 (Komma als"},
        {"Marktvolumen", "1,250", keins, Bits(1.25f), nullptr},  // a comma is a decimal comma
        {"Marktvolumen", "1,250", beides, 0u, "eindeutig ist 1.25 oder 1250"},
        {"Preis", "12.345", keins, 0u, "eindeutig ist 12345 oder 12,345"},
        {"Preis", "12,345", punkt, 0u, "eindeutig ist 12.3450 oder 12345"},
        {"Vertrieb", "1.250", keins, 0u, "1250"},
        // Thousands separators where nothing else can be meant.
        {"Werbung", "1.250,5", keins, Bits(1250.5f), nullptr},
        {"Werbung", "1,250.5", keins, Bits(1250.5f), nullptr},
        {"LuG_P", "1.250.000", keins, 1250000u, nullptr},
        {"LuG_P", "1,250,000", keins, 0u, "mehr als ein Dezimaltrennzeichen"},
        {"LuG_P", "1,250,000", punkt, 1250000u, nullptr},
        {"Preis", "1.2.3", keins, 0u, "mehr als ein Dezimaltrennzeichen"},
        {"Preis", "1.25,5", keins, 0u, "Dreiergruppen"},
        // Units a spreadsheet writes after the number.
        {"Zusatzkosten", "5,00 %", keins, Bits(5.0f), nullptr},
        {"Zusatzkosten", "5%", keins, Bits(5.0f), nullptr},
        {"Preis", "5,85 \xE2\x82\xAC", keins, Bits(5.85f), nullptr},
        {"Preis",
         "5,85\xC2\xA0"
         "DM",
         keins, Bits(5.85f), nullptr},
        {"Marktvolumen", "155 MDM", keins, Bits(155.0f), nullptr},
        {"Preis", "5 %", keins, 0u, "keine Zahl"},              // the price is no percentage
        {"Zusatzkosten", "0,05", keins, Bits(0.05f), nullptr},  // taken, with a warning (below)
        // Exponents, as the dialogs show their smallest and largest values.
        {"Elastizitaet", "1e-05", keins, Bits(0.00001f), nullptr},
        {"Werbung", "1e+09", keins, Bits(1.0e9f), nullptr},
        // Refused alike in the dialogs and everywhere else.
        {"Preis", "", keins, 0u, "ein Wert fehlt"},
        {"Vertrieb", "  ", keins, 0u, "ein Wert fehlt"},
        {"Preis", "abc", keins, 0u, "keine Zahl"},
        {"Preis", "5,9x", keins, 0u, "keine Zahl"},
        {"Preis", "-1", keins, 0u, "negative Werte"},
        {"Vertrieb", "-1", keins, 0u, "negative Werte"},
        {"Preis", "+1", keins, 0u, "Vorzeichen"},
        {"Preis", "1234567890", keins, 0u, "9 Zeichen"},
        {"Vertrieb", "3,5", keins, 0u, "keine Nachkommastellen"},
        {"Vertrieb", "3,00", keins, 3u, nullptr},
        {"Vertrieb", "0030", keins, 30u, nullptr},
        {"Marktforschung", "1", keins, 1u, nullptr},
        {"Marktforschung", "2", keins, 0u, "0 (nicht bestellt)"},
        {"Elastizitaet", "0,001", keins, Bits(0.001f), nullptr},
        {"Elastizitaet", "0.002", keins, 0u, "0,0001"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.Feld) + " '" + f.Text + "'");
        const Wertergebnis<uint32_t> e = WertUmwandeln(Feld(f.Feld), f.Text, f.Bogen);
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

TEST(Werteingabe, WasDieAnderenZellenSagen) {
    const struct {
        std::vector<std::string> Zellen;
        bool Komma, Punkt;
    } faelle[] = {
        {{"5,9", "30", "1.250"}, true, false},
        {{"5.9", "1,250"}, false, true},
        {{"0,125"}, true, false},
        {{"1.250,5 \xE2\x82\xAC"}, true, false},
        {{"5,00 %", "Die Weber, Tuch"}, true, false},  // a team's name is no number
        {{"1.250", "1,250", "30", ""}, false, false},
        {{"5,9", "5.9"}, true, true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.Zellen.front());
        const Zahlumfeld u = ZahlumfeldVon(f.Zellen);
        EXPECT_EQ(u.Dezimalkomma, f.Komma);
        EXPECT_EQ(u.Dezimalpunkt, f.Punkt);
    }
}

TEST(Werteingabe, ZahlenAusTabellendateien) {
    // A spreadsheet's number is a number: nothing to guess, the same checks.
    const struct {
        const char* Feld;
        double Zahl;
        uint32_t Bits;
        const char* Ablehnung;
    } faelle[] = {
        {"Preis", 5.9, Bits(5.9f), nullptr},
        {"Marktvolumen", 1250.0, Bits(1250.0f), nullptr},
        {"Vertrieb", 31.0, 31u, nullptr},
        {"Vertrieb", 3.5, 0u, "'3,5' ist nicht zulässig: eine Anzahl hat keine Nachkommastellen"},
        {"Vertrieb", 1e10, 0u, "9 Ziffern"},
        {"Preis", -1.0, 0u, "'-1' ist nicht zulässig: negative Werte"},
        {"Marktforschung", 1.0, 1u, nullptr},
        {"Marktforschung", 0.5, 0u, "0 (nicht bestellt)"},
        {"Elastizitaet", 0.001, Bits(0.001f), nullptr},
        {"Elastizitaet", 0.002, 0u, "0,00001"},
        {"Preis", std::numeric_limits<double>::infinity(), 0u, "keine Zahl"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.Feld) + " " + std::to_string(f.Zahl));
        const Wertergebnis<uint32_t> e = ZahlwertUmwandeln(Feld(f.Feld), f.Zahl, 0u);
        if (!f.Ablehnung) {
            ASSERT_TRUE(e) << e.Text;
            EXPECT_EQ(e.Wert(), f.Bits);
        } else {
            EXPECT_FALSE(e);
            EXPECT_NE(e.Text.find(f.Ablehnung), std::string::npos) << e.Text;
        }
    }
    // The value stored now comes back as it stands, even one no edit holds.
    EXPECT_EQ(ZahlwertUmwandeln(Feld("LuG_P"), 4294967291.0, 4294967291u).Wert(), 4294967291u);
    EXPECT_EQ(ZahlwertUmwandeln(Feld("Marktvolumen"), 123.715, Bits(123.715f)).Wert(), Bits(123.715f));
}

TEST(Werteingabe, ZellenMitDemStandDesBogens) {
    // The sheet's own text of the stored value is taken back as it stands, in
    // the way this sheet writes numbers.
    const Eingabefeld& volumen = Feld("Marktvolumen");
    const uint32_t jetzt = Bits(123.715f);
    EXPECT_EQ(ZellwertUmwandeln(volumen, "123,715", jetzt, Zahlumfeld{true, false}).Wert(), jetzt);
    EXPECT_EQ(ZellwertUmwandeln(volumen, "123,715", jetzt).Wert(), jetzt);
    EXPECT_EQ(ZellwertUmwandeln(volumen, "123.715", jetzt, Zahlumfeld{false, true}).Wert(), jetzt);
    // Written with a thousands point in a sheet of decimal commas it is 123715.
    EXPECT_EQ(ZellwertUmwandeln(volumen, "123.715", jetzt, Zahlumfeld{true, false}).Wert(), Bits(123715.0f));
    // A count beyond the edit's nine digits, as an INI file can give one.
    EXPECT_EQ(ZellwertUmwandeln(Feld("LuG_P"), "4294967291", 4294967291u).Wert(), 4294967291u);
    EXPECT_FALSE(ZellwertUmwandeln(Feld("LuG_P"), "4294967291", 0u));
}

TEST(Werteingabe, UeblicheBereiche) {
    const struct {
        const char* Feld;
        const char* Text;
        const char* Warnung;  // nullptr: none
    } faelle[] = {
        {"Werbung", "1200000", "Feld Werbung: 1200000 Mio DM liegt außerhalb des üblichen Bereichs (0 bis 10 Mio DM)"},
        {"Preis", "0,5", "Feld Preis: 0,5 DM liegt außerhalb des üblichen Bereichs (1 bis 20 DM)"},
        {"Vertrieb", "500", "Feld Vertrieb: 500 liegt außerhalb des üblichen Bereichs (0 bis 150)"},
        {"Zusatzkosten", "0,05",
         "Feld Zusatzkosten: 0,05 % ist ungewöhnlich klein (üblich 0 bis 30 %); als Bruch geschrieben? 5 % wird "
         "als 5 eingegeben"},
        {"KurzfrKredite", "0,105",
         "Feld KurzfrKredite: 0,105 % ist ungewöhnlich klein (üblich 0 bis 30 %); als Bruch geschrieben? 10,5 % "
         "wird als 10,5 eingegeben"},
        {"Zusatzkosten", "0", nullptr},
        {"Zusatzkosten", "5", nullptr},
        {"Werbung", "10", nullptr},
        {"Marktforschung", "1", nullptr},
        {"Elastizitaet", "0,1", nullptr},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.Feld) + " " + f.Text);
        const Eingabefeld& feld = Feld(f.Feld);
        const std::optional<std::string> w = Plausibilitaetswarnung(feld, WertUmwandeln(feld, f.Text).Wert());
        if (f.Warnung) {
            ASSERT_TRUE(w);
            EXPECT_EQ(*w, f.Warnung);
        } else {
            EXPECT_FALSE(w) << *w;
        }
    }
}

TEST(Werteingabe, DieVorgabenLiegenImUeblichenBereich) {
    // Every default of every period is a value a lecturer calls sensible, so
    // that an untouched game warns of nothing.
    for (int16_t n = 1; n <= 7; ++n) {
        TSLParameter sl;
        sl.DefaultsLaden(n, IniOrte(std::vector<std::filesystem::path>{}));
        for (const Eingabefeld& f : SLEingaben()) {
            SCOPED_TRACE(f.Name + " in column " + std::to_string(n));
            EXPECT_FALSE(Plausibilitaetswarnung(f, LeseBits(FeldZeiger(sl, *f.Feld, f.Index))));
        }
    }
    const TUNParameter un(IniOrte(std::vector<std::filesystem::path>{}));
    for (const Eingabefeld& f : UNEingaben()) {
        SCOPED_TRACE(f.Name);
        EXPECT_FALSE(Plausibilitaetswarnung(f, LeseBits(FeldZeiger(un, *f.Feld, f.Index))));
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
    ASSERT_TRUE(s.SLEingabenSetzen(leitung));
    ASSERT_TRUE(s.UNEingabenSetzen(1, firma));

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
                if (&a != &b) {
                    EXPECT_FALSE(a.Dialog == b.Dialog && a.Steuerelement == b.Steuerelement) << a.Name;
                }
    EXPECT_EQ(UNEingaben()[12].Art, Eingabeart::Dezimal);
    EXPECT_EQ(SLEingabe("Elastizitaet")->Art, Eingabeart::Elastizitaet);
}
