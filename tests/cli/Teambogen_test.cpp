// Sheets as teams really hand them in: one file per team, several files at
// once, sheets of a period or course the game is not at, and the teams' names
// that travel with them.
#include <gtest/gtest.h>

#include "CliAufruf.h"
#include "JsonLeser.h"
#include "support/TempOrdner.h"

namespace {

namespace fs = std::filesystem;

void Erfolgreich(const fs::path& ordner, const std::vector<std::string>& args) {
    const CliErgebnis e = Cli(ordner, args);
    ASSERT_EQ(e.Status, 0) << args.front() << ": " << e.Fehler;
}

float Preis(const fs::path& sim, int unternehmen) {
    return JsonLeser::Lesen(Cli(sim, {"dump", "--slot", "1"}).Aus)["Unternehmen"][unternehmen]["Preis"].AlsFloat();
}

// A cell of a team's CSV sheet (the row of its company) replaced.
std::string MitPreis(std::string bogen, const std::string& alt, const std::string& neu) {
    const std::size_t p = bogen.find(";" + alt + ";", bogen.find("\r\n", bogen.find("Unternehmen;Team")));
    bogen.replace(p + 1, alt.size(), neu);
    return bogen;
}

}  // namespace

TEST(Teambogen, JeTeamEinBogenZurueckUndWasNochFehlt) {
    TempOrdner sim, aus;
    Erfolgreich(sim.Pfad(), {"new", "--companies", "4"});
    Erfolgreich(sim.Pfad(), {"teams", "2=Tuchwerk"});
    const fs::path ordner = aus / "boegen";
    const CliErgebnis geteilt = Cli(sim.Pfad(), {"sheet", "--split", "-o", ordner.string()});
    ASSERT_EQ(geteilt.Status, 0) << geteilt.Fehler;
    const std::string kurs = sim.Pfad().filename().string();
    std::vector<fs::path> dateien;
    for (int u = 1; u <= 4; ++u)
        dateien.push_back(ordner / (kurs + "_Unternehmen" + std::to_string(u) + "_Periode1.csv"));
    for (const fs::path& d : dateien) EXPECT_NE(geteilt.Aus.find(d.string() + "\n"), std::string::npos) << geteilt.Aus;
    // A team's sheet holds its own row only, with its name where known.
    const std::string zwei = DateiInhalt(dateien[1]);
    EXPECT_NE(zwei.find(";Unternehmen;2\r\n"), std::string::npos) << zwei;
    EXPECT_NE(zwei.find("\r\n2;Tuchwerk;5,7;"), std::string::npos) << zwei;
    EXPECT_EQ(zwei.find("\r\n1;"), std::string::npos) << zwei;

    // Team 2 mails its sheet with a new name and price; then teams 1 and 4 together.
    aus.Schreiben("zwei.csv", MitPreis(zwei, "5,7", "6,2").replace(zwei.find("Tuchwerk"), 8, "Tuchwerk & Co"));
    CliErgebnis e = Cli(sim.Pfad(), {"import", (aus / "zwei.csv").string()});
    ASSERT_EQ(e.Status, 0) << e.Fehler;
    EXPECT_EQ(e.Aus,
              "Entscheidungen von Unternehmen 2 für Periode 1 übernommen; noch ohne Bogen: Unternehmen 1, 3, 4.\n");
    EXPECT_EQ(Preis(sim.Pfad(), 1), 6.2f);
    aus.Schreiben("eins.csv", MitPreis(DateiInhalt(dateien[0]), "5,7", "5,9"));
    e = Cli(sim.Pfad(), {"import", (aus / "eins.csv").string(), dateien[3].string()});
    ASSERT_EQ(e.Status, 0) << e.Fehler;
    EXPECT_EQ(e.Aus, "Entscheidungen von Unternehmen 1, 4 für Periode 1 übernommen; noch ohne Bogen: Unternehmen 3.\n");
    EXPECT_EQ(Preis(sim.Pfad(), 0), 5.9f);
    const CliErgebnis status = Cli(sim.Pfad(), {"status"});
    EXPECT_NE(status.Aus.find("Teams: 2 Tuchwerk & Co\nNoch ohne Bogen: Unternehmen 3\n"), std::string::npos)
        << status.Aus;
    EXPECT_EQ(Cli(sim.Pfad(), {"teams"}).Aus, "1\n2 Tuchwerk & Co\n3\n4\n");

    // A company in two files is refused, naming both, and nothing changes.
    const auto vorher = Ordnerinhalt(sim.Pfad());
    e = Cli(sim.Pfad(), {"import", dateien[2].string(), (aus / "eins.csv").string(), dateien[0].string()});
    EXPECT_EQ(e.Status, 2);
    EXPECT_NE(e.Fehler.find(dateien[0].string() + ": das Unternehmen 1 steht auch in " + (aus / "eins.csv").string()),
              std::string::npos)
        << e.Fehler;
    EXPECT_TRUE(Ordnerinhalt(sim.Pfad()) == vorher);
    // The last sheet completes the period.
    e = Cli(sim.Pfad(), {"import", dateien[2].string()});
    EXPECT_EQ(e.Aus,
              "Entscheidungen von Unternehmen 3 für Periode 1 übernommen; alle Bögen der Periode sind "
              "eingegangen.\n");
}

