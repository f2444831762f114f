// Cost accounting of one company: cost types, imputed depreciation and
// interest, cost centres, overhead rates and cost per metre.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "Markt_Slot.h"
#include "engine/TKostenrechnung.h"
#include "model/Meldungen.h"

namespace {

// Round plant values: one building of each kind, no extensions, 100 old and
// 10 new machines at 100 000 DM for 10 years.
TSLParameter Spielleitung() {
    TSLParameter sl{LeerFuerLeser{}};
    sl.LuG_V = 50000;
    sl.nFertAnschaffungsKosten = 100000;
    sl.nFertLaufzeitKR = 10;
    sl.nZettelAnschKosten = 300000;
    sl.nSchlichtAnschKosten = 200000;
    sl.nLaufzeitVorwerkKR = 7;
    sl.AkFertigungsgebaeude = 500000;
    sl.ZeitFertigungsgebaeude = 25;
    sl.AkVerwaltungsgebaeude = 250000;
    sl.ZeitVerwaltungsgebaeude = 25;
    sl.AkLageranbauten = 100000;
    sl.ZeitLageranbauten = 20;
    sl.LangfrKredite = 8.0f;
    sl.aZettelAnschKosten() = 150000;
    sl.aSchlichtAnschKosten() = 250000;
    sl.aFertGebauede() = 2000000;
    sl.aFertLaufzeitKR() = 20;
    sl.aVerwGebaeude() = 1000000;
    sl.aVerwLaufzeitKR() = 25;
    sl.aLagerGebaeude() = 400000;
    sl.aLagerLaufzeitKR() = 20;
    return sl;
}

// The figures of the financial accounting the cost accounting reads.
TUNParameter Unternehmen() {
    TUNParameter un{LeerFuerLeser{}};
    un.Materialaufwand = 3.0f;
    un.MaterialeinkaufHalbfertig = 0.5f;
    un.Fertigungsloehne = 4.0f;
    un.Vertriebspersonal = 10;
    un.Verwaltungspersonal = 20;
    un.PersonalnebenkostenFertigung = 0.1f;
    un.PersonalnebenkostenVerwaltung = 0.2f;
    un.PersonalnebenkostenVertrieb = 0.3f;
    un.FreiwSozialleistungen = 0.4f;
    un.SonstVariableKosten = 0.6f;
    un.SonstFixeKosten = 1.0f;
    un.Anlagen = 100;
    un.NeueMaschinen[1] = 10;
    un.FertigungsGebaeude = 1;
    un.VerwaltungsGebaeude = 1;
    un.LagerGebaeude = 1;
    un.Bilanzsumme = 30.0f;
    un.JahresueberschussNachSteuern = 2.0f;
    un.WerbungMarktforschung = 1.08f;
    un.Technologieaufwand = 0.5f;
    un.Oekologieaufwand = 0.3f;
    un.Vertriebsaufwand = 0.525f;
    un.Verwaltungsaufwand = 1.5f;
    un.Steuern = 0.7f;
    un.Fertigungsmenge = 2.0f;
    return un;
}

void Rechnen(TUNParameter& un, const TSLParameter& sl) {
    StilleMeldungen meldungen;
    TKostenrechnung kore;
    kore.Berechnen(un, sl, 1, 6, meldungen);
}

}  // namespace

