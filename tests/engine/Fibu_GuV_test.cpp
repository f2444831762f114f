// Expenses, profit and loss statement, taxes and the appropriation of profit.
#include <gtest/gtest.h>

#include "Fibu_Vorlage.h"
#include "engine/FibuSchritte.h"

namespace {

// One record runs through three calls of UebrigeAufwendungen. AoAufwand is added to and not
// replaced, so what one call leaves there is an input of the next.
TEST(FibuAufwand, UebrigeAufwendungenUndZinsen) {
    TSLParameter sl = fibutest::Spielleitung();
    sl.aoErtraege[2] = 0.7f;
    sl.aoAufwendungen[2] = 0.4f;
    sl.aoErtraege[0] = 9.0f;  // another company's items
    TUNParameter un = fibutest::Unternehmen();
    un.Unternehmen = 2;
    un.Umsatzerloese = 22.8f;
    // The opening holding earns the interest: 6.5 % of 2.0 is 0.13. The new decision of 1.5 in
    // Wertpapiere would give 0.0975.
    un.BilanzWertpapiere = 2.0f;
    un.KKredit = 1.0f;
    un.AoAufwand = 0.1f;  // loss on machines sold
    fibu::UebrigeAufwendungen(un, sl);
    EXPECT_FLOAT_EQ(un.SonstVariableKosten, 0.4f);  // 0.1 DM per metre, 4 Mio. m
    EXPECT_FLOAT_EQ(un.SonstFixeKosten, 0.25f);
    EXPECT_FLOAT_EQ(un.SonstBetrieblAufwand, 0.65f);
    EXPECT_FLOAT_EQ(un.WerbungMarktforschung, 1.08f);  // report 0.08 MDM
    EXPECT_FLOAT_EQ(un.Oekologieaufwand, 0.1f);
    EXPECT_FLOAT_EQ(un.Technologieaufwand, 0.4f);
    // Reckoned on the 30 representatives decided, not on the 28 employed so far, who would give
    // 1.911.
    EXPECT_FLOAT_EQ(un.Vertriebsaufwand, 2.0475f);  // 30 * 65000 DM * 1.05
    EXPECT_FLOAT_EQ(un.Verwaltungsaufwand, 1.14f);  // 5 % of 22.8
    EXPECT_FLOAT_EQ(un.Zinsertrag, 0.13f);
    EXPECT_FLOAT_EQ(un.Zinsaufwand, 1.125f);  // 10.5 % of 1 plus 8.5 % of 12
    EXPECT_FLOAT_EQ(un.AoErtrag, 0.7f);
    EXPECT_FLOAT_EQ(un.AoEinzahlungen, 0.7f);
    // 0.1 from the machine sale plus 0.4 from the game leader. Only the 0.4 is cash paid out; the
    // loss on machines is a book loss.
    EXPECT_FLOAT_EQ(un.AoAufwand, 0.5f);
    EXPECT_FLOAT_EQ(un.AoAuszahlungen, 0.4f);

    // The further other operating expense, 0 in every record the game
    // writes, is part of the sum.
    un.SonstAufwandWeitere = 0.1f;
    fibu::UebrigeAufwendungen(un, sl);
    EXPECT_FLOAT_EQ(un.SonstBetrieblAufwand, 0.75f);

    // A company index outside the six has no extraordinary items.
    un.Unternehmen = 7;
    // Set again because the two calls above have added 0.4 each and left 0.9 here.
    un.AoAufwand = 0.1f;
    fibu::UebrigeAufwendungen(un, sl);
    EXPECT_EQ(un.AoErtrag, 0.0f);
    EXPECT_FLOAT_EQ(un.AoAufwand, 0.1f);
}

// The fixed inputs give operating expenses of 9, a stock change of -0.5 and an interest result of
// -0.5, so the profit before tax is turnover - 10 - AoAufwand: 12 gives 2, and half of that is
// tax.
TEST(FibuGuV, ErgebnisUndSteuern) {
    const TSLParameter sl = fibutest::Spielleitung();  // 50 % tax on profit
    struct Fall {
        const char* Name;
        float Umsatz, AoAufwand;
        float VorSteuern, Steuern, NachSteuern;
    };
    const Fall faelle[] = {
        {"Gewinn", 12.0f, 0.0f, 2.0f, 1.0f, 1.0f},
        {"Verlust: keine Steuern", 9.0f, 0.0f, -1.0f, 0.0f, -1.0f},
        {"ausserordentlicher Verlust", 12.0f, 3.0f, -1.0f, 0.0f, -1.0f},
        {"null", 10.0f, 0.0f, 0.0f, 0.0f, 0.0f},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.Name);
        TUNParameter un{LeerFuerLeser{}};
        un.Umsatzerloese = f.Umsatz;
        un.Bestandsveraenderungen = -0.5f;
        un.Herstellaufwand = 6.0f;
        un.WerbungMarktforschung = 1.0f;
        un.Vertriebsaufwand = 1.5f;
        un.Verwaltungsaufwand = 0.5f;
        un.Zinsertrag = 0.5f;
        un.Zinsaufwand = 1.0f;
        un.AoErtrag = 0.0f;
        un.AoAufwand = f.AoAufwand;
        fibu::ErgebnisRechnen(un, sl);
        EXPECT_FLOAT_EQ(un.Gesamtleistung, f.Umsatz - 0.5f);
        EXPECT_FLOAT_EQ(un.Betriebsaufwand, 9.0f);
        EXPECT_FLOAT_EQ(un.Betriebsergebnis, f.Umsatz - 9.5f);
        EXPECT_FLOAT_EQ(un.Zinsergebnis, -0.5f);
        EXPECT_FLOAT_EQ(un.ErgebnisGewGeschaeft, f.Umsatz - 10.0f);
        // For an expense of 0 the expected value is -0.0f, which EXPECT_FLOAT_EQ takes as equal to
        // 0.
        EXPECT_FLOAT_EQ(un.AoErgebnis, -f.AoAufwand);
        EXPECT_FLOAT_EQ(un.JahresueberschussVorSteuern, f.VorSteuern);
        EXPECT_FLOAT_EQ(un.Steuern, f.Steuern);
        EXPECT_FLOAT_EQ(un.JahresueberschussNachSteuern, f.NachSteuern);
    }
}

