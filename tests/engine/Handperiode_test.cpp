// The period of Handperiode.h through the period driver, against its figures
// worked out by hand; and, on the same period, the cash balance that is shown
// as 0 below 0.00001 MDM and the balance sheet check at 0.009 MDM.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "Handperiode.h"
#include "engine/Periodenrechnung.h"
#include "support/Meldungsrekorder.h"

namespace {

using namespace handperiode;

// The period computed by the driver and by hand from the same opening
// records; aendern changes them first.
struct Rechnung {
    IniOrte orte;
    markttest::Testperiode slot{markttest::Startdaten(n, Periodennummer), orte};
    Meldungsrekorder meldungen;
    Handergebnis hand;

    explicit Rechnung(const std::function<void(TSLParameter&, TUNParameter* [n])>& aendern = {}) {
        TUNParameter* un[n] = {&slot.Firmen[0]->Parameter, &slot.Firmen[1]->Parameter, &slot.Firmen[2]->Parameter};
        Eroeffnung(slot.Spielleitung->Parameter, un);
        if (aendern) aendern(slot.Spielleitung->Parameter, un);
        hand = PeriodeVonHand(slot.Spielleitung->Parameter, un);
        PeriodeRechnen(slot, meldungen);
    }

    const TUNParameter& Firma(int i) const { return slot.Firmen[i]->Parameter; }
    const TSLParameter& Spielleitung() const { return slot.Spielleitung->Parameter; }
};

std::string Liste(const std::vector<std::string>& zeilen) {
    std::string text;
    for (const std::string& z : zeilen) text += "\n  " + z;
    return text;
}

// Every value of company i as worked out by hand.
void WieVonHand(const Rechnung& r, int i) {
    const std::vector<std::string> abweichungen = Abweichungen(r.Firma(i), r.hand.Firmen[i]);
    EXPECT_TRUE(abweichungen.empty()) << "company " << i << ":" << Liste(abweichungen);
}

}  // namespace

TEST(Handperiode, DreiFirmenVonHand) {
    const Rechnung r;
    const Handergebnis& h = r.hand;

    // The roads the three companies take, so that the period keeps showing
    // what it was made for (figures by hand).
    // Grades: q / b is 1.2397 (between the limits 1.234375 and 1.25, grade
    // 2), 0.613 (grade 5) and 1.4806 (grade 1). Sales force: s / c is 1.3100
    // (between 17/13 and 18/13: -0.3), 1.0111 (0) and 0.8369 (+0.3).
    EXPECT_EQ(h.Werte.Note[0], f(2.0 - 0.3));
    EXPECT_EQ(h.Werte.Note[1], f(5.0));
    EXPECT_EQ(h.Werte.Note[2], f(1.0 + 0.3));
    // Company 1 sells its output and opening stock; the bought-in 0.45 Mio. m
    // remain, at the unit value of the additions.
    EXPECT_EQ(h.Firmen[1].Absatz, f(D(h.Firmen[1].Fertigungsmenge) + 0.27f));
    EXPECT_EQ(h.Firmen[1].Vorraete, 0.45f);
    EXPECT_EQ(h.Firmen[1].Herstella_pro_Stck, h.Firmen[1].HerstellkostenZugang);
    // Company 2 dismisses 4 of 80 workers and 4 of 30 sales representatives,
    // exactly 5 % of the production staff: both at the higher rate.
    EXPECT_EQ(h.Firmen[2].PersonalnebenkostenFertigung, f(4.0 * 15700 * 0.000001));
    EXPECT_EQ(h.Firmen[2].VertriebEntlassungen, 4u);
    EXPECT_GT(h.Firmen[2].Kasse, 0.00001f);
    EXPECT_LT(h.Firmen[2].Kasse, 0.0001f);
    // Company 0 repays all of its short-term credit, company 1 takes some up.
    EXPECT_EQ(h.Firmen[0].Kreditrueckzahlung, 1.37f);
    EXPECT_GT(h.Firmen[1].Kreditaufnahme, 0.0f);

    for (int i = 0; i < n; ++i) {
        SCOPED_TRACE("company " + std::to_string(i));
        WieVonHand(r, i);
        EXPECT_EQ(r.slot.Nachfragewert[i], h.Werte.Nachfragewert[i]);
        EXPECT_EQ(r.slot.Werbeeffekt[i], h.Werte.Werbeeffekt[i]);
        EXPECT_EQ(r.slot.Qualitaetseffekt[i], h.Werte.Qualitaetseffekt[i]);
        EXPECT_EQ(r.slot.Vertriebseffekt[i], h.Werte.Vertriebseffekt[i]);
        EXPECT_EQ(r.slot.Note[i], h.Werte.Note[i]);
        EXPECT_LE(std::fabs(Bilanzdifferenz(h.Firmen[i])), 0.009);
    }
    EXPECT_EQ(r.slot.Gesamtabsatz, h.Werte.Gesamtabsatz);
    EXPECT_TRUE(r.meldungen.Liste.empty());

    // The game leader's record: the entered market volume again, the rows of
    // this slot in both tables, nothing else changed.
    const TSLParameter& sl = r.Spielleitung();
    EXPECT_EQ(sl.Marktvolumen, 131.7f);
    EXPECT_EQ(
        std::memcmp(static_cast<const TSLBlock*>(&sl), static_cast<const TSLBlock*>(&h.Spielleitung), sizeof(TSLBlock)),
        0);
    for (int k = 0; k < 8; ++k)
        for (int z = 0; z < Verlaufszeile::Zeilenzahl; ++z)
            for (int i = 0; i < 6; ++i)
                EXPECT_EQ(sl.Periodenverlauf[k][z][i], h.Spielleitung.Periodenverlauf[k][z][i])
                    << "slot " << k << " row " << z << " company " << i;
    for (int z = 0; z < Firmendatenzeile::Zeilenzahl; ++z)
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(sl.Firmendaten[z][i].Anzahl, h.Spielleitung.Firmendaten[z][i].Anzahl)
                << "row " << z << " company " << i;
}

