// Stock movements of finished goods and material and their valuation first
// in, first out.
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "Fibu_Vorlage.h"
#include "engine/FibuSchritte.h"

namespace {

void ErwarteNahe(float ist, double soll) { EXPECT_NEAR(ist, soll, 1e-5 * std::max(1.0, std::fabs(soll))); }

TEST(FibuLager, Bewegungen) {
    // The bought-in quantity is part of the quantity produced and is added
    // once more; material is bought as it is consumed, 0.1 per metre.
    TUNParameter un = fibutest::Unternehmen();
    un.Fertigungsmenge = 5.0f;
    un.ZukaufMenge = 1.0f;
    un.Absatz = 4.5f;
    un.Material = 0.25f;
    fibu::Lagerbewegungen(un);
    EXPECT_EQ(un.FertigprodukteAnfang, 0.5f);
    EXPECT_EQ(un.FertigprodukteZugang, 6.0f);
    EXPECT_EQ(un.FertigprodukteAbgang, 4.5f);
    EXPECT_EQ(un.Vorraete, 2.0f);
    EXPECT_EQ(un.MaterialAnfang, 0.25f);
    EXPECT_FLOAT_EQ(un.MaterialEinkauf, 0.5f);
    EXPECT_FLOAT_EQ(un.MaterialVerbrauch, 0.5f);
    EXPECT_FLOAT_EQ(un.Material, 0.25f);
}

// What a period leaves in stock, from output, bought-in quantity, opening
// stock and sales; a sell-out's sales are the sales limit's float of output
// plus opening stock, which can lie above or below their exact sum.
TEST(FibuLager, Endbestand) {
    const auto ausverkauf = [](float menge, float anfang) {
        return static_cast<float>(double(menge) + double(anfang));
    };
    struct Fall {
        const char* Name;
        float Fertigungsmenge, ZukaufMenge, Anfang, Absatz, Ende;
    };
    const Fall faelle[] = {
        {"Ausverkauf, Summe genau", 4.0f, 0.0f, 0.4999833f, ausverkauf(4.0f, 0.4999833f), 0.0f},
        // 4.2 is held 2.4e-7 below the sum, 0.5999833 2.2e-8 above it.
        {"Ausverkauf unter der Summe", 3.7f, 0.0f, 0.5f, ausverkauf(3.7f, 0.5f), 0.0f},
        {"Ausverkauf ueber der Summe", 0.1f, 0.0f, 0.4999833f, ausverkauf(0.1f, 0.4999833f), 0.0f},
        // 1004.593 is held 0.00003 Mio. m above the sum: more than a metre.
        {"Ausverkauf eines riesigen Lagers", 4.293f, 0.0f, 1000.3f, ausverkauf(4.293f, 1000.3f), 0.0f},
        // The bought-in quantity is part of the output and comes in once more.
        {"Ausverkauf mit Zukauf", 3.7f, 1.0f, 0.5f, ausverkauf(3.7f, 0.5f), 1.0f},
        {"Zukauf unter einem Meter", 3.7f, 5e-7f, 0.5f, ausverkauf(3.7f, 0.5f), 0.0f},
        {"Rest unter einem Meter", 4.0f, 0.0f, 0.0f, std::nextafter(4.0f, 0.0f), 0.0f},
        {"Vorrat unter null aus einem alten Spielstand", 0.0f, 0.0f, -2.2351742e-08f, 0.0f, 0.0f},
        {"zwei Meter bleiben", 1.0f, 0.0f, 0.0f, 0.999998f, static_cast<float>(1.0 - double(0.999998f))},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.Name);
        TUNParameter un = fibutest::Unternehmen();
        un.Fertigungsmenge = f.Fertigungsmenge;
        un.ZukaufMenge = f.ZukaufMenge;
        un.Vorraete = f.Anfang;
        un.Absatz = f.Absatz;
        fibu::Lagerbewegungen(un);
        EXPECT_EQ(un.Vorraete, f.Ende);
        EXPECT_FALSE(std::signbit(un.Vorraete));
    }
}

struct FertigFall {
    const char* Name;
    float WertAnfang, Herstellaufwand, Fertigungsmenge;
    float Anfang, Zugang, Abgang, Ende;
    double Zugangswert, Abgangswert, Endwert, Bestandsveraenderung;
};

