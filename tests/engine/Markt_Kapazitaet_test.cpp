// Staff turnover, capacity by machines and staff, overtime and the sales limit.
#include <gtest/gtest.h>

#include "Markt_Slot.h"
#include "engine/Marktmodell.h"

using markttest::Testslot;

TEST(MarktFluktuation, StufenNachDenSozialleistungen) {
    // Company 0 has x, the other five share the rest so that the average a is
    // 70 %; the base rate is (100 - 70) x 0.05 = 1.5 %.
    struct Fall {
        float x;
        double f;
    };
    const Fall faelle[] = {
        {40.0f, 2.0}, {50.0f, 2.0},                               // a x 5/7 = 50, inclusive
        {52.5f, 1.7}, {57.5f, 1.5},  {62.5f, 1.3}, {70.0f, 1.0},  // x = a
        {75.0f, 0.7}, {87.5f, 0.6},                               // a x 1.25, inclusive
        {95.0f, 0.5}, {120.0f, 0.4},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.x);
        Testslot t(6);
        t.un(0).Zusatzkosten = fall.x;
        for (int i = 1; i < 6; ++i) t.un(i).Zusatzkosten = (420.0f - fall.x) / 5.0f;
        markt::Markt m = markt::Erfassen(t.slot);
        markt::Fluktuation(m);
        EXPECT_FLOAT_EQ(t.un(0).Fluktuationsrate, static_cast<float>(1.5 * fall.f));
    }
}

TEST(MarktFluktuation, SozialleistungenUeberHundertProzentOhneFluktuation) {
    // A negative base rate would hand out workers; the rate stays at 0 and
    // the staff available is the whole headcount.
    Testslot t(2);
    for (int i = 0; i < 2; ++i) {
        t.un(i).Zusatzkosten = 999999999.0f;
        t.un(i).Fertigungspersonal = 50;  // 50 of the 100 machines staffed: 1 Mio. m
        t.un(i).Menge = 1.0f;
    }
    markt::Markt m = markt::Erfassen(t.slot);
    markt::Fluktuation(m);
    markt::Liefermengen(m);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(t.un(i).Fluktuationsrate, 0.0f);
        EXPECT_FLOAT_EQ(t.un(i).Fertigungsmenge, 1.0f);
        EXPECT_EQ(t.un(i).Ueberstunden, 0.0f);
    }
}

namespace {

// One company of the test slot (capacity 2 Mio. m with enough staff); the
// turnover rate is set to 0 so that the staff available is the headcount.
struct Lieferfall {
    const char* name;
    float menge = 2.0f;
    uint32_t personal = 1000;
    uint32_t anlagen = 100;
    float aMPers = 1.0f;
    uint32_t investitionen = 0;
    uint32_t desinvestitionen = 0;
    uint32_t neu0 = 0;  // NeueMaschinen[0]
    uint32_t ueberstd = 10;
    int periodennummer = 2;
    double fertigungsmenge;
    double ueberstunden;
};

}  // namespace

