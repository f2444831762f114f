// The pending sheets and the audit log of the hand-in, byte for byte.
#include <gtest/gtest.h>

#include "model/TUNParameter.h"
#include "persistence/Datendateien.h"
#include "spiel/Abgabeformular.h"
#include "spiel/Abgaben.h"

namespace {

// The defaults of a new company, made once the field tables stand.
uint32_t Bisher(const Eingabefeld& f) {
    static const TUNParameter vorgabe;
    return LeseBits(FeldZeiger(vorgabe, *f.Feld, f.Index));
}

std::vector<Zuweisung> Geprueft(const std::vector<Texteingabe>& e) {
    const Formularpruefung p = FormularPruefen(e, Bisher);
    if (!p.Angenommen()) throw std::logic_error(p.Fehler.front().Text);
    return p.Werte;
}

const std::vector<Texteingabe> Formular = {{"Preis", "5,90"},       {"Werbung", "1.25"},    {"Vertrieb", "30"},
                                           {"Marktforschung", "0"}, {"Technologie", "0,4"}, {"Oekologie", "0,1"},
                                           {"Menge", "4"},          {"Investitionen", "2"}, {"Desinvestitionen", "0"},
                                           {"Einstellung", "3"},    {"Entlassung", "0"},    {"Zusatzkosten", "5"},
                                           {"Wertpapiere", "1,5"},  {"GeplanteDivid", "0"}};

}  // namespace

TEST(Abgaben, DateienDesSpiels) {
    EXPECT_EQ(Abgabebogendatei(1, 3), "abgabe13.csv");
    EXPECT_EQ(Abgabeprotokolldatei(3), "abgabeprotokoll3.txt");
    // The game's steps write them, its backups keep them, a new game removes them.
    for (const char* name :
         {"teamcodes.txt", "abgabe56.csv", "abgabe00.csv", "abgabeprotokoll0.txt", "abgabeprotokoll6.txt"})
        EXPECT_TRUE(IstDatendatei(name)) << name;
    for (const char* name : {"abgabe66.csv", "abgabe57.csv", "abgabeprotokoll7.txt", "Sicherungen/abgabe13.csv"})
        EXPECT_FALSE(IstDatendatei(name)) << name;
}

TEST(Abgaben, DerBogenEinerAbgabe) {
    const std::string text = AbgabebogenText(1, "Die Weber", Geprueft(Formular));
    EXPECT_EQ(text,
              "\xEF\xBB\xBFUnternehmen;Team;Preis;Werbung;Vertrieb;Marktforschungsbericht;Technologie;\xC3\x96kologie;"
              "Geplante Menge;Investitionen (Maschinen);Desinvestitionen (Maschinen);Einstellungen (Personal);"
              "Entlassungen (Personal);freiwil. Sozialleistungen;Kauf von Wertpapieren;Geplante Dividende\r\n"
              "2;Die Weber;5,9;1,25;30;0;0,4;0,1;4;2;0;3;0;5;1,5;0\r\n");
    // Read back, it gives the same values through the same check.
    const std::optional<std::vector<Texteingabe>> zurueck = AbgabebogenLesen(text, 1);
    ASSERT_TRUE(zurueck);
    const std::vector<Zuweisung> werte = Geprueft(*zurueck), vorher = Geprueft(Formular);
    ASSERT_EQ(werte.size(), vorher.size());
    for (std::size_t i = 0; i < werte.size(); ++i) EXPECT_EQ(werte[i].Bits, vorher[i].Bits) << werte[i].Feld->Name;

    EXPECT_FALSE(AbgabebogenLesen(text, 2));                // another company's
    EXPECT_FALSE(AbgabebogenLesen(text.substr(3), 1));      // without its mark
    EXPECT_FALSE(AbgabebogenLesen(text + "3;x\r\n", 1));    // a row more
    EXPECT_FALSE(AbgabebogenLesen(text.substr(0, 40), 1));  // cut off
    // A separator or line end in the team's name cannot break the sheet.
    EXPECT_TRUE(AbgabebogenLesen(AbgabebogenText(0, "A;B\r\n\"C", Geprueft(Formular)), 0));
}

TEST(Abgaben, DasProtokoll) {
    const std::vector<Texteingabe> werte = {{"Preis", "5,90"}, {"Werbung", "1\n2"}};
    const std::string zeile =
        Protokollzeile({"2027-01-04 10:42:13", "abgegeben", 2, "192.168.1.23\t\n", Protokollwerte(werte)});
    EXPECT_EQ(zeile, "2027-01-04 10:42:13\tabgegeben\t2\t192.168.1.23  \tPreis=5,90; Werbung=1 2\t\n");

    const std::string text = zeile + "kaputt\n" +
                             Protokollzeile({"2027-01-04 10:44:00", "abgegeben", 2, "192.168.1.23", ""}) +
                             Protokollzeile({"2027-01-04 10:45:00", "abgegeben", 3, "192.168.1.24", ""}) +
                             Protokollzeile({"2027-01-04 10:50:00", "uebernommen", 2, "", ""}) +
                             "2027-01-04 10:51:00\tabgegeben\t3";  // cut off in the middle
    const std::vector<Protokolleintrag> e = ProtokollLesen(text);
    ASSERT_EQ(e.size(), 4u);
    EXPECT_EQ(e[0].Werte, "Preis=5,90; Werbung=1 2");

    const Abgabestand zwei = AbgabestandLesen(e, 2);
    EXPECT_EQ(zwei.Abgaben, 2);
    EXPECT_EQ(zwei.Zuletzt, "10:44");
    EXPECT_EQ(zwei.Uebernommen, "10:50");
    const Abgabestand drei = AbgabestandLesen(e, 3);
    EXPECT_EQ(drei.Abgaben, 1);
    EXPECT_EQ(drei.Uebernommen, "");
    EXPECT_EQ(AbgabestandLesen(e, 1).Abgaben, 0);
    // A submission after the take-over is pending again.
    std::vector<Protokolleintrag> spaeter = e;
    spaeter.push_back({"2027-01-04 10:55:00", "abgegeben", 2, "192.168.1.23", ""});
    EXPECT_EQ(AbgabestandLesen(spaeter, 2).Uebernommen, "");
}
