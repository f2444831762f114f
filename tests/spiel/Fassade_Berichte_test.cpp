// The reports of the report slot, as the main dialog shows and prints them:
// after a close they are the closed period's, whatever is typed for the next
// one since; and wherever nothing has been typed since, they are exactly what
// the report slot's own records give.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Fassadenhilfen.h"
#include "spiel/Berichtsfabrik.h"
#include "support/TempOrdner.h"

namespace {

// Every report kind for every company ("guv 2": company 2's), by name.
using Berichte = std::map<std::string, std::string>;

template <typename Bauen>
Berichte AlleBerichte(int anzahl, Bauen bauen) {
    Berichte texte;
    for (const Berichtsartzeile& z : Berichtsarten()) {
        const auto art = z.Art;
        const int firmen = IstUnternehmensbericht(art) ? anzahl : 1;
        for (int u = 0; u < firmen; ++u) {
            const std::unique_ptr<TBericht> bericht = bauen(art, u);
            texte[std::string(z.Name) + " " + std::to_string(u + 1)] = bericht ? bericht->GetText() : "-";
        }
    }
    return texte;
}

// What the main dialog shows now: the façade's reports of the report slot.
Berichte Berichtsslotberichte(Spiel& s) {
    const int b = s.Berichtsslot();
    return AlleBerichte(s.AnzahlUnternehmen(), [&](Berichtsart art, int u) { return s.BerichtErzeugen(art, u, b); });
}

// The report slot's own records, built as the factory builds any slot: from a
// copy of the game's slots as they stand after Berichtsslot.
Berichte EigeneRecordsDesBerichtsslots(Spiel& s) {
    const int b = s.Berichtsslot();
    std::array<std::unique_ptr<TPerioden>, 8> kopie;
    for (int k = 0; k < 8; ++k) {
        kopie[k] = std::make_unique<TPerioden>(s.Startdaten(k), IniOrte());
        kopie[k]->GetSLParameter() = s.SLParameter(k);
        for (int i = 0; i < s.AnzahlUnternehmen(); ++i) kopie[k]->GetUNParameter(i) = s.UNParameter(k, i);
    }
    return AlleBerichte(s.AnzahlUnternehmen(),
                        [&](Berichtsart art, int u) { return ::BerichtErzeugen(art, kopie, b, u); });
}

void GleicheBerichte(const Berichte& ist, const Berichte& soll) {
    ASSERT_EQ(ist.size(), soll.size());
    for (const auto& [name, text] : soll) EXPECT_EQ(ist.at(name), text) << name;
}

void Setzen(Spiel& s, int unternehmen, std::vector<Texteingabe> eingaben) {
    ASSERT_TRUE(s.UNEingabenSetzen(unternehmen, eingaben));
}

// Decisions that differ from the defaults, so that each period has figures
// of its own.
void Entscheiden(Spiel& s, int periode) {
    const std::string p = std::to_string(periode);
    Setzen(s, 0, {{"Preis", "5.8" + p}, {"Werbung", "1." + p}});
    Setzen(s, 1, {{"Preis", "6.1" + p}, {"Menge", "4." + p}, {"Marktforschung", periode % 2 ? "0" : "1"}});
}

// Typed for the period in turn after its predecessor was closed: a price,
// the market research order, advertising and a game-leader value, all of
// which the reports print.
void SpaeterEingeben(Spiel& s) {
    Setzen(s, 0, {{"Preis", "7.25"}, {"Marktforschung", "0"}});
    Setzen(s, 1, {{"Werbung", "2.5"}, {"Marktforschung", "1"}});
    ASSERT_TRUE(s.SLEingabenSetzen(std::vector<Texteingabe>{{"Marktvolumen", "190"}}));
}

}  // namespace