TEST(MarktLiefermengen, KapazitaetUndUeberstunden) {
    const Lieferfall faelle[] = {
        {.name = "genau die Kapazitaet", .fertigungsmenge = 2.0, .ueberstunden = 0},
        {.name = "darunter", .menge = 1.5f, .fertigungsmenge = 1.5, .ueberstunden = 0},
        {.name = "0,5 % darueber: auf die Kapazitaet gekuerzt",
         .menge = 2.01f,
         .fertigungsmenge = 2.0,
         .ueberstunden = 0},
        {.name = "12,5 % darueber, Ueberstd 20",
         .menge = 2.25f,
         .ueberstd = 20,
         .fertigungsmenge = 2.24,
         .ueberstunden = 12},
        {.name = "15 % darueber, Ueberstd 10", .menge = 2.3f, .fertigungsmenge = 2.2, .ueberstunden = 10},
        // 50 workers for 100 machines: half the capacity.
        {.name = "Personal begrenzt", .personal = 50, .fertigungsmenge = 1.1, .ueberstunden = 10},
        // 100 machines x 0.7 persons is 69.99999... in double: 69 needed.
        {.name = "0,7 Personen je Maschine",
         .menge = 5.0f,
         .personal = 35,
         .aMPers = 0.7f,
         .fertigungsmenge = 2.0 / 69.0 * 35.0 * 1.1,
         .ueberstunden = 10},
        {.name = "neue Maschinen dazu",
         .menge = 3.0f,
         .investitionen = 20,
         .neu0 = 30,
         .fertigungsmenge = 3.0,
         .ueberstunden = 0},
        {.name = "verkauft: erst alte, dann neue",
         .menge = 1.0f,
         .desinvestitionen = 120,
         .neu0 = 30,
         .fertigungsmenge = 0.22,
         .ueberstunden = 10},
        {.name = "ohne Altanlagen",
         .menge = 1.0f,
         .anlagen = 0,
         .investitionen = 5,
         .desinvestitionen = 3,
         .neu0 = 10,
         .fertigungsmenge = 0.264,
         .ueberstunden = 10},
        // More sold than owned: no machine is left and nothing is produced.
        {.name = "mehr verkauft als vorhanden",
         .menge = 1.0f,
         .investitionen = 10,
         .desinvestitionen = 150,
         .neu0 = 20,
         .fertigungsmenge = 0.0,
         .ueberstunden = 0},
        {.name = "kein Personal", .personal = 0, .fertigungsmenge = 0.0, .ueberstunden = 0},
        {.name = "nichts geplant", .menge = 0.0f, .personal = 0, .fertigungsmenge = 0.0, .ueberstunden = 0},
        // The new machines of every earlier slot count, the table ends at 7.
        {.name = "letzter Slot",
         .menge = 3.0f,
         .neu0 = 50,
         .periodennummer = 8,
         .fertigungsmenge = 3.0,
         .ueberstunden = 0},
    };
    for (const Lieferfall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Testslot t(1, fall.periodennummer);
        TUNParameter& u = t.un(0);
        u.Menge = fall.menge;
        u.Fertigungspersonal = fall.personal;
        u.Anlagen = fall.anlagen;
        u.Investitionen = fall.investitionen;
        u.Desinvestitionen = fall.desinvestitionen;
        u.NeueMaschinen[0] = fall.neu0;
        t.sl().aMPers() = fall.aMPers;
        t.sl().Ueberstd = fall.ueberstd;
        u.Fluktuationsrate = 0.0f;
        u.Absatz = 0.0f;
        markt::Markt m = markt::Erfassen(t.slot);
        markt::Liefermengen(m);
        EXPECT_NEAR(u.Fertigungsmenge, fall.fertigungsmenge, 1e-6 * fall.fertigungsmenge + 1e-12);
        EXPECT_EQ(u.Ueberstunden, static_cast<float>(fall.ueberstunden));
    }
}

TEST(MarktLiefermengen, PersonalNachEinstellungFluktuationUndEntlassung) {
    // 60 workers + 10 hired - 20 dismissed = 50, 4 % turnover: trunc(48) =
    // 48 of the 100 needed, so 0.96 Mio. m. Dismissing more than there are
    // leaves nobody and no output.
    struct Fall {
        uint32_t einstellung, entlassung;
        double kapazitaet;
    };
    const Fall faelle[] = {{10, 20, 0.96}, {0, 5000, 0.0}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.entlassung);
        Testslot t(1);
        TUNParameter& u = t.un(0);
        u.Fertigungspersonal = 60;
        u.Einstellung = fall.einstellung;
        u.Entlassung = fall.entlassung;
        u.Fluktuationsrate = 4.0f;
        u.Menge = 0.5f * static_cast<float>(fall.kapazitaet);
        markt::Markt m = markt::Erfassen(t.slot);
        markt::Liefermengen(m);
        // Half the capacity fits without overtime; twice the capacity uses the
        // maximum of 10 %.
        EXPECT_EQ(u.Ueberstunden, 0.0f);
        u.Menge = fall.kapazitaet > 0 ? 2.0f * static_cast<float>(fall.kapazitaet) : 1.0f;
        markt::Liefermengen(m);
        EXPECT_NEAR(u.Fertigungsmenge, 1.1 * fall.kapazitaet, 1e-6 * fall.kapazitaet);
    }
}

TEST(MarktLiefermengen, AbsatzHoechstensFertigungsmengePlusVorrat) {
    struct Fall {
        float absatz, vorraete;
        double erwartet;
    };
    // Output 2 Mio. m at 10 DM/m.
    const Fall faelle[] = {{5.0f, 0.5f, 2.5}, {2.5f, 0.5f, 2.5}, {1.0f, 0.5f, 1.0}, {3.0f, 0.0f, 2.0}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.absatz);
        Testslot t(1);
        t.un(0).Absatz = fall.absatz;
        t.un(0).Vorraete = fall.vorraete;
        t.un(0).Fluktuationsrate = 0.0f;
        markt::Markt m = markt::Erfassen(t.slot);
        markt::Liefermengen(m);
        EXPECT_FLOAT_EQ(t.un(0).Absatz, static_cast<float>(fall.erwartet));
        EXPECT_FLOAT_EQ(t.slot.Nachfragewert[0], static_cast<float>(fall.erwartet * 10.0));
    }
}
