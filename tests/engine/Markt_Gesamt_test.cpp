// The whole market model over a slot: shares, carried values, the kept market
// volume and the degenerate decisions.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "Markt_Slot.h"
#include "engine/Marktmodell.h"

using markttest::NichtEndlich;
using markttest::Testslot;

namespace {

// Varied decisions of six companies.
void Gemischt(Testslot& t) {
    const float preise[6] = {9.0f, 10.5f, 11.0f, 8.0f, 10.0f, 12.0f};
    const float werbung[6] = {0.1f, 0.6f, 1.2f, 0.3f, 2.0f, 0.0f};
    const uint32_t vertrieb[6] = {5, 10, 20, 0, 15, 8};
    const float technologie[6] = {0.0f, 1.0f, 3.0f, 0.5f, 2.0f, 1.5f};
    const float menge[6] = {0.5f, 2.0f, 2.5f, 1.0f, 3.0f, 1.5f};
    const float zusatz[6] = {0.0f, 10.0f, 20.0f, 5.0f, 15.0f, 8.0f};
    for (int i = 0; i < t.slot.Anzahl(); ++i) {
        TUNParameter& u = t.un(i);
        u.Preis = preise[i];
        u.Werbung = werbung[i];
        u.Vertrieb = vertrieb[i];
        u.Technologie = technologie[i];
        u.Menge = menge[i];
        u.Zusatzkosten = zusatz[i];
        u.Vorraete = 0.1f * static_cast<float>(i);
        u.WirkungWerbung = 0.025f;
        u.WirkungFuE = -0.01f;
    }
}

}  // namespace

TEST(Marktmodell, AnteileErgebenHundertUndWerteWerdenUebertragen) {
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE(n);
        Testslot t(n);
        Gemischt(t);
        MarktmodellRechnen(t.slot);
        double menge = 0, wert = 0, absatz = 0;
        for (int i = 0; i < n; ++i) {
            SCOPED_TRACE(i);
            const TUNParameter& u = t.un(i);
            menge += u.MarktanteilMenge;
            wert += u.MarktanteilWert;
            absatz += u.Absatz;
            EXPECT_FLOAT_EQ(u.AbsatzVorperiode, 4.0f);
            EXPECT_FLOAT_EQ(u.WirkungWerbungVorperiode, 0.025f);
            EXPECT_FLOAT_EQ(u.WirkungFuEVorperiode, -0.01f);
            // At the end the demand value is the revenue.
            EXPECT_FLOAT_EQ(t.slot.Nachfragewert[i], static_cast<float>(double(u.Absatz) * u.Preis));
            EXPECT_LE(u.Absatz, u.Fertigungsmenge + u.Vorraete);
            EXPECT_GE(t.slot.Note[i], 1.0f - 0.7f);
            EXPECT_LE(t.slot.Note[i], 5.0f + 0.7f);
        }
        EXPECT_NEAR(menge, 100.0, 1e-4);
        EXPECT_NEAR(wert, 100.0, 1e-4);
        EXPECT_NEAR(t.slot.Gesamtabsatz, absatz, 1e-5);
        EXPECT_EQ(t.sl().Marktvolumen, 60.0f);
    }
}

TEST(Marktmodell, ZweiterDurchgangBerechnetDieselbeFertigungsmenge) {
    Testslot t(6);
    Gemischt(t);
    t.un(4).Menge = 2.3f;  // with overtime
    MarktmodellRechnen(t.slot);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const float menge = t.un(i).Fertigungsmenge;
        const float ueberstunden = t.un(i).Ueberstunden;
        markt::Markt m = markt::Erfassen(t.slot);
        markt::Liefermengen(m);
        EXPECT_EQ(t.un(i).Fertigungsmenge, menge);
        EXPECT_EQ(t.un(i).Ueberstunden, ueberstunden);
    }
    EXPECT_FLOAT_EQ(t.un(4).Fertigungsmenge, 2.2f);
    EXPECT_EQ(t.un(4).Ueberstunden, 10.0f);
}