TEST(KoreKostenarten, WerteAusDenBuchhaltungszahlen) {
    const TSLParameter sl = Spielleitung();
    TUNParameter u = Unternehmen();
    Rechnen(u, sl);
    struct Fall {
        const char* name;
        float wert;
        double erwartet;
    };
    const Fall faelle[] = {
        {"KostenRHB", u.KostenRHB, 3.0},
        {"Materialeinzelkosten", u.Materialeinzelkosten, 3.5},
        {"GehaelterVertrieb: 10 x 50 000 DM", u.GehaelterVertrieb, 0.5},
        {"GehaelterVerwaltung: 20 x 50 000 DM", u.GehaelterVerwaltung, 1.0},
        {"KostenGehaelter", u.KostenGehaelter, 1.5},
        {"KostenSonstPersonal", u.KostenSonstPersonal, 0.6},
        {"Fertigungseinzelkosten", u.Fertigungseinzelkosten, 5.0},
        // 110 machines at the new price over 10 years.
        {"KalkAfaMaschinenWeberei", u.KalkAfaMaschinenWeberei, 1.1},
        // 500 000 DM / 7 years in whole DM.
        {"KalkAfaMaschinenVorwerk", u.KalkAfaMaschinenVorwerk, 0.071428},
        {"KalkAfaMaschinen", u.KalkAfaMaschinen, 1.171428},
        // (30 - 2 x 0.5) x 8 %.
        {"KalkZinsen", u.KalkZinsen, 2.32},
        {"SachkostenFuE", u.SachkostenFuE, 0.8},
        {"SonstGeschaeftskostenVertrieb", u.SonstGeschaeftskostenVertrieb, 0.025},
        {"SonstGeschaeftskostenVerwaltung", u.SonstGeschaeftskostenVerwaltung, 0.5},
        {"SonstFixVorwerk: 20 %", u.SonstFixVorwerk, 0.2},
        {"SonstFixWeberei", u.SonstFixWeberei, 0.8},
        {"Einzelkosten", u.Einzelkosten, 3.0 + 0.5 + 4.0 + 0.4 + 0.6},
        {"SteuernVerwaltung", u.SteuernVerwaltung, 0.7},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        EXPECT_NEAR(fall.wert, fall.erwartet, 1e-6 * std::fabs(fall.erwartet));
    }
    markttest::KostensummenPruefen(u);
}

TEST(KoreKostenarten, GebaeudeanteileDerKostenstellen) {
    // Production building 2 000 000 DM x 1.05 over 20 years = 0.105 MDM:
    // research and preparation 5 % each, weaving 90 %. Administration
    // building 1 000 000 x 1.05 / 25 = 0.042 MDM: sales 10 %. Storage
    // 400 000 x 1.05 / 20 = 0.021 MDM.
    const TSLParameter sl = Spielleitung();
    TUNParameter u = Unternehmen();
    Rechnen(u, sl);
    EXPECT_NEAR(u.KalkAfaGebaeudeFuE, 0.105 * 0.05, 1e-9);
    EXPECT_NEAR(u.KalkAfaGebaeudeVorwerk, 0.105 * 0.05, 1e-9);
    EXPECT_NEAR(u.KalkAfaGebaeudeWeberei, 0.105 * 0.9, 1e-8);
    EXPECT_NEAR(u.KalkAfaGebaeudeVertrieb, 0.042 * 0.1, 1e-9);
    EXPECT_NEAR(u.KalkAfaGebaeudeVerwaltung, 0.042 * 0.9, 1e-8);
    EXPECT_NEAR(u.KalkAfaGebaeudeLager, 0.021, 1e-9);
    EXPECT_NEAR(u.KalkAfaGebaeude, 0.105 + 0.042 + 0.021, 1e-7);
}

