// Team sheets as different spreadsheets save them all give the same decisions.
#include <gtest/gtest.h>

#include "CliAufruf.h"
#include "JsonLeser.h"
#include "support/TempOrdner.h"

namespace {

TEST(Import, GleicheEntscheidungenAusJederTabellenform) {
    const char* const formen[] = {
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
        // an empty column at the end and empty rows, as spreadsheets export a wider range
        "Unternehmen;Preis;Werbung;Menge;Vertrieb;Marktforschung;Oekologie;;\n"
        "1;5,9;1,25;4,2;31;0;0,35;;\n"
        ";;;;;;;;\n"
        "2;6,05;0,8;4,4;29;1;0,15;;\n"
        ";;;;;;;;\n",
    };
    TempOrdner boegenordner;
    // Each sheet goes into a simulation of its own; they run at the same time.
    std::vector<std::function<void()>> aufgaben;
    for (std::size_t f = 0; f < std::size(formen); ++f)
        aufgaben.push_back([&, f] {
            SCOPED_TRACE("sheet " + std::to_string(f));
            TempOrdner sim;
            ASSERT_EQ(Cli(sim.Pfad(), {"new", "--companies", "2"}).Status, 0);
            const std::string name = "bogen" + std::to_string(f) + ".csv";
            boegenordner.Schreiben(name, formen[f]);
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

}  // namespace