struct VerwendungFall {
    const char* Name;
    float Gewinn, Vortrag, Geplant, Offen;
    float Ausschuettung, Ruecklage, NeuerVortrag, NochOffen, Bilanzgewinn;
};

// The dividend due is the planned plus the open one, the profit available the year's profit plus
// the carry-forward. In the fourth case 1.0 - 0.5 leaves 0.5: 0.2 is paid out and 0.3 goes to the
// reserves. A loss pays nothing and keeps the 0.2 open. The last case is the boundary at which the
// reserves get exactly nothing.
const VerwendungFall verwendungsfaelle[] = {
    {"Gewinn deckt die Dividende", 3.0f, 0.0f, 1.0f, 0.0f, 1.0f, 2.0f, 0.0f, 0.0f, 1.0f},
    {"Gewinn kleiner als die geschuldete Dividende", 0.5f, 0.0f, 0.0f, 1.0f, 0.5f, 0.0f, 0.0f, 0.5f, 0.5f},
    {"Verlust", -2.0f, 0.0f, 0.2f, 0.0f, 0.0f, 0.0f, -2.0f, 0.2f, -2.0f},
    {"Verlustvortrag wird zuerst gedeckt", 1.0f, -0.5f, 0.2f, 0.0f, 0.2f, 0.3f, 0.0f, 0.0f, 0.2f},
    {"Gewinn genau gleich der Dividende", 1.0f, 0.0f, 0.4f, 0.6f, 1.0f, 0.0f, 0.0f, 0.0f, 1.0f},
};

TEST(FibuGuV, Gewinnverwendung) {
    for (const auto& f : verwendungsfaelle) {
        SCOPED_TRACE(f.Name);
        TUNParameter un = fibutest::Unternehmen();
        un.JahresueberschussNachSteuern = f.Gewinn;
        un.GewinnVerlustvortrag = f.Vortrag;
        un.GeplanteDivid = f.Geplant;
        un.SummeDividende = f.Offen;
        // Both fields are input and output: last period's figures must move to the Vorjahr fields
        // before the new ones replace them, hence values that differ from the results in the
        // table.
        un.EinstellungInDieRcklagen = 0.2f;  // decided last period
        un.Ausschuettung = 0.3f;
        fibu::Gewinnverwendung(un);
        EXPECT_EQ(un.GewinnvortragVorjahr, f.Vortrag);
        EXPECT_EQ(un.EinstellungRuecklagenVorjahr, 0.2f);
        EXPECT_EQ(un.DividendenVorjahr, 0.3f);
        EXPECT_NEAR(un.Ausschuettung, f.Ausschuettung, 1e-6);
        EXPECT_NEAR(un.EinstellungInDieRcklagen, f.Ruecklage, 1e-6);
        EXPECT_NEAR(un.GewinnVerlustvortrag, f.NeuerVortrag, 1e-6);
        EXPECT_NEAR(un.SummeDividende, f.NochOffen, 1e-6);
        EXPECT_NEAR(un.Bilanzgewinn, f.Bilanzgewinn, 1e-6);
    }
}

}  // namespace

// A sum of several fields is formed in double and stored once: 1 + 2^-24 +
// 2^-24 is the float 1 + 2^-23. Added up field by field in single precision
// each 2^-24 would be lost (a tie rounded to the even 1).
TEST(FibuGuV, SummenEinmalGerundet) {
    constexpr float klein = 0x1p-24f;
    constexpr float soll = 1.0f + 0x1p-23f;
    const TSLParameter sl = fibutest::Spielleitung();

    TUNParameter h{LeerFuerLeser{}};
    // The 1 stands in the field that comes first in the sum. If the two small terms were added to
    // each other first, single precision would reach the same result and the test could not tell
    // the two ways apart.
    h.Materialaufwand = 1.0f;
    h.Fertigungsloehne = klein;
    h.FreiwSozialleistungen = klein;
    fibu::HerstellaufwandBuchen(h);
    EXPECT_EQ(h.Herstellaufwand, soll);

    TUNParameter b{LeerFuerLeser{}};
    b.Herstellaufwand = 1.0f;
    b.WerbungMarktforschung = klein;
    b.Vertriebsaufwand = klein;
    fibu::ErgebnisRechnen(b, sl);
    EXPECT_EQ(b.Betriebsaufwand, soll);

    TUNParameter f{LeerFuerLeser{}};
    // The short-term credit stays at 0 as well, so no repayment joins the payments.
    f.Kasse = 2.0f;  // no credit needed
    f.Materialaufwand = 1.0f;
    f.Personalaufwand = klein;
    f.SonstBetrieblAufwand = klein;
    fibu::Finanzplan(f, sl);
    EXPECT_EQ(f.SummeAuszahlungen, soll);
}
