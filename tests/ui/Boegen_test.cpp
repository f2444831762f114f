// The teams' sheets in the desktop program: "Entscheidungsbögen schreiben..."
// writes one per team, "Bögen einlesen..." takes several in with the checks
// and messages of the command line, and the decision dialog keeps the team's
// name.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include "Spielleiter.h"
#include "spiel/Bogendatei.h"
#include "ui/hauptdialog/Bogenwahl.h"

namespace {

// The folder and the files the user would choose.
struct Gewaehlt final : Bogenwahl {
    std::filesystem::path Zielordner;
    std::vector<std::filesystem::path> Auswahl;
    std::optional<std::filesystem::path> Ordner(QWidget*, const std::filesystem::path&) override { return Zielordner; }
    std::vector<std::filesystem::path> Dateien(QWidget*, const std::filesystem::path&) override { return Auswahl; }
};

}  // namespace

TEST(Boegen, SchreibenEinlesenUndDerNameDesTeams) {
    TempOrdner ordner, boegen;
    Spielleiter s(ordner.Pfad());
    s.Neu(3, true);  // the initial situation kept: period 1 is open
    auto wahl = std::make_unique<Gewaehlt>();
    Gewaehlt& gewaehlt = *wahl;
    s.Dialog().Bogendialog = std::move(wahl);
    gewaehlt.Zielordner = boegen.Pfad() / "periode1";

    s.meldungen.Liste.clear();
    s.Fenster().Aktion(befehl::BoegenSchreiben)->trigger();
    const std::string kurs = ordner.Pfad().filename().string();
    std::vector<std::filesystem::path> dateien;
    for (int u = 1; u <= 3; ++u)
        dateien.push_back(gewaehlt.Zielordner / (kurs + "_Unternehmen" + std::to_string(u) + "_Periode1.xlsx"));
    ASSERT_EQ(s.meldungen.Liste.size(), 1u);
    EXPECT_EQ(s.meldungen.Liste[0].Titel, "Information");
    for (const auto& d : dateien) {
        EXPECT_NE(s.meldungen.Liste[0].Text.find(d.filename().string()), std::string::npos)
            << s.meldungen.Liste[0].Text;
        const Wertergebnis<Entscheidungsbogen> b = BogendateiLesen(d);
        ASSERT_TRUE(b) << b.Text;
        EXPECT_EQ(b.Wert().Zeilen.size(), 2u) << "the head and the team's own row";
    }

    // Team 1's sheet unchanged, team 2's filled in as CSV.
    boegen.Schreiben("zwei.csv",
                     "Entscheidungsbogen;Kurs;" + kurs + ";Periode;1\r\nUnternehmen;Team;Preis\r\n2;Tuchwerk;6,2\r\n");
    gewaehlt.Auswahl = {dateien[0], boegen / "zwei.csv"};
    s.meldungen.Liste.clear();
    s.Fenster().Aktion(befehl::BoegenEinlesen)->trigger();
    ASSERT_EQ(s.meldungen.Liste.size(), 1u);
    EXPECT_EQ(s.meldungen.Liste[0].Text,
              "Entscheidungen von Unternehmen 1, 2 für Periode 1 übernommen; noch ohne Bogen: Unternehmen 3.");
    EXPECT_EQ(s.Spielstand().UNParameter(1, 1).Preis, 6.2f);
    EXPECT_EQ(s.Spielstand().Teamname(1), "Tuchwerk");
    EXPECT_TRUE(s.Dialog().Steuerelement(befehl::Speichern)->isEnabled()) << "taken in, not yet saved";

    // A sheet of another period is asked about: no leaves the game as it is.
    boegen.Schreiben("alt.csv", "Entscheidungsbogen;Kurs;" + kurs + ";Periode;0\r\nUnternehmen;Preis\r\n3;7\r\n");
    gewaehlt.Auswahl = {boegen / "alt.csv"};
    s.meldungen.Liste.clear();
    s.meldungen.Vorgabe = Antwort::Nein;
    s.Fenster().Aktion(befehl::BoegenEinlesen)->trigger();
    ASSERT_EQ(s.meldungen.Liste.size(), 1u);
    EXPECT_EQ(s.meldungen.Liste[0].Titel, "Frage");
    EXPECT_NE(s.meldungen.Liste[0].Text.find("alt.csv: Der Bogen ist für Periode 0"), std::string::npos)
        << s.meldungen.Liste[0].Text;
    EXPECT_EQ(s.Spielstand().UNParameter(1, 2).Preis, 5.7f);
    s.meldungen.Vorgabe = Antwort::Ja;
    s.Fenster().Aktion(befehl::BoegenEinlesen)->trigger();
    EXPECT_EQ(s.Spielstand().UNParameter(1, 2).Preis, 7.0f);

    // The decision dialog shows the team's name and keeps a new one at once.
    s.Dann([](QDialog& d) {
        auto* team = Element<QLineEdit>(d, unparameter::Team);
        EXPECT_EQ(team->text(), "Tuchwerk");
        Tippen(*team, "Tuchwerk & Co");
        Element<QPushButton>(d, unparameter::Ok)->click();
    });
    s.Fenster().Aktion(befehl::Unternehmensbefehl(1))->trigger();
    EXPECT_EQ(s.Spielstand().Teamname(1), "Tuchwerk & Co");
    EXPECT_NE(Ordnerdateien(ordner.Pfad())["teams.txt"].find("2=Tuchwerk & Co\n"), std::string::npos);
}