TEST(Teambogen, BogenEinerAnderenPeriodeOderEinesAnderenKurses) {
    TempOrdner sim, anderer, aus;
    Erfolgreich(sim.Pfad(), {"new", "--companies", "2"});
    Erfolgreich(anderer.Pfad(), {"new", "--companies", "2"});
    const fs::path alt = aus / "alt.xlsx", fremd = aus / "fremd.ods";
    Erfolgreich(sim.Pfad(), {"sheet", "-o", alt.string()});
    Erfolgreich(anderer.Pfad(), {"sheet", "-o", fremd.string()});
    Erfolgreich(sim.Pfad(), {"compute"});
    Erfolgreich(sim.Pfad(), {"close"});

    // Last period's sheet is no longer taken without a word.
    const auto vorher = Ordnerinhalt(sim.Pfad());
    CliErgebnis e = Cli(sim.Pfad(), {"import", alt.string()});
    EXPECT_EQ(e.Status, 2);
    const std::string kurs = sim.Pfad().filename().string();
    EXPECT_NE(
        e.Fehler.find("import: " + alt.string() + ": der Bogen ist für Periode 1 des Kurses '" + kurs +
                      "', das Spiel steht in Periode 2 des Kurses '" + kurs + "' (--force übernimmt ihn trotzdem)"),
        std::string::npos)
        << e.Fehler;
    e = Cli(sim.Pfad(), {"import", fremd.string()});
    EXPECT_EQ(e.Status, 2);
    EXPECT_NE(e.Fehler.find("des Kurses '" + anderer.Pfad().filename().string() + "'"), std::string::npos) << e.Fehler;
    EXPECT_TRUE(Ordnerinhalt(sim.Pfad()) == vorher);
    // Taken when the lecturer says so.
    e = Cli(sim.Pfad(), {"import", "--force", alt.string()});
    EXPECT_EQ(e.Status, 0) << e.Fehler;
    EXPECT_NE(e.Aus.find("für Periode 2 übernommen"), std::string::npos) << e.Aus;
    // A sheet from before sheets named their period is read as today's.
    aus.Schreiben("ohne.csv", "Unternehmen;Preis\r\n1;6,1\r\n");
    EXPECT_EQ(Cli(sim.Pfad(), {"import", (aus / "ohne.csv").string()}).Status, 0);
}

TEST(Teambogen, TeamnamenWerdenGeprueft) {
    TempOrdner sim, aus;
    Erfolgreich(sim.Pfad(), {"new", "--companies", "2"});
    const struct {
        std::vector<std::string> Aufruf;
        const char* Meldung;
    } faelle[] = {
        {{"teams", "3=Drei"}, "Unternehmen '3' ist nicht zulässig: erwartet eine Zahl von 1 bis 2"},
        {{"teams", "1=" + std::string(50, 'x')}, "Team 1: höchstens 49 Zeichen"},
        {{"teams", "1=Schneemann \xE2\x98\x83"}, "Windows-1252"},
        {{"teams", "Weber"}, "'Weber' ist keine Zuweisung"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.Meldung);
        const CliErgebnis e = Cli(sim.Pfad(), f.Aufruf);
        EXPECT_EQ(e.Status, 2);
        EXPECT_NE(e.Fehler.find(f.Meldung), std::string::npos) << e.Fehler;
    }
    // A name from a sheet is checked as well; a blank forgets none.
    aus.Schreiben("t.csv", "Unternehmen;Team;Preis\r\n1;" + std::string(50, 'y') + ";6\r\n");
    const CliErgebnis e = Cli(sim.Pfad(), {"import", (aus / "t.csv").string()});
    EXPECT_EQ(e.Status, 2);
    EXPECT_NE(e.Fehler.find("Zeile 2: Team 1: höchstens 49 Zeichen"), std::string::npos) << e.Fehler;
    Erfolgreich(sim.Pfad(), {"teams", "1=Die Weber", "2=Tuchwerk"});
    Erfolgreich(sim.Pfad(), {"teams", "2="});
    EXPECT_EQ(Cli(sim.Pfad(), {"teams"}).Aus, "1 Die Weber\n2\n");
}