TEST(KoreKostenarten, AnbautenUndVerkaufteMaschinen) {
    const TSLParameter sl = Spielleitung();
    TUNParameter basis = Unternehmen();
    Rechnen(basis, sl);

    // A machine sold this period (Anlagen one less) lowers the imputed machine
    // depreciation by 100 000 DM / 10 years.
    TUNParameter verkauft = Unternehmen();
    verkauft.Anlagen = 99;
    Rechnen(verkauft, sl);
    EXPECT_NEAR(double(basis.KalkAfaMaschinenWeberei) - verkauft.KalkAfaMaschinenWeberei, 0.01, 1e-6);

    // Two production extensions of two purchase years: 2 x 500 000 / 25 more,
    // 90 % of it to weaving; a storage extension 100 000 / 20; an
    // administration extension 250 000 / 25, all of it to administration.
    TUNParameter anbau = Unternehmen();
    anbau.Fertigungsanbauten[0] = 1;
    anbau.Fertigungsanbauten[3] = 1;
    anbau.Lageranbauten[2] = 1;
    anbau.Verwaltungsanbauten[1] = 1;
    Rechnen(anbau, sl);
    EXPECT_NEAR(double(anbau.KalkAfaGebaeudeWeberei) - basis.KalkAfaGebaeudeWeberei, 0.04 * 0.9, 1e-7);
    EXPECT_NEAR(double(anbau.KalkAfaGebaeudeFuE) - basis.KalkAfaGebaeudeFuE, 0.04 * 0.05, 1e-8);
    EXPECT_NEAR(double(anbau.KalkAfaGebaeudeLager) - basis.KalkAfaGebaeudeLager, 0.005, 1e-8);
    EXPECT_NEAR(double(anbau.KalkAfaGebaeudeVerwaltung) - basis.KalkAfaGebaeudeVerwaltung, 0.01, 1e-8);
    EXPECT_EQ(anbau.KalkAfaGebaeudeVertrieb, basis.KalkAfaGebaeudeVertrieb);
    markttest::KostensummenPruefen(anbau);
}

TEST(KoreKostenarten, AbschreibungenAlsEchteQuotienten) {
    // Only the preparation plant is divided in whole DM; the weaving machines
    // and the extensions are true quotients: 110 machines at 110 000 DM over
    // 15 years are 806 666.67 DM, two production extensions of 500 000 DM
    // over 30 years 33 333.33 DM. The building shares use s = 0.1 as a
    // single-precision value and 1 - s formed from it.
    TSLParameter sl = Spielleitung();
    sl.nFertAnschaffungsKosten = 110000;
    sl.nFertLaufzeitKR = 15;
    sl.ZeitFertigungsgebaeude = 30;
    TUNParameter u = Unternehmen();
    u.Fertigungsanbauten[0] = 2;
    Rechnen(u, sl);
    EXPECT_EQ(u.KalkAfaMaschinenWeberei, static_cast<float>(110000.0 * 110.0 / 15.0 * 0.000001));
    EXPECT_EQ(u.KalkAfaMaschinenVorwerk, static_cast<float>(71428.0 * 0.000001));
    const double s = static_cast<double>(0.1f);
    const float weberei =
        static_cast<float>(double(static_cast<float>(2100000.0 / 20.0 * 0.000001)) + 500000.0 * 2.0 / 30.0 * 0.000001);
    EXPECT_EQ(u.KalkAfaGebaeudeFuE, static_cast<float>(double(weberei) * s * 0.5));
    EXPECT_EQ(u.KalkAfaGebaeudeVorwerk, u.KalkAfaGebaeudeFuE);
    EXPECT_EQ(u.KalkAfaGebaeudeWeberei, static_cast<float>((1.0 - s) * double(weberei)));
}

TEST(KoreKostenstellen, ZinsenNachDemGebundenenKapital) {
    // Capital in DM: research 105 000; preparation 105 000 + 400 000; weaving
    // 1 890 000 + 110 machines x 100 000; store 420 000; administration
    // 945 000; sales 105 000. Together 14 970 000 DM.
    const TSLParameter sl = Spielleitung();
    TUNParameter u = Unternehmen();
    Rechnen(u, sl);
    const double c = 14.97;
    struct Fall {
        const char* name;
        float wert;
        double kapital;
    };
    const Fall faelle[] = {
        {"FuE", u.KalkZinsenFuE, 0.105},
        {"Vorwerk", u.KalkZinsenVorwerk, 0.505},
        {"Weberei", u.KalkZinsenWeberei, 12.89},
        {"Lager", u.KalkZinsenLager, 0.42},
        {"Verwaltung", u.KalkZinsenVerwaltung, 0.945},
        {"Vertrieb", u.KalkZinsenVertrieb, 0.105},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        EXPECT_NEAR(fall.wert, 2.32 * fall.kapital / c, 1e-6);
    }
}

