// Team sheets as different spreadsheets save them all give the same decisions.
#include <gtest/gtest.h>

#include "CliAufruf.h"
#include "JsonLeser.h"
#include "support/TempOrdner.h"

namespace {

// A sheet saved as "Unicode text": UTF-16 with its byte-order mark (the text
// here holds characters below U+0800 only).
std::string Utf16(const std::string& utf8, bool kleinZuerst) {
    std::string aus = kleinZuerst ? "\xFF\xFE" : "\xFE\xFF";
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        unsigned z = static_cast<unsigned char>(utf8[i]);
        if (z >= 0xC0) z = ((z & 0x1F) << 6) | (static_cast<unsigned char>(utf8[++i]) & 0x3F);
        const char a = static_cast<char>(z & 0xFF), b = static_cast<char>(z >> 8);
        aus += kleinZuerst ? std::string{a, b} : std::string{b, a};
    }
    return aus;
}

const std::string unicodeText =
    "Unternehmen\tTeam\tPreis\tWerbung\tGeplante Menge\tVertrieb\tMarktforschungsbericht\t\xC3\x96kologie\r\n"
    "1\tDie Weber\t5,9\t1,25\t4,2\t31\t0\t0,35\r\n"
    "2\tTuchwerk\t6,05\t0,8\t4,4\t29\t1\t0,15\r\n";

TEST(Import, GleicheEntscheidungenAusJederTabellenform) {
    const std::string utf16klein = Utf16(unicodeText, true), utf16gross = Utf16(unicodeText, false);
    const char* const formen[] = {
        // "Unicode text" of a spreadsheet: UTF-16 little- and big-endian, tabs, team names
        utf16klein.c_str(),
        utf16gross.c_str(),
        // commas as separators, decimal commas in quotes, a column of team names
        "Unternehmen,Teamname,Preis,Werbung,Menge,Vertrieb,Marktforschung,Oekologie\n"
        "1,\"Weber, Tuch & Co\",\"5,9\",\"1,25\",\"4,2\",31,0,\"0,35\"\n"
        "2,,\"6,05\",\"0,8\",\"4,4\",29,1,\"0,15\"\n",
        "Unternehmen,Preis,Werbung,Menge,Vertrieb,Marktforschung,Oekologie\n"
        "1,5.9,1.25,4.2,31,0,0.35\n"
        "2,6.05,0.8,4.4,29,1,0.15\n",
        // a German spreadsheet: byte order mark, CRLF, semicolons, decimal commas, dialog labels
        "\xEF\xBB\xBFUnternehmen;Preis:;Werbung:;Geplante Menge:;Vertrieb:;Marktforschungsbericht;\xC3\x96kologie:\r\n"
        "1;5,9;1,25;4,2;31;0;0,35\r\n"
        "2;6,05;0,8;4,4;29;1;0,15\r\n",
        // the same saved in Windows-1252, as a German spreadsheet does unless told otherwise
        "Unternehmen;Preis:;Werbung:;Geplante Menge:;Vertrieb:;Marktforschungsbericht;\xD6kologie:\r\n"
        "1;5,9;1,25;4,2;31;0;0,35\r\n"
        "2;6,05;0,8;4,4;29;1;0,15\r\n",
        // quoted cells, a label broken over two lines, other letter case, rows swapped
        "\"UNTERNEHMEN\",\"Preis\",\" Werbung "
        "\",\"Geplante\nMenge\",\"Vertrieb\",\"marktforschung\",\"\xC3\xB6kologie\"\n"
        "\"2\",\"6.05\",\"0.8\",\"4.4\",\"29\",\"1\",\"0.15\"\n"
        "\"1\",\"5.9\",\"1.25\",\"4.2\",\"31\",\"0\",\"0.35\"\n",
        // an empty column at the end and empty rows, as spreadsheets export a wider range; a Name column
        "Unternehmen;Preis;Werbung;Menge;Vertrieb;Marktforschung;Oekologie;Name;\n"
        "1;5,9;1,25;4,2;31;0;0,35;Spinnerei;\n"
        ";;;;;;;;\n"
        "2;6,05;0,8;4,4;29;1;0,15;;\n"
        ";;;;;;;;\n",
    };
    TempOrdner boegenordner;
    // Each sheet goes into a simulation of its own; they run at the same time.
    std::vector<std::function<void()>> aufgaben;
    const std::size_t laengen[] = {utf16klein.size(), utf16gross.size()};
    for (std::size_t f = 0; f < std::size(formen); ++f)
        aufgaben.push_back([&, f] {
            SCOPED_TRACE("sheet " + std::to_string(f));
            TempOrdner sim;
            ASSERT_EQ(Cli(sim.Pfad(), {"new", "--companies", "2"}).Status, 0);
            const std::string name = "bogen" + std::to_string(f) + ".csv";
            // The UTF-16 sheets hold NUL bytes.
            boegenordner.Schreiben(name, f < 2 ? std::string(formen[f], laengen[f]) : std::string(formen[f]));
            const CliErgebnis e = Cli(sim.Pfad(), {"import", (boegenordner / name).string()});
            ASSERT_EQ(e.Status, 0) << e.Fehler;
            const CliErgebnis d = Cli(sim.Pfad(), {"dump", "--slot", "1"});
            ASSERT_EQ(d.Status, 0) << d.Fehler;
            const JsonWert j = JsonLeser::Lesen(d.Aus);
            const JsonWert& u = j["Unternehmen"];
            EXPECT_EQ(u[0]["Preis"].AlsFloat(), 5.9f);
            EXPECT_EQ(u[0]["Werbung"].AlsFloat(), 1.25f);
            EXPECT_EQ(u[0]["Menge"].AlsFloat(), 4.2f);
            EXPECT_EQ(u[0]["Vertrieb"].AlsGanzzahl(), 31);
            EXPECT_EQ(u[0]["Marktforschung"].AlsGanzzahl(), 0);
            EXPECT_EQ(u[0]["Oekologie"].AlsFloat(), 0.35f);
            EXPECT_EQ(u[1]["Preis"].AlsFloat(), 6.05f);
            EXPECT_EQ(u[1]["Werbung"].AlsFloat(), 0.8f);
            EXPECT_EQ(u[1]["Menge"].AlsFloat(), 4.4f);
            EXPECT_EQ(u[1]["Vertrieb"].AlsGanzzahl(), 29);
            EXPECT_EQ(u[1]["Marktforschung"].AlsGanzzahl(), 1);
            EXPECT_EQ(u[1]["Oekologie"].AlsFloat(), 0.15f);
            // Fields without a column keep their values (the default proposal).
            EXPECT_EQ(u[1]["Technologie"].AlsFloat(), 0.4f);
            EXPECT_EQ(u[1]["Einstellung"].AlsGanzzahl(), 3);
        });
    Gleichzeitig(aufgaben);
}

