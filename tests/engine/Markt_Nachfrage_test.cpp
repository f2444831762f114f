// The demand steps of the market model: price against the harmonic mean,
// advertising, research grade and sales force.
#include <gtest/gtest.h>

#include <vector>

#include "Markt_Slot.h"
#include "engine/Marktmodell.h"

using markttest::Testslot;

namespace {

struct Preisfall {
    const char* name;
    std::vector<float> preise;
    // Expected Nachfragewert per company; a negative value means "not checked".
    std::vector<double> nachfrage;
};

}  // namespace

TEST(MarktPreise, NachfrageNachAbweichungVomHarmonischenMittel) {
    // 1/11 + 1/9 + 4/x = 6/10 makes the harmonic mean 10: 11 lies 10 % above
    // it, 9 10 % below; with elasticity 0.001 that is 1 MDM less or more than
    // the equal share of 10 MDM.
    const float rest = static_cast<float>(4.0 / (0.6 - 1.0 / 11.0 - 1.0 / 9.0));
    const std::vector<Preisfall> faelle = {
        {"eine Firma: H ist ihr Preis", {7.0f}, {10.0}},
        {"gleiche Preise", {12.0f, 12.0f, 12.0f}, {10.0, 10.0, 10.0}},
        {"10 % ueber und unter H", {11.0f, 9.0f, rest, rest, rest, rest}, {9.0, 11.0, -1, -1, -1, -1}},
        // A price of 0 is no offer: the other company is alone at its price.
        {"Preis 0", {0.0f, 10.0f}, {0.000001, 10.0}},
        {"alle Preise 0", {0.0f, 0.0f}, {0.000001, 0.000001}},
    };
    for (const Preisfall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const int n = static_cast<int>(fall.preise.size());
        Testslot t(n);
        for (int i = 0; i < n; ++i) t.un(i).Preis = fall.preise[i];
        markt::Markt m = markt::Erfassen(t.slot);
        markt::MarktvolumenSkalieren(m);
        markt::Preise(m);
        markt::Mengen(m);
        for (int i = 0; i < n; ++i) {
            SCOPED_TRACE(i);
            if (fall.nachfrage[i] >= 0) {
                EXPECT_NEAR(t.slot.Nachfragewert[i], fall.nachfrage[i], 2e-6);
            }
            // The quantity is the demand value at the price; without a price none.
            const double absatz = fall.preise[i] > 0 ? t.slot.Nachfragewert[i] / fall.preise[i] : 0.0;
            EXPECT_FLOAT_EQ(t.un(i).Absatz, static_cast<float>(absatz));
        }
    }
}

TEST(MarktPreise, NichtPositiveNachfrageWirdWinzig) {
    // Twice the mean price with elasticity 0.001: 10/3 - 0.001 x 100^3 < 0.
    Testslot t(2);
    t.un(0).Preis = 30.0f;
    t.un(1).Preis = 10.0f;
    markt::Markt m = markt::Erfassen(t.slot);
    markt::Preise(m);
    EXPECT_FLOAT_EQ(t.slot.Nachfragewert[0], 0.000001f);
}

TEST(MarktWerbung, StufenSindInklusiv) {
    // Revenue D = 50 MDM: the limits 2 %, 4 % ... 12 % are 1, 2 ... 6 MDM.
    struct Fall {
        float werbung;
        double e;
    };
    const Fall faelle[] = {{0.0f, -0.1}, {1.0f, -0.1}, {1.5f, -0.075}, {2.0f, -0.075}, {3.0f, 0.0},
                           {3.5f, 0.05}, {4.0f, 0.05}, {5.0f, 0.07},   {6.0f, 0.085},  {6.5f, 0.1}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.werbung);
        Testslot t(1);
        t.un(0).Werbung = fall.werbung;
        t.un(0).WirkungWerbung = 0.05f;  // carried in from the previous period
        t.slot.Nachfragewert[0] = 50.0f;
        markt::Markt m = markt::Erfassen(t.slot);
        markt::Werbung(m);
        EXPECT_FLOAT_EQ(t.un(0).WirkungWerbungVorperiode, 0.05f);
        EXPECT_FLOAT_EQ(t.un(0).WirkungWerbung, static_cast<float>(fall.e * 0.5));
        EXPECT_NEAR(t.slot.Werbeeffekt[0], (0.05 + fall.e) * 50.0, 1e-5);
    }
}