TEST(KoreKostenstellen, UmlageZuschlaegeUndKostenProMeter) {
    const TSLParameter sl = Spielleitung();
    TUNParameter u = Unternehmen();
    Rechnen(u, sl);
    EXPECT_FLOAT_EQ(u.FuEUmlageVorwerk, static_cast<float>(u.FuEKosten * 0.5));
    EXPECT_NEAR(u.VorwerkNachUmlage, double(u.VorwerkPrimaer) + u.FuEKosten * 0.5, 1e-6);
    EXPECT_NEAR(u.WebereiNachUmlage, double(u.WebereiPrimaer) + u.VorwerkPrimaer + u.FuEKosten, 1e-6);
    EXPECT_EQ(u.VerwaltungNachUmlage, u.VerwaltungPrimaer);
    // Administration: salaries 1.0, all hiring and dismissal costs 0.6, the
    // rest of the administration expense 0.5 and the taxes 0.7, with its
    // building and interest shares.
    EXPECT_NEAR(u.VerwaltungPrimaer,
                1.0 + 0.6 + 0.5 + 0.7 + double(u.KalkAfaGebaeudeVerwaltung) + u.KalkZinsenVerwaltung, 1e-6);
    // Sales: salaries 0.5, advertising 1.08, the rest of the sales expense.
    EXPECT_NEAR(u.VertriebPrimaer, 0.5 + 1.08 + 0.025 + double(u.KalkAfaGebaeudeVertrieb) + u.KalkZinsenVertrieb, 1e-6);
    // Base of the administration and sales rates: weaving after passing on,
    // direct production and material costs, store.
    EXPECT_NEAR(u.HerstellkostenGesamt, double(u.WebereiNachUmlage) + 5.0 + u.LagerNachUmlage + 3.5, 1e-5);
    EXPECT_NEAR(u.ZuschlagFertigung, u.WebereiNachUmlage / 5.0 * 100.0, 1e-4);
    EXPECT_NEAR(u.ZuschlagMaterial, u.LagerNachUmlage / 3.5 * 100.0, 1e-4);
    EXPECT_NEAR(u.ZuschlagVerwaltung, u.VerwaltungNachUmlage / double(u.HerstellkostenGesamt) * 100.0, 1e-4);

    // Per metre of the 2 Mio. m produced.
    EXPECT_NEAR(u.FertigungseinzelkostenProM, 2.5, 1e-6);
    EXPECT_NEAR(u.MaterialeinzelkostenProM, 1.75, 1e-6);
    EXPECT_NEAR(u.FertigungsgemeinkostenProM, 2.5 * u.ZuschlagFertigung * 0.01, 1e-5);
    EXPECT_NEAR(u.HerstellkostenProM, double(u.FertigungskostenProM) + u.MaterialkostenProM, 1e-5);
    // Production cost per metre times the quantity is the production cost.
    EXPECT_NEAR(u.HerstellkostenProM * 2.0, u.HerstellkostenGesamt, 1e-4);
    EXPECT_NEAR(u.SelbstkostenProM,
                u.HerstellkostenProM * (1.0 + (double(u.ZuschlagVerwaltung) + u.ZuschlagVertrieb) * 0.01), 1e-5);
}

