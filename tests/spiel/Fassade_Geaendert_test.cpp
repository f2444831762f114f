// An input changed after a period's computation: the results no longer belong
// to the decisions, so the period cannot be closed until it is computed
// again; in one program run and across a save and a continuation.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "Fassadenhilfen.h"
#include "Simulationshilfen.h"
#include "support/TempOrdner.h"

namespace {

Ergebnis Setzen(Spiel& s, int unternehmen, const char* feld, const char* text) {
    return s.UNEingabenSetzen(unternehmen, std::vector<Texteingabe>{{feld, text}});
}

Ergebnis Leitung(Spiel& s, const char* feld, const char* text) {
    return s.SLEingabenSetzen(std::vector<Texteingabe>{{feld, text}});
}

}  // namespace

TEST(FassadeGeaendert, NurEinWertDerDieErgebnisseAendertHaeltDenAbschlussAuf) {
    TempOrdner o;
    Partie p(o.Pfad());
    ASSERT_TRUE(p.S.Neu(Angaben(4)));  // period 0 computed and closed, period 1 open
    ASSERT_TRUE(p.S.Berechnen());
    ASSERT_TRUE(p.S.Speichern());
    struct Schritt {
        const char* Name;
        std::function<Ergebnis()> Tun;
        bool Geaendert;                // unsaved
        bool SeitBerechnungGeaendert;  // close refused
    };
    const Schritt schritte[] = {
        {"the stored price again", [&] { return Setzen(p.S, 0, "Preis", "5.7"); }, false, false},
        {"the stored market volume again", [&] { return Leitung(p.S, "Marktvolumen", "155"); }, false, false},
        {"another price", [&] { return Setzen(p.S, 0, "Preis", "9.9"); }, true, true},
        {"the price as computed", [&] { return Setzen(p.S, 0, "Preis", "5.7"); }, true, false},
        {"another material price", [&] { return Leitung(p.S, "RHB", "31"); }, true, true},
        {"computed again", [&] { return p.S.Berechnen(); }, true, false},
        // Company 6 does not take part: its extraordinary income, which no
        // computation reads, is taken only as it stands (another value is
        // refused) and changes nothing.
        {"an item no computation reads", [&] { return Leitung(p.S, "aoErtraege[6]", "0"); }, true, false},
        {"a sheet with another dividend",
         [&] {
             Entscheidungsbogen b;
             b.Zeilen = {{1, {"Unternehmen", "GeplanteDivid"}},
                         {2, {"1", "0.2"}},
                         {3, {"2", "0.2"}},
                         {4, {"3", "0.2"}},
                         {5, {"4", "0.5"}}};
             return p.S.BogenUebernehmen(b);
         },
         true, true},
    };
    for (const Schritt& s : schritte) {
        SCOPED_TRACE(s.Name);
        ASSERT_TRUE(s.Tun());
        EXPECT_EQ(p.S.Geaendert(), s.Geaendert);
        EXPECT_EQ(p.S.SeitBerechnungGeaendert(), s.SeitBerechnungGeaendert);
        EXPECT_EQ(p.S.AktuellePhase(), Phase::PeriodeBerechnet);
        EXPECT_EQ(static_cast<bool>(p.S.DarfAbschliessen()), !s.SeitBerechnungGeaendert);
    }
    EXPECT_EQ(p.S.Abschliessen().Text, "die Eingaben der Periode 1 wurden nach der Berechnung geändert");
    EXPECT_EQ(p.S.AktuellePeriode(), 1);
    ASSERT_TRUE(p.S.Berechnen());
    EXPECT_TRUE(p.S.Abschliessen());
    EXPECT_TRUE(p.Meldungen.Liste.empty());
}

TEST(FassadeGeaendert, UeberstehtSpeichernUndFortsetzen) {
    // Each state saved and continued in a new run, as every call of the
    // command line does; a continuation with unchanged inputs finds nothing.
    struct Fall {
        const char* Name;
        int Schliessen;  // periods closed after a new simulation with period 0 to be modified
        bool Aendern;
    };
    const Fall faelle[] = {
        {"period 0, unchanged", 0, false}, {"period 0, price changed", 0, true},
        {"period 3, unchanged", 3, false}, {"period 3, price changed", 3, true},
        {"period 6, unchanged", 6, false}, {"period 6, price changed", 6, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.Name);
        TempOrdner o;
        {
            Partie a(o.Pfad());
            ASSERT_TRUE(a.S.Neu(Angaben(4, false)));
            for (int k = 0; k < f.Schliessen; ++k) {
                ASSERT_TRUE(Setzen(a.S, 1, "Menge", k % 2 ? "4.4" : "3.8"));
                ASSERT_TRUE(a.S.Berechnen());
                ASSERT_TRUE(a.S.Abschliessen());
            }
            ASSERT_TRUE(a.S.Berechnen());
            if (f.Aendern) {
                ASSERT_TRUE(Setzen(a.S, 3, "Preis", "6.25"));
            }
            ASSERT_TRUE(a.S.Speichern());
        }
        Partie b(o.Pfad());
        ASSERT_TRUE(b.S.Fortsetzen());
        EXPECT_EQ(b.S.AktuellePeriode(), f.Schliessen);
        EXPECT_EQ(b.S.AktuellePhase(), Phase::PeriodeBerechnet);
        EXPECT_EQ(b.S.SeitBerechnungGeaendert(), f.Aendern);
        EXPECT_EQ(static_cast<bool>(b.S.DarfAbschliessen()), !f.Aendern);
        ASSERT_TRUE(b.S.Berechnen());
        EXPECT_FALSE(b.S.SeitBerechnungGeaendert());
        EXPECT_TRUE(b.S.Abschliessen());
        EXPECT_TRUE(b.Meldungen.Liste.empty());
    }
}

TEST(FassadeGeaendert, OhneBekanntenEroeffnungsstandKeineAenderung) {
    // The computed period's snapshot is gone from the folder, so the
    // continuation knows no opening state: a changed input could never be
    // computed and would hold the close for good, so inputs are refused and
    // the period can be closed with the results it has.
    TempOrdner o;
    {
        Partie p(o.Pfad());
        ASSERT_TRUE(p.S.Neu(Angaben(4)));
        ASSERT_TRUE(p.S.Berechnen());
        ASSERT_TRUE(p.S.Speichern());
    }
    std::filesystem::remove(o / "temp.dat");
    Partie p(o.Pfad());
    ASSERT_TRUE(p.S.Fortsetzen());
    EXPECT_FALSE(p.S.SeitBerechnungGeaendert());
    // Nor can it be computed again: that would start from computed figures.
    EXPECT_EQ(Grund(p.S.DarfBerechnen()),
              "der Stand der Periode 1 vor ihrer ersten Berechnung (temp.dat) fehlt, eine neue Berechnung ginge von "
              "schon berechneten Zahlen aus; die berechnete Periode lässt sich abschließen oder eine Sicherung "
              "zurückholen");
    EXPECT_EQ(Grund(p.S.DarfEingeben()),
              "der Stand der Periode 1 vor ihrer ersten Berechnung (temp.dat) fehlt, eine geänderte Eingabe ließe "
              "sich nicht mehr berechnen; die berechnete Periode lässt sich abschließen oder eine Sicherung "
              "zurückholen");
    EXPECT_FALSE(Leitung(p.S, "aoErtraege[6]", "1"));
    EXPECT_FALSE(p.S.SeitBerechnungGeaendert());
    EXPECT_TRUE(p.S.DarfAbschliessen());
    EXPECT_TRUE(p.S.Abschliessen());
    EXPECT_TRUE(p.Meldungen.Liste.empty());
}