TEST(MarktQualitaet, NotenGegenNeunzigProzentDesMittels) {
    // q = 0.7 x Technologie; the six q add up to 42, so b = 6.3 and the limits
    // are 9.253, 7.777, 6.3 and 4.922.
    struct Fall {
        const char* name;
        float technologie[6];
        int note[6];
    };
    const Fall faelle[] = {
        {"keine Forschung: b = 0, alle Note 1", {0, 0, 0, 0, 0, 0}, {1, 1, 1, 1, 1, 1}},
        {"alle gleich", {10, 10, 10, 10, 10, 10}, {3, 3, 3, 3, 3, 3}},
        {"einer forscht", {0, 0, 0, 0, 0, 60}, {5, 5, 5, 5, 5, 1}},
        {"gestaffelt", {15, 12, 10, 9.5f, 5, 8.5f}, {1, 2, 3, 3, 5, 4}},
    };
    const double effekt[6] = {0, 0.04, 0.02, 0.0, -0.02, -0.04};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Testslot t(6);
        for (int i = 0; i < 6; ++i) {
            t.un(i).Technologie = fall.technologie[i];
            t.un(i).Oekologie = 0.0f;
            t.un(i).WirkungFuE = 0.01f;
            t.slot.Nachfragewert[i] = 20.0f;
        }
        markt::Markt m = markt::Erfassen(t.slot);
        markt::Qualitaet(m);
        for (int i = 0; i < 6; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(t.slot.Note[i], static_cast<float>(fall.note[i]));
            const double e = effekt[fall.note[i]];
            EXPECT_FLOAT_EQ(t.un(i).WirkungFuEVorperiode, 0.01f);
            EXPECT_FLOAT_EQ(t.un(i).WirkungFuE, static_cast<float>(e * 0.5));
            EXPECT_NEAR(t.slot.Qualitaetseffekt[i], (0.01 + e) * 20.0, 1e-6);
        }
    }
}

TEST(MarktVertrieb, AnteilAnDenVertreternVerschiebtDieNote) {
    // Six companies selling 1 Mio. m each; in the staggered row 100
    // representatives in all: s = Vertrieb / 100, c = 0.95 / 6 = 0.1583; the
    // limits are 0.2192, 0.1705, 0.1583 and 0.1218.
    struct Fall {
        const char* name;
        uint32_t vertrieb[6];
        double schritt[6];
    };
    const Fall faelle[] = {
        {"gestaffelt", {25, 20, 16, 14, 10, 15}, {-0.7, -0.3, 0.0, 0.3, 0.7, 0.3}},
        // Nobody has representatives: no effect and no shift.
        {"keine Vertreter", {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}},
        // Equal shares: s = c / 0.95 lies between c and c x 14/13.
        {"alle gleich", {10, 10, 10, 10, 10, 10}, {0, 0, 0, 0, 0, 0}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Testslot t(6);
        for (int i = 0; i < 6; ++i) {
            t.un(i).Vertrieb = fall.vertrieb[i];
            t.un(i).Absatz = 1.0f;
            t.slot.Note[i] = 3.0f;
        }
        t.slot.Gesamtabsatz = 6.0f;
        markt::Markt m = markt::Erfassen(t.slot);
        markt::Vertrieb(m);
        for (int i = 0; i < 6; ++i) {
            SCOPED_TRACE(i);
            // s = Vertrieb x (6 / all representatives) / 6 x 1, to six decimals.
            const double alle = fall.vertrieb[0] + fall.vertrieb[1] + fall.vertrieb[2] + fall.vertrieb[3] +
                                fall.vertrieb[4] + fall.vertrieb[5];
            EXPECT_NEAR(t.slot.Vertriebseffekt[i], alle > 0 ? fall.vertrieb[i] / alle : 0.0, 6e-7);
            EXPECT_FLOAT_EQ(t.slot.Note[i], static_cast<float>(3.0 + fall.schritt[i]));
        }
    }
}

TEST(MarktVertrieb, OhneAbsatzErreichenAlleDieErsteStufe) {
    // Representatives but nothing sold anywhere: every s is 0, so c = 0 and
    // all four limits are 0; s >= c x 18/13 holds for every company, which
    // gains 0.7 (grade 2 becomes 1.3).
    Testslot t(3);
    for (int i = 0; i < 3; ++i) {
        t.un(i).Absatz = 0.0f;
        t.slot.Note[i] = 2.0f;
    }
    t.slot.Gesamtabsatz = 0.0f;
    markt::Markt m = markt::Erfassen(t.slot);
    markt::Vertrieb(m);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(t.slot.Vertriebseffekt[i], 0.0f);
        EXPECT_EQ(t.slot.Note[i], static_cast<float>(2.0 - 0.7));
    }
}
