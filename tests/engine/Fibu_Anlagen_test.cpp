// Machines bought and sold with their book values, building extensions and
// book depreciation.
#include <gtest/gtest.h>

#include "Fibu_Vorlage.h"
#include "engine/FibuSchritte.h"

namespace {

struct VerkaufFall {
    const char* Name;
    int P;
    uint32_t Anlagen;
    uint32_t Neu0, Neu1;
    uint32_t Investitionen, Desinvestitionen;
    // expected
    uint32_t AnlagenDanach, Neu0Danach, Neu1Danach, NeuPDanach, Vorhanden;
    float Erloes, Verlust, Buchwert;  // MDM: proceeds, extraordinary loss, book value sold
};

// Old machine: 100000 DM, 10000 DM a year, two years written off before
// period 0. New machine: 110000 DM, 11000 DM a year. Proceeds 30 % of the
// book value.
const VerkaufFall verkaufsfaelle[] = {
    // 20 old at 70000 and 10 new of vintage 0 at 110000 - 2 * 11000.
    {"30 verkauft, 20 alte vorhanden", 1, 20, 15, 0, 0, 30, 0, 5, 0, 0, 5, 0.684f, 1.596f, 2.28f},
    {"alte Maschine in Periode 0", 0, 100, 0, 0, 0, 1, 99, 0, 0, 0, 99, 0.024f, 0.056f, 0.08f},
    {"alte Maschine in Periode 1", 1, 100, 0, 0, 0, 1, 99, 0, 0, 0, 99, 0.021f, 0.049f, 0.07f},
    {"neu gekauft und verkauft", 2, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0.0297f, 0.0693f, 0.099f},
    // The sale stops when nothing is left: 5 old at 70000, 2 new at 88000.
    {"mehr verkauft als vorhanden", 1, 5, 2, 0, 0, 999999999, 0, 0, 0, 0, 0, 0.1578f, 0.3682f, 0.526f},
    // Vintage 0 (77000 each) goes before vintage 1 (88000 each).
    {"aelteste Neue zuerst", 2, 0, 3, 4, 0, 5, 0, 0, 2, 0, 2, 0.1221f, 0.2849f, 0.407f},
    {"nichts zu verkaufen", 1, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0.0f, 0.0f, 0.0f},
    {"kein Verkauf", 1, 100, 4, 0, 2, 0, 100, 4, 2, 2, 106, 0.0f, 0.0f, 0.0f},
};

TEST(FibuMaschinen, VerkaufZuBuchwerten) {
    const TSLParameter sl = fibutest::Spielleitung();
    for (const auto& f : verkaufsfaelle) {
        SCOPED_TRACE(f.Name);
        TUNParameter un = fibutest::Unternehmen();
        un.Anlagen = f.Anlagen;
        un.NeueMaschinen[0] = f.Neu0;
        un.NeueMaschinen[1] = f.Neu1;
        un.AfaNeueMaschinen[0] = 11000.0f;
        un.AfaNeueMaschinen[1] = 11000.0f;
        un.Investitionen = f.Investitionen;
        un.Desinvestitionen = f.Desinvestitionen;
        un.Maschinen = 10.0f;
        un.AoAufwand = 5.0f;  // left over from an earlier computation

        fibu::Maschinen(un, sl, f.P);

        EXPECT_EQ(un.Anlagen, f.AnlagenDanach);
        EXPECT_EQ(un.NeueMaschinen[0], f.Neu0Danach);
        EXPECT_EQ(un.NeueMaschinen[1], f.Neu1Danach);
        EXPECT_EQ(un.NeueMaschinen[f.P], f.NeuPDanach);
        EXPECT_EQ(un.VorhandeneMaschinen, f.Vorhanden);
        EXPECT_NEAR(un.VerkaufMaschinen, f.Erloes, 1e-6);
        EXPECT_NEAR(un.AoAufwand, f.Verlust, 1e-6);
        EXPECT_NEAR(un.Maschinen, 10.0f - f.Buchwert, 1e-6);
        EXPECT_NEAR(un.KaufMaschinen, f.Investitionen * 0.11, 1e-6);
        EXPECT_EQ(un.AfaNeueMaschinen[f.P], 11000.0f);
    }
}

TEST(FibuMaschinen, Auslastung) {
    const TSLParameter sl = fibutest::Spielleitung();
    // 100 old machines at 7.5 m/h, 225 days of 24 hours: 4.05 Mio. m a year.
    TUNParameter un = fibutest::Unternehmen();
    fibu::Maschinen(un, sl, 0);
    EXPECT_FLOAT_EQ(un.Maschinenauslastung, 4.0f / 4.05f * 100.0f);
    fibu::Personal(un, sl);
    EXPECT_EQ(un.Maschinenauslastung, 99.0f);

    // No capacity at all: 0.000001, shown as 1 %.
    TUNParameter leer = fibutest::Unternehmen();
    leer.StundenProTag = 0.0f;
    fibu::Maschinen(leer, sl, 0);
    EXPECT_EQ(leer.Maschinenauslastung, 0.000001f);
    fibu::Personal(leer, sl);
    EXPECT_EQ(leer.Maschinenauslastung, 1.0f);
}

struct AnbauFall {
    const char* Name;
    float Vorraete;
    uint32_t Anlagen;
    float Umsatz;
    uint32_t Lageranbau0;                   // storage extensions bought before
    uint32_t Lager, Fertigung, Verwaltung;  // expected extensions bought in P
    float Kauf;                             // MDM
};

// Capacities: storage 1 Mio. m per building or extension, production 110
// machines per building and 20 per extension, administration 30 MDM revenue
// per building and 10 per extension.
const AnbauFall anbaufaelle[] = {
    {"Lager genau voll", 1.0f, 100, 0.0f, 0, 0, 0, 0, 0.0f},
    {"Lager 0,2 darueber", 1.2f, 100, 0.0f, 0, 1, 0, 0, 0.25f},
    {"Lager zwei Kapazitaeten darueber", 3.0f, 100, 0.0f, 0, 3, 0, 0, 0.75f},
    {"fruehere Lageranbauten zaehlen", 3.0f, 100, 0.0f, 2, 0, 0, 0, 0.0f},
    {"Maschinen genau an der Kapazitaet", 0.5f, 110, 0.0f, 0, 0, 0, 0, 0.0f},
    {"eine Maschine mehr", 0.5f, 111, 0.0f, 0, 0, 1, 0, 0.35f},
    {"zwei Anbauten Maschinen genau", 0.5f, 150, 0.0f, 0, 0, 2, 0, 0.70f},
    {"Umsatz an der Kapazitaet", 0.5f, 100, 30.0f, 0, 0, 0, 0, 0.0f},
    {"Umsatz zwei Kapazitaeten darueber", 0.5f, 100, 50.0f, 0, 0, 0, 2, 1.0f},
    {"Umsatz etwas mehr", 0.5f, 100, 51.0f, 0, 0, 0, 3, 1.5f},
    {"alle drei", 1.2f, 111, 31.0f, 0, 1, 1, 1, 1.1f},
};

TEST(FibuGebaeude, AnbautenNachBedarf) {
    const TSLParameter sl = fibutest::Spielleitung();
    for (const auto& f : anbaufaelle) {
        SCOPED_TRACE(f.Name);
        TUNParameter un = fibutest::Unternehmen();
        un.Vorraete = f.Vorraete;
        un.Anlagen = f.Anlagen;
        un.Umsatzerloese = f.Umsatz;
        un.Lageranbauten[0] = f.Lageranbau0;
        fibu::Gebaeude(un, sl, 1);
        EXPECT_EQ(un.Lageranbauten[1], f.Lager);
        EXPECT_EQ(un.Fertigungsanbauten[1], f.Fertigung);
        EXPECT_EQ(un.Verwaltungsanbauten[1], f.Verwaltung);
        EXPECT_NEAR(un.KaufGebaeude, f.Kauf, 1e-6);
        EXPECT_EQ(un.AfaLageranbauten[1], f.Lager ? 12500.0f : 0.0f);
        EXPECT_EQ(un.AfaFertigungsanbauten[1], f.Fertigung ? 17500.0f : 0.0f);
        EXPECT_EQ(un.AfaVerwaltungsanbauten[1], f.Verwaltung ? 25000.0f : 0.0f);
    }
}

TEST(FibuGebaeude, KapazitaetNullKauftNichts) {
    TSLParameter sl = fibutest::Spielleitung();
    sl.KaLageranbauten = 0;
    sl.KaFertigungsgebaeude = 0;
    sl.KaVerwaltungsgebaeude = 0;
    TUNParameter un = fibutest::Unternehmen();
    un.Vorraete = 999999999.0f;
    un.Anlagen = 999999999;
    un.Umsatzerloese = 999999999.0f;
    fibu::Gebaeude(un, sl, 1);
    EXPECT_EQ(un.Lageranbauten[1], 0u);
    EXPECT_EQ(un.Fertigungsanbauten[1], 0u);
    EXPECT_EQ(un.Verwaltungsanbauten[1], 0u);
    EXPECT_EQ(un.KaufGebaeude, 0.0f);
}

TEST(FibuAbschreibungen, GebaeudeUndMaschinen) {
    const TSLParameter sl = fibutest::Spielleitung();
    // Existing plant: buildings 1000000/20 + 3000000/20 + 4000000/20 DM,
    // machines 100 * 10000 DM plus the preparation plant 3000000/10 DM.
    TUNParameter un = fibutest::Unternehmen();
    fibu::Abschreibungen(un, sl, 0);
    EXPECT_FLOAT_EQ(un.AbschreibungGebaeude, 0.4f);
    EXPECT_FLOAT_EQ(un.AbschreibungMaschinen, 1.3f);

    // Extensions and new machines of earlier periods count; machines sold do
    // not (80 old machines left).
    un.Lageranbauten[0] = 2;
    un.AfaLageranbauten[0] = 12500.0f;
    un.Fertigungsanbauten[1] = 1;
    un.AfaFertigungsanbauten[1] = 17500.0f;
    un.NeueMaschinen[0] = 10;
    un.AfaNeueMaschinen[0] = 11000.0f;
    un.Anlagen = 80;
    fibu::Abschreibungen(un, sl, 1);
    EXPECT_FLOAT_EQ(un.AbschreibungGebaeude, 0.4425f);
    EXPECT_FLOAT_EQ(un.AbschreibungMaschinen, 1.21f);
}

TEST(FibuAbschreibungen, LaufzeitNullSchreibtNichtsAb) {
    TSLParameter sl = fibutest::Spielleitung();
    sl.nFertLaufzeit = 0;
    sl.aMLaufzeit() = 0;
    sl.aLagerLaufzeit() = 0;
    sl.aFertLaufzeit() = 0;
    sl.aVerwLaufzeit() = 0;
    TUNParameter un = fibutest::Unternehmen();
    un.Investitionen = 2;
    un.Desinvestitionen = 3;
    fibu::Maschinen(un, sl, 1);
    fibu::Abschreibungen(un, sl, 1);
    EXPECT_EQ(un.AfaNeueMaschinen[1], 0.0f);
    EXPECT_EQ(un.AbschreibungMaschinen, 0.0f);
    EXPECT_EQ(un.AbschreibungGebaeude, 0.0f);
    // Without depreciation an old machine keeps its full price as book value.
    EXPECT_NEAR(un.VerkaufMaschinen, 3 * 100000 * 0.3e-6, 1e-6);
}

}  // namespace
