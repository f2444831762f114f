// Whole periods with the built-in defaults and with varied and random
// decisions: the balance sheet balances, the shares and cost sums hold, and no
// field becomes NaN or infinite.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "Markt_Slot.h"
#include "engine/Periodenrechnung.h"
#include "support/Meldungsrekorder.h"

using markttest::Startdaten;
using markttest::Testperiode;

namespace {

// The relations of a computed slot; the balance warning is the one message
// the computation can give.
void Pruefen(const Testperiode& slot, const Meldungsrekorder& meldungen, bool bilanz = true) {
    // The text after << is evaluated when the expectation fails, so front() is reached with at
    // least one message in the list and is not called on an empty one.
    if (bilanz) {
        EXPECT_TRUE(meldungen.Liste.empty()) << meldungen.Liste.front().Text;
    }
    double menge = 0, wert = 0, absatz = 0;
    for (int i = 0; i < slot.Anzahl(); ++i) {
        SCOPED_TRACE("Firma " + std::to_string(i));
        const TUNParameter& u = slot.Firmen[i]->Parameter;
        // This check also guards the block after the loop: a NaN in Absatz would make the sum NaN,
        // absatz > 0 would then be false, and the share totals would be skipped without a word.
        EXPECT_EQ(markttest::NichtEndlich(u), "");
        menge += u.MarktanteilMenge;
        wert += u.MarktanteilWert;
        absatz += u.Absatz;
        markttest::KostensummenPruefen(u);
        EXPECT_LE(u.Absatz, double(u.Fertigungsmenge) + u.FertigprodukteAnfang + 1e-6);
        // Selling output plus stock leaves nothing of them behind; sales and
        // stock are never negative.
        EXPECT_GE(u.Vorraete, 0.0f);
        EXPECT_GE(u.Absatz, 0.0f);
        EXPECT_GE(u.MarktanteilMenge, 0.0f);
    }
    // If no company sold anything there is nothing to share out, so totals of 100 are demanded
    // once the summed sales are above zero.
    if (absatz > 0) {
        EXPECT_NEAR(menge, 100.0, 1e-4);
        EXPECT_NEAR(wert, 100.0, 1e-4);
    }
}

}  // namespace

TEST(PeriodeInvarianten, VorgabenMitEinsBisSechsFirmen) {
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE(n);
        const IniOrte orte;
        Testperiode slot(Startdaten(n, 1), orte);
        Meldungsrekorder meldungen;
        // The slot converts itself to a Periodensicht that points at its own records and stamps
        // them with period and company index. The results therefore land in the slot, and Pruefen
        // reads them from there.
        PeriodeRechnen(slot, meldungen);
        Pruefen(slot, meldungen);
    }
}

TEST(PeriodeInvarianten, VerschiedeneEntscheidungen) {
    struct Fall {
        const char* name;
        std::function<void(TUNParameter&)> setzen;
    };
    // Each entry overwrites the fields it names and leaves the others at their defaults. Extreme
    // entries, such as selling 999 machines or dismissing 5000 workers, have to keep the same
    // relations as the mild ones.
    const std::vector<Fall> faelle = {
        {"Preis niedrig", [](TUNParameter& u) { u.Preis = 3.5f; }},
        {"Preis hoch", [](TUNParameter& u) { u.Preis = 9.0f; }},
        {"Preis 0", [](TUNParameter& u) { u.Preis = 0.0f; }},
        {"viel Werbung und Forschung", [](TUNParameter& u) { u.Werbung = 4, u.Technologie = 3, u.Oekologie = 2; }},
        {"keine Vertreter", [](TUNParameter& u) { u.Vertrieb = 0; }},
        {"20 Maschinen gekauft", [](TUNParameter& u) { u.Investitionen = 20, u.Einstellung = 15, u.Menge = 6; }},
        {"30 Maschinen verkauft", [](TUNParameter& u) { u.Desinvestitionen = 30; }},
        {"mehr Maschinen verkauft als vorhanden", [](TUNParameter& u) { u.Desinvestitionen = 999; }},
        {"gekauft und verkauft", [](TUNParameter& u) { u.Investitionen = 10, u.Desinvestitionen = 200; }},
        {"alle entlassen", [](TUNParameter& u) { u.Entlassung = 5000; }},
        {"nichts geplant", [](TUNParameter& u) { u.Menge = 0; }},
        {"Ueberstunden", [](TUNParameter& u) { u.Menge = 8; }},
        {"Zukauf", [](TUNParameter& u) { u.ZukaufMenge = 1; }},
        {"Wertpapiere und Dividende", [](TUNParameter& u) { u.Wertpapiere = 5, u.GeplanteDivid = 2; }},
        {"keine Sozialleistungen", [](TUNParameter& u) { u.Zusatzkosten = 0; }},
        {"8 Stunden", [](TUNParameter& u) { u.StundenProTag = 8; }},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // In the first pass company 0 alone departs from the defaults and competes with five
        // unchanged companies; in the second all six decide alike.
        for (bool alle : {false, true}) {
            SCOPED_TRACE(alle ? "alle Firmen" : "Firma 0");
            const IniOrte orte;
            // The computation writes its results into the records, so each pass needs a new slot
            // to start from the defaults.
            Testperiode slot(Startdaten(6, 1), orte);
            for (int i = 0; i < (alle ? 6 : 1); ++i) fall.setzen(slot.Firmen[i]->Parameter);
            Meldungsrekorder meldungen;
            PeriodeRechnen(slot, meldungen);
            Pruefen(slot, meldungen);
        }
    }
}

