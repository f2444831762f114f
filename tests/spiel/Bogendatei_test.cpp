// Reading a sheet file: a file is read whole or refused, never cut off at the
// readers' bound, so that no row and no end of a value is lost unseen.
#include <gtest/gtest.h>

#include <string>

#include "model/Dateilesen.h"
#include "spiel/Bogendatei.h"
#include "support/TempOrdner.h"

TEST(Bogendatei, GanzGelesenOderAbgelehnt) {
    const std::string kopf = "Unternehmen;Preis\n1;5,9\n";
    const struct {
        const char* Name;
        std::size_t Groesse;
        bool Gelesen;
    } faelle[] = {
        {"one byte below the bound", GroessteDatei - 1, true},
        {"at the bound", GroessteDatei, true},
        {"above it", GroessteDatei + 1, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.Name);
        TempOrdner ordner;
        // Blank lines make up the size; they are no rows.
        ordner.Schreiben("bogen.csv", kopf + std::string(f.Groesse - kopf.size(), '\n'));
        const Wertergebnis<Entscheidungsbogen> bogen = BogendateiLesen(ordner / "bogen.csv");
        if (f.Gelesen) {
            ASSERT_TRUE(bogen) << bogen.Text;
            ASSERT_EQ(bogen.Wert().Zeilen.size(), 2u);
            EXPECT_EQ(bogen.Wert().Zeilen[1].Zellen, (std::vector<Zellinhalt>{"1", "5,9"}));
        } else {
            EXPECT_FALSE(bogen);
            EXPECT_EQ(bogen.Text, "'" + (ordner / "bogen.csv").string() +
                                      "' kann nicht gelesen werden: die Datei ist mit 1048577 Bytes zu groß (gelesen "
                                      "werden Dateien bis 1048576 Bytes)");
        }
    }
}
