// Looking fields up by name: names from outside may miss, names the program
// gives must not.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "model/Feldtabelle.h"

// The plain lookups give a null pointer for an unknown name; the Pflichtfeld forms return a
// reference and throw instead. Equal addresses show that both reach the same table entry.
TEST(Feldtabelle, PflichtfeldFindetDasFeldOderMeldetDenFehlerImProgramm) {
    EXPECT_EQ(&UNPflichtfeld("Preis"), UNFeld("Preis"));
    EXPECT_EQ(&SLBlockPflichtfeld("aoErtraege"), SLBlockFeld("aoErtraege"));
    EXPECT_EQ(UNFeld("Preiss"), nullptr);
    EXPECT_EQ(SLBlockFeld("Preis"), nullptr) << "the company's fields are not the game leader's";

    // Turns the outcome into text, so a lookup that wrongly succeeds fails the comparison with
    // "kein Fehler".
    const auto meldung = [](auto&& nachschlagen) {
        try {
            nachschlagen();
        } catch (const std::logic_error& e) {
            return std::string(e.what());
        }
        return std::string("kein Fehler");
    };
    EXPECT_EQ(meldung([] { UNPflichtfeld("Preiss"); }), "record has no field Preiss");
    EXPECT_EQ(meldung([] { SLBlockPflichtfeld("Preis"); }), "record has no field Preis");
}