namespace {

// A value as the dialog stores it: typed with at most two decimals.
float Getippt(std::mt19937& zufall, double bis) {
    // Drawing whole hundredths gives two decimals by construction. For bis 6.0 the range is 0 to
    // 600, both ends included, and a draw of 437 becomes 4.37.
    std::uniform_int_distribution<int> hundertstel(0, static_cast<int>(bis * 100.0));
    return static_cast<float>(hundertstel(zufall) / 100.0);
}

// Both ends can be drawn: Ganz(z, 4) has five outcomes, so a test for 0 succeeds about once in
// five draws.
uint32_t Ganz(std::mt19937& zufall, uint32_t bis) { return std::uniform_int_distribution<uint32_t>(0, bis)(zufall); }

// All fields draw from one generator, so adding, dropping or reordering a draw changes every later
// decision set of the run. The branches for ZukaufMenge, Desinvestitionen and Entlassung use up a
// further draw when their first one is 0.
void Zufallsentscheidungen(TUNParameter& u, std::mt19937& z) {
    u.Preis = 3.0f + Getippt(z, 6.0);
    u.Werbung = Getippt(z, 3.0);
    u.Vertrieb = Ganz(z, 60);
    u.Marktforschung = static_cast<int32_t>(Ganz(z, 1));
    u.Technologie = Getippt(z, 2.0);
    u.Oekologie = Getippt(z, 2.0);
    u.Menge = Getippt(z, 8.0);
    u.ZukaufMenge = Ganz(z, 4) == 0 ? Getippt(z, 1.0) : 0.0f;
    u.Investitionen = Ganz(z, 20);
    u.Desinvestitionen = Ganz(z, 3) == 0 ? Ganz(z, 150) : 0;
    u.Einstellung = Ganz(z, 40);
    u.Entlassung = Ganz(z, 3) == 0 ? Ganz(z, 100) : 0;
    u.Zusatzkosten = Getippt(z, 20.0);
    u.StundenProTag = 8.0f + static_cast<float>(Ganz(z, 16));
    u.Wertpapiere = Getippt(z, 3.0);
    u.GeplanteDivid = Getippt(z, 1.0);
}

}  // namespace

TEST(PeriodeInvarianten, ZufaelligeEntscheidungenUeberZweiPerioden) {
    // 300 decision sets of up to six companies; each set plays the initial
    // situation, carries it into period 1 and plays that with new decisions.
    std::mt19937 zufall(20260001);
    const IniOrte orte;
    for (int satz = 0; satz < 300; ++satz) {
        SCOPED_TRACE("Satz " + std::to_string(satz));
        const int n = 1 + static_cast<int>(Ganz(zufall, 5));
        Testperiode erste(Startdaten(n, 1), orte);
        Testperiode zweite(Startdaten(n, 2), orte);
        for (int i = 0; i < n; ++i) Zufallsentscheidungen(erste.Firmen[i]->Parameter, zufall);
        Meldungsrekorder meldungen;
        PeriodeRechnen(erste, meldungen);
        Pruefen(erste, meldungen);
        // This replaces the company records of the second slot with the computed ones of the
        // first, old decisions included. The new decisions must be drawn afterwards, or they would
        // be overwritten.
        markttest::Weitergeben(zweite, erste, orte);
        for (int i = 0; i < n; ++i) Zufallsentscheidungen(zweite.Firmen[i]->Parameter, zufall);
        Meldungsrekorder meldungen2;
        PeriodeRechnen(zweite, meldungen2);
        Pruefen(zweite, meldungen2);
        if (HasFailure()) break;  // one failing set is enough to look at
    }
}