TEST(Marktmodell, EntarteteEingabenBleibenEndlich) {
    struct Fall {
        const char* name;
        std::function<void(Testslot&)> setzen;
    };
    const std::vector<Fall> faelle = {
        {"Preis 0", [](Testslot& t) { t.un(0).Preis = 0.0f; }},
        {"alle Preise 0",
         [](Testslot& t) {
             for (int i = 0; i < 6; ++i) t.un(i).Preis = 0.0f;
         }},
        {"keine Vertreter",
         [](Testslot& t) {
             for (int i = 0; i < 6; ++i) t.un(i).Vertrieb = 0;
         }},
        {"kein Personal, keine Vorraete",
         [](Testslot& t) {
             for (int i = 0; i < 6; ++i) t.un(i).Fertigungspersonal = 0, t.un(i).Vorraete = 0;
         }},
        {"mehr Maschinen verkauft als vorhanden", [](Testslot& t) { t.un(2).Desinvestitionen = 999999999; }},
        {"neun Stellen ueberall",
         [](Testslot& t) {
             t.sl().Marktvolumen = 999999999.0f;
             t.sl().Elastizitaet = 999999999.0f;
             for (int i = 0; i < 6; ++i) {
                 TUNParameter& u = t.un(i);
                 u.Preis = i == 0 ? 999999999.0f : 0.0000001f;
                 u.Werbung = u.Technologie = u.Oekologie = u.Menge = u.ZukaufMenge = 999999999.0f;
                 u.Vertrieb = u.Investitionen = u.Einstellung = 999999999;
                 u.Zusatzkosten = u.StundenProTag = 999999999.0f;
             }
         }},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Testslot t(6);
        Gemischt(t);
        fall.setzen(t);
        MarktmodellRechnen(t.slot);
        for (int i = 0; i < 6; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(NichtEndlich(t.un(i)), "");
            EXPECT_GE(t.un(i).Absatz, 0.0f);
            EXPECT_TRUE(std::isfinite(t.slot.Nachfragewert[i]) && std::isfinite(t.slot.Note[i]) &&
                        std::isfinite(t.slot.Werbeeffekt[i]) && std::isfinite(t.slot.Qualitaetseffekt[i]) &&
                        std::isfinite(t.slot.Vertriebseffekt[i]));
            if (t.un(i).Preis == 0.0f) {
                // No price, no sale.
                EXPECT_EQ(t.un(i).Absatz, 0.0f);
                EXPECT_EQ(t.un(i).MarktanteilMenge, 0.0f);
            }
        }
        EXPECT_TRUE(std::isfinite(t.slot.Gesamtabsatz));
    }
}

TEST(Marktmodell, ZweiFirmenVonHandDurchgerechnet) {
    // Two companies alike at 10 DM/m; company 1 plans only 0.5 Mio. m and has
    // no stock. Every value below follows the steps with each stored result
    // rounded to float; the chain shows which value each step reads.
    Testslot t(2);
    t.un(1).Menge = 0.5f;
    MarktmodellRechnen(t.slot);

    // Price: Marktvolumen 60 x 2 / 6 = 20, so 10 MDM each and 1 Mio. m each;
    // the total of the first quantities is 2 Mio. m. The sales limit cuts
    // company 1 to its 0.5 Mio. m, a revenue of 5 MDM.
    // Advertising 0.5 MDM: 5 % of company 0's revenue of 10 (e = 0), exactly
    // 10 % of company 1's revenue of 5 (inclusive, e = +0.07).
    const float werbeeffekt1 = static_cast<float>(0.07 * 5.0);
    // Research alike: grade 3 and no effect for both.
    // Sales force: v = 2 Mio. m (the first total) / 20 representatives; s is
    // round6(10 x 0.1 / 6) = 0.166667 times the quantity after the sales
    // limit.
    const float s0 = static_cast<float>(0.166667 * 1.0);
    const float s1 = static_cast<float>(0.166667 * 0.5);
    // c = 0.1187502: s0 reaches c x 18/13 = 0.1644, s1 stays below
    // c x 10/13 = 0.0913.
    EXPECT_EQ(t.slot.Werbeeffekt[0], 0.0f);
    EXPECT_EQ(t.slot.Werbeeffekt[1], werbeeffekt1);
    EXPECT_EQ(t.un(1).WirkungWerbung, static_cast<float>(0.07 * 0.5));
    EXPECT_EQ(t.slot.Qualitaetseffekt[0], 0.0f);
    EXPECT_EQ(t.slot.Vertriebseffekt[0], s0);
    EXPECT_EQ(t.slot.Vertriebseffekt[1], s1);
    EXPECT_EQ(t.slot.Note[0], static_cast<float>(3.0 - 0.7));
    EXPECT_EQ(t.slot.Note[1], static_cast<float>(3.0 + 0.7));

    // Second pass: company 0 sells its new demand value at 10 DM/m; company 1
    // is cut to 0.5 Mio. m again.
    const float nachfrage0 = static_cast<float>(double(s0) + 10.0);
    const float absatz0 = static_cast<float>(double(nachfrage0) / 10.0);
    const float umsatz0 = static_cast<float>(double(absatz0) * 10.0);
    EXPECT_EQ(t.un(0).Absatz, absatz0);
    EXPECT_EQ(t.un(1).Absatz, 0.5f);
    EXPECT_EQ(t.slot.Nachfragewert[0], umsatz0);
    EXPECT_EQ(t.slot.Nachfragewert[1], 5.0f);
    EXPECT_EQ(t.un(0).Fertigungsmenge, 2.0f);
    EXPECT_EQ(t.un(1).Fertigungsmenge, 0.5f);

    const float gesamt = static_cast<float>(double(absatz0) + 0.5);
    EXPECT_EQ(t.slot.Gesamtabsatz, gesamt);
    EXPECT_EQ(t.un(0).MarktanteilMenge, static_cast<float>(double(absatz0) / double(gesamt) * 100.0));
    EXPECT_EQ(t.un(1).MarktanteilMenge, static_cast<float>(0.5 / double(gesamt) * 100.0));
    EXPECT_EQ(t.un(0).MarktanteilWert, static_cast<float>(double(umsatz0) / (double(umsatz0) + 5.0) * 100.0));
    EXPECT_EQ(t.un(1).MarktanteilWert, static_cast<float>(5.0 / (double(umsatz0) + 5.0) * 100.0));
}