TEST(KoreGrenzfaelle, NullbasenGebenNullStattDivision) {
    struct Fall {
        const char* name;
        std::function<void(TUNParameter&, TSLParameter&)> setzen;
        std::function<void(const TUNParameter&)> pruefen;
    };
    const std::vector<Fall> faelle = {
        {"nichts produziert: keine Kosten pro Meter", [](TUNParameter& u, TSLParameter&) { u.Fertigungsmenge = 0.0f; },
         [](const TUNParameter& u) {
             EXPECT_EQ(u.FertigungseinzelkostenProM, 0.0f);
             EXPECT_EQ(u.MaterialeinzelkostenProM, 0.0f);
             EXPECT_EQ(u.HerstellkostenProM, 0.0f);
             EXPECT_EQ(u.SelbstkostenProM, 0.0f);
         }},
        {"keine Loehne: kein Fertigungszuschlag",
         [](TUNParameter& u, TSLParameter&) {
             u.Fertigungsloehne = u.FreiwSozialleistungen = u.SonstVariableKosten = 0.0f;
         },
         [](const TUNParameter& u) {
             EXPECT_EQ(u.ZuschlagFertigung, 0.0f);
             EXPECT_EQ(u.FertigungsgemeinkostenProM, 0.0f);
         }},
        {"kein Material: kein Materialzuschlag",
         [](TUNParameter& u, TSLParameter&) { u.Materialaufwand = u.MaterialeinkaufHalbfertig = 0.0f; },
         [](const TUNParameter& u) { EXPECT_EQ(u.ZuschlagMaterial, 0.0f); }},
        {"keine Herstellkosten: keine Verwaltungs- und Vertriebszuschlaege",
         [](TUNParameter& u, TSLParameter& sl) {
             u = TUNParameter{LeerFuerLeser{}};
             u.Verwaltungspersonal = 3;
             u.Vertriebspersonal = 2;
             sl = TSLParameter{LeerFuerLeser{}};
             sl.LuG_V = 50000;
         },
         [](const TUNParameter& u) {
             EXPECT_EQ(u.HerstellkostenGesamt, 0.0f);
             EXPECT_EQ(u.ZuschlagVerwaltung, 0.0f);
             EXPECT_EQ(u.ZuschlagVertrieb, 0.0f);
         }},
        {"Nutzungsdauern 0: keine kalkulatorische Abschreibung",
         [](TUNParameter& u, TSLParameter& sl) {
             u.Fertigungsanbauten[0] = u.Verwaltungsanbauten[0] = u.Lageranbauten[0] = 1;
             sl.nFertLaufzeitKR = sl.nLaufzeitVorwerkKR = sl.ZeitFertigungsgebaeude = 0;
             sl.ZeitVerwaltungsgebaeude = sl.ZeitLageranbauten = 0;
             sl.aFertLaufzeitKR() = sl.aVerwLaufzeitKR() = sl.aLagerLaufzeitKR() = 0;
         },
         [](const TUNParameter& u) {
             EXPECT_EQ(u.KalkAfaMaschinen, 0.0f);
             EXPECT_EQ(u.KalkAfaGebaeude, 0.0f);
         }},
        {"kein gebundenes Kapital: Zinsen bei der Verwaltung",
         [](TUNParameter&, TSLParameter& sl) {
             sl.nFertAnschaffungsKosten = 0;
             sl.aFertGebauede() = sl.aVerwGebaeude() = sl.aLagerGebaeude() = 0;
             sl.aZettelAnschKosten() = sl.aSchlichtAnschKosten() = 0;
         },
         [](const TUNParameter& u) {
             EXPECT_FLOAT_EQ(u.KalkZinsenVerwaltung, 2.32f);
             EXPECT_EQ(u.KalkZinsenWeberei, 0.0f);
         }},
        {"neun Stellen ueberall",
         [](TUNParameter& u, TSLParameter& sl) {
             u.Vertriebspersonal = u.Verwaltungspersonal = u.Anlagen = 999999999;
             for (uint32_t& m : u.NeueMaschinen) m = 999999999;
             u.Bilanzsumme = u.Fertigungsloehne = u.Materialaufwand = 999999999.0f;
             u.Fertigungsmenge = 0.0000001f;
             sl.LuG_V = sl.nFertAnschaffungsKosten = 999999999;
             sl.LangfrKredite = 999999999.0f;
         },
         [](const TUNParameter& u) {
             // A billion salaried employees at a billion DM each do not wrap to
             // a few DM.
             EXPECT_GT(u.GehaelterVerwaltung, 1e11f);
         }},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        TSLParameter sl = Spielleitung();
        TUNParameter u = Unternehmen();
        fall.setzen(u, sl);
        Rechnen(u, sl);
        fall.pruefen(u);
        EXPECT_EQ(markttest::NichtEndlich(u), "");
        markttest::KostensummenPruefen(u);
    }
}
