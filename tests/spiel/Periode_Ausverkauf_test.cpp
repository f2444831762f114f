// Sell-outs over two whole periods, with tiny and huge stocks, one and six
// companies, with and without production in the next period: nothing of the
// stock is left, sales and stock are never negative, and the balance sheet
// balances.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "spiel/TPerioden.h"
#include "support/Meldungsrekorder.h"

namespace {

// The start data of a slot: n companies, slot number 1..8.
TPeriodenData Startdaten(int n, int periodennummer) {
    TPeriodenData d;
    d.AnzahlUnternehmen = static_cast<int16_t>(n);
    d.Periodennummer = static_cast<int16_t>(periodennummer);
    return d;
}

struct Fall {
    const char* Name;
    int Firmen;
    float Vorrat;       // opening stock of every company, Mio. m
    float Menge;        // planned output in the period of the sell-out
    float MengeDanach;  // planned output in the next period
};

const Fall faelle[] = {
    {"Vorgaben", 1, 0.5f, 4.0f, 4.0f},
    {"Vorgaben, danach nichts gefertigt", 1, 0.5f, 4.0f, 0.0f},
    {"sechs Firmen", 6, 0.5f, 3.7f, 4.0f},
    {"sechs Firmen, danach nichts gefertigt", 6, 0.5f, 3.7f, 0.0f},
    {"nur der Vorrat, nichts gefertigt", 1, 0.4999833f, 0.0f, 0.0f},
    {"ein Meter Vorrat", 1, 0.000001f, 3.7f, 0.0f},
    {"ein Meter Vorrat, nichts gefertigt", 6, 0.000001f, 0.0f, 4.0f},
    {"Rest unter einem Meter", 1, 3e-7f, 3.7f, 0.0f},
    // A stock a few 1e-8 Mio. m below zero, as earlier versions left it
    // after a sell-out and saved it.
    {"Vorrat unter null aus einem alten Spielstand", 1, -2.2351742e-08f, 0.0f, 0.0f},
    {"Vorrat unter null, danach gefertigt", 6, -2.2351742e-08f, 3.7f, 4.0f},
    {"riesiger Vorrat", 1, 30.3f, 3.7f, 0.0f},
    {"riesiger Vorrat, sechs Firmen", 6, 1000.3f, 4.3f, 4.0f},
};

// The opening stock x at the default unit value, with the capital reserve
// raised by its value so that the opening balance sheet balances.
void VorratSetzen(TUNParameter& u, float x) {
    const float wert = static_cast<float>(double(x) * double(u.Herstella_pro_Stck));
    u.Kapitalruecklage = static_cast<float>(double(u.Kapitalruecklage) + double(wert) - double(u.BilanzVorraete));
    u.Vorraete = x;
    u.BilanzVorraete = wert;
}

void BilanzAusgeglichen(const TUNParameter& u, const Meldungsrekorder& meldungen) {
    EXPECT_TRUE(meldungen.Liste.empty()) << meldungen.Liste.front().Text;
    EXPECT_NEAR(u.Bilanzsumme, double(u.Eigenkapital) + u.Fremdkapital, 0.009);
}

}  // namespace

TEST(PeriodeAusverkauf, NichtsBleibtUndNichtsWirdNegativ) {
    const IniOrte orte;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.Name);
        TPerioden erste(Startdaten(f.Firmen, 2), orte);
        TSLParameter& sl = erste.Spielleitung->Parameter;
        // Demand for about twice what each company can deliver.
        const double lieferbar = std::max(0.0, double(f.Vorrat) + f.Menge);
        sl.Marktvolumen = static_cast<float>(std::max(double(sl.Marktvolumen), 6.0 * 5.7 * 2.0 * lieferbar));
        float anfangswert[6];
        for (int i = 0; i < f.Firmen; ++i) {
            TUNParameter& u = erste.Firmen[i]->Parameter;
            VorratSetzen(u, f.Vorrat);
            u.Menge = f.Menge;
            anfangswert[i] = u.Herstella_pro_Stck;
        }
        Meldungsrekorder meldungen;
        erste.Berechnen(meldungen);
        for (int i = 0; i < f.Firmen; ++i) {
            SCOPED_TRACE("Firma " + std::to_string(i));
            const TUNParameter& u = erste.Firmen[i]->Parameter;
            // Sold out: the sales limit's figure for output plus opening stock.
            ASSERT_EQ(u.Absatz, static_cast<float>(std::max(0.0, double(u.Fertigungsmenge) + f.Vorrat)));
            EXPECT_GE(u.Absatz, 0.0f);
            EXPECT_GE(u.MarktanteilMenge, 0.0f);
            EXPECT_EQ(u.Vorraete, 0.0f);
            EXPECT_EQ(u.Herstella_pro_Stck, 0.0f);
            EXPECT_EQ(u.BilanzVorraete, 0.0f);
            // The stock change books exactly what the balance sheet lost, and
            // the outflow takes the value of the opening stock and the output.
            const double wertAnfang = double(anfangswert[i]) * u.FertigprodukteAnfang;
            EXPECT_EQ(u.Bestandsveraenderungen, -static_cast<float>(wertAnfang));
            const double wertZugang = double(u.HerstellkostenZugang) * u.FertigprodukteZugang;
            EXPECT_NEAR(double(u.HerstellkostenAbgang) * u.FertigprodukteAbgang, wertAnfang + wertZugang,
                        1e-6 * std::max(1.0, wertAnfang + wertZugang));
            BilanzAusgeglichen(u, meldungen);
        }

        TPerioden zweite(Startdaten(f.Firmen, 3), orte);
        Uebernehmen(zweite, erste, true, orte);
        for (int i = 0; i < f.Firmen; ++i) zweite.Firmen[i]->Parameter.Menge = f.MengeDanach;
        Meldungsrekorder meldungen2;
        zweite.Berechnen(meldungen2);
        for (int i = 0; i < f.Firmen; ++i) {
            SCOPED_TRACE("danach, Firma " + std::to_string(i));
            const TUNParameter& u = zweite.Firmen[i]->Parameter;
            EXPECT_EQ(u.FertigprodukteAnfang, 0.0f);
            EXPECT_GE(u.Vorraete, 0.0f);
            if (f.MengeDanach > 0.0f) {
                EXPECT_GT(u.Absatz, 0.0f);
                EXPECT_GT(u.MarktanteilMenge, 0.0f);
            } else {
                // Nothing to sell: sales 0 and market share 0.
                EXPECT_EQ(u.Absatz, 0.0f);
                EXPECT_FALSE(std::signbit(u.Absatz));
                EXPECT_EQ(u.Umsatzerloese, 0.0f);
                EXPECT_EQ(u.MarktanteilMenge, 0.0f);
                EXPECT_EQ(u.MarktanteilWert, 0.0f);
                EXPECT_EQ(u.Vorraete, 0.0f);
            }
            BilanzAusgeglichen(u, meldungen2);
        }
        if (HasFailure()) break;
    }
}