TEST(PeriodeInvarianten, NeunstelligeEingabenBleibenEndlich) {
    // Any value the dialogs accept, up to 999999999, spread over all orders
    // of magnitude. The balance may not hold to 0.009 MDM at such sizes in
    // single precision; the computation must end with finite values.
    std::mt19937 zufall(7);
    // One draw in six is zero outright. Otherwise the exponent is uniform from -2 to 9 and the
    // power is cut to a whole number: 2.5 gives 316, while any exponent below 0 gives 0 as well.
    // Zeros thus make up about a third of the inputs.
    auto wert = [&zufall]() -> double {
        if (Ganz(zufall, 5) == 0) return 0.0;
        return std::floor(std::pow(10.0, std::uniform_real_distribution<double>(-2.0, 9.0)(zufall)));
    };
    // The cap keeps a power rounded up to 1e9 within the dialog limit before the cast. As a float,
    // 999999999 itself becomes 1000000000, because neighbouring floats are 64 apart at that size.
    auto fwert = [&]() { return static_cast<float>(std::min(wert(), 999999999.0)); };
    auto uwert = [&]() { return static_cast<uint32_t>(std::min(wert(), 999999999.0)); };
    const IniOrte orte;
    for (int satz = 0; satz < 100; ++satz) {
        SCOPED_TRACE("Satz " + std::to_string(satz));
        Testperiode slot(Startdaten(6, 1 + static_cast<int>(Ganz(zufall, 6))), orte);
        TSLParameter& sl = slot.Spielleitung->Parameter;
        sl.Marktvolumen = fwert();
        sl.Elastizitaet = fwert();
        sl.LuG_P = uwert();
        sl.LuG_V = uwert();
        sl.Ueberstd = uwert();
        sl.TageProJahr = fwert();
        sl.nFertAnschaffungsKosten = uwert();
        sl.nFertLaufzeit = uwert();
        sl.nFertLaufzeitKR = uwert();
        sl.nFertKapazitaet = fwert();
        sl.nFertPersonal = fwert();
        sl.KaLageranbauten = uwert();
        sl.LangfrKredite = fwert();
        sl.KurzfrKredite = fwert();
        for (int i = 0; i < 6; ++i) {
            TUNParameter& u = slot.Firmen[i]->Parameter;
            u.Preis = fwert();
            u.Werbung = fwert();
            u.Vertrieb = uwert();
            u.Technologie = fwert();
            u.Oekologie = fwert();
            u.Menge = fwert();
            u.ZukaufMenge = fwert();
            u.Investitionen = uwert();
            u.Desinvestitionen = uwert();
            u.Einstellung = uwert();
            u.Entlassung = uwert();
            u.Zusatzkosten = fwert();
            u.StundenProTag = fwert();
            u.Wertpapiere = fwert();
            u.GeplanteDivid = fwert();
        }
        // Messages are not examined here and Pruefen is not called, since its balance and sum
        // checks are too tight for such figures; finiteness is the whole requirement.
        StilleMeldungen meldungen;
        PeriodeRechnen(slot, meldungen);
        for (int i = 0; i < 6; ++i) EXPECT_EQ(markttest::NichtEndlich(slot.Firmen[i]->Parameter), "") << i;
        // The history is indexed by period number minus one. Row 0 holds the prices, one value for
        // each company.
        for (const float x : slot.Spielleitung->Parameter.Periodenverlauf[slot.Daten.Periodennummer - 1][0]) {
            EXPECT_TRUE(std::isfinite(x));
        }
        if (HasFailure()) break;
    }
}
