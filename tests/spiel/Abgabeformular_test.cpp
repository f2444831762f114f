// The check of a team's form: the team's fourteen decisions, each checked by
// the sheets' rule, every wrong field named, and nothing a team does not
// decide.
#include <gtest/gtest.h>

#include <cstring>

#include "model/TUNParameter.h"
#include "spiel/Abgabeformular.h"

namespace {

uint32_t Bits(float f) {
    uint32_t u;
    std::memcpy(&u, &f, 4);
    return u;
}

// A form as a team's browser sends it, with the defaults of a new company.
std::vector<Texteingabe> Vollstaendig() {
    return {{"Preis", "5,9"},          {"Werbung", "1.2"},      {"Vertrieb", "30"},  {"Marktforschung", "1"},
            {"Technologie", "0,4"},    {"Oekologie", "0,1"},    {"Menge", "4"},      {"Investitionen", "2"},
            {"Desinvestitionen", "0"}, {"Einstellung", "3"},    {"Entlassung", "0"}, {"Zusatzkosten", "5"},
            {"Wertpapiere", "1,5"},    {"GeplanteDivid", "0,2"}};
}

// The defaults of a new company, made once the field tables stand.
uint32_t Bisher(const Eingabefeld& f) {
    static const TUNParameter vorgabe;
    return LeseBits(FeldZeiger(vorgabe, *f.Feld, f.Index));
}

std::vector<Texteingabe> Mit(std::vector<Texteingabe> e, const std::string& feld, const std::string& text) {
    for (Texteingabe& t : e)
        if (t.Feld == feld) t.Text = text;
    return e;
}

}  // namespace

TEST(Abgabeformular, DieEntscheidungenDesTeams) {
    std::vector<std::string> namen;
    for (const Eingabefeld* f : Teamentscheidungen()) namen.push_back(f->Name);
    // The dialog's order, without bought-in goods and working time.
    EXPECT_EQ(namen, (std::vector<std::string>{"Preis", "Werbung", "Vertrieb", "Marktforschung", "Technologie",
                                               "Oekologie", "Menge", "Investitionen", "Desinvestitionen", "Einstellung",
                                               "Entlassung", "Zusatzkosten", "Wertpapiere", "GeplanteDivid"}));
}

TEST(Abgabeformular, EinVollstaendigesFormularMitKommaOderPunkt) {
    const Formularpruefung p = FormularPruefen(Vollstaendig(), Bisher);
    ASSERT_TRUE(p.Angenommen()) << p.Fehler.front().Text;
    ASSERT_EQ(p.Werte.size(), 14u);
    EXPECT_EQ(p.Werte[0].Feld->Name, "Preis");
    EXPECT_EQ(p.Werte[0].Bits, Bits(5.9f));
    EXPECT_EQ(p.Werte[1].Bits, Bits(1.2f));
    EXPECT_EQ(p.Werte[2].Bits, 30u);
    EXPECT_EQ(p.Werte[7].Feld->Name, "Investitionen");
    EXPECT_EQ(p.Werte[7].Bits, 2u);
    // The dialog's labels name the fields as well as the record names.
    std::vector<Texteingabe> beschriftet = Vollstaendig();
    beschriftet[0].Feld = "Preis:";
    beschriftet[12].Feld = "Kauf von Wertpapieren";
    EXPECT_TRUE(FormularPruefen(beschriftet, Bisher).Angenommen());
}

TEST(Abgabeformular, JederFalscheWertBeiSeinemFeld) {
    const struct {
        const char* Name;
        std::vector<Texteingabe> Eingaben;
        std::vector<std::string> Felder;  // the fields refused, nullptr-field refusals as ""
    } faelle[] = {
        {"two decimal commas", Mit(Vollstaendig(), "Preis", "5,9,1"), {"Preis"}},
        {"a sign", Mit(Vollstaendig(), "Vertrieb", "-3"), {"Vertrieb"}},
        {"a fraction of a count", Mit(Vollstaendig(), "Einstellung", "2,5"), {"Einstellung"}},
        {"letters", Mit(Vollstaendig(), "Werbung", "viel"), {"Werbung"}},
        {"more than nine characters", Mit(Vollstaendig(), "Menge", "1234567890"), {"Menge"}},
        {"empty", Mit(Vollstaendig(), "Oekologie", ""), {"Oekologie"}},
        {"markup", Mit(Vollstaendig(), "Preis", "<b>5</b>"), {"Preis"}},
        {"flag neither 0 nor 1", Mit(Vollstaendig(), "Marktforschung", "2"), {"Marktforschung"}},
        {"two at once", Mit(Mit(Vollstaendig(), "Preis", "x"), "GeplanteDivid", "-1"), {"Preis", "GeplanteDivid"}},
    };
    for (const auto& f : faelle) {
        const Formularpruefung p = FormularPruefen(f.Eingaben, Bisher);
        EXPECT_TRUE(p.Werte.empty()) << f.Name;
        std::vector<std::string> felder;
        for (const Feldfehler& e : p.Fehler) {
            felder.push_back(e.Feld ? e.Feld->Name : "");
            // The text of the one rule, as the import shows it for the cell.
            const std::string& text = std::find_if(f.Eingaben.begin(), f.Eingaben.end(), [&](const Texteingabe& t) {
                                          return t.Feld == e.Feld->Name;
                                      })->Text;
            EXPECT_EQ(e.Text, ZellwertUmwandeln(*e.Feld, text, Bisher(*e.Feld)).Text) << f.Name;
        }
        EXPECT_EQ(felder, f.Felder) << f.Name;
    }
}

TEST(Abgabeformular, NichtsAusserDenEntscheidungenDesTeams) {
    const struct {
        const char* Name;
        std::vector<Texteingabe> Eingaben;
        const char* Feld;  // the field named in the refusal, "" for the form
    } faelle[] = {
        {"another company",
         [] {
             auto e = Vollstaendig();
             e.push_back({"Unternehmen", "3"});
             return e;
         }(),
         ""},
        {"the game leader's value",
         [] {
             auto e = Vollstaendig();
             e.push_back({"Marktvolumen", "999"});
             return e;
         }(),
         ""},
        {"bought-in goods, which the game leader sets",
         [] {
             auto e = Vollstaendig();
             e.push_back({"ZukaufMenge", "9"});
             return e;
         }(),
         ""},
        {"a field twice",
         [] {
             auto e = Vollstaendig();
             e.push_back({"Preis", "1"});
             return e;
         }(),
         "Preis"},
        {"a field missing",
         [] {
             auto e = Vollstaendig();
             e.erase(e.begin() + 2);
             return e;
         }(),
         "Vertrieb"},
    };
    for (const auto& f : faelle) {
        const Formularpruefung p = FormularPruefen(f.Eingaben, Bisher);
        ASSERT_EQ(p.Fehler.size(), 1u) << f.Name;
        EXPECT_TRUE(p.Werte.empty()) << f.Name;
        EXPECT_EQ(p.Fehler[0].Feld ? p.Fehler[0].Feld->Name : "", f.Feld) << f.Name;
    }
}