const FertigFall fertigfaelle[] = {
    // 0.5 at 4.24 and 3.5 at 2.25 sold.
    {"Anfangsbestand und Teil des Zugangs", 4.24f, 9.0f, 4.0f, 0.5f, 4.0f, 4.0f, 0.5f, 2.25, 2.49875, 2.25, -0.995},
    {"nur aus dem Anfangsbestand", 4.0f, 9.0f, 4.0f, 1.0f, 4.0f, 0.6f, 4.4f, 2.25, 4.0, 10.6 / 4.4, 6.6},
    {"auf den Pfennig aufgerundet", 0.0f, 10.0f, 3.0f, 0.0f, 3.0f, 3.0f, 0.0f, 3.34, 3.34, 0.0, 0.0},
    {"nichts verkauft", 4.24f, 9.0f, 4.0f, 0.5f, 4.0f, 0.0f, 4.5f, 2.25, 0.0, 11.12 / 4.5, 9.0},
    {"nichts gefertigt", 4.24f, 2.0f, 0.0f, 0.5f, 0.0f, 0.5f, 0.0f, 0.0, 4.24, 0.0, -2.12},
    {"nichts gefertigt und nichts verkauft", 4.24f, 2.0f, 0.0f, 0.5f, 0.0f, 0.0f, 0.5f, 0.0, 0.0, 4.24, 0.0},
    // The market model's stand-in for no capacity, a tenth of a metre, is no
    // production: 0.98 Mio. m bought in are not valued at 9 MDM / 0.11 m.
    {"Kapazitaet null", 4.24f, 9.0f, 1.1e-7f, 0.5f, 0.98f, 0.5f, 0.98f, 0.0, 4.24, 0.0, -2.12},
    // Selling output plus stock leaves a rounding residue: no unit value.
    {"Rundungsrest nach Ausverkauf", 4.24f, 9.0f, 4.0f, 0.5f, 4.0f, 4.5f, -3e-8f, 2.25, 11.12 / 4.5, 0.0, -2.12},
    // 6.4 MDM over 2 m: 3.2 million DM/m. The sales of 0.500002 Mio. m are
    // held 2.6e-8 above the exact sum; at that unit value first in, first out
    // would book 0.085 MDM of stock change that the balance sheet does not
    // carry. Everything leaves: (2.12 + 6.4) / 0.500002.
    {"Ausverkauf nach winziger Fertigung", 4.24f, 6.4f, 2e-6f, 0.5f, 2e-6f, static_cast<float>(0.5 + double(2e-6f)),
     0.0f, 3.2e6, 8.52 / 0.500002, 0.0, -2.12},
    // Only the bought-in 1 Mio. m is left, at the unit value of the additions.
    {"Ausverkauf mit Zukauf", 4.24f, 9.0f, 4.0f, 0.5f, 5.0f, 4.5f, 1.0f, 2.25, 11.12 / 4.5, 2.25, 0.13},
};

TEST(FibuLager, FertigprodukteFifo) {
    const TSLParameter sl = fibutest::Spielleitung();
    for (const auto& f : fertigfaelle) {
        SCOPED_TRACE(f.Name);
        TUNParameter un = fibutest::Unternehmen();
        un.Herstella_pro_Stck = f.WertAnfang;
        un.Herstellaufwand = f.Herstellaufwand;
        un.Fertigungsmenge = f.Fertigungsmenge;
        un.FertigprodukteAnfang = f.Anfang;
        un.FertigprodukteZugang = f.Zugang;
        un.FertigprodukteAbgang = f.Abgang;
        un.Vorraete = f.Ende;
        fibu::FertigprodukteBewerten(un, sl);
        EXPECT_EQ(un.HerstellkostenAnfang, f.WertAnfang);
        ErwarteNahe(un.HerstellkostenZugang, f.Zugangswert);
        ErwarteNahe(un.HerstellkostenAbgang, f.Abgangswert);
        ErwarteNahe(un.Herstella_pro_Stck, f.Endwert);
        ErwarteNahe(un.Bestandsveraenderungen, f.Bestandsveraenderung);
    }
}

struct MaterialFall {
    const char* Name;
    float PreisVorher, Anfang, Einkauf, Verbrauch, Ende;
    double PreisVerbrauch, PreisEnde, Bestandsveraenderung;
};

// Material bought at RHB 26 DM.
const MaterialFall materialfaelle[] = {
    {"ohne Bestand", 0.0f, 0.0f, 0.4f, 0.4f, 0.0f, 26.0, 0.0, 0.0},
    {"Anfangsbestand reicht", 20.0f, 1.0f, 0.4f, 0.4f, 1.0f, 20.0, 22.4, 2.4},
    {"Anfangsbestand reicht nicht", 20.0f, 0.1f, 0.4f, 0.4f, 0.1f, 24.5, 26.0, 0.6},
    {"kein Verbrauch", 20.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0, 0.0, 0.0},
};

TEST(FibuLager, MaterialFifo) {
    const TSLParameter sl = fibutest::Spielleitung();
    for (const auto& f : materialfaelle) {
        SCOPED_TRACE(f.Name);
        TUNParameter un = fibutest::Unternehmen();
        un.MaterialpreisEnde = f.PreisVorher;
        un.MaterialAnfang = f.Anfang;
        un.MaterialEinkauf = f.Einkauf;
        un.MaterialVerbrauch = f.Verbrauch;
        un.Material = f.Ende;
        un.Bestandsveraenderungen = 1.0f;  // finished goods, booked before
        fibu::MaterialBewerten(un, sl);
        EXPECT_EQ(un.MaterialpreisAnfang, f.PreisVorher);
        EXPECT_EQ(un.MaterialpreisEinkauf, 26.0f);
        ErwarteNahe(un.MaterialpreisVerbrauch, f.PreisVerbrauch);
        ErwarteNahe(un.MaterialpreisEnde, f.PreisEnde);
        ErwarteNahe(un.Bestandsveraenderungen, 1.0 + f.Bestandsveraenderung);
    }
}

}  // namespace