// Each row brings a game into a state and names the reports it must show
// then: those of the period before the report slot, as they read right
// after that period's computation.
TEST(FassadeBerichte, NachDemAbschlussDieDesAbgeschlossenen) {
    struct Lage {
        std::unique_ptr<Partie> Spiel;  // the game to look at
        Berichte NachBerechnung;        // the report slot's own records right after the computation
        int Periode;                    // the period they show
    };
    struct Fall {
        const char* Name;
        std::function<Lage(const TempOrdner&)> Herstellen;
    };
    // Period 1 decided and computed; its reports are kept.
    auto periode1 = [](const TempOrdner& o) {
        Lage l{std::make_unique<Partie>(o.Pfad()), {}, 1};
        Spiel& s = l.Spiel->S;
        EXPECT_TRUE(s.Neu(Angaben(2)));
        Entscheiden(s, 1);
        EXPECT_TRUE(s.Berechnen());
        l.NachBerechnung = EigeneRecordsDesBerichtsslots(s);
        return l;
    };
    // Then closed, and period 2's inputs typed.
    auto eingegeben = [&](const TempOrdner& o) {
        Lage l = periode1(o);
        EXPECT_TRUE(l.Spiel->S.Abschliessen());
        SpaeterEingeben(l.Spiel->S);
        return l;
    };
    const Fall faelle[] = {
        {"gleich nach dem Abschluss",
         [&](const TempOrdner& o) {
             Lage l = periode1(o);
             EXPECT_TRUE(l.Spiel->S.Abschliessen());
             return l;
         }},
        {"nach Eingaben der nächsten Periode",
         [&](const TempOrdner& o) {
             Lage l = eingegeben(o);
             EXPECT_NE(EigeneRecordsDesBerichtsslots(l.Spiel->S), l.NachBerechnung)
                 << "the report slot's own records hold the new inputs";
             return l;
         }},
        {"fortgesetzt mit Eingaben der nächsten Periode",
         [&](const TempOrdner& o) {
             Lage l = eingegeben(o);
             EXPECT_TRUE(l.Spiel->S.Speichern());
             l.Spiel = std::make_unique<Partie>(o.Pfad());
             EXPECT_TRUE(l.Spiel->S.Fortsetzen());
             EXPECT_EQ(l.Spiel->S.AktuellePeriode(), 2);
             return l;
         }},
        {"eine spätere Periode gewählt, ihre Eingaben abgelehnt",
         [&](const TempOrdner& o) {
             Lage l = periode1(o);
             EXPECT_TRUE(l.Spiel->S.Abschliessen());
             Entscheiden(l.Spiel->S, 2);
             EXPECT_TRUE(l.Spiel->S.Berechnen());
             l.NachBerechnung = EigeneRecordsDesBerichtsslots(l.Spiel->S);
             l.Periode = 2;
             EXPECT_TRUE(l.Spiel->S.AuswahlLesen(3, -1));
             // Inputs of a period wait until it is in turn.
             EXPECT_FALSE(l.Spiel->S.UNEingabenSetzen(0, std::vector<Texteingabe>{{"Preis", "7.25"}}));
             EXPECT_FALSE(l.Spiel->S.SLEingabenSetzen(std::vector<Texteingabe>{{"Marktvolumen", "190"}}));
             return l;
         }},
        {"nach dem letzten Abschluss",
         [&](const TempOrdner& o) {
             Lage l = periode1(o);
             Spiel& s = l.Spiel->S;
             for (int p = 2; p <= 6; ++p) {
                 EXPECT_TRUE(s.Abschliessen());
                 Entscheiden(s, p);
                 EXPECT_TRUE(s.Berechnen());
             }
             l.NachBerechnung = EigeneRecordsDesBerichtsslots(s);
             l.Periode = 6;
             EXPECT_TRUE(s.Abschliessen());
             EXPECT_EQ(s.AktuellePhase(), Phase::Beendet);
             return l;
         }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.Name);
        TempOrdner o;
        Lage l = f.Herstellen(o);
        Spiel& s = l.Spiel->S;
        const int b = s.Berichtsslot();
        EXPECT_EQ(s.PeriodeDerBerichte(b), l.Periode);
        EXPECT_EQ(1998 + s.Startdaten(b).Periodennummer, 2000 + l.Periode) << "the windows' business year";
        GleicheBerichte(Berichtsslotberichte(s), l.NachBerechnung);
        GleicheBerichte(AlleBerichte(2, [&](Berichtsart art, int u) { return s.BerichtDerPeriode(art, u, l.Periode); }),
                        l.NachBerechnung);
        // The print job's market research page follows the decision of the
        // period shown: company 2 ordered it in even periods only.
        EXPECT_TRUE(s.MarktforschungBestellt(s.PeriodeDerBerichte(b), 0));
        EXPECT_EQ(s.MarktforschungBestellt(s.PeriodeDerBerichte(b), 1), l.Periode % 2 == 0);
        EXPECT_TRUE(l.Spiel->Meldungen.Liste.empty());
    }
}

// Over a whole game, at every point where nothing has been typed since the
// last computation or close (the opening data of period 0 included), the
// reports are exactly those of the report slot's own records.
TEST(FassadeBerichte, OhneSpaetereEingabenWieDieRecordsDesBerichtsslots) {
    TempOrdner o;
    Partie p(o.Pfad());
    ASSERT_TRUE(p.S.Neu(Angaben(3, false)));  // period 0 open
    auto vergleichen = [&](const std::string& wo) {
        SCOPED_TRACE(wo);
        GleicheBerichte(Berichtsslotberichte(p.S), EigeneRecordsDesBerichtsslots(p.S));
    };
    vergleichen("Eröffnung der Periode 0");
    for (int q = 0; q <= 6; ++q) {
        const std::string periode = "Periode " + std::to_string(q);
        if (q > 0) Entscheiden(p.S, q);
        ASSERT_TRUE(p.S.Berechnen());
        vergleichen(periode + " berechnet");
        Setzen(p.S, 2, {{"Preis", "5.95"}});
        ASSERT_TRUE(p.S.Berechnen());
        vergleichen(periode + " neu berechnet");
        ASSERT_TRUE(p.S.Abschliessen());
        vergleichen(periode + " abgeschlossen");
    }
    EXPECT_EQ(p.S.AktuellePhase(), Phase::Beendet);
    EXPECT_TRUE(p.Meldungen.Liste.empty());
}
