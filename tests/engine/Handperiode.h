// A third period of three companies with distinct, uneven figures for every
// input, and its results worked out by hand: the market model, each
// company's financial and cost accounting and the game leader's tables, step
// by step in the order of the rules, every result stored into its 32-bit
// float (f) before a later step reads it, the arithmetic of one formula in
// double. The tests compare these with what the period driver stores, field by
// field and exactly.
//
// The three companies each take another road:
// - company 0 sells old machines, repays its short-term credit in full and
//   has just as many machines as its production building holds;
// - company 1 undercuts the others and sells out, with bought-in goods left
//   in stock; it works overtime and takes up short-term credit;
// - company 2 dismisses exactly 5 % of its production staff, sells new
//   machines of the oldest vintage, produces beyond its staff-limited
//   capacity into stock, and ends the period with a cash balance between
//   0.00001 and 0.0001 MDM.
// Technology and ecology research differ in each company, so that their
// weights decide the grades.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "Markt_Slot.h"
#include "model/Feldtabelle.h"

namespace handperiode {

// Storing a result into its 32-bit float field, and an operand in double;
// written out here, not taken from the engine's number rules, so that a fault
// in those shows.
inline float f(double x) { return static_cast<float>(x); }
// The overloads widen without rounding. Where D stands matters: D(a * b) and D(a / b) work in
// 32-bit integers first, so a quotient loses its fraction, while D(a) / D(b) keeps it.
inline double D(float x) { return static_cast<double>(x); }
inline double D(uint32_t x) { return static_cast<double>(x); }
inline double D(int32_t x) { return static_cast<double>(x); }

// Half up to six decimals; up to whole Pfennig.
inline double round6(double x) { return std::floor(x * 1000000.0 + 0.5) / 1000000.0; }
// 10 / 3 becomes 333.33, then 334, then 3.34. The factor 0.01 in place of a division by 100 can
// change the last bit of the double, and the results are compared exactly.
inline double ceil2(double x) { return std::ceil(x * 100.0) * 0.01; }

constexpr int n = 3;
constexpr int Periodennummer = 3;  // the third slot
// Index of the current period in the arrays kept by period of purchase. It also gives the age of a
// purchase: what was bought in k has been written down P - k + 1 times at the end of this period.
constexpr int P = Periodennummer - 1;

// The opening records of the period: the game leader's parameters and the
// three companies as the second period left them, with their decisions.
inline void Eroeffnung(TSLParameter& sl, TUNParameter* un[n]) {
    // The assignment reaches only the TSLBlock part of the record. The block of the old plant and
    // the two tables lie outside it and are cleared on their own, so that nothing from an earlier
    // use of the record gets into the comparison.
    static_cast<TSLBlock&>(sl) = TSLBlock{};
    sl.Altanlagenblock = TSLBlock{};
    std::memset(sl.Periodenverlauf, 0, sizeof sl.Periodenverlauf);
    std::memset(sl.Firmendaten, 0, sizeof sl.Firmendaten);
    // History of the first two periods, which this one leaves alone.
    sl.Periodenverlauf[1][0][0] = 5.7f;
    // Both entries lie in the slot before P. TabellenVonHand writes slot P only, so a driver that
    // wrote into the wrong period would change them. The 0.47 is the annual surplus with which
    // company 2 opens.
    sl.Periodenverlauf[1][11][2] = 0.47f;

    sl.Marktvolumen = 131.7f;
    sl.Elastizitaet = 0.001f;
    sl.LuG_P = 51300;
    sl.LuG_V = 67700;
    sl.Einstellungen_P = 5300;
    sl.Einstellungen_V = 4700;
    sl.Entlassungen_k5_P = 8300;
    sl.Entlassungen_k5_V = 7900;
    sl.Entlassungen_g5_P = 15700;
    sl.Entlassungen_g5_V = 14300;
    sl.UeberstdZuschlag = 32.5f;
    sl.Ueberstd = 12;
    sl.Produktivitaet = 1100;
    sl.Verwaltung = 4.7f;
    sl.RHB = 27.3f;
    // The bought-in price stays 0 as in every game (nothing sets it): the
    // purchase of bought-in goods is paid but booked as no expense, so any
    // other price would unbalance the balance sheet.
    sl.ZukaufPreis = 0.0f;
    sl.SonstKosten = 0.13f;
    sl.SprungfixeKosten = 97000.0f;
    sl.TageProJahr = 231.0f;
    sl.nZettelAnschKosten = 1230000;
    sl.nSchlichtAnschKosten = 1870000;
    sl.nLaufzeitVorwerkKR = 23;
    sl.nFertAnschaffungsKosten = 113000;
    // With the price of 113000 this gives a book depreciation of 12555 DM a year, the fraction
    // dropped; it is the rate already stored for the vintage of the second period. The imputed
    // depreciation uses the longer life of 14 years.
    sl.nFertLaufzeit = 9;
    sl.nFertLaufzeitKR = 14;
    sl.nFertKapazitaet = 12.5f;
    sl.nFertPersonal = 0.55f;
    sl.nFertSonstFixkosten = 0.27f;
    sl.nFertResterloese = 35;
    sl.AkLageranbauten = 260000;
    sl.ZeitLageranbauten = 19;
    sl.KaLageranbauten = 1;
    sl.AkFertigungsgebaeude = 370000;
    sl.ZeitFertigungsgebaeude = 21;
    sl.KaFertigungsgebaeude = 20;
    sl.AkVerwaltungsgebaeude = 530000;
    sl.ZeitVerwaltungsgebaeude = 22;
    sl.KaVerwaltungsgebaeude = 10;
    sl.KurzfrKredite = 10.75f;
    sl.LangfrKredite = 8.25f;
    sl.Wertpapiere = 6.25f;
    sl.StGewinn = 47.5f;
    sl.StLohn = 24.0f;
    sl.StDividende = 31.0f;
    // Company 0 has income and expense, company 1 only an expense, company 2 only income, so a
    // mix-up of the two arrays or of the index shows in the results.
    sl.aoErtraege[0] = 0.37f;
    sl.aoErtraege[2] = 0.15f;
    sl.aoAufwendungen[0] = 0.11f;
    sl.aoAufwendungen[1] = 0.23f;
    sl.aoErtraege[4] = 9.0f;  // a company that does not take part
    sl.aZettelAnschKosten() = 1210000;
    sl.aSchlichtAnschKosten() = 1790000;
    sl.aMaschinen() = 101000;
    sl.aMLaufzeit() = 11;
    sl.aMKap() = 7.7f;
    sl.aMPers() = 0.72f;
    sl.aSonstFix() = 0.1f;
    // Differs from the 35 % of nFertResterloese on purpose of comparison: the hand computation
    // sells old machines at the 35 % too, so taking this rate for them would show.
    sl.aResterl() = 20;
    sl.aLagerGebaeude() = 1010000;
    sl.aLagerLaufzeit() = 19;
    sl.aLagerLaufzeitKR() = 31;
    sl.aLagerKap() = 1;
    sl.aFertGebauede() = 3030000;
    sl.aFertLaufzeit() = 21;
    sl.aFertLaufzeitKR() = 29;
    sl.aFertKap() = 110;
    sl.aVerwGebaeude() = 4040000;
    sl.aVerwLaufzeit() = 22;
    sl.aVerwLaufzeitKR() = 33;
    sl.aVerwKap() = 21;

    for (int i = 0; i < n; ++i) {
        // Clears the TUNWerte part only. Inputs not named below are then at their initial values,
        // for instance no short-term credit for company 2 and no bought-in goods for companies 0
        // and 2.
        static_cast<TUNWerte&>(*un[i]) = TUNWerte{};
        TUNParameter& u = *un[i];
        u.LagerGebaeude = 1;
        u.FertigungsGebaeude = 1;
        u.VerwaltungsGebaeude = 1;
        u.GezeichnetesKapital = 4.0f;
        u.LKredit = 12.0f;
    }

    TUNParameter& a = *un[0];
    a.Preis = 5.85f;
    a.Werbung = 1.17f;
    a.Vertrieb = 32;
    a.Marktforschung = 1;
    a.Technologie = 0.63f;
    a.Oekologie = 0.35f;
    a.Menge = 4.3f;
    a.Investitionen = 7;
    a.Desinvestitionen = 3;
    a.Einstellung = 6;
    a.Zusatzkosten = 5.5f;
    a.StundenProTag = 23.5f;
    a.Wertpapiere = 1.35f;
    a.GeplanteDivid = 0.23f;
    a.Absatz = 3.87f;
    a.WirkungWerbung = 0.035f;
    a.WirkungFuE = -0.01f;
    a.Fertigungspersonal = 71;
    a.Vertriebspersonal = 29;
    a.Verwaltungspersonal = 14;
    // 98 old machines less 3 sold, plus 5 and 3 of earlier vintages and 7 bought, make 110,
    // exactly the aFertKap of the production building. An extension is due only above that, so one
    // machine more would change the result.
    a.Anlagen = 98;
    a.NeueMaschinen[0] = 5;
    a.NeueMaschinen[1] = 3;
    a.AfaNeueMaschinen[0] = 11000.0f;
    a.AfaNeueMaschinen[1] = 12555.0f;
    a.Lageranbauten[1] = 1;
    // The rate is fixed when the extension is built: 250000 DM over 20 years, and not the 260000
    // over 19 that apply now.
    a.AfaLageranbauten[1] = 12500.0f;
    a.Vorraete = 0.61f;
    a.Herstella_pro_Stck = 4.37f;
    a.Gebaeude = 7.05f;
    a.Maschinen = 10.23f;
    a.BilanzWertpapiere = 1.2f;
    a.Kasse = 1.83f;
    a.Gewinnruecklagen = 1.41f;
    a.Gewinnvortrag = 0.04f;
    a.Jahresueberschuss = 0.36f;
    a.KKredit = 1.37f;
    a.LKredit = 12.3f;
    a.Ausschuettung = 0.25f;
    a.EinstellungInDieRcklagen = 0.15f;

    TUNParameter& b = *un[1];
    b.Preis = 4.65f;
    b.Werbung = 1.05f;
    b.Vertrieb = 20;
    b.Technologie = 0.15f;
    b.Oekologie = 0.55f;
    b.Menge = 3.9f;
    // Counts towards the planned output of 4.35 and later enters the stock once more as a separate
    // addition. That is why 0.45 is left even though the company sells out.
    b.ZukaufMenge = 0.45f;
    b.Investitionen = 12;
    b.Einstellung = 2;
    b.Entlassung = 1;
    b.Zusatzkosten = 4.1f;
    b.StundenProTag = 22.0f;
    b.Wertpapiere = 0.4f;
    b.GeplanteDivid = 0.15f;
    b.Absatz = 4.12f;
    b.WirkungFuE = 0.02f;
    b.Fertigungspersonal = 68;
    b.Vertriebspersonal = 22;
    b.Verwaltungspersonal = 16;
    b.Anlagen = 101;
    b.NeueMaschinen[1] = 4;
    b.AfaNeueMaschinen[1] = 12555.0f;
    b.Vorraete = 0.27f;
    b.Herstella_pro_Stck = 4.52f;
    b.Gebaeude = 6.93f;
    b.Maschinen = 10.61f;
    b.Kasse = 0.04f;
    b.Gewinnruecklagen = 1.33f;
    b.Gewinnvortrag = -0.12f;
    b.Jahresueberschuss = 0.19f;
    b.KKredit = 2.21f;
    b.LKredit = 11.5f;
    b.Ausschuettung = 0.07f;
    // An old dividend still owed. It joins the 0.15 planned, so 0.28 is due this period.
    b.SummeDividende = 0.13f;

    TUNParameter& c = *un[2];
    c.Preis = 6.35f;
    c.Werbung = 1.41f;
    c.Vertrieb = 26;
    c.Marktforschung = 1;
    c.Technologie = 0.71f;
    c.Oekologie = 0.517f;
    c.Menge = 6.4f;
    c.Desinvestitionen = 5;
    c.Entlassung = 4;  // 5 % of 80
    c.Zusatzkosten = 6.3f;
    c.StundenProTag = 21.5f;
    c.Wertpapiere = 1.5143358f;  // leaves a cash balance of 0.0000437 MDM
    c.GeplanteDivid = 0.31f;
    c.Absatz = 3.71f;
    c.WirkungWerbung = 0.0425f;
    c.Fertigungspersonal = 80;
    c.Vertriebspersonal = 30;
    c.Verwaltungspersonal = 13;
    // No old plant at all, which leads to the other branch of the capacity formula and makes the
    // sale start with the new machines.
    c.Anlagen = 0;
    c.NeueMaschinen[0] = 64;
    c.NeueMaschinen[1] = 40;
    c.AfaNeueMaschinen[0] = 11000.0f;
    c.AfaNeueMaschinen[1] = 12555.0f;
    c.Verwaltungsanbauten[0] = 1;
    c.AfaVerwaltungsanbauten[0] = 25000.0f;
    c.Vorraete = 0.93f;
    c.Herstella_pro_Stck = 4.41f;
    c.Gebaeude = 7.31f;
    c.Maschinen = 11.87f;
    c.BilanzWertpapiere = 0.85f;
    c.Kasse = 9.0f;
    c.Gewinnruecklagen = 1.52f;
    c.Jahresueberschuss = 0.47f;
    c.LKredit = 12.5f;
    c.Ausschuettung = 0.3f;
    c.EinstellungInDieRcklagen = 0.17f;

    // The opening balance sheet balances: the stock at its unit value, the
    // capital reserve as the balancing item.
    for (int i = 0; i < n; ++i) {
        // Runs after the companies' own figures are in. For company 0 the stock is 0.61 * 4.37 =
        // 2.6657 and the assets come to 22.9757; less the other liabilities 3.4957 is left for the
        // capital reserve. An opening gap would carry through to the closing balance sheet.
        TUNParameter& u = *un[i];
        u.BilanzVorraete = f(D(u.Vorraete) * D(u.Herstella_pro_Stck));
        u.Bilanzsumme = f(D(u.Gebaeude) + D(u.Maschinen) + D(u.BilanzVorraete) + D(u.BilanzWertpapiere) + D(u.Kasse));
        u.Kapitalruecklage = f(D(u.Bilanzsumme) - D(u.GezeichnetesKapital) - D(u.Gewinnruecklagen) -
                               D(u.Gewinnvortrag) - D(u.Jahresueberschuss) - D(u.LKredit) - D(u.KKredit));
    }
}

// The market model's working values as the hand computation leaves them.
struct Markt {
    // Kept apart because Nachfragewert is overwritten several times: it starts as this value, is
    // cut to the revenue that can be delivered, then takes up the three effects and is cut again.
    float Preisnachfrage[n]{};  // the demand value by price alone
    float Nachfragewert[n]{};
    float Werbeeffekt[n]{};
    float Qualitaetseffekt[n]{};
    float Vertriebseffekt[n]{};
    // 1 is best and 5 worst from research alone; the sales force then shifts it by up to 0.7
    // either way.
    float Note[n]{};
    float Gesamtabsatz = 0.0f;
};

// Quantities sold at the price, and their total.
inline void Mengen(TUNParameter* u[n], Markt& m) {
    // The total adds up the stored floats and is taken before Liefermengen cuts the sales. The
    // weight of the sales force is formed from this uncut total.
    double summe = 0.0;
    for (int i = 0; i < n; ++i) {
        u[i]->Absatz = f(D(m.Nachfragewert[i]) / D(u[i]->Preis));
        summe += D(u[i]->Absatz);
    }
    m.Gesamtabsatz = f(summe);
}

// What each company can deliver: machine capacity, the staff to run it,
// overtime, the sales limit. Companies 0 and 1 sell machines of their
// existing plant (fewer than they have), company 2, which has none, new ones.
inline void Liefermengen(const TSLParameter& sl, TUNParameter* u[n], Markt& m) {
    // Called twice, each time right after Mengen, because it cuts the Absatz found there. Overtime
    // and output are worked out afresh from the decisions, so the second call does not build on
    // the first. The turnover rate must be known before.
    for (int i = 0; i < n; ++i) {
        TUNParameter& x = *u[i];
        double geplant = D(x.Menge) + D(x.ZukaufMenge);
        // This period's purchases and sales are not yet booked in NeueMaschinen, so Investitionen
        // and Desinvestitionen are added and taken off by hand. The loop runs one slot past the
        // current one; both slots are still 0 here.
        double neu = 0.0;
        for (int k = 0; k <= Periodennummer; ++k) neu += D(x.NeueMaschinen[k]);
        const double T = D(sl.TageProJahr), h = D(x.StundenProTag);
        double C, N;
        if (x.Anlagen > 0) {
            // Metres per year: machines times metres per hour times days times hours per day. For
            // company 1 it is (16 * 12.5 + 101 * 7.7) * 231 * 22, about 4.969 million.
            C = (D(x.Investitionen) + neu) * D(sl.nFertKapazitaet) * T * h +
                (D(x.Anlagen) - D(x.Desinvestitionen)) * D(sl.aMKap()) * T * h;
            N = std::trunc((D(x.Investitionen) + neu) * D(sl.nFertPersonal) +
                           (D(x.Anlagen) - D(x.Desinvestitionen)) * D(sl.aMPers()));
        } else {
            C = (D(x.Investitionen) + neu - D(x.Desinvestitionen)) * D(sl.nFertKapazitaet) * T * h;
            N = std::trunc((neu - D(x.Desinvestitionen) + D(x.Investitionen)) * D(sl.nFertPersonal));
        }
        // Staff left after turnover, cut to whole persons. Company 1 keeps 64 of 69 and needs 81,
        // so its output is limited to 64 / 81 of the machine capacity, about 3.926 Mio. m. More
        // staff than needed adds nothing: company 2 has 73 for 54 places and stays at its machine
        // capacity.
        const double A = std::trunc((1.0 - D(x.Fluktuationsrate) * 0.01) *
                                    (D(x.Fertigungspersonal) + D(x.Einstellung) - D(x.Entlassung)));
        double L = C / N * A;
        if (L > C) L = C;
        L = L * 0.000001;
        double u_ = 0.0;
        // Overtime in whole per cent, cut off and capped at sl.Ueberstd. Company 1 plans 4.35
        // against 3.926, which is 10.8 % more: 10 % is worked and 4.318 produced, less than
        // planned. If the plan fits the capacity, it is produced as it stands.
        if (geplant > L) {
            u_ = std::min(std::trunc((geplant / L - 1.0) * 100.0), D(sl.Ueberstd));
            geplant = (1.0 + u_ * 0.01) * L;
        }
        x.Ueberstunden = f(u_);
        x.Fertigungsmenge = f(geplant);
        // Sales cannot exceed output plus opening stock. The limit is stored as a float, and the
        // financial accounting recognises a sell-out by comparing with this same float, so both
        // must form it alike.
        if (D(x.Absatz) > D(x.Fertigungsmenge) + D(x.Vorraete)) x.Absatz = f(D(x.Fertigungsmenge) + D(x.Vorraete));
        m.Nachfragewert[i] = f(D(x.Absatz) * D(x.Preis));
    }
}

// The market model by hand; sl.Marktvolumen is the entered one again at the end.
inline Markt MarktVonHand(TSLParameter& sl, TUNParameter* u[n]) {
    Markt m;
    // Must come before the first call of Mengen, which overwrites Absatz.
    for (int i = 0; i < n; ++i) u[i]->AbsatzVorperiode = u[i]->Absatz;
    // The entered volume is meant for six companies. With three it is halved, 131.7 to 65.85, for
    // the price step only; the entered value has to be kept aside, since later steps and the
    // comparison read the record.
    const float marktvolumen = sl.Marktvolumen;
    sl.Marktvolumen = f(D(marktvolumen) * n * (1.0 / 6.0));

    // Turnover by the social benefits against their average a.
    {
        // The average is 5.3, so the base rate is 94.7 * 0.05 = 4.735 %. Company 0 with 5.5 lies
        // below 5.3 * 10 / 9 and gets the factor 0.7, company 1 with 4.1 gets 1.5, that is 7.10 %,
        // and company 2 with 6.3 gets 0.6.
        const float a = f((D(u[0]->Zusatzkosten) + D(u[1]->Zusatzkosten) + D(u[2]->Zusatzkosten)) / n);
        const float basis = f((100.0 - D(a)) * 0.05);
        const double grenzen[8] = {5.0 / 7.0, 10.0 / 13.0, 5.0 / 6.0, 10.0 / 11.0, 1.0, 10.0 / 9.0, 1.25, 10.0 / 7.0};
        const double faktoren[9] = {2.0, 1.7, 1.5, 1.3, 1.0, 0.7, 0.6, 0.5, 0.4};
        for (int i = 0; i < n; ++i) {
            // The first limit not exceeded decides, and a value equal to a limit still belongs to
            // the lower step. Above the last limit z ends at 8, which is the ninth factor.
            int z = 0;
            while (z < 8 && !(D(u[i]->Zusatzkosten) <= D(a) * grenzen[z])) ++z;
            u[i]->Fluktuationsrate = f(D(basis) * faktoren[z]);
        }
    }

    // Price against the harmonic mean H.
    double S = 0.0;
    for (int i = 0; i < n; ++i) S += 1.0 / D(u[i]->Preis);
    // The integer n is divided by a double, so no fraction is lost. For the prices 5.85, 4.65 and
    // 6.35 the mean is about 5.520.
    const double H = n / S;
    for (int i = 0; i < n; ++i) {
        const double r = round6(D(u[i]->Preis) / H) - 1.0;
        const double x = 100.0 * r;
        // An equal share of the market less the cube of the deviation in per cent. The cube keeps
        // the sign: company 1 is 15.76 % cheaper and gains 0.001 * 3915, so 21.95 becomes about
        // 25.87, while company 2 at 15.04 % above drops to about 18.55.
        m.Preisnachfrage[i] = f(D(sl.Marktvolumen) / n - D(sl.Elastizitaet) * (x * x * x));
        // A demand value not above 0 becomes a tiny one.
        m.Nachfragewert[i] = m.Preisnachfrage[i] > 0.0f ? m.Preisnachfrage[i] : f(0.000001);
    }
    Mengen(u, m);
    Liefermengen(sl, u, m);

    // Advertising against the revenue D.
    for (int i = 0; i < n; ++i) {
        // The revenue here is already cut by the sales limit, so a company that cannot deliver is
        // measured against what it really sells. For company 1 that is about 21.3 instead of 25.9.
        TUNParameter& x = *u[i];
        const double Dw = D(m.Nachfragewert[i]);
        const double w = D(x.Werbung);
        x.WirkungWerbungVorperiode = x.WirkungWerbung;
        const double anteile[6] = {0.02, 0.04, 0.06, 0.08, 0.10, 0.12};
        const double stufen[7] = {-0.1, -0.075, 0.0, 0.05, 0.07, 0.085, 0.1};
        int z = 0;
        while (z < 6 && !(w <= anteile[z] * Dw)) ++z;
        // Half of this period's step is kept for the next period, while the effect now is the half
        // left from the last one plus the full step. Company 2 spends 7.6 % of its revenue, step
        // 0.05; with the 0.0425 carried over it gains 9.25 %.
        x.WirkungWerbung = f(stufen[z] * 0.5);
        m.Werbeeffekt[i] = f((D(x.WirkungWerbungVorperiode) + stufen[z]) * Dw);
    }

    // Research: 0.7 technology plus 0.3 ecology against 90 % of the mean.
    {
        double summe = 0.0;
        // First pass: the array holds the research figures for the time being, 0.546, 0.27 and
        // 0.6521, because the mean must be known before a grade can be given. The second pass
        // replaces them with the effect in money.
        for (int i = 0; i < n; ++i) {
            u[i]->WirkungFuEVorperiode = u[i]->WirkungFuE;
            m.Qualitaetseffekt[i] = f(0.7 * D(u[i]->Technologie) + 0.3 * D(u[i]->Oekologie));
            summe += D(m.Qualitaetseffekt[i]);
        }
        const float b = f(summe / n * 0.9);
        // The limits are rounded to floats before the comparison. With b at about 0.4404 they are
        // 0.6469, 0.5437, 0.4404 and 0.3441, so the companies get the grades 2, 5 and 1. Company 0
        // passes its limit by only 0.002.
        const float grenzen[4] = {f(D(b) * 1.46875), f(D(b) * 1.234375), b, f(D(b) * 0.78125)};
        const double effekte[5] = {0.04, 0.02, 0.0, -0.02, -0.04};
        for (int i = 0; i < n; ++i) {
            int g = 1;
            while (g < 5 && !(D(m.Qualitaetseffekt[i]) >= D(grenzen[g - 1]))) ++g;
            m.Note[i] = f(g);
            u[i]->WirkungFuE = f(effekte[g - 1] * 0.5);
            m.Qualitaetseffekt[i] = f((D(u[i]->WirkungFuEVorperiode) + effekte[g - 1]) * D(m.Nachfragewert[i]));
        }
    }

    // Sales force: the share of the representatives, weighted by the
    // quantity after the sales limit, against 95 % of the mean.
    {
        // Representatives are added as integers, 78 in all. The share is rounded to six decimals
        // before it is multiplied by the sales, and that rounding can reach the stored float.
        const double v = D(m.Gesamtabsatz) / D(u[0]->Vertrieb + u[1]->Vertrieb + u[2]->Vertrieb);
        double summe = 0.0;
        for (int i = 0; i < n; ++i) {
            m.Vertriebseffekt[i] = f(round6(D(u[i]->Vertrieb) * v / 6.0) * D(u[i]->Absatz));
            summe += D(m.Vertriebseffekt[i]);
        }
        const float c = f(summe / n * 0.95);
        // The mean times 0.95 is about 2.366. Company 0 reaches 3.099 and improves its grade by
        // 0.3 to 1.7, company 1 with 2.392 stays at 5, and company 2 with 1.980 worsens by 0.3 to
        // 1.3.
        const float grenzen[4] = {f(D(c) * (18.0 / 13.0)), f(D(c) * (14.0 / 13.0)), c, f(D(c) * (10.0 / 13.0))};
        const double schritte[5] = {-0.7, -0.3, 0.0, 0.3, 0.7};
        for (int i = 0; i < n; ++i) {
            int z = 0;
            while (z < 4 && !(D(m.Vertriebseffekt[i]) >= D(grenzen[z]))) ++z;
            m.Note[i] = f(D(m.Note[i]) + schritte[z]);
        }
    }

    for (int i = 0; i < n; ++i)
        m.Nachfragewert[i] =
            f(D(m.Werbeeffekt[i]) + D(m.Qualitaetseffekt[i]) + D(m.Vertriebseffekt[i]) + D(m.Nachfragewert[i]));
    // The effects have raised or lowered the demand value, so quantities and the sales limit are
    // worked out again. Company 1 would now sell about 5.01 Mio. m and is again held at 4.588.
    Mengen(u, m);
    Liefermengen(sl, u, m);

    // The total left by Mengen dates from before the sales limit. Market shares need what was
    // really sold, so both sums are formed anew; the one of the values stays in double and is
    // never stored.
    double absatz = 0.0, wert = 0.0;
    for (int i = 0; i < n; ++i) absatz += D(u[i]->Absatz), wert += D(m.Nachfragewert[i]);
    m.Gesamtabsatz = f(absatz);
    for (int i = 0; i < n; ++i) {
        u[i]->MarktanteilMenge = f(D(u[i]->Absatz) / D(m.Gesamtabsatz) * 100.0);
        u[i]->MarktanteilWert = f(D(m.Nachfragewert[i]) / wert * 100.0);
    }
    sl.Marktvolumen = marktvolumen;
    return m;
}

// Extensions that cover a shortfall of x capacities, rounded up.
inline uint32_t Aufgerundet(double x) { return static_cast<uint32_t>(std::trunc(x) + (x != std::trunc(x) ? 1 : 0)); }

// One company's financial accounting by hand, after the market model. At a
// sell-out (sales at the sales limit) the stock keeps exactly the bought-in
// quantity, at the unit value of the additions; the stock change is that
// value less the opening stock's, and the outflow takes the rest.
inline void FinanzbuchhaltungVonHand(TUNParameter& u, const TSLParameter& sl, int i) {
    u.Umsatzerloese = f(D(u.Preis) * D(u.Absatz));

    // Stocks.
    const bool ausverkauft = u.Absatz == f(D(u.Fertigungsmenge) + D(u.Vorraete));
    // The opening figures are saved first, because Vorraete is overwritten a few steps below and
    // the valuation still needs them.
    u.FertigprodukteAnfang = u.Vorraete;
    u.FertigprodukteZugang = f(D(u.Fertigungsmenge) + D(u.ZukaufMenge));
    u.FertigprodukteAbgang = u.Absatz;
    // At a sell-out the difference of the floats would leave a tiny residue, above or below zero,
    // and a unit value divided by it would be meaningless. Company 1 keeps exactly 0.45.
    u.Vorraete = ausverkauft ? u.ZukaufMenge
                             : f(D(u.FertigprodukteZugang) - D(u.FertigprodukteAbgang) + D(u.FertigprodukteAnfang));
    u.MaterialAnfang = u.Material;
    u.MaterialEinkauf = f(0.1 * D(u.Fertigungsmenge));
    u.MaterialVerbrauch = f(0.1 * D(u.Fertigungsmenge));
    u.Material = f(D(u.MaterialEinkauf) - D(u.MaterialVerbrauch) + D(u.MaterialAnfang));

    // Machines: bought in this period's vintage; sold old ones first, then
    // new ones from the oldest vintage on, at the residual rate of the book
    // value.
    u.AoAufwand = 0.0f;
    u.KaufMaschinen = f(D(u.Investitionen * sl.nFertAnschaffungsKosten) * 0.000001);
    // Purchases are booked before sales, so a large enough sale could reach this period's machines
    // too, as the last vintage in turn. The depreciation rate is set even when nothing is bought.
    u.NeueMaschinen[P] += u.Investitionen;
    u.AfaNeueMaschinen[P] = f(D(sl.nFertAnschaffungsKosten / sl.nFertLaufzeit));
    u.VerkaufMaschinen = 0.0f;
    if (u.Desinvestitionen > 0) {
        uint32_t alt, rest;
        if (u.Anlagen > 0) {
            // The counts are unsigned. The minimum here and in the loop below keeps the
            // subtractions from wrapping round when more is to be sold than there is.
            alt = std::min(u.Anlagen, u.Desinvestitionen);
            rest = u.Desinvestitionen - alt;
        } else {
            alt = 0;
            rest = u.Desinvestitionen;
        }
        if (alt > 0) {
            // An old machine is worth 101000 - 4 * 9181 = 64276 DM. Three of them take 0.192828
            // MDM off the book value: 35 % comes in as cash and 65 % is extraordinary expense.
            const uint32_t d = sl.aMaschinen() / sl.aMLaufzeit();
            const double w = D(sl.aMaschinen()) - (P + 2) * D(d);
            u.Anlagen -= alt;
            u.VerkaufMaschinen = f(D(alt) * w * D(sl.nFertResterloese) * 0.01 * 0.000001);
            u.Maschinen = f(D(u.Maschinen) - D(alt) * w * 0.000001);
            u.AoAufwand = f(D(alt) * w * (1.0 - D(sl.nFertResterloese) * 0.01) * 0.000001);
        }
        for (int k = 0; k <= P && rest > 0; ++k) {
            // The oldest vintage has three years behind it: 113000 - 3 * 11000 = 80000 DM. Company
            // 2 sells five, which gives 0.14 MDM of cash and a loss of 0.26.
            const double w = D(sl.nFertAnschaffungsKosten) - (P - k + 1) * D(u.AfaNeueMaschinen[k]);
            const uint32_t verkauft = std::min(u.NeueMaschinen[k], rest);
            u.NeueMaschinen[k] -= verkauft;
            rest -= verkauft;
            u.VerkaufMaschinen = f(D(u.VerkaufMaschinen) + D(verkauft) * w * D(sl.nFertResterloese) * 0.01 * 0.000001);
            u.Maschinen = f(D(u.Maschinen) - D(verkauft) * w * 0.000001);
            u.AoAufwand = f(D(u.AoAufwand) + D(verkauft) * w * (1.0 - D(sl.nFertResterloese) * 0.01) * 0.000001);
        }
    }
    uint32_t neue = 0;
    for (int k = 0; k <= P; ++k) neue += u.NeueMaschinen[k];
    u.VorhandeneMaschinen = u.Anlagen + neue;
    const double T = D(sl.TageProJahr), h = D(u.StundenProTag);
    double K = D(u.Anlagen) * D(sl.aMKap()) * T * h;
    for (int k = 0; k <= P; ++k) K += D(u.NeueMaschinen[k]) * D(sl.nFertKapazitaet) * T * h;
    // Left unrounded for now, since the use of the staff is derived from it below. K is in metres,
    // hence the factor of a million on the output.
    u.Maschinenauslastung = f(D(u.Fertigungsmenge) * 1000000.0 / K * 100.0);

    // Buildings.
    u.KaufGebaeude = 0.0f;
    uint32_t lager = u.LagerGebaeude;
    for (int k = 0; k <= P; ++k) lager += u.Lageranbauten[k];
    // Compares the closing stock with the storage space, so the stock must be settled before.
    // Extensions of earlier periods count: company 0 has room for 2 Mio. m.
    const double cS = D(lager * sl.KaLageranbauten);
    if (cS < D(u.Vorraete)) {
        // Adds 1 and cuts off, so a shortfall of exactly 2 units would give 3 extensions;
        // Aufgerundet would give 2. Company 2 has about 3.70 Mio. m in stock and room for 1: 2.70
        // + 1 is cut to 3, which costs 0.78 MDM.
        const uint32_t a = static_cast<uint32_t>(std::trunc((D(u.Vorraete) - cS) / D(sl.KaLageranbauten) + 1.0));
        u.Lageranbauten[P] += a;
        u.KaufGebaeude = f(D(sl.AkLageranbauten * a) * 0.000001);
        u.AfaLageranbauten[P] = f(D(sl.AkLageranbauten / sl.ZeitLageranbauten));
    }
    double cF = 0.0;
    for (int k = 0; k <= P; ++k) cF += D(u.Fertigungsanbauten[k] * sl.KaFertigungsgebaeude);
    cF += D(u.FertigungsGebaeude * sl.aFertKap());
    // Company 1 now has 117 machines for 110 places. The gap of 7 is 0.35 of an extension and is
    // rounded up to one, which adds 0.37 MDM to what the storage may have cost.
    if (D(u.VorhandeneMaschinen) > cF) {
        const uint32_t a = Aufgerundet((D(u.VorhandeneMaschinen) - cF) / D(sl.KaFertigungsgebaeude));
        u.Fertigungsanbauten[P] += a;
        u.KaufGebaeude = f(D(u.KaufGebaeude) + D(sl.AkFertigungsgebaeude * a) * 0.000001);
        u.AfaFertigungsanbauten[P] = f(D(sl.AkFertigungsgebaeude / sl.ZeitFertigungsgebaeude));
    }
    uint32_t verwaltung = 0;
    for (int k = 0; k <= P; ++k) verwaltung += u.Verwaltungsanbauten[k];
    // The capacity of the administration is measured in MDM of turnover. Companies 0 and 1 exceed
    // 21 and build one extension each; company 2 has 31 with its earlier one and builds none.
    const double cV = D(u.VerwaltungsGebaeude * sl.aVerwKap()) + D(verwaltung * sl.KaVerwaltungsgebaeude);
    if (cV < D(u.Umsatzerloese)) {
        const uint32_t a = Aufgerundet((D(u.Umsatzerloese) - cV) / D(sl.KaVerwaltungsgebaeude));
        u.Verwaltungsanbauten[P] += a;
        u.KaufGebaeude = f(D(u.KaufGebaeude) + D(sl.AkVerwaltungsgebaeude * a) * 0.000001);
        u.AfaVerwaltungsanbauten[P] = f(D(sl.AkVerwaltungsgebaeude / sl.ZeitVerwaltungsgebaeude));
    }

    // Personnel.
    u.FertigungspersonalAnfang = u.Fertigungspersonal;
    u.Fertigungspersonal = u.Fertigungspersonal + u.Einstellung - u.Entlassung;
    // Here the leavers are cut to a whole number, in the market model it is those who stay.
    // Company 1 therefore loses 4 of 69 and has 65, while its capacity was reckoned with 64.
    u.Fluktuation = static_cast<uint32_t>(std::trunc(D(u.Fertigungspersonal) * D(u.Fluktuationsrate) * 0.01));
    u.Fertigungspersonal -= u.Fluktuation;
    const double bedarf = D(u.Anlagen) * D(sl.aMPers()) + D(u.VorhandeneMaschinen - u.Anlagen) * D(sl.nFertPersonal);
    // Staff needed at the present use of the machines against the staff there is. Company 0 needs
    // 0.8619 * 76.65 persons and has 75, which rounds up to 89 %. The machine figure is rounded up
    // only afterwards; the other order would distort this one.
    u.Personalauslastung = f(std::ceil(0.01 * D(u.Maschinenauslastung) * bedarf / D(u.Fertigungspersonal) * 100.0));
    u.Maschinenauslastung = f(std::ceil(D(u.Maschinenauslastung)));
    u.VertriebspersonalAnfang = u.Vertriebspersonal;
    // The comparison comes before the subtraction because the counts are unsigned and a negative
    // difference would wrap round.
    u.VertriebEinstellungen = u.Vertrieb > u.VertriebspersonalAnfang ? u.Vertrieb - u.VertriebspersonalAnfang : 0;
    u.VertriebEntlassungen = u.Vertrieb < u.VertriebspersonalAnfang ? u.VertriebspersonalAnfang - u.Vertrieb : 0;
    u.Vertriebspersonal = u.Vertrieb;
    u.VerwaltungspersonalAnfang = u.Verwaltungspersonal;
    // 90 % of the administration budget divided by one salary, cut to whole persons. For company 0
    // 4.7 % of about 25.81 MDM gives 16, two more than before.
    u.Verwaltungspersonal =
        static_cast<uint32_t>(std::trunc(D(sl.Verwaltung) * D(u.Umsatzerloese) * 0.01 * 0.9 * 1000000.0 / D(sl.LuG_V)));
    u.VerwaltungEinstellungen =
        u.Verwaltungspersonal > u.VerwaltungspersonalAnfang ? u.Verwaltungspersonal - u.VerwaltungspersonalAnfang : 0;
    u.VerwaltungEntlassungen =
        u.Verwaltungspersonal < u.VerwaltungspersonalAnfang ? u.VerwaltungspersonalAnfang - u.Verwaltungspersonal : 0;

    u.Materialaufwand = f(D(u.MaterialVerbrauch) * D(sl.RHB));

    // Book depreciation: the existing storage building by a quotient of
    // floats, the other two buildings, the machines and the preparation plant
    // in whole DM.
    double gebaeude = D(sl.aLagerGebaeude()) / D(sl.aLagerLaufzeit()) * D(u.LagerGebaeude) +
                      D(sl.aFertGebauede() / sl.aFertLaufzeit()) * D(u.FertigungsGebaeude) +
                      D(sl.aVerwGebaeude() / sl.aVerwLaufzeit()) * D(u.VerwaltungsGebaeude);
    // The extensions built this period are included, so they bear a full year's depreciation at
    // once.
    for (int k = 0; k <= P; ++k) gebaeude += D(u.Lageranbauten[k]) * D(u.AfaLageranbauten[k]);
    for (int k = 0; k <= P; ++k) gebaeude += D(u.Fertigungsanbauten[k]) * D(u.AfaFertigungsanbauten[k]);
    for (int k = 0; k <= P; ++k) gebaeude += D(u.Verwaltungsanbauten[k]) * D(u.AfaVerwaltungsanbauten[k]);
    u.AbschreibungGebaeude = f(gebaeude * 0.000001);
    // Only machines still held are written down, because the sales are already taken off. The
    // preparation plant adds 3000000 / 11, cut to 272727 DM, whatever the number of machines.
    double maschinen = D(sl.aMaschinen() / sl.aMLaufzeit()) * D(u.Anlagen);
    for (int k = 0; k <= P; ++k) maschinen += D(u.NeueMaschinen[k]) * D(u.AfaNeueMaschinen[k]);
    maschinen += D((sl.aZettelAnschKosten() + sl.aSchlichtAnschKosten()) / static_cast<int32_t>(sl.aMLaufzeit()));
    u.AbschreibungMaschinen = f(maschinen * 0.000001);

    // Personnel expense.
    u.Fertigungsloehne = f(D(u.Fertigungspersonal * sl.LuG_P) * 0.000001);
    // Company 1 reaches 110 % with base wages of 3.3345 MDM. The 10 points above 100 cost 1.325
    // times one per cent each, about 0.442 more. The social benefits below are a percentage of the
    // raised wages.
    if (u.Personalauslastung > 100.0f)
        u.Fertigungsloehne =
            f(D(u.Fertigungsloehne) + (D(sl.UeberstdZuschlag) * 0.01 + 1.0) * (0.01 * D(u.Fertigungsloehne)) *
                                          (D(u.Personalauslastung) - 100.0));
    u.FreiwSozialleistungen = f(D(u.Fertigungsloehne) * D(u.Zusatzkosten) * 0.01);
    // 5 % of the opening production staff is the limit for all three departments. Company 2
    // dismisses 4 of 80, which is exactly 4, and pays the higher rate because equality counts; its
    // 4 representatives fall under it too. Company 1 dismisses 3 in administration against 3.4 and
    // pays the lower one.
    const double t = D(u.FertigungspersonalAnfang) * 0.05;
    u.PersonalnebenkostenFertigung =
        f((D(u.Einstellung * sl.Einstellungen_P) +
           D(u.Entlassung * (D(u.Entlassung) >= t ? sl.Entlassungen_g5_P : sl.Entlassungen_k5_P))) *
          0.000001);
    u.PersonalnebenkostenVerwaltung =
        f((D(u.VerwaltungEinstellungen * sl.Einstellungen_V) +
           D(u.VerwaltungEntlassungen *
             (D(u.VerwaltungEntlassungen) >= t ? sl.Entlassungen_g5_V : sl.Entlassungen_k5_V))) *
          0.000001);
    u.PersonalnebenkostenVertrieb =
        f((D(u.VertriebEinstellungen * sl.Einstellungen_V) +
           D(u.VertriebEntlassungen * (D(u.VertriebEntlassungen) >= t ? sl.Entlassungen_g5_V : sl.Entlassungen_k5_V))) *
          0.000001);
    u.SonstPersonalaufwand =
        f(D(u.PersonalnebenkostenFertigung) + D(u.PersonalnebenkostenVerwaltung) + D(u.PersonalnebenkostenVertrieb));
    u.Personalaufwand = f(D(u.Fertigungsloehne) + D(u.FreiwSozialleistungen) + D(u.SonstPersonalaufwand));

    // Other expenses, interest on the opening balance, extraordinary items.
    u.SonstVariableKosten = f(D(sl.SonstKosten) * D(u.Fertigungsmenge));
    u.SonstFixeKosten = sl.nFertSonstFixkosten;
    u.SonstBetrieblAufwand = f(D(u.SonstVariableKosten) + D(u.SonstFixeKosten));
    u.WerbungMarktforschung = f(D(u.Marktforschung) * 0.08 + D(u.Werbung));
    u.Oekologieaufwand = u.Oekologie;
    u.Technologieaufwand = u.Technologie;
    // The 5 % on top of the salaries is taken out again in the cost accounting, where it becomes
    // the other business cost of sales.
    u.Vertriebsaufwand = f(D(u.Vertrieb * sl.LuG_V) * 1.05 * 0.000001);
    u.Verwaltungsaufwand = f(D(sl.Verwaltung) * D(u.Umsatzerloese) * 0.01);
    // Holdings and credits are still those of the opening balance sheet here; the finance plan and
    // the closing balance change them later.
    u.Zinsertrag = f(D(u.BilanzWertpapiere) * D(sl.Wertpapiere) * 0.01);
    u.Zinsaufwand = f(D(u.KKredit) * D(sl.KurzfrKredite) * 0.01 + D(u.LKredit) * D(sl.LangfrKredite) * 0.01);
    u.AoErtrag = sl.aoErtraege[i];
    u.AoEinzahlungen = sl.aoErtraege[i];
    // Added to the loss from machine sales booked above. The cash paid out is the game leader's
    // item alone.
    u.AoAufwand = f(D(u.AoAufwand) + D(sl.aoAufwendungen[i]));
    u.AoAuszahlungen = sl.aoAufwendungen[i];

    // Profit and loss statement.
    u.Herstellaufwand = f(D(u.Materialaufwand) + D(u.Fertigungsloehne) + D(u.FreiwSozialleistungen) +
                          D(u.SonstPersonalaufwand) + D(u.AbschreibungGebaeude) + D(u.AbschreibungMaschinen) +
                          D(u.Oekologieaufwand) + D(u.Technologieaufwand) + D(u.SonstBetrieblAufwand));
    // Saved before the closing unit value replaces it; the outflow and the stock change are both
    // reckoned with the opening value.
    u.HerstellkostenAnfang = u.Herstella_pro_Stck;
    u.HerstellkostenZugang = f(ceil2(D(u.Herstellaufwand) / D(u.Fertigungsmenge) + D(sl.ZukaufPreis)));
    if (ausverkauft) {
        const double anfang = D(u.HerstellkostenAnfang) * D(u.FertigprodukteAnfang);
        // Company 1 keeps 0.45 at the value of the additions and gives up 0.27 at 4.52. Taking the
        // outflow as opening value plus additions less what is left makes the stock change agree
        // with the balance sheet.
        const double ende = D(u.HerstellkostenZugang) * D(u.Vorraete);
        u.HerstellkostenAbgang =
            f((anfang + D(u.HerstellkostenZugang) * D(u.FertigprodukteZugang) - ende) / D(u.FertigprodukteAbgang));
        u.Herstella_pro_Stck = u.HerstellkostenZugang;
        u.Bestandsveraenderungen = f(ende - anfang);
    } else {
        double a, z;
        // First in, first out: the opening stock leaves first and the rest comes from the
        // additions. Company 0 sells about 4.41, of which 0.61 is old stock and 3.80 new. If the
        // old stock were enough, no addition would be used.
        if (D(u.FertigprodukteAnfang) - D(u.FertigprodukteAbgang) >= 0.0) {
            a = D(u.FertigprodukteAbgang);
            z = 0.0;
        } else {
            a = D(u.FertigprodukteAnfang);
            z = D(u.FertigprodukteAbgang) - D(u.FertigprodukteAnfang);
        }
        u.HerstellkostenAbgang =
            f((a * D(u.HerstellkostenAnfang) + z * D(u.HerstellkostenZugang)) / D(u.FertigprodukteAbgang));
        // The closing value is what is left of all values, spread over the stock. The difference
        // of additions and outflow below is therefore also closing value less opening value.
        u.Herstella_pro_Stck = f((D(u.HerstellkostenAnfang) * D(u.FertigprodukteAnfang) +
                                  D(u.HerstellkostenZugang) * D(u.FertigprodukteZugang) -
                                  D(u.HerstellkostenAbgang) * D(u.FertigprodukteAbgang)) /
                                 D(u.Vorraete));
        u.Bestandsveraenderungen = f(D(u.HerstellkostenZugang) * D(u.FertigprodukteZugang) -
                                     D(u.HerstellkostenAbgang) * D(u.FertigprodukteAbgang));
    }
    // Material: no opening stock, so what is consumed is what is bought.
    u.MaterialpreisAnfang = u.MaterialpreisEnde;
    u.MaterialpreisEinkauf = sl.RHB;
    u.MaterialpreisVerbrauch = f((0.0 * D(u.MaterialpreisAnfang) + D(u.MaterialVerbrauch) * D(u.MaterialpreisEinkauf)) /
                                 D(u.MaterialVerbrauch));
    u.MaterialpreisEnde = 0.0f;
    // Adds the change of material to that of finished goods, so it has to follow the valuation
    // above. Purchase and consumption are equal here, so it contributes nothing beyond rounding.
    u.Bestandsveraenderungen = f(D(u.Bestandsveraenderungen) + (D(u.MaterialpreisEinkauf) * D(u.MaterialEinkauf) -
                                                                D(u.MaterialpreisVerbrauch) * D(u.MaterialVerbrauch)));
    u.Gesamtleistung = f(D(u.Umsatzerloese) + D(u.Bestandsveraenderungen));
    u.Betriebsaufwand =
        f(D(u.Herstellaufwand) + D(u.WerbungMarktforschung) + D(u.Vertriebsaufwand) + D(u.Verwaltungsaufwand));
    u.Betriebsergebnis = f(D(u.Gesamtleistung) - D(u.Betriebsaufwand));
    u.Zinsergebnis = f(D(u.Zinsertrag) - D(u.Zinsaufwand));
    u.ErgebnisGewGeschaeft = f(D(u.Betriebsergebnis) + D(u.Zinsergebnis));
    u.AoErgebnis = f(D(u.AoErtrag) - D(u.AoAufwand));
    u.JahresueberschussVorSteuern = f(D(u.ErgebnisGewGeschaeft) + D(u.AoErgebnis));
    u.Steuern =
        u.JahresueberschussVorSteuern > 0.0f ? f(D(u.JahresueberschussVorSteuern) * D(sl.StGewinn) * 0.01) : 0.0f;
    u.JahresueberschussNachSteuern = f(D(u.JahresueberschussVorSteuern) - D(u.Steuern));

    // Appropriation of profit.
    u.GewinnvortragVorjahr = u.GewinnVerlustvortrag;
    u.EinstellungRuecklagenVorjahr = u.EinstellungInDieRcklagen;
    u.DividendenVorjahr = u.Ausschuettung;
    u.Bilanzgewinn = f(D(u.JahresueberschussNachSteuern) + D(u.GewinnvortragVorjahr));
    u.SummeDividende = f(D(u.GeplanteDivid) + D(u.SummeDividende));
    u.EinstellungInDieRcklagen = f(D(u.Bilanzgewinn) - D(u.SummeDividende));
    float d;
    // The field first holds the profit left after the dividends due. If it is not negative, the
    // dividend is paid in full and the rest goes to the reserves. Otherwise nothing is allocated:
    // a positive profit is paid out whole and the shortfall stays owed, and a loss pays nothing
    // and leaves the full amount owed.
    if (u.EinstellungInDieRcklagen >= 0.0f) {
        d = u.SummeDividende;
        u.SummeDividende = 0.0f;
        u.Bilanzgewinn = f(D(u.Bilanzgewinn) - D(u.EinstellungInDieRcklagen));
    } else {
        u.EinstellungInDieRcklagen = 0.0f;
        if (u.Bilanzgewinn >= 0.0f) {
            d = u.Bilanzgewinn;
            u.SummeDividende = f(D(u.SummeDividende) - D(d));
        } else {
            d = 0.0f;
        }
    }
    u.Ausschuettung = d;
    u.GewinnVerlustvortrag = f(D(u.Bilanzgewinn) - D(u.Ausschuettung));

    // Finance plan with the automatic short-term credit.
    u.Kassenanfangsbestand = u.Kasse;
    u.Kreditaufnahme = 0.0f;
    u.Kreditrueckzahlung = 0.0f;
    // The sums depend on the credit taken up or repaid, and the credit depends on the cash they
    // leave. So they are formed once with both at 0 and once more when the credit is known.
    const auto zahlungen = [&] {
        u.SummeEinzahlungen = f(D(u.Umsatzerloese) + D(u.VerkaufMaschinen) + D(u.BilanzWertpapiere) + D(u.Zinsertrag) +
                                D(u.Kreditaufnahme) + D(u.AoEinzahlungen));
        // The whole opening holding counts as sold and the new decision as bought, even if both
        // are the same amount.
        u.VerkaufWertpapiere = u.BilanzWertpapiere;
        u.MaterialeinkaufHalbfertig = f(D(u.ZukaufMenge) * D(sl.ZukaufPreis));
        u.SummeAuszahlungen =
            f(D(u.Materialaufwand) + D(u.MaterialeinkaufHalbfertig) + D(u.Personalaufwand) + D(u.SonstBetrieblAufwand) +
              D(u.WerbungMarktforschung) + D(u.Oekologieaufwand) + D(u.Technologieaufwand) + D(u.Vertriebsaufwand) +
              D(u.Verwaltungsaufwand) + D(u.KaufMaschinen) + D(u.KaufGebaeude) + D(u.Kreditrueckzahlung) +
              D(u.Wertpapiere) + D(u.Zinsaufwand) + D(u.Steuern) + D(u.DividendenVorjahr) + D(u.AoAuszahlungen));
        u.Kassenendbestand = f(D(u.Kassenanfangsbestand) + D(u.SummeEinzahlungen) - D(u.SummeAuszahlungen));
    };
    zahlungen();
    // A shortfall becomes short-term credit of the same amount, which brings the cash to about
    // zero. With cash in hand, an existing credit is repaid as far as the cash reaches. The
    // interest is not touched, as it was reckoned on the opening credit.
    if (u.Kassenendbestand < 0.0f) {
        u.KKredit = f(D(u.KKredit) - D(u.Kassenendbestand));
        u.Kreditaufnahme = f(-D(u.Kassenendbestand));
        zahlungen();
    } else if (u.KKredit > 0.0f) {
        u.Kreditrueckzahlung = u.KKredit < u.Kassenendbestand ? u.KKredit : u.Kassenendbestand;
        zahlungen();
        u.KKredit = f(D(u.KKredit) - D(u.Kreditrueckzahlung));
    }
    u.Finanzsaldo = f(D(u.SummeEinzahlungen) - D(u.SummeAuszahlungen));

    // Balance sheet.
    u.Gebaeude = f(D(u.KaufGebaeude) - D(u.AbschreibungGebaeude) + D(u.Gebaeude));
    u.Maschinen = f(D(u.KaufMaschinen) - D(u.AbschreibungMaschinen) + D(u.Maschinen));
    u.Anlagevermoegen = f(D(u.Gebaeude) + D(u.Maschinen));
    u.BilanzVorraete = f(D(u.Vorraete) * D(u.Herstella_pro_Stck));
    u.BilanzWertpapiere = u.Wertpapiere;
    u.Kasse = f(D(u.SummeEinzahlungen) - D(u.SummeAuszahlungen) + D(u.Kasse));
    // Clears rounding residues, also those just below zero after a credit was taken up. The
    // 0.0000437 MDM of company 2 lies above the limit and must survive.
    if (D(u.Kasse) < 0.00001) u.Kasse = 0.0f;
    u.Umlaufvermoegen = f(D(u.BilanzVorraete) + D(u.BilanzWertpapiere) + D(u.Kasse));
    // Last period's allocation enters the reserves. This period's surplus stands in the balance
    // sheet whole, as its use is booked a period later.
    u.Gewinnruecklagen = f(D(u.EinstellungRuecklagenVorjahr) + D(u.Gewinnruecklagen));
    u.Jahresueberschuss = u.JahresueberschussNachSteuern;
    u.Gewinnvortrag = u.GewinnvortragVorjahr;
    u.Eigenkapital = f(D(u.GezeichnetesKapital) + D(u.Kapitalruecklage) + D(u.Gewinnruecklagen) +
                       D(u.Jahresueberschuss) + D(u.Gewinnvortrag));
    u.Fremdkapital = f(D(u.LKredit) + D(u.KKredit));
    u.Bilanzsumme = f(D(u.Gebaeude) + D(u.Maschinen) + D(u.BilanzVorraete) + D(u.BilanzWertpapiere) + D(u.Kasse));
}

// Assets less liabilities of the closing balance sheet, as the check forms it.
inline double Bilanzdifferenz(const TUNParameter& u) {
    // Formed in double from stored floats, so a balanced sheet can still show a small rounding
    // difference.
    return D(u.Bilanzsumme) - (D(u.GezeichnetesKapital) + D(u.Kapitalruecklage) + D(u.Gewinnruecklagen) +
                               D(u.Jahresueberschuss) + D(u.Gewinnvortrag) + D(u.LKredit) + D(u.KKredit));
}

// One company's cost accounting by hand, after its financial accounting.
inline void KostenrechnungVonHand(TUNParameter& u, const TSLParameter& sl) {
    // Cost types.
    u.KostenRHB = u.Materialaufwand;
    u.KostenFertigprodukte = u.MaterialeinkaufHalbfertig;
    u.Materialeinzelkosten = f(D(u.KostenRHB) + D(u.KostenFertigprodukte));
    u.KostenLoehne = u.Fertigungsloehne;
    u.GehaelterVertrieb = f(D(u.Vertriebspersonal * sl.LuG_V) * 0.000001);
    u.GehaelterVerwaltung = f(D(u.Verwaltungspersonal * sl.LuG_V) * 0.000001);
    u.KostenGehaelter = f(D(u.GehaelterVerwaltung) + D(u.GehaelterVertrieb));
    u.SonstPersonalkostenVerwaltung = u.PersonalnebenkostenVerwaltung;
    u.SonstPersonalkostenVertrieb = u.PersonalnebenkostenVertrieb;
    u.SonstPersonalkostenFertigung = u.PersonalnebenkostenFertigung;
    u.KostenSonstPersonal =
        f(D(u.SonstPersonalkostenVerwaltung) + D(u.SonstPersonalkostenVertrieb) + D(u.SonstPersonalkostenFertigung));
    u.KostenSozialleistungen = u.FreiwSozialleistungen;
    u.Fertigungseinzelkosten = f(D(u.KostenLoehne) + D(u.KostenSozialleistungen) + D(u.SonstVariableKosten));

    // Imputed depreciation at replacement value and the capital of the
    // centres (floats in DM); s is 0.1 in single precision.
    const double s = D(0.1f);
    // Takes in the whole array of vintages, not only those up to P; slots still to come hold 0.
    // Machines sold are already gone from the counts.
    double M = D(u.Anlagen);
    for (int k = 0; k < 8; ++k) M += D(u.NeueMaschinen[k]);
    u.KalkAfaMaschinenWeberei = f(D(sl.nFertAnschaffungsKosten) * M / D(sl.nFertLaufzeitKR) * 0.000001);
    u.KalkAfaMaschinenVorwerk = f(
        D((sl.nZettelAnschKosten + sl.nSchlichtAnschKosten) / static_cast<int32_t>(sl.nLaufzeitVorwerkKR)) * 0.000001);
    u.KalkAfaMaschinen = f(D(u.KalkAfaMaschinenWeberei) + D(u.KalkAfaMaschinenVorwerk));

    // Replacement value at 5 % above cost: 3030000 becomes 3181500 DM. Of this 90 % belongs to
    // weaving and 5 % each to research and preparation, which also carries its own plant as
    // capital.
    const double VF = D(sl.aFertGebauede()) * D(u.FertigungsGebaeude) * 1.05;
    u.KalkAfaGebaeudeWeberei = f(VF / D(sl.aFertLaufzeitKR()) * 0.000001);
    float kFuE = f(VF * s * 0.5);
    float kVorwerk = f(VF * s * 0.5 + (D(sl.aZettelAnschKosten()) + D(sl.aSchlichtAnschKosten())));
    float kWeberei = f((1.0 - s) * VF);
    double eF = 0.0, eV = 0.0, eL = 0.0;
    for (int k = 0; k < 8; ++k) {
        eF += D(u.Fertigungsanbauten[k]);
        eV += D(u.Verwaltungsanbauten[k]);
        eL += D(u.Lageranbauten[k]);
    }
    // In double, unlike the book depreciation: an extension of 370000 over 21 years counts with
    // its fraction of a DM.
    u.KalkAfaGebaeudeWeberei =
        f(D(u.KalkAfaGebaeudeWeberei) + D(sl.AkFertigungsgebaeude) * eF / D(sl.ZeitFertigungsgebaeude) * 0.000001);
    kWeberei = f(D(kWeberei) + D(sl.AkFertigungsgebaeude) * eF);
    kWeberei = f(D(kWeberei) + D(sl.nFertAnschaffungsKosten) * M);
    // Research and preparation take their shares from the full amount, so the 90 % for weaving
    // must be formed last.
    u.KalkAfaGebaeudeFuE = f(D(u.KalkAfaGebaeudeWeberei) * s * 0.5);
    u.KalkAfaGebaeudeVorwerk = f(D(u.KalkAfaGebaeudeWeberei) * s * 0.5);
    u.KalkAfaGebaeudeWeberei = f((1.0 - s) * D(u.KalkAfaGebaeudeWeberei));

    const double VV = D(sl.aVerwGebaeude()) * D(u.VerwaltungsGebaeude) * 1.05;
    u.KalkAfaGebaeudeVerwaltung = f(VV / D(sl.aVerwLaufzeitKR()) * 0.000001);
    // Here the split comes before the extensions are added, so sales bears a tenth of the existing
    // building only and administration the extensions in full.
    u.KalkAfaGebaeudeVertrieb = f(D(u.KalkAfaGebaeudeVerwaltung) * s);
    u.KalkAfaGebaeudeVerwaltung = f((1.0 - s) * D(u.KalkAfaGebaeudeVerwaltung));
    float kVertrieb = f(VV * s);
    float kVerwaltung = f((1.0 - s) * VV);
    u.KalkAfaGebaeudeVerwaltung =
        f(D(u.KalkAfaGebaeudeVerwaltung) + D(sl.AkVerwaltungsgebaeude) * eV / D(sl.ZeitVerwaltungsgebaeude) * 0.000001);
    kVerwaltung = f(D(kVerwaltung) + D(sl.AkVerwaltungsgebaeude) * eV);

    const double VL = D(sl.aLagerGebaeude()) * D(u.LagerGebaeude) * 1.05;
    u.KalkAfaGebaeudeLager = f(VL / D(sl.aLagerLaufzeitKR()) * 0.000001);
    float kLager = f(VL);
    u.KalkAfaGebaeudeLager =
        f(D(u.KalkAfaGebaeudeLager) + D(sl.AkLageranbauten) * eL / D(sl.ZeitLageranbauten) * 0.000001);
    kLager = f(D(kLager) + D(sl.AkLageranbauten) * eL);
    u.KalkAfaGebaeude = f(D(u.KalkAfaGebaeudeVorwerk) + D(u.KalkAfaGebaeudeFuE) + D(u.KalkAfaGebaeudeWeberei) +
                          D(u.KalkAfaGebaeudeLager) + D(u.KalkAfaGebaeudeVerwaltung) + D(u.KalkAfaGebaeudeVertrieb));
    // Interest on the balance sheet total less half of the year's surplus, at the long-term rate.
    // It needs the finished balance sheet.
    u.KalkZinsen = f((D(u.Bilanzsumme) - D(u.JahresueberschussNachSteuern) * 0.5) * D(sl.LangfrKredite) * 0.01);

    u.SachkostenWerbung = u.WerbungMarktforschung;
    u.SachkostenFuE = f(D(u.Technologieaufwand) + D(u.Oekologieaufwand));
    // What remains when the salaries are taken off the expense. For company 0 that is 5 % of 32 *
    // 67700 DM, 0.10832 MDM.
    u.SonstGeschaeftskostenVertrieb = f(D(u.Vertriebsaufwand) - D(u.GehaelterVertrieb));
    u.SonstGeschaeftskostenVerwaltung = f(D(u.Verwaltungsaufwand) - D(u.GehaelterVerwaltung));
    u.SonstGeschaeftskosten = f(D(u.SonstGeschaeftskostenVertrieb) + D(u.SonstGeschaeftskostenVerwaltung));
    u.KostenSteuern = u.Steuern;
    u.KostenSonstFix = u.SonstFixeKosten;
    u.SonstFixVorwerk = f(0.2 * D(u.SonstFixeKosten));
    u.SonstFixWeberei = f(D(u.SonstFixeKosten) - D(u.SonstFixVorwerk));
    u.KostenSonstVariabel = u.SonstVariableKosten;

    u.Gesamtkosten =
        f(D(u.KostenRHB) + D(u.KostenFertigprodukte) + D(u.KostenLoehne) + D(u.KostenGehaelter) +
          D(u.KostenSonstPersonal) + D(u.KostenSozialleistungen) + D(u.KalkAfaMaschinen) + D(u.KalkAfaGebaeude) +
          D(u.SachkostenWerbung) + D(u.SachkostenFuE) + D(u.KalkZinsen) + D(u.SonstGeschaeftskosten) +
          D(u.KostenSteuern) + D(u.KostenSonstFix) + D(u.KostenSonstVariabel));
    // Overheads and direct costs together take up the items of the total, none of them twice. As
    // each sum is rounded by itself, the two need not add up to the total in the last bit.
    u.Gemeinkosten = f(D(u.KostenGehaelter) + D(u.KostenSonstPersonal) + D(u.KalkAfaMaschinen) + D(u.KalkAfaGebaeude) +
                       D(u.SachkostenWerbung) + D(u.SachkostenFuE) + D(u.KalkZinsen) + D(u.SonstGeschaeftskosten) +
                       D(u.KostenSteuern) + D(u.KostenSonstFix));
    u.Einzelkosten = f(D(u.KostenRHB) + D(u.KostenFertigprodukte) + D(u.KostenLoehne) + D(u.KostenSozialleistungen) +
                       D(u.KostenSonstVariabel));

    // Cost centres: the imputed interest by the capital of each centre.
    kFuE = f(D(kFuE) * 0.000001);
    // Turned into MDM only now that the additions in DM are complete. The factor cancels in the
    // shares below, but its rounding to float does not.
    kVorwerk = f(D(kVorwerk) * 0.000001);
    kWeberei = f(D(kWeberei) * 0.000001);
    kLager = f(D(kLager) * 0.000001);
    kVerwaltung = f(D(kVerwaltung) * 0.000001);
    kVertrieb = f(D(kVertrieb) * 0.000001);
    const double c = D(kVorwerk) + D(kFuE) + D(kWeberei) + D(kLager) + D(kVerwaltung) + D(kVertrieb);
    u.KalkZinsenVorwerk = f(D(u.KalkZinsen) * D(kVorwerk) / c);
    u.KalkZinsenFuE = f(D(u.KalkZinsen) * D(kFuE) / c);
    u.KalkZinsenWeberei = f(D(u.KalkZinsen) * D(kWeberei) / c);
    u.KalkZinsenLager = f(D(u.KalkZinsen) * D(kLager) / c);
    u.KalkZinsenVerwaltung = f(D(u.KalkZinsen) * D(kVerwaltung) / c);
    u.KalkZinsenVertrieb = f(D(u.KalkZinsen) * D(kVertrieb) / c);
    u.SteuernVerwaltung = u.KostenSteuern;
    u.FuEKosten = f(D(u.KalkAfaGebaeudeFuE) + D(u.KalkZinsenFuE) + D(u.SachkostenFuE));
    u.VorwerkPrimaer =
        f(D(u.SonstFixVorwerk) + D(u.KalkAfaGebaeudeVorwerk) + D(u.KalkAfaMaschinenVorwerk) + D(u.KalkZinsenVorwerk));
    u.WebereiPrimaer =
        f(D(u.SonstFixWeberei) + D(u.KalkAfaGebaeudeWeberei) + D(u.KalkAfaMaschinenWeberei) + D(u.KalkZinsenWeberei));
    u.LagerPrimaer = f(D(u.KalkAfaGebaeudeLager) + D(u.KalkZinsenLager));
    // Administration also bears the hiring and dismissal costs of production and sales, not just
    // its own.
    u.VerwaltungPrimaer =
        f(D(u.GehaelterVerwaltung) + D(u.SonstPersonalkostenVerwaltung) + D(u.SonstPersonalkostenFertigung) +
          D(u.SonstPersonalkostenVertrieb) + D(u.KalkAfaGebaeudeVerwaltung) + D(u.KalkZinsenVerwaltung) +
          D(u.SonstGeschaeftskostenVerwaltung) + D(u.SteuernVerwaltung));
    u.VertriebPrimaer = f(D(u.GehaelterVertrieb) + D(u.KalkAfaGebaeudeVertrieb) + D(u.KalkZinsenVertrieb) +
                          D(u.SachkostenWerbung) + D(u.SonstGeschaeftskostenVertrieb));
    u.FuEUmlageVorwerk = f(D(u.FuEKosten) * 0.5);
    u.FuEUmlageWeberei = f(D(u.FuEKosten) * 0.5);
    u.VorwerkNachUmlage = f(D(u.VorwerkPrimaer) + D(u.FuEUmlageVorwerk));
    // Preparation passes its costs on to weaving in full, including its half of research, so this
    // figure holds the overheads of the whole production.
    u.WebereiNachUmlage = f(D(u.VorwerkNachUmlage) + D(u.FuEUmlageWeberei) + D(u.WebereiPrimaer));
    u.LagerNachUmlage = u.LagerPrimaer;
    u.VerwaltungNachUmlage = u.VerwaltungPrimaer;
    u.VertriebNachUmlage = u.VertriebPrimaer;
    u.HerstellkostenGesamt =
        f(D(u.WebereiNachUmlage) + D(u.KostenLoehne) + D(u.KostenSozialleistungen) + D(u.SonstVariableKosten) +
          D(u.LagerNachUmlage) + D(u.KostenRHB) + D(u.KostenFertigprodukte));
    // Overheads as a percentage of the direct costs they are charged on. Administration and sales
    // are charged on the full production cost, so that sum has to be ready before.
    u.ZuschlagFertigung = f(D(u.WebereiNachUmlage) /
                            (D(u.KostenLoehne) + D(u.KostenSozialleistungen) + D(u.KostenSonstVariabel)) * 100.0);
    u.ZuschlagMaterial = f(D(u.LagerNachUmlage) / (D(u.KostenRHB) + D(u.KostenFertigprodukte)) * 100.0);
    u.ZuschlagVerwaltung = f(D(u.VerwaltungNachUmlage) / D(u.HerstellkostenGesamt) * 100.0);
    u.ZuschlagVertrieb = f(D(u.VertriebNachUmlage) / D(u.HerstellkostenGesamt) * 100.0);

    // Cost units, per metre produced.
    u.FertigungseinzelkostenProM = f(D(u.Fertigungseinzelkosten) / D(u.Fertigungsmenge));
    // The rates are applied to the cost per metre, so overheads are not divided by the output
    // again. Rounding after each step is part of the expected result.
    u.FertigungsgemeinkostenProM = f(D(u.FertigungseinzelkostenProM) * D(u.ZuschlagFertigung) * 0.01);
    u.FertigungskostenProM = f(D(u.FertigungseinzelkostenProM) + D(u.FertigungsgemeinkostenProM));
    u.MaterialeinzelkostenProM = f(D(u.Materialeinzelkosten) / D(u.Fertigungsmenge));
    u.MaterialgemeinkostenProM = f(D(u.MaterialeinzelkostenProM) * D(u.ZuschlagMaterial) * 0.01);
    u.MaterialkostenProM = f(D(u.MaterialeinzelkostenProM) + D(u.MaterialgemeinkostenProM));
    u.HerstellkostenProM = f(D(u.FertigungskostenProM) + D(u.MaterialkostenProM));
    u.VerwaltungsgemeinkostenProM = f(D(u.HerstellkostenProM) * D(u.ZuschlagVerwaltung) * 0.01);
    u.VertriebsgemeinkostenProM = f(D(u.HerstellkostenProM) * D(u.ZuschlagVertrieb) * 0.01);
    u.SelbstkostenProM = f(D(u.HerstellkostenProM) + D(u.VerwaltungsgemeinkostenProM) + D(u.VertriebsgemeinkostenProM));
}

// The game leader's tables for company i of slot P.
inline void TabellenVonHand(TSLParameter& sl, int i, const TUNParameter& u, float note) {
    // A reference to the table of slot P, so the assignments go straight into the record and leave
    // the other periods alone.
    float(&v)[Verlaufszeile::Zeilenzahl][6] = sl.Periodenverlauf[P];
    v[0][i] = u.Preis;
    v[1][i] = u.Absatz;
    v[2][i] = u.MarktanteilMenge;
    v[3][i] = u.Umsatzerloese;
    v[4][i] = u.MarktanteilWert;
    v[5][i] = note;
    v[6][i] = u.Zinsaufwand;
    v[7][i] = u.DividendenVorjahr;
    v[8][i] = u.Steuern;
    v[9][i] = u.KaufMaschinen;
    v[10][i] = f(D(u.KostenLoehne) + D(u.KostenGehaelter) + D(u.KostenSonstPersonal) + D(u.KostenSozialleistungen));
    v[11][i] = u.JahresueberschussNachSteuern;
    // Rows 7 to 12 hold counts. The zeros only keep the positions; the second loop puts the counts
    // there and therefore has to run after the first.
    const float gleitkomma[31] = {u.HerstellkostenZugang,
                                  u.Werbung,
                                  u.Vertriebsaufwand,
                                  u.Oekologie,
                                  u.Technologie,
                                  u.Vorraete,
                                  u.Fertigungsmenge,
                                  0,
                                  0,
                                  0,
                                  0,
                                  0,
                                  0,
                                  u.Zusatzkosten,
                                  u.Gesamtleistung,
                                  u.Betriebsergebnis,
                                  u.Zinsergebnis,
                                  u.ErgebnisGewGeschaeft,
                                  u.AoErgebnis,
                                  u.JahresueberschussNachSteuern,
                                  u.EinstellungRuecklagenVorjahr,
                                  u.Bilanzgewinn,
                                  u.GewinnvortragVorjahr,
                                  u.Gebaeude,
                                  u.Maschinen,
                                  u.BilanzWertpapiere,
                                  u.Kasse,
                                  u.Bilanzsumme,
                                  u.KKredit,
                                  u.HerstellkostenProM,
                                  u.SelbstkostenProM};
    for (int z = 0; z < 31; ++z) sl.Firmendaten[z][i].Gleitkomma = gleitkomma[z];
    const uint32_t anzahl[6] = {u.VorhandeneMaschinen, u.Fertigungspersonal, u.Einstellung,
                                u.Entlassung,          u.Fluktuation,        u.Vertrieb};
    for (int z = 7; z <= 12; ++z) sl.Firmendaten[z][i].Anzahl = anzahl[z - 7];
}

// The whole period by hand, from copies of the opening records.
struct Handergebnis {
    // Owns copies of the records, so the opening records of the caller stay as they are and can be
    // given to the period driver as well.
    TSLParameter Spielleitung{LeerFuerLeser{}};
    TUNParameter Firmen[n]{TUNParameter{LeerFuerLeser{}}, TUNParameter{LeerFuerLeser{}}, TUNParameter{LeerFuerLeser{}}};
    Markt Werte;
};

// The market model runs once for all companies, since each result depends on the others' prices
// and budgets. Then each company goes through financial accounting, cost accounting, which reads
// its balance sheet and taxes, and the tables, which need both.
inline Handergebnis PeriodeVonHand(const TSLParameter& sl, TUNParameter* const un[n]) {
    Handergebnis e;
    e.Spielleitung = sl;
    TUNParameter* u[n];
    for (int i = 0; i < n; ++i) {
        e.Firmen[i] = *un[i];
        u[i] = &e.Firmen[i];
    }
    e.Werte = MarktVonHand(e.Spielleitung, u);
    for (int i = 0; i < n; ++i) {
        FinanzbuchhaltungVonHand(e.Firmen[i], e.Spielleitung, i);
        KostenrechnungVonHand(e.Firmen[i], e.Spielleitung);
        TabellenVonHand(e.Spielleitung, i, e.Firmen[i], e.Werte.Note[i]);
    }
    return e;
}

// The fields in which two company records differ, with both values.
inline std::vector<std::string> Abweichungen(const TUNWerte& ist, const TUNWerte& soll) {
    std::vector<std::string> liste;
    // Walks the field table instead of naming fields, so whatever the table lists is compared,
    // arrays element by element.
    for (const Feldbeschreibung& feld : UNFelder()) {
        for (std::size_t k = 0; k < feld.Anzahl; ++k) {
            // Compared as bit patterns: a difference in the last bit counts, and so does 0 against
            // -0. An empty list means full agreement.
            const uint32_t a = LeseBits(FeldZeiger(ist, feld, k));
            const uint32_t b = LeseBits(FeldZeiger(soll, feld, k));
            if (a == b) continue;
            std::string name(feld.Name);
            if (feld.Anzahl > 1) name += "[" + std::to_string(k) + "]";
            if (feld.Typ == Feldtyp::Gleitkomma) {
                // The bits are copied back into floats for the message. Nine significant digits
                // are enough to tell any two different floats apart.
                float x, y;
                std::memcpy(&x, &a, 4);
                std::memcpy(&y, &b, 4);
                char text[120];
                std::snprintf(text, sizeof text, ": %.9g, by hand %.9g", x, y);
                name += text;
            } else {
                name += ": " + std::to_string(a) + ", by hand " + std::to_string(b);
            }
            liste.push_back(name);
        }
    }
    return liste;
}

}  // namespace handperiode