namespace {

// A row of a threshold table on the period: what changes in the opening
// records, where that puts the figure at the threshold (checked on the
// figures by hand), and the balance warnings the period then gives.
struct Schwelle {
    const char* Name;
    std::function<void(TSLParameter&, TUNParameter* [n])> Aendern;
    std::function<void(const Handergebnis&)> VonHand;
    std::size_t Warnungen = 0;
};

// Each row: the driver stores every figure as worked out by hand.
void Pruefen(const std::vector<Schwelle>& tabelle) {
    for (const Schwelle& s : tabelle) {
        SCOPED_TRACE(s.Name);
        const Rechnung r(s.Aendern);
        s.VonHand(r.hand);
        for (int i = 0; i < n; ++i) WieVonHand(r, i);
        EXPECT_EQ(r.meldungen.Liste.size(), s.Warnungen);
    }
}

}  // namespace

TEST(Handperiode, KasseUnterEinemHunderttausendstelWirdNull) {
    // Company 2's securities bought decide its closing cash: the payments are
    // a float of about 32 MDM, so the cash moves in steps of 2^-18 MDM.
    const auto wertpapiere = [](float w) {
        return [w](TSLParameter&, TUNParameter* un[n]) { un[2]->Wertpapiere = w; };
    };
    const std::vector<Schwelle> tabelle = {
        {"a deficit of 0.00026 is covered by short-term credit", wertpapiere(1.5146358f),
         [](const Handergebnis& h) {
             EXPECT_EQ(h.Firmen[2].Kreditaufnahme, f(0.000257492065));
             EXPECT_EQ(h.Firmen[2].Kasse, 0.0f);
         }},
        {"cash 0.0000095 is shown as 0", wertpapiere(1.5143701f),
         [](const Handergebnis& h) {
             EXPECT_EQ(h.Firmen[2].Kassenendbestand, f(0.00000953674316));
             EXPECT_EQ(h.Firmen[2].Kasse, 0.0f);
             EXPECT_EQ(h.Firmen[2].Kreditaufnahme, 0.0f);
         }},
        {"cash 0.0000134 stays", wertpapiere(1.5143663f),
         [](const Handergebnis& h) { EXPECT_EQ(h.Firmen[2].Kasse, f(0.0000133514404)); }},
        {"cash 0.0000973 stays", wertpapiere(1.5142824f),
         [](const Handergebnis& h) { EXPECT_EQ(h.Firmen[2].Kasse, f(0.0000972747803)); }},
        {"cash 0.0001011 stays", wertpapiere(1.5142786f),
         [](const Handergebnis& h) { EXPECT_EQ(h.Firmen[2].Kasse, f(0.000101089478)); }},
    };
    Pruefen(tabelle);
}

