// Sheets out and in: sheet writes the period's decisions (or the game
// leader's values) for a spreadsheet, import reads them back unchanged, show
// lists them; export writes the history.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>

#include "CliAufruf.h"
#include "JsonLeser.h"
#include "support/TempOrdner.h"

namespace {

namespace fs = std::filesystem;

// The UTF-8 byte order mark. The tests cut off bom.size() bytes before splitting a sheet, since
// the first cell would otherwise begin with it.
const std::string bom = "\xEF\xBB\xBF";

// The ASSERT leaves just this helper, so the calling test goes on after a failure. args must not
// be empty, because front() names the command in the message.
void Erfolgreich(const fs::path& ordner, const std::vector<std::string>& args) {
    const CliErgebnis e = Cli(ordner, args);
    ASSERT_EQ(e.Status, 0) << args.front() << ": " << e.Fehler;
}

// An ending at the very end of the text adds no empty element, so the size is the number of rows;
// a last line without an ending is kept. With the default CRLF, a lone line feed stays inside its
// row.
std::vector<std::string> Zeilen(const std::string& text, const std::string& ende = "\r\n") {
    std::vector<std::string> z;
    for (std::size_t von = 0; von < text.size();) {
        std::size_t bis = text.find(ende, von);
        if (bis == std::string::npos) bis = text.size();
        z.push_back(text.substr(von, bis - von));
        // If no ending was found, bis is the text's size, and the step beyond it ends the loop.
        von = bis + ende.size();
    }
    return z;
}

// The defaults of a company's decisions, one row per company.
// The title line names course (the folder) and period.
std::string Titel(const fs::path& sim, const char* art = "Entscheidungsbogen") {
    return std::string(art) + ";Kurs;" + sim.filename().string() +
           ";Periode;1;Gesch\xC3\xA4"
           "ftsjahr;2001";
}

// The folder's files but the teams file, which records the sheets that came
// in, and the check record, which names it.
std::map<std::string, std::string> OhneTeams(std::map<std::string, std::string> dateien) {
    dateien.erase("teams.txt");
    dateien.erase("pruefsummen.sha256");
    return dateien;
}

// The defaults of a company's decisions, one row per company.
TEST(Bogen, EntscheidungsbogenVorausgefuelltImFormDeutscherTabellen) {
    TempOrdner sim;
    Erfolgreich(sim.Pfad(), {"new", "--companies", "2"});
    const CliErgebnis e = Cli(sim.Pfad(), {"sheet"});
    ASSERT_EQ(e.Status, 0) << e.Fehler;
    EXPECT_EQ(e.Aus, bom + Titel(sim.Pfad()) + "\r\n" +
                         "Unternehmen;Team;Preis;Werbung;Vertrieb;Marktforschungsbericht;Technologie;\xC3\x96kologie;"
                         "Geplante Menge;Investitionen (Maschinen);Desinvestitionen (Maschinen);Einstellungen "
                         "(Personal);Entlassungen (Personal);freiwil. Sozialleistungen;Kauf von Wertpapieren;Geplante "
                         "Dividende\r\n"
                         "1;;5,7;1;30;1;0,4;0,1;4;0;0;3;0;5;1,5;0,2\r\n"
                         "2;;5,7;1;30;1;0,4;0,1;4;0;0;3;0;5;1,5;0,2\r\n");
}

TEST(Bogen, UnveraendertZurueckgelesenAendertNichts) {
    TempOrdner sim, boegen;
    // An INI value the dialog could not hold comes back as it stands: eleven
    // digits, stored as the nearest float 12345678848 (a multiple of 1024).
    sim.Schreiben("planor.ini", "[Unternehmenparameter default]\nWerbung=12345678901\n");
    Erfolgreich(sim.Pfad(), {"new", "--companies", "3"});
    Erfolgreich(sim.Pfad(), {"set", "--company", "2", "Preis=5.1230", "Oekologie=0.00001", "Vertrieb=123456789"});
    Erfolgreich(sim.Pfad(), {"set", "--leader", "Marktvolumen=123.7150", "aoErtraege[3]=0.25"});
    Erfolgreich(sim.Pfad(), {"compute"});
    const fs::path bogen = boegen / "bogen.csv", leitung = boegen / "leitung.csv";
    Erfolgreich(sim.Pfad(), {"sheet", "-o", bogen.string()});
    Erfolgreich(sim.Pfad(), {"sheet", "--leader", "-o", leitung.string()});
    EXPECT_NE(DateiInhalt(bogen).find("\r\n2;;5,123;12345678848;123456789;1;0,4;0,00001;"), std::string::npos)
        << DateiInhalt(bogen);
    const auto vorher = Ordnerinhalt(sim.Pfad());
    for (const fs::path& datei : {bogen, leitung}) {
        SCOPED_TRACE(datei.filename().string());
        Erfolgreich(sim.Pfad(), {"import", datei.string()});
        EXPECT_TRUE(OhneTeams(Ordnerinhalt(sim.Pfad())) == OhneTeams(vorher));
        EXPECT_NE(Cli(sim.Pfad(), {"status"}).Aus.find("Zustand: berechnet\n"), std::string::npos)
            << "an unchanged sheet does not make the computation stale";
    }
    // A value in that form that is not the stored one is refused as usual.
    std::string anders = DateiInhalt(bogen);
    anders.replace(anders.find("12345678848"), 11, "12345678849");
    boegen.Schreiben("anders.csv", anders);
    const CliErgebnis e = Cli(sim.Pfad(), {"import", (boegen / "anders.csv").string()});
    EXPECT_EQ(e.Status, 2);
    EXPECT_NE(e.Fehler.find("'12345678849'"), std::string::npos) << e.Fehler;
    EXPECT_TRUE(OhneTeams(Ordnerinhalt(sim.Pfad())) == OhneTeams(vorher));
}

TEST(Bogen, SpielleitungsbogenMitEinheitenLesenUndSchreiben) {
    TempOrdner sim, boegen;
    Erfolgreich(sim.Pfad(), {"new", "--companies", "2"});
    const CliErgebnis e = Cli(sim.Pfad(), {"sheet", "--leader"});
    ASSERT_EQ(e.Status, 0) << e.Fehler;
    const std::vector<std::string> z = Zeilen(e.Aus.substr(bom.size()));
    // Period 1 has the second column of the defaults; the extraordinary items
    // of the two companies are 0.
    ASSERT_EQ(z.size(), 2u + 35u + 4u) << e.Aus;
    EXPECT_EQ(z[0], Titel(sim.Pfad(), "Spielleitungsbogen"));
    EXPECT_EQ(z[1], "Bezeichnung;Wert;Einheit;Feld");
    EXPECT_EQ(z[2], "Markt: Volumen;155;MDM;Marktvolumen");
    EXPECT_EQ(z[3], "Markt: Elastizit\xC3\xA4t;0,001;;Elastizitaet");
    EXPECT_EQ(z[4], "Personal: L\xC3\xB6hne und Geh\xC3\xA4lter: L\xC3\xB6hne;51000;DM;LuG_P");
    EXPECT_EQ(z[15], "Fertigung: Roh- Hilfs- u. Betriebsstoffe;26,5;DM/EH;RHB");
    EXPECT_EQ(z[38],
              "Au\xC3\x9F"
              "erordentliche Ertr\xC3\xA4ge: Unternehmen 2;0;MDM;aoErtraege[2]");
    EXPECT_EQ(z[39],
              "Au\xC3\x9F"
              "erordentliche Aufwendungen: Unternehmen 1;0;MDM;aoAufwendungen[1]");

    // A sheet of a few rows; a row without its field is named by its designation.
    boegen.Schreiben("leitung.csv",
                     "Bezeichnung;Wert;Einheit;Feld\r\n"
                     "Markt: Volumen;160,5;MDM;Marktvolumen\r\n"
                     "Au\xC3\x9F"
                     "erordentliche Ertr\xC3\xA4ge: Unternehmen 2;0,3;MDM;\r\n");
    const CliErgebnis i = Cli(sim.Pfad(), {"import", (boegen / "leitung.csv").string()});
    ASSERT_EQ(i.Status, 0) << i.Fehler;
    EXPECT_EQ(i.Aus, "2 Spielleitungswert(e) für Periode 1 übernommen.\n");
    const JsonWert j = JsonLeser::Lesen(Cli(sim.Pfad(), {"dump", "--slot", "1"}).Aus);
    EXPECT_EQ(j["Spielleitung"]["Marktvolumen"].AlsFloat(), 160.5f);
    EXPECT_EQ(j["Spielleitung"]["aoErtraege"][1].AlsFloat(), 0.3f);
    EXPECT_EQ(j["Spielleitung"]["RHB"].AlsFloat(), 26.5f);
}

TEST(Bogen, ShowZeigtDieEingabenNebeneinander) {
    TempOrdner sim;
    Erfolgreich(sim.Pfad(), {"new", "--companies", "2"});
    // Gives the two companies values of different length. "5.95" is the widest with four
    // characters, so a company's column takes six.
    Erfolgreich(sim.Pfad(), {"set", "--company", "2", "Preis=5.95", "Investitionen=12"});
    const CliErgebnis e = Cli(sim.Pfad(), {"show"});
    ASSERT_EQ(e.Status, 0) << e.Fehler;
    // The columns: the widest label and two blanks, the widest unit, then
    // each company right-aligned in two blanks more than the widest value.
    EXPECT_EQ(e.Aus,
              "Entscheidungen, Periode 1 offen\n"
              "Unternehmen                                    1     2\n"
              "Preis                         DM             5.7  5.95\n"
              "Werbung                       Mio DM           1     1\n"
              "Vertrieb                      Anzahl          30    30\n"
              "Marktforschungsbericht        1 = bestellt     1     1\n"
              "Technologie                   Mio DM         0.4   0.4\n"
              "\xC3\x96kologie                      Mio DM         0.1   0.1\n"
              "Geplante Menge                Mio. m           4     4\n"
              "Zukauf von Fertigprodukten    Mio. m           0     0\n"
              "Investitionen (Maschinen)     Anzahl           0    12\n"
              "Desinvestitionen (Maschinen)  Anzahl           0     0\n"
              "Einstellungen (Personal)      Anzahl           3     3\n"
              "Entlassungen (Personal)       Anzahl           0     0\n"
              "freiwil. Sozialleistungen     %                5     5\n"
              "Arbeitszeit                   Std/Tag         24    24\n"
              "Kauf von Wertpapieren         Mio DM         1.5   1.5\n"
              "Geplante Dividende            Mio DM         0.2   0.2\n");
    Erfolgreich(sim.Pfad(), {"compute"});
    // Setting a leader's value after compute is what puts the note about altered inputs into the
    // heading.
    Erfolgreich(sim.Pfad(), {"set", "--leader", "RHB=28"});
    const CliErgebnis l = Cli(sim.Pfad(), {"show", "--leader"});
    ASSERT_EQ(l.Status, 0) << l.Fehler;
    // show ends its lines with a plain line feed, unlike the sheets with their CRLF.
    const std::vector<std::string> z = Zeilen(l.Aus, "\n");
    EXPECT_EQ(z[0], "Spielleitungsdaten, Periode 1 berechnet, Eingaben seit der Berechnung ge\xC3\xA4ndert");
    // The widest label (47 characters), the values right-aligned in the widest
    // (6, "110000") and two blanks, then the unit.
    EXPECT_EQ(z[1], "Markt: Volumen                                      155 MDM");
    // The elasticity has no unit, so the line must end with the value and no trailing blanks. The
    // "ä" is two bytes but counts as one column in the alignment.
    EXPECT_EQ(z[2], "Markt: Elastizit\xC3\xA4t                                0.001");
    EXPECT_EQ(z[14], "Fertigung: Roh- Hilfs- u. Betriebsstoffe             28 DM/EH");
    EXPECT_EQ(z.size(), 1u + 35u + 4u);
}

// Reads a number of the sheet's form ("4,0000167").
float Dezimal(std::string text) {
    // strtof in the C locale would stop at the comma and read "4,0000167" as 4. The text is taken
    // by value, so the caller's cell keeps its comma.
    for (char& c : text)
        if (c == ',') c = '.';
    return std::strtof(text.c_str(), nullptr);
}

// The cells of a CSV line; a grade written as the formula ="2-" is its text.
std::vector<std::string> Csvzellen(const std::string& zeile) {
    std::vector<std::string> zellen;
    for (std::size_t von = 0;;) {
        const std::size_t bis = zeile.find(';', von);
        std::string z = zeile.substr(von, bis - von);
        if (z.starts_with("\"=\"\"") && z.ends_with("\"\"\"")) z = z.substr(4, z.size() - 7);
        zellen.push_back(z);
        if (bis == std::string::npos) break;
        von = bis + 1;
    }
    return zellen;
}

TEST(Bogen, ExportJePeriodeUndUnternehmenEineZeile) {
    TempOrdner sim;
    Erfolgreich(sim.Pfad(), {"new", "--companies", "6"});
    Erfolgreich(sim.Pfad(), {"teams", "3=Die Weber"});
    const CliErgebnis e = Cli(sim.Pfad(), {"export"});
    ASSERT_EQ(e.Status, 0) << e.Fehler;
    ASSERT_EQ(e.Aus.substr(0, 3), bom);
    const std::vector<std::string> z = Zeilen(e.Aus.substr(bom.size()));
    ASSERT_EQ(z.size(), 1u + 6u) << "period 0 only, six companies";
    EXPECT_EQ(z[0],
              "Periode;Gesch\xC3\xA4"
              "ftsjahr;Unternehmen;Team;Preis (DM/m);Absatz (Mio. m);Marktanteil Menge (%);Marktanteil "
              "Wert (%);Umsatz (Mio. DM);Jahres\xC3\xBC"
              "berschuss vor Steuern (Mio. DM);Jahres\xC3\xBC"
              "berschuss nach Steuern (Mio. DM);Jahres\xC3\xBC"
              "berschuss nach Steuern, kumuliert (Mio. DM);Kasse (Mio. DM);Eigenkapital (Mio. DM);Bilanzsumme "
              "(Mio. DM);Eigenkapitalquote (%);Note Eigenkapitalquote;Schuldentilgungsdauer (Jahre);Note "
              "Schuldentilgungsdauer;Cash-flow-Rate (%);Note Cash-flow-Rate;Gesamtkapitalrentabilit\xC3\xA4t (%);Note "
              "Gesamtkapitalrentabilit\xC3\xA4t;Durchschnittsnote der "
              "Bilanzanalyse;Fertigungspersonal;Vertriebspersonal;Verwaltungspersonal;Maschinen;Realisiertes "
              "Marktvolumen (Mio. DM);Durchschnittspreis (DM/m);Gesamtabsatz (Mio. m)");
    const std::vector<std::string> zellen = Csvzellen(z[3]);
    ASSERT_EQ(zellen.size(), 31u) << z[3];
    // The initial situation of six equal companies, as worked out for the
    // engine, at the decimals the reports show: amounts in Mio. DM with
    // three (as the profit and loss account and the finance report), price,
    // sales and shares with two (as the game leader's report).
    EXPECT_EQ(zellen[0], "0");
    EXPECT_EQ(zellen[1], "2000");
    EXPECT_EQ(zellen[2], "3");
    EXPECT_EQ(zellen[3], "Die Weber");
    EXPECT_EQ(zellen[4], "5,70");
    EXPECT_EQ(zellen[5], "4,00");   // 4,0000167 stored
    EXPECT_EQ(zellen[6], "16,67");  // 16,666668
    EXPECT_EQ(zellen[8], "22,800");
    EXPECT_EQ(zellen[10], "0,281");  // 0,28125882 stored
    EXPECT_EQ(zellen[11], "0,000");  // the running profit counts the played periods only
    EXPECT_EQ(zellen[12], "0,211");
    EXPECT_EQ(zellen[14], "19,731");
    EXPECT_EQ(zellen[28], "136,801");  // 6 x 22,800095
    // Each amount as the company's report of the period prints it, on the
    // line of its label.
    const struct {
        std::size_t Spalte;
        const char* Bericht;
        const char* Zeile;
    } berichtet[] = {
        {8, "guv", "Umsatzerlöse"},
        {9, "guv", "Jahresüberschuß/-fehlbetrag vor Steuern"},
        {10, "guv", "Jahresüberschuß/-fehlbetrag nach Steuern"},
        {12, "finanz", "= Kassenendbestand"},
        {13, "finanz", "Eigenkapital "},
        {14, "finanz", "Bilanzsumme"},
    };
    for (const auto& b : berichtet) {
        SCOPED_TRACE(b.Zeile);
        const std::string bericht = Cli(sim.Pfad(), {"report", b.Bericht, "--company", "3", "--period", "0"}).Aus;
        const std::size_t stelle = bericht.find(b.Zeile);
        ASSERT_NE(stelle, std::string::npos) << bericht;
        const std::string zeile = bericht.substr(stelle, bericht.find('\n', stelle) - stelle);
        EXPECT_TRUE(zeile.ends_with(" " + zellen[b.Spalte])) << zeile << " / " << zellen[b.Spalte];
    }
    // Equity ratio: equity over the balance-sheet total, graded "1" from 31,66 %.
    EXPECT_NEAR(Dezimal(zellen[15]), Dezimal(zellen[13]) * 100.0f / Dezimal(zellen[14]), 0.05);
    EXPECT_EQ(zellen[16], "1");
    // The mean of the grades 1, 2, 2+ and 6: (1 + 2 + 1.7 + 6) / 4.
    EXPECT_EQ(zellen[23], "2,675");
    EXPECT_EQ(zellen[24], "70");
    EXPECT_EQ(zellen[27], "100");
    // The market: six equal companies' turnover and sales, their price.
    EXPECT_NEAR(Dezimal(zellen[28]), 6 * 22.800095, 0.01);
    EXPECT_NEAR(Dezimal(zellen[29]), 5.7, 0.01);
    EXPECT_NEAR(Dezimal(zellen[30]), 6 * 4.0000167, 0.01);
    // The grades as the balance analysis prints them for company 3.
    const CliErgebnis k = Cli(sim.Pfad(), {"report", "kennzahlen"});
    for (std::size_t i : {16u, 18u, 20u, 22u})
        EXPECT_NE(k.Aus.find("=> " + zellen[i]), std::string::npos) << zellen[i] << " in " << k.Aus;
    // --exact: the figures as the records hold them.
    const std::vector<std::string> genau = Csvzellen(Zeilen(Cli(sim.Pfad(), {"export", "--exact"}).Aus)[3]);
    EXPECT_EQ(genau[4], "5,7");
    EXPECT_EQ(genau[5], "4,0000167");
    EXPECT_EQ(genau[6], "16,666668");
    EXPECT_EQ(genau[10], "0,28125882");
    EXPECT_EQ(genau[16], "1");
}

}  // namespace
