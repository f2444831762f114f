// Balance sheet and its check, and the whole financial accounting of a
// company over several periods and with absurd inputs.
#include <algorithm>
#include <cstring>

#include <gtest/gtest.h>

#include "Fibu_Vorlage.h"
#include "engine/FibuSchritte.h"
#include "engine/TFinanzbuchhaltung.h"
#include "model/Feldtabelle.h"
#include "support/Meldungsrekorder.h"

namespace {

// Closing balance of a period: buildings 7.2 + 0.25 - 0.4, machines
// 10.4 + 0.11 - 1.3, 0.5 Mio. m at 2.25 DM, securities 1.5, cash
// 0.03 + 30 - 29.5; together 19.415. Liabilities 4 + 2 + 1.45 + 12 and the
// net income that balances them, -0.035.
TUNParameter Abschluss(float jahresueberschuss) {
    TUNParameter un{LeerFuerLeser{}};
    un.Gebaeude = 7.2f;
    un.KaufGebaeude = 0.25f;
    un.AbschreibungGebaeude = 0.4f;
    un.Maschinen = 10.4f;
    un.KaufMaschinen = 0.11f;
    un.AbschreibungMaschinen = 1.3f;
    un.Vorraete = 0.5f;
    un.Herstella_pro_Stck = 2.25f;
    un.Wertpapiere = 1.5f;
    un.Kasse = 0.03f;
    un.SummeEinzahlungen = 30.0f;
    un.SummeAuszahlungen = 29.5f;
    un.GezeichnetesKapital = 4.0f;
    un.Kapitalruecklage = 2.0f;
    un.Gewinnruecklagen = 1.25f;
    un.EinstellungRuecklagenVorjahr = 0.2f;
    un.JahresueberschussNachSteuern = jahresueberschuss;
    un.GewinnvortragVorjahr = 0.0f;
    un.LKredit = 12.0f;
    return un;
}

TEST(FibuBilanz, Positionen) {
    Meldungsrekorder rec;
    TUNParameter un = Abschluss(-0.035f);
    fibu::Bilanz(un, rec);
    EXPECT_FLOAT_EQ(un.Gebaeude, 7.05f);
    EXPECT_FLOAT_EQ(un.Maschinen, 9.21f);
    EXPECT_FLOAT_EQ(un.Anlagevermoegen, 16.26f);
    EXPECT_FLOAT_EQ(un.BilanzVorraete, 1.125f);
    EXPECT_FLOAT_EQ(un.BilanzWertpapiere, 1.5f);
    EXPECT_FLOAT_EQ(un.Kasse, 0.53f);
    EXPECT_FLOAT_EQ(un.Umlaufvermoegen, 3.155f);
    EXPECT_FLOAT_EQ(un.Gewinnruecklagen, 1.45f);
    EXPECT_FLOAT_EQ(un.Jahresueberschuss, -0.035f);
    EXPECT_FLOAT_EQ(un.Eigenkapital, 7.415f);
    EXPECT_FLOAT_EQ(un.Fremdkapital, 12.0f);
    EXPECT_FLOAT_EQ(un.Bilanzsumme, 19.415f);
    EXPECT_TRUE(rec.Liste.empty());
}

TEST(FibuBilanz, PruefungWarntUndRechnetWeiter) {
    struct Fall {
        const char* Name;
        float Jahresueberschuss;
        bool Warnung;
    };
    const Fall faelle[] = {
        {"ausgeglichen", -0.035f, false},
        {"knapp unter der Grenze", -0.035f + 0.0089f, false},
        {"knapp ueber der Grenze", -0.035f + 0.0095f, true},
        {"Passiva zu klein", -0.6f, true},
        {"Passiva zu gross", 0.5f, true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.Name);
        Meldungsrekorder rec;
        TUNParameter un = Abschluss(f.Jahresueberschuss);
        fibu::Bilanz(un, rec);
        ASSERT_EQ(rec.Liste.size(), f.Warnung ? 1u : 0u);
        if (f.Warnung) {
            EXPECT_EQ(rec.Liste[0].Text, "Bilanzsumme Aktiva weicht von Bilanzsumme Passiva ab!");
            EXPECT_EQ(rec.Liste[0].Titel, "WARNUNG!");
            EXPECT_EQ(rec.Liste[0].Icon, Symbol::Ausrufezeichen);
            EXPECT_EQ(rec.Liste[0].Buttons, Knoepfe::Ok);
        }
        // The balance sheet is complete whether it balances or not.
        EXPECT_FLOAT_EQ(un.Bilanzsumme, 19.415f);
        EXPECT_FLOAT_EQ(un.Jahresueberschuss, f.Jahresueberschuss);
    }
}

TEST(FibuBilanz, KleineKasseWirdNull) {
    for (float ende : {-0.000001f, 0.000005f}) {
        SCOPED_TRACE(ende);
        Meldungsrekorder rec;
        TUNParameter un = Abschluss(0.0f);
        un.Kasse = 0.0f;
        un.SummeEinzahlungen = 1.0f;
        un.SummeAuszahlungen = 1.0f - ende;
        fibu::Bilanz(un, rec);
        EXPECT_EQ(un.Kasse, 0.0f);
    }
}

TEST(FibuBerechnen, AnfangssituationIstAusgeglichen) {
    const TSLParameter sl = fibutest::Spielleitung();
    TUNParameter un = fibutest::Unternehmen();
    Meldungsrekorder rec;
    TFinanzbuchhaltung fibu;
    fibu.Berechnen(un, sl, 0, 1, rec);
    EXPECT_TRUE(rec.Liste.empty());
    EXPECT_FLOAT_EQ(un.Umsatzerloese, 22.8f);
    EXPECT_NEAR(un.Bilanzsumme, un.Eigenkapital + un.Fremdkapital, 0.009);
    // The opening stock was valued at 4.24 DM per metre.
    EXPECT_EQ(un.HerstellkostenAnfang, 4.24f);
    EXPECT_TRUE(fibutest::AlleEndlich(un));
}

// The first period of the initial situation worked through by hand, every
// figure as its float field holds it. Each step reads the stored floats of
// the steps before it: the 0.4 Mio. bobbins consumed are the float 0.4f, so
// the material costs 0.4f * 26 = 10.4000006, not 10.4; a sum is formed in
// double and stored once, so the balance sheet total is 19.7312489 (added up
// in single precision it would be 19.7312508).
struct ErsteperiodeZeile {
    const char* Name;
    float TUNParameter::*Feld;
    float Soll;
};

const ErsteperiodeZeile erstePeriode[] = {
    {"Umsatzerloese: 5.7 * 4", &TUNParameter::Umsatzerloese, 22.8f},
    {"Materialaufwand: 0.4f * 26", &TUNParameter::Materialaufwand, 10.4000006f},
    {"AbschreibungGebaeude: 50000 + 150000 + 200000 DM", &TUNParameter::AbschreibungGebaeude, 0.4f},
    {"AbschreibungMaschinen: 100 * 10000 + 3000000 / 10 DM", &TUNParameter::AbschreibungMaschinen, 1.3f},
    // 73 after 3 hires, 3 leave by turnover: 70 * 50000 DM; utilisation 99 %.
    {"Fertigungsloehne", &TUNParameter::Fertigungsloehne, 3.5f},
    {"FreiwSozialleistungen: 5 %", &TUNParameter::FreiwSozialleistungen, 0.175f},
    // 3 workers and 2 sales representatives hired at 5000 DM: 0.015f + 0.01f
    // lies exactly halfway between two floats and rounds to the even one.
    {"SonstPersonalaufwand", &TUNParameter::SonstPersonalaufwand, 0.0249999985f},
    {"Personalaufwand", &TUNParameter::Personalaufwand, 3.7f},
    {"SonstBetrieblAufwand: 0.1 * 4 + 0.25", &TUNParameter::SonstBetrieblAufwand, 0.65f},
    {"WerbungMarktforschung", &TUNParameter::WerbungMarktforschung, 1.08f},
    {"Vertriebsaufwand: 30 * 65000 * 1.05 DM", &TUNParameter::Vertriebsaufwand, 2.0475f},
    {"Verwaltungsaufwand: 5 % of 22.8", &TUNParameter::Verwaltungsaufwand, 1.14f},
    {"Zinsaufwand: 8.5 % of 12", &TUNParameter::Zinsaufwand, 1.02f},
    {"Herstellaufwand", &TUNParameter::Herstellaufwand, 16.9500008f},
    // 16.9500008 / 4 = 4.2375002, up to the next Pfennig.
    {"HerstellkostenZugang", &TUNParameter::HerstellkostenZugang, 4.24f},
    {"HerstellkostenAbgang: 0.5 at 4.24 and 3.5 at 4.24", &TUNParameter::HerstellkostenAbgang, 4.24f},
    {"Herstella_pro_Stck", &TUNParameter::Herstella_pro_Stck, 4.24f},
    {"Bestandsveraenderungen: 4.24 * 4 - 4.24 * 4", &TUNParameter::Bestandsveraenderungen, 0.0f},
    {"Betriebsaufwand: 16.9500008 + 1.08 + 2.0475 + 1.14", &TUNParameter::Betriebsaufwand, 21.2175007f},
    {"Betriebsergebnis: 22.8 - 21.2175007", &TUNParameter::Betriebsergebnis, 1.58249855f},
    {"JahresueberschussVorSteuern: 1.58249855 - 1.02", &TUNParameter::JahresueberschussVorSteuern, 0.562498569f},
    {"Steuern: 50 %", &TUNParameter::Steuern, 0.281249285f},
    {"JahresueberschussNachSteuern", &TUNParameter::JahresueberschussNachSteuern, 0.281249285f},
    // The planned 0.2 is covered: paid in full, the rest to the reserves.
    {"EinstellungInDieRcklagen: 0.281249285 - 0.2", &TUNParameter::EinstellungInDieRcklagen, 0.0812492818f},
    {"Ausschüttung", &TUNParameter::Ausschuettung, 0.2f},
    {"Bilanzgewinn", &TUNParameter::Bilanzgewinn, 0.2f},
    {"GewinnVerlustvortrag", &TUNParameter::GewinnVerlustvortrag, 0.0f},
    {"SummeEinzahlungen", &TUNParameter::SummeEinzahlungen, 22.8f},
    // The expenses paid, the securities bought (1.5), the taxes and last
    // period's dividend (0.3).
    {"SummeAuszahlungen", &TUNParameter::SummeAuszahlungen, 22.6187496f},
    {"Kassenendbestand: 0.03 + 22.8 - 22.6187496", &TUNParameter::Kassenendbestand, 0.21124962f},
    {"Finanzsaldo", &TUNParameter::Finanzsaldo, 0.181249619f},
    {"Kreditaufnahme", &TUNParameter::Kreditaufnahme, 0.0f},
    {"Gebaeude: 7.2f - 0.4f", &TUNParameter::Gebaeude, 6.79999971f},
    {"Maschinen: 10.4f - 1.3f", &TUNParameter::Maschinen, 9.09999943f},
    {"BilanzVorraete: 0.5 * 4.24", &TUNParameter::BilanzVorraete, 2.12f},
    {"BilanzWertpapiere", &TUNParameter::BilanzWertpapiere, 1.5f},
    {"Kasse", &TUNParameter::Kasse, 0.21124962f},
    {"Gewinnruecklagen: 1.25 + 0.2", &TUNParameter::Gewinnruecklagen, 1.45f},
    {"Eigenkapital: 4 + 2 + 1.45 + 0.281249285", &TUNParameter::Eigenkapital, 7.73124933f},
    {"Fremdkapital", &TUNParameter::Fremdkapital, 12.0f},
    {"Bilanzsumme: 6.79999971 + 9.09999943 + 2.12 + 1.5 + 0.21124962", &TUNParameter::Bilanzsumme, 19.7312489f},
};

TEST(FibuBerechnen, ErstePeriodeVonHand) {
    const TSLParameter sl = fibutest::Spielleitung();
    TUNParameter un = fibutest::Unternehmen();
    Meldungsrekorder rec;
    TFinanzbuchhaltung fibu;
    fibu.Berechnen(un, sl, 0, 1, rec);
    for (const auto& z : erstePeriode) {
        SCOPED_TRACE(z.Name);
        EXPECT_EQ(un.*z.Feld, z.Soll);
    }
    EXPECT_EQ(un.Fertigungspersonal, 70u);
    EXPECT_EQ(un.Fluktuation, 3u);
    EXPECT_EQ(un.Personalauslastung, 99.0f);
    EXPECT_EQ(un.Maschinenauslastung, 99.0f);
    EXPECT_EQ(un.Verwaltungspersonal, 15u);
    EXPECT_EQ(un.VertriebEinstellungen, 2u);
    EXPECT_TRUE(rec.Liste.empty());
}

// The same period with 10 dismissals, 5 old machines sold and 5 MDM of
// securities bought, worked through by hand: overtime, the higher dismissal
// rate, the loss on the sale and a short-term credit.
const ErsteperiodeZeile zweiteRechnung[] = {
    // 95 machines: 4 Mio. m over 3.8475 Mio. m is 103.96 %, rounded up.
    {"Maschinenauslastung", &TUNParameter::Maschinenauslastung, 104.0f},
    // 70 + 3 - 10 = 63, 3 leave: 60 persons for 95 * 0.7 needed at full use,
    // 1.0396361 * 66.4999989 / 60 * 100 = 115.23, rounded up.
    {"Personalauslastung", &TUNParameter::Personalauslastung, 116.0f},
    // 60 * 50000 DM, 16 % overtime at 130 %: 3 + 1.3 * 0.03 * 16.
    {"Fertigungsloehne", &TUNParameter::Fertigungsloehne, 3.62400007f},
    // 10 dismissed of 70 is more than 5 %: 3 * 5000 + 10 * 15000 DM.
    {"PersonalnebenkostenFertigung", &TUNParameter::PersonalnebenkostenFertigung, 0.165000007f},
    // 5 machines at 100000 - 2 * 10000 DM; 30 % of it is received.
    {"VerkaufMaschinen", &TUNParameter::VerkaufMaschinen, 0.119999997f},
    {"AoAufwand", &TUNParameter::AoAufwand, 0.280000001f},
    {"AbschreibungMaschinen: 95 * 10000 + 300000 DM", &TUNParameter::AbschreibungMaschinen, 1.25f},
    {"Maschinen: 10.4 - 0.4 - 1.25", &TUNParameter::Maschinen, 8.75f},
    {"Herstellaufwand", &TUNParameter::Herstellaufwand, 17.1802006f},
    // 17.1802006 / 4 = 4.2950502, up to the next Pfennig.
    {"HerstellkostenZugang", &TUNParameter::HerstellkostenZugang, 4.30000019f},
    {"Steuern", &TUNParameter::Steuern, 0.0411497205f},
    {"SummeAuszahlungen", &TUNParameter::SummeAuszahlungen, 26.1588497f},
    // 0.03 + 22.8 + 0.12 - 26.1588497 is short by 3.20884967.
    {"Kreditaufnahme", &TUNParameter::Kreditaufnahme, 3.20884967f},
    {"KKredit", &TUNParameter::KKredit, 3.20884967f},
    // Receipts and payments with the credit leave a rounding residue of
    // -0.0000007 in the finance plan; the balance sheet shows no cash.
    {"Kassenendbestand", &TUNParameter::Kassenendbestand, -6.8731606e-07f},
    {"Kasse", &TUNParameter::Kasse, 0.0f},
    {"Eigenkapital", &TUNParameter::Eigenkapital, 7.4911499f},
    {"Fremdkapital: 12 + 3.20884967", &TUNParameter::Fremdkapital, 15.2088499f},
    {"Bilanzsumme", &TUNParameter::Bilanzsumme, 22.7000008f},
};

TEST(FibuBerechnen, UeberstundenVerkaufUndKreditVonHand) {
    const TSLParameter sl = fibutest::Spielleitung();
    TUNParameter un = fibutest::Unternehmen();
    un.Entlassung = 10;
    un.Desinvestitionen = 5;
    un.Wertpapiere = 5.0f;
    Meldungsrekorder rec;
    TFinanzbuchhaltung fibu;
    fibu.Berechnen(un, sl, 0, 1, rec);
    for (const auto& z : zweiteRechnung) {
        SCOPED_TRACE(z.Name);
        EXPECT_EQ(un.*z.Feld, z.Soll);
    }
    EXPECT_EQ(un.Anlagen, 95u);
    EXPECT_EQ(un.Fertigungspersonal, 60u);
    EXPECT_TRUE(rec.Liste.empty());
}

TEST(FibuBerechnen, VorgabenSindAusgeglichen) {
    // The built-in defaults of both records over seven periods, each with the
    // game leader's defaults of its period and a market model that lets the
    // company produce its planned quantity and sell 4 Mio. m.
    TUNParameter un;
    EXPECT_FLOAT_EQ(un.Bilanzsumme, 19.75f);
    TFinanzbuchhaltung fibu;
    for (int P = 0; P < 7; ++P) {
        SCOPED_TRACE(P);
        TSLParameter sl;
        sl.DefaultsLaden(static_cast<int16_t>(P + 1));
        un.Fertigungsmenge = un.Menge;
        un.Absatz = std::min(4.0f, un.Fertigungsmenge + un.Vorraete);
        un.Fluktuationsrate = 5.0f;
        Meldungsrekorder rec;
        fibu.Berechnen(un, sl, P, 1, rec);
        EXPECT_TRUE(rec.Liste.empty());
        EXPECT_NEAR(un.Bilanzsumme, un.Eigenkapital + un.Fremdkapital, 0.009);
        EXPECT_TRUE(fibutest::AlleEndlich(un));
    }
}

// Decisions and market results of seven periods, carried from one to the next.
struct Periode {
    uint32_t Investitionen, Desinvestitionen, Einstellung, Entlassung, Vertrieb;
    float GeplanteDivid, Wertpapiere, Fertigungsmenge, Absatz, AoErtrag, AoAufwand;
};

const Periode perioden[] = {
    {0, 0, 3, 0, 30, 0.2f, 1.5f, 4.0f, 4.0f, 0.0f, 0.0f},   {10, 5, 10, 0, 35, 0.5f, 0.0f, 4.5f, 4.0f, 0.0f, 0.0f},
    {0, 30, 0, 20, 20, 0.2f, 2.0f, 4.2f, 5.0f, 0.5f, 1.0f}, {0, 0, 0, 0, 28, 5.0f, 0.0f, 4.0f, 0.0f, 0.0f, 0.0f},
    {3, 0, 0, 0, 28, 0.0f, 0.0f, 0.0f, 0.3f, 0.0f, 2.0f},   {0, 999, 5, 0, 25, 0.2f, 1.0f, 3.0f, 3.5f, 1.0f, 0.0f},
    {50, 0, 40, 0, 40, 0.2f, 0.0f, 5.0f, 2.0f, 0.0f, 0.0f},
};

TEST(FibuBerechnen, BilanzBleibtUeberPeriodenAusgeglichen) {
    TSLParameter sl = fibutest::Spielleitung();
    TUNParameter un = fibutest::Unternehmen();
    un.Unternehmen = 1;
    TFinanzbuchhaltung fibu;
    for (int P = 0; P < 7; ++P) {
        SCOPED_TRACE(P);
        const Periode& e = perioden[P];
        un.Investitionen = e.Investitionen;
        un.Desinvestitionen = e.Desinvestitionen;
        un.Einstellung = e.Einstellung;
        un.Entlassung = e.Entlassung;
        un.Vertrieb = e.Vertrieb;
        un.GeplanteDivid = e.GeplanteDivid;
        un.Wertpapiere = e.Wertpapiere;
        un.Fertigungsmenge = e.Fertigungsmenge;
        un.Absatz = std::min(e.Absatz, e.Fertigungsmenge + un.Vorraete);
        sl.aoErtraege[1] = e.AoErtrag;
        sl.aoAufwendungen[1] = e.AoAufwand;
        Meldungsrekorder rec;
        fibu.Berechnen(un, sl, P, 2, rec);
        EXPECT_TRUE(rec.Liste.empty());
        EXPECT_NEAR(un.Bilanzsumme, un.Eigenkapital + un.Fremdkapital, 0.009);
        EXPECT_GE(un.Kasse, 0.0f);
        EXPECT_TRUE(fibutest::AlleEndlich(un));
    }
    // Everything was sold in period 5; 50 machines bought in period 6.
    EXPECT_EQ(un.Anlagen, 0u);
    EXPECT_EQ(un.VorhandeneMaschinen, 50u);
}

TEST(FibuBerechnen, JedesUnternehmenWirdGeprueft) {
    const TSLParameter sl = fibutest::Spielleitung();
    TUNParameter a = fibutest::Unternehmen();
    TUNParameter b = fibutest::Unternehmen();
    b.Unternehmen = 1;
    a.Kasse += 1.0f;  // an opening balance that does not balance
    b.Kasse += 1.0f;
    Meldungsrekorder rec;
    TFinanzbuchhaltung fibu;
    fibu.Berechnen(a, sl, 0, 2, rec);
    fibu.Berechnen(b, sl, 0, 2, rec);
    ASSERT_EQ(rec.Liste.size(), 2u);
    for (const Meldung& m : rec.Liste) EXPECT_EQ(m.Text, "Bilanzsumme Aktiva weicht von Bilanzsumme Passiva ab!");
    EXPECT_FLOAT_EQ(a.Umsatzerloese, 22.8f);
    EXPECT_FLOAT_EQ(b.Umsatzerloese, 22.8f);
}

// Sets every value of the game leader's block to x (floats and counts alike).
void AlleWerte(TSLBlock& block, double x) {
    for (const auto& f : SLBlockFelder()) {
        for (std::size_t i = 0; i < f.Anzahl; ++i) {
            unsigned char* p = FeldZeiger(block, f, i);
            if (f.Typ == Feldtyp::Gleitkomma) {
                const float v = static_cast<float>(x);
                std::memcpy(p, &v, 4);
            } else {
                SchreibeBits(p, static_cast<uint32_t>(x));
            }
        }
    }
}

void AlleEntscheidungen(TUNParameter& un, double x) {
    const float f = static_cast<float>(x);
    const uint32_t n = static_cast<uint32_t>(x);
    un.Preis = un.Werbung = un.Technologie = un.Oekologie = un.Menge = un.ZukaufMenge = f;
    un.Zusatzkosten = un.StundenProTag = un.Wertpapiere = un.GeplanteDivid = f;
    un.Vertrieb = un.Investitionen = un.Desinvestitionen = un.Einstellung = un.Entlassung = n;
    un.Marktforschung = 1;
    // What a market model might leave: everything produced and sold.
    un.Fertigungsmenge = un.Absatz = f;
    un.Fluktuationsrate = f;
}

TEST(FibuBerechnen, AbsurdeEingabenBleibenEndlich) {
    struct Fall {
        const char* Name;
        double Spielleitung, Altanlagen, Entscheidungen;
        bool Vorlage;  // start from the initial situation
    };
    const Fall faelle[] = {
        {"alles null", 0.0, 0.0, 0.0, false},
        {"alle Entscheidungen 999999999", -1.0, -1.0, 999999999.0, true},
        {"Spielleitung 999999999", 999999999.0, 999999999.0, -1.0, true},
        {"alles 999999999", 999999999.0, 999999999.0, 999999999.0, true},
        {"Spielleitung null, Unternehmen normal", 0.0, 0.0, -1.0, true},
        {"Entscheidungen null", -1.0, -1.0, 0.0, true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.Name);
        TSLParameter sl = fibutest::Spielleitung();
        if (f.Spielleitung >= 0) AlleWerte(sl, f.Spielleitung);
        if (f.Altanlagen >= 0) AlleWerte(sl.Altanlagenblock, f.Altanlagen);
        TUNParameter un = f.Vorlage ? fibutest::Unternehmen() : TUNParameter{LeerFuerLeser{}};
        TFinanzbuchhaltung fibu;
        StilleMeldungen still;
        for (int P = 0; P < 8; ++P) {
            SCOPED_TRACE(P);
            if (f.Entscheidungen >= 0) AlleEntscheidungen(un, f.Entscheidungen);
            fibu.Berechnen(un, sl, P, 6, still);
            EXPECT_TRUE(fibutest::AlleEndlich(un));
        }
    }
}

}  // namespace