TEST(Handperiode, SteuernUndDividendeAnIhrenGrenzen) {
    // Extraordinary income moves a company's result before taxes in steps of
    // one float: company 1 (a loss of 1.68 before it) to just below 0, 0 and
    // just above; company 0 to a profit after taxes just below and just above
    // the 0.23 of dividend it owes.
    const auto ertrag = [](int i, float x) {
        return [i, x](TSLParameter& sl, TUNParameter* [n]) { sl.aoErtraege[i] = x; };
    };
    const std::vector<Schwelle> tabelle = {
        {"a loss of one float step: no taxes, nothing paid", ertrag(1, 1.91093278f),
         [](const Handergebnis& h) {
             EXPECT_EQ(h.Firmen[1].JahresueberschussVorSteuern, -0x1p-23f);
             EXPECT_EQ(h.Firmen[1].Steuern, 0.0f);
             EXPECT_EQ(h.Firmen[1].Ausschuettung, 0.0f);
             EXPECT_EQ(h.Firmen[1].GewinnVerlustvortrag, -0x1p-23f);
         }},
        {"a result of 0: no taxes", ertrag(1, 1.9109329f),
         [](const Handergebnis& h) {
             EXPECT_EQ(h.Firmen[1].JahresueberschussVorSteuern, 0.0f);
             EXPECT_EQ(h.Firmen[1].Steuern, 0.0f);
         }},
        {"a profit of one float step is taxed and paid out", ertrag(1, 1.91093302f),
         [](const Handergebnis& h) {
             EXPECT_EQ(h.Firmen[1].JahresueberschussVorSteuern, 0x1p-23f);
             EXPECT_EQ(h.Firmen[1].Steuern, f(0x1p-23 * D(47.5f) * 0.01));
             EXPECT_GT(h.Firmen[1].Ausschuettung, 0.0f);
         }},
        {"a profit just short of the dividend owed is paid out, the rest stays owed", ertrag(0, 0.507671714f),
         [](const Handergebnis& h) {
             EXPECT_LT(h.Firmen[0].JahresueberschussNachSteuern, 0.23f);
             EXPECT_EQ(h.Firmen[0].EinstellungInDieRcklagen, 0.0f);
             EXPECT_EQ(h.Firmen[0].Ausschuettung, h.Firmen[0].JahresueberschussNachSteuern);
             EXPECT_GT(h.Firmen[0].SummeDividende, 0.0f);
         }},
        {"a profit just above the dividend owed pays it, the rest to the reserves", ertrag(0, 0.507671773f),
         [](const Handergebnis& h) {
             EXPECT_GT(h.Firmen[0].JahresueberschussNachSteuern, 0.23f);
             EXPECT_EQ(h.Firmen[0].Ausschuettung, f(0.23));
             EXPECT_GT(h.Firmen[0].EinstellungInDieRcklagen, 0.0f);
             EXPECT_EQ(h.Firmen[0].SummeDividende, 0.0f);
         }},
    };
    Pruefen(tabelle);
}

TEST(Handperiode, BilanzpruefungBeiNeunTausendstel) {
    // Company 0's opening cash raised or lowered without a liability to match:
    // the closing balance sheet is out by that much (and the rounding of its
    // sums, 2.5e-6 MDM by hand). The warning comes above 0.009 MDM either way,
    // and the computation goes on.
    const auto kasse = [](float delta) {
        return [delta](TSLParameter&, TUNParameter* un[n]) { un[0]->Kasse = f(D(un[0]->Kasse) + D(delta)); };
    };
    const auto differenz = [](double von, double bis) {
        return [von, bis](const Handergebnis& h) {
            const double d = Bilanzdifferenz(h.Firmen[0]);
            EXPECT_GT(d, von);
            EXPECT_LT(d, bis);
        };
    };
    const std::vector<Schwelle> tabelle = {
        {"0.00899 too much cash", kasse(0.00899f), differenz(0.0089, 0.009), 0},
        {"0.00902 too much cash", kasse(0.00902f), differenz(0.009, 0.0091), 1},
        {"0.00902 too little cash", kasse(-0.00902f), differenz(-0.0091, -0.009), 1},
    };
    Pruefen(tabelle);
}

TEST(Handperiode, NachfrageNichtUeberNullWirdWinzig) {
    // Company 0 at a price 28 % above the harmonic mean: its demand value is
    // Marktvolumen / 6 less 0.001 x (100 r)^3, r to six decimals. At r =
    // 0.279991 it is 0.000115 MDM and stays; at r = 0.279992 (the next float
    // of the price) it is -0.000120 and becomes 0.000001.
    const auto preis = [](float p) { return [p](TSLParameter&, TUNParameter* un[n]) { un[0]->Preis = p; }; };
    const std::vector<Schwelle> tabelle = {
        {"demand just above 0", preis(std::nextafter(7.62339544f, 0.0f)),
         [](const Handergebnis& h) {
             EXPECT_EQ(h.Werte.Preisnachfrage[0], f(0.000115180774));
             EXPECT_GT(h.Firmen[0].Absatz, 0.00001f);
         }},
        {"demand just below 0", preis(7.62339544f),
         [](const Handergebnis& h) {
             EXPECT_EQ(h.Werte.Preisnachfrage[0], f(-0.000120004959));
             EXPECT_LT(h.Firmen[0].Absatz, 0.000001f);
         }},
    };
    Pruefen(tabelle);
}
