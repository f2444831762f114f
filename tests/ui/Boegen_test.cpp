// The teams' sheets in the desktop program: "Entscheidungsbögen schreiben..."
// writes one per team, "Bögen einlesen..." takes several in with the checks
// and messages of the command line, and the decision dialog keeps the team's
// name.
#include <gtest/gtest.h>

#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>

#include "Spielleiter.h"
#include "spiel/Bogendatei.h"
#include "ui/hauptdialog/Bogenwahl.h"

namespace {

// The folder, form and files the user would choose; the sheet the dialog
// would show.
struct Gewaehlt final : Bogenwahl {
    std::filesystem::path Zielordner;
    Tabellenformat Format = Tabellenformat::Xlsx;
    std::vector<std::filesystem::path> Auswahl;
    std::filesystem::path Vorschlag;
    std::optional<Bogenziel> Ziel(QWidget*, const std::filesystem::path& vorschlag) override {
        Vorschlag = vorschlag;
        return Bogenziel{Zielordner, Format};
    }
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
    EXPECT_EQ(gewaehlt.Vorschlag, ordner.Pfad() / (kurs + "_Unternehmen1_Periode1.xlsx"));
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

TEST(Boegen, InJederFormDieDasDateifensterAnbietet) {
    // The file types in the dialog's order, each the form of its sheets; a
    // dialog that tells no type of these leaves it to the name's extension.
    for (int typ = 0; typ < 3; ++typ)
        EXPECT_TRUE(Bogentypen()[typ].contains(
            QString::fromStdString("(*." + Endung(GewaehltesFormat("kurs1_Unternehmen1_Periode1.xlsx", typ)) + ")")))
            << Bogentypen()[typ].toStdString();
    const struct {
        const char* Datei;
        int Typ;
        Tabellenformat Format;
    } faelle[] = {
        {"b.xlsx", 1, Tabellenformat::Ods}, {"b.xlsx", 2, Tabellenformat::Csv}, {"b.ODS", -1, Tabellenformat::Ods},
        {"b.csv", -1, Tabellenformat::Csv}, {"b", -1, Tabellenformat::Xlsx},    {"b.txt", -1, Tabellenformat::Xlsx},
    };
    for (const auto& f : faelle) EXPECT_EQ(GewaehltesFormat(f.Datei, f.Typ), f.Format) << f.Datei << " " << f.Typ;

    // Qt's dialog, not shown: the first team's sheet in the game's folder,
    // the three types, the one chosen the form of the sheets.
    TempOrdner ziel;
    const std::unique_ptr<QFileDialog> dialog =
        Bogenzieldialog(nullptr, ziel.Pfad() / "kurs1_Unternehmen1_Periode1.xlsx");
    EXPECT_EQ(dialog->nameFilters(), Bogentypen());
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
    Bogenziel gewaehltesZiel = GewaehltesZiel(*dialog);
    EXPECT_EQ(gewaehltesZiel.Ordner, ziel.Pfad());
    EXPECT_EQ(gewaehltesZiel.Format, Tabellenformat::Xlsx);
    dialog->selectNameFilter(Bogentypen()[1]);
    EXPECT_EQ(GewaehltesZiel(*dialog).Format, Tabellenformat::Ods);
    dialog->selectNameFilter(Bogentypen()[2]);
    EXPECT_EQ(GewaehltesZiel(*dialog).Format, Tabellenformat::Csv);

    // The sheets written in the form chosen, each read back with its team's
    // row; those already there asked about in that form.
    TempOrdner ordner, boegen;
    Spielleiter s(ordner.Pfad());
    s.Neu(2, true);
    auto wahl = std::make_unique<Gewaehlt>();
    Gewaehlt& gewaehlt = *wahl;
    s.Dialog().Bogendialog = std::move(wahl);
    const std::string kurs = ordner.Pfad().filename().string();
    for (Tabellenformat form : {Tabellenformat::Ods, Tabellenformat::Csv}) {
        SCOPED_TRACE(Endung(form));
        gewaehlt.Zielordner = boegen.Pfad() / Endung(form);
        gewaehlt.Format = form;
        s.meldungen.Liste.clear();
        s.Fenster().Aktion(befehl::BoegenSchreiben)->trigger();
        ASSERT_EQ(s.meldungen.Liste.size(), 1u);
        EXPECT_EQ(s.meldungen.Liste[0].Titel, "Information") << s.meldungen.Liste[0].Text;
        for (int u = 1; u <= 2; ++u) {
            const std::filesystem::path d =
                gewaehlt.Zielordner / (kurs + "_Unternehmen" + std::to_string(u) + "_Periode1." + Endung(form));
            const Wertergebnis<Entscheidungsbogen> b = BogendateiLesen(d);
            ASSERT_TRUE(b) << d << ": " << b.Text;
            EXPECT_EQ(b.Wert().Zeilen.size(), 2u);
        }
        s.meldungen.Liste.clear();
        s.meldungen.Vorgabe = Antwort::Nein;
        s.Fenster().Aktion(befehl::BoegenSchreiben)->trigger();
        ASSERT_EQ(s.meldungen.Liste.size(), 1u);
        EXPECT_EQ(s.meldungen.Liste[0].Titel, "Frage");
        EXPECT_NE(s.meldungen.Liste[0].Text.find("_Unternehmen2_Periode1." + Endung(form)), std::string::npos)
            << s.meldungen.Liste[0].Text;
        s.meldungen.Vorgabe = Antwort::Ja;
    }
}
