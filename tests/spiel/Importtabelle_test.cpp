// Reading the game leader's sheet: a sheet without the columns it needs is
// refused with a text, whoever calls the reader, and never read past.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "spiel/Importtabelle.h"

TEST(Importtabelle, SpielleitungsbogenOhneFeldOderWertWirdAbgelehnt) {
    const struct {
        const char* Name;
        std::vector<Zellinhalt> Kopf;
        const char* Grund;
    } faelle[] = {
        {"ohne Feld", {"Bezeichnung", "Wert"}, "Zeile 1: die Spalte \"Feld\" fehlt"},
        {"ohne Wert", {"Feld", "Einheit"}, "Zeile 1: die Spalte \"Wert\" fehlt"},
        {"leerer Kopf", {}, "Zeile 1: die Spalte \"Feld\" fehlt"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.Name);
        const Entscheidungsbogen bogen{{{1, f.Kopf}, {2, {"RHB", "30"}}}};
        EXPECT_EQ(BogenartErkennen(bogen), Bogenart::Entscheidungen);
        const Wertergebnis<std::vector<Zuweisung>> e =
            SpielleitungsbogenLesen(bogen, [](const Eingabefeld&) { return 0u; });
        EXPECT_FALSE(e);
        EXPECT_EQ(e.Text, f.Grund);
        EXPECT_THROW(e.Wert(), std::logic_error);
    }
}
