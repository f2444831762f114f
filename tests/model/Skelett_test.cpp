// Smoke test that the core links.
#include <gtest/gtest.h>

#include "model/Feldtabelle.h"

TEST(Feldtabelle, ZaehltAlleWerte) {
    std::size_t werte = 0;
    for (const auto& f : UNFelder()) werte += f.Anzahl;
    EXPECT_EQ(werte, 286u);
    EXPECT_NE(UNFeld("Ausschüttung"), nullptr);
}