// German numbers as a lecturer's spreadsheet writes them: the cells of one
// file decide what a point means, units after a value are read, and a value
// far outside the usual is taken with a warning.
TEST(Import, DeutscheZahlenUndWarnungen) {
    TempOrdner sim, boegen;
    ASSERT_EQ(Cli(sim.Pfad(), {"new", "--companies", "2"}).Status, 0);
    auto einlesen = [&](const std::string& name, const std::string& inhalt) {
        boegen.Schreiben(name, inhalt);
        return Cli(sim.Pfad(), {"import", (boegen / name).string()});
    };
    auto wert = [&](const char* bereich, int index, const char* feld) {
        const JsonWert j = JsonLeser::Lesen(Cli(sim.Pfad(), {"dump", "--slot", "1"}).Aus);
        return index < 0 ? j[bereich][feld].AlsFloat() : j[bereich][index][feld].AlsFloat();
    };

    // Nothing else in the file tells what the point means.
    CliErgebnis e = einlesen("l1.csv", "Bezeichnung;Wert;Einheit;Feld\r\nMarkt: Volumen;1.250;MDM;Marktvolumen\r\n");
    EXPECT_EQ(e.Status, 2);
    EXPECT_NE(e.Fehler.find("'1.250' ist nicht zulässig: das lässt sich als 1250 (Punkt als Tausendertrennzeichen) "
                            "oder 1,25 (Punkt als Dezimaltrennzeichen) lesen"),
              std::string::npos)
        << e.Fehler;
    EXPECT_EQ(wert("Spielleitung", -1, "Marktvolumen"), 155.0f);  // as before
    // A file of decimal commas: the point separates thousands.
    e = einlesen("l2.csv",
                 "Bezeichnung;Wert;Einheit;Feld\r\nMarkt: Volumen;1.250;MDM;Marktvolumen\r\n"
                 "Fertigung: Roh- Hilfs- u. Betriebsstoffe;26,5;DM/EH;RHB\r\n");
    ASSERT_EQ(e.Status, 0) << e.Fehler;
    EXPECT_EQ(wert("Spielleitung", -1, "Marktvolumen"), 1250.0f);
    EXPECT_EQ(wert("Spielleitung", -1, "RHB"), 26.5f);
    EXPECT_EQ(e.Fehler,
              "import: Warnung: Feld Marktvolumen: 1250 MDM liegt außerhalb des üblichen Bereichs (50 bis 500 MDM)\n");

    // Percentages and prices as a spreadsheet formats them.
    e = einlesen("t.csv",
                 "Unternehmen;Preis;freiwil. Sozialleistungen;Werbung\r\n"
                 "1;5,85 \xE2\x82\xAC;5,00 %;1\r\n2;6,00 \xE2\x82\xAC;0,05;1200000\r\n");
    ASSERT_EQ(e.Status, 0) << e.Fehler;
    EXPECT_EQ(wert("Unternehmen", 0, "Preis"), 5.85f);
    EXPECT_EQ(wert("Unternehmen", 0, "Zusatzkosten"), 5.0f);
    EXPECT_EQ(wert("Unternehmen", 1, "Zusatzkosten"), 0.05f);
    EXPECT_EQ(e.Fehler,
              "import: Warnung: Unternehmen 2, Feld Zusatzkosten: 0,05 % ist ungewöhnlich klein (üblich 0 bis 30 "
              "%); als Bruch geschrieben? 5 % wird als 5 eingegeben\n"
              "import: Warnung: Unternehmen 2, Feld Werbung: 1200000 Mio DM liegt außerhalb des üblichen Bereichs "
              "(0 bis 10 Mio DM)\n");

    // set reads as the sheets do, and warns alike.
    e = Cli(sim.Pfad(), {"set", "--company", "1", "Preis=5,9", "Werbung=1200000"});
    ASSERT_EQ(e.Status, 0) << e.Fehler;
    EXPECT_EQ(e.Fehler,
              "set: Warnung: Feld Werbung: 1200000 Mio DM liegt außerhalb des üblichen Bereichs (0 bis 10 Mio DM)\n");
    EXPECT_EQ(wert("Unternehmen", 0, "Preis"), 5.9f);
    EXPECT_EQ(wert("Unternehmen", 0, "Werbung"), 1200000.0f);
}

}  // namespace
