// Finance plan with the automatic short-term credit.
#include <gtest/gtest.h>

#include "Fibu_Vorlage.h"
#include "engine/FibuSchritte.h"

namespace {

// Checks how the finance plan turns a period's receipts and payments into closing cash and
// short-term credit. A table drives the credit test: a shortfall left after using up the cash is
// borrowed, a surplus repays open credit before cash builds up, and both movements count in the
// payment totals. The second test fills the receipt and payment fields together, with enough cash
// to keep credit out of the way, and checks the totals.
struct FinanzFall {
    const char* Name;
    float Kasse, KKredit, Einnahmen, Wertpapierkauf;
    float Aufnahme, Rueckzahlung, KKreditDanach, Endbestand, Saldo;
};

// The only flows: revenue in, securities bought out.
const FinanzFall finanzfaelle[] = {
    {"Fehlbetrag 2", 0.0f, 1.0f, 0.0f, 2.0f, 2.0f, 0.0f, 3.0f, 0.0f, 0.0f},
    {"Ueberschuss 1 bei Kredit 3", 0.0f, 3.0f, 1.0f, 0.0f, 0.0f, 1.0f, 2.0f, 0.0f, 0.0f},
    {"Ueberschuss 5 bei Kredit 3", 0.0f, 3.0f, 5.0f, 0.0f, 0.0f, 3.0f, 0.0f, 2.0f, 2.0f},
    {"Ueberschuss ohne Kredit", 0.5f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.5f, 1.0f},
    {"Kasse deckt den Fehlbetrag", 3.0f, 0.0f, 0.0f, 2.0f, 0.0f, 0.0f, 0.0f, 1.0f, -2.0f},
    {"Kasse reicht nicht ganz", 1.5f, 0.0f, 0.0f, 2.0f, 0.5f, 0.0f, 0.5f, 0.0f, -1.5f},
};

TEST(FibuFinanzplan, KurzfristigerKredit) {
    const TSLParameter sl = fibutest::Spielleitung();
    for (const auto& f : finanzfaelle) {
        SCOPED_TRACE(f.Name);
        TUNParameter un{LeerFuerLeser{}};
        un.Kasse = f.Kasse;
        un.KKredit = f.KKredit;
        un.LKredit = 12.0f;
        un.Umsatzerloese = f.Einnahmen;
        un.Wertpapiere = f.Wertpapierkauf;
        fibu::Finanzplan(un, sl);
        EXPECT_EQ(un.Kassenanfangsbestand, f.Kasse);
        EXPECT_FLOAT_EQ(un.Kreditaufnahme, f.Aufnahme);
        EXPECT_FLOAT_EQ(un.Kreditrueckzahlung, f.Rueckzahlung);
        EXPECT_FLOAT_EQ(un.KKredit, f.KKreditDanach);
        EXPECT_NEAR(un.Kassenendbestand, f.Endbestand, 1e-6);
        // The balance includes the credit flows: with 1.5 in cash and 2 to pay, 0.5 is borrowed,
        // which gives 0.5 - 2 = -1.5, not -2.
        EXPECT_NEAR(un.Finanzsaldo, f.Saldo, 1e-6);
        EXPECT_FLOAT_EQ(un.SummeEinzahlungen, f.Einnahmen + f.Aufnahme);
        EXPECT_FLOAT_EQ(un.SummeAuszahlungen, f.Wertpapierkauf + f.Rueckzahlung);
        // Borrowing and repayment touch the short-term credit alone; the long-term 12 stays even
        // when a surplus is left over.
        EXPECT_EQ(un.LKredit, 12.0f);
    }
}

TEST(FibuFinanzplan, AlleZahlungen) {
    TSLParameter sl = fibutest::Spielleitung();
    sl.ZukaufPreis = 2.0f;
    TUNParameter un{LeerFuerLeser{}};
    un.Kasse = 100.0f;  // no credit needed
    // Receipts: 1 + 2 + 4 + 8 + 16.
    un.Umsatzerloese = 1.0f;
    un.VerkaufMaschinen = 2.0f;
    un.BilanzWertpapiere = 4.0f;
    un.Zinsertrag = 8.0f;
    un.AoEinzahlungen = 16.0f;
    // Payments: 0.25 * 2 bought in and fifteen more items of 1 (no credit
    // repaid).
    un.ZukaufMenge = 0.25f;
    for (float* x :
         {&un.Materialaufwand, &un.Personalaufwand, &un.SonstBetrieblAufwand, &un.WerbungMarktforschung,
          &un.Oekologieaufwand, &un.Technologieaufwand, &un.Vertriebsaufwand, &un.Verwaltungsaufwand, &un.KaufMaschinen,
          &un.KaufGebaeude, &un.Wertpapiere, &un.Zinsaufwand, &un.Steuern, &un.DividendenVorjahr, &un.AoAuszahlungen})
        *x = 1.0f;
    fibu::Finanzplan(un, sl);
    EXPECT_EQ(un.SummeEinzahlungen, 31.0f);
    EXPECT_EQ(un.VerkaufWertpapiere, 4.0f);
    EXPECT_EQ(un.MaterialeinkaufHalbfertig, 0.5f);
    EXPECT_EQ(un.SummeAuszahlungen, 15.5f);
    // 100 + 31 - 15.5; these values are exact in binary, so no tolerance is needed.
    EXPECT_EQ(un.Kassenendbestand, 115.5f);
    EXPECT_EQ(un.Finanzsaldo, 15.5f);
}

}  // namespace
