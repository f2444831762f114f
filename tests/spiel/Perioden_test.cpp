// One period slot: record access, loading its files, carrying it forward, and
// a snapshot that cannot be written.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "Simulationshilfen.h"
#include "spiel/Simulation.h"
#include "spiel/TPerioden.h"
#include "support/Meldungsrekorder.h"
#include "support/TempOrdner.h"

namespace {

TPeriodenData Daten(int16_t nummer, int16_t n) {
    TPeriodenData d;
    d.Periodennummer = nummer;
    d.AnzahlUnternehmen = n;
    return d;
}

}  // namespace

TEST(Perioden, DatensaetzeTragenPeriodeUndUnternehmen) {
    TPerioden slot(Daten(4, 3), IniOrte());
    EXPECT_TRUE(slot.Firmen[2]);
    EXPECT_FALSE(slot.Firmen[3]);
    // Records copied in from another period's slot take this slot's stamp.
    TPerioden frueher(Daten(1, 3), IniOrte());
    Uebernehmen(slot, frueher, false, IniOrte());
    const TUNParameter& un = slot.GetUNParameter(2);
    EXPECT_EQ(un.Periode, 3);
    EXPECT_EQ(un.Unternehmen, 2);
    EXPECT_EQ(slot.GetSLParameter().Periode, 3);
    EXPECT_EQ(slot.GetSLParameter().IniNummer, 1) << "every slot starts with column 1";

    // A slot holds at most six companies, whatever the start data claim.
    const TPerioden zuViele(Daten(1, 9), IniOrte());
    EXPECT_EQ(zuViele.Anzahl(), 6);
    EXPECT_TRUE(zuViele.Firmen[5]);
}

TEST(Perioden, LadenMitFehlendenDateien) {
    TempOrdner ordner;
    Meldungsrekorder m;
    TPerioden gespeichert(Daten(3, 3), IniOrte());
    gespeichert.GetUNParameter(0).Preis = 6.5f;
    gespeichert.GetUNParameter(2).Preis = 7.5f;
    gespeichert.GetSLParameter().RHB = 40.0f;
    Aenderungssatz satz(ordner.Pfad(), IstDatendatei);
    gespeichert.SlotdateienVormerken(satz);
    ASSERT_TRUE(satz.Festschreiben());
    std::filesystem::remove(ordner / "untern12.dat");
    std::filesystem::remove(ordner / "leitung2.dat");

    TPerioden slot(Daten(3, 3), IniOrte());
    slot.GetSLParameter().RHB = 41.0f;
    EXPECT_FALSE(slot.SlotdateienLaden(ordner.Pfad(), 2, IniOrte(), m));
    ASSERT_EQ(m.Liste.size(), 2u);
    EXPECT_EQ(m.Liste[0].Text, "Unternehmensdatei 'untern12.dat' kann nicht geöffnet werden.");
    EXPECT_EQ(m.Liste[1].Text, "Spielleitungsdatei kann nicht geöffnet werden.");
    // The work record is shared by the companies: company 1 gets company 0's
    // values; the game leader gets the defaults of a new record.
    EXPECT_EQ(slot.GetUNParameter(0).Preis, 6.5f);
    EXPECT_EQ(slot.GetUNParameter(1).Preis, 6.5f);
    EXPECT_EQ(slot.GetUNParameter(2).Preis, 7.5f);
    EXPECT_EQ(slot.GetSLParameter().RHB, 26.0f);
}

TEST(Perioden, Uebernehmen) {
    for (const bool mitDefaults : {false, true}) {
        SCOPED_TRACE(mitDefaults ? "mit Defaults" : "ohne Defaults");
        TPerioden quelle(Daten(3, 2), IniOrte()), ziel(Daten(4, 2), IniOrte());
        quelle.GetSLParameter().DefaultsLaden(3);
        quelle.GetSLParameter().aoErtraege[1] = 0.5f;
        quelle.GetSLParameter().Periodenverlauf[2][0][1] = 6.0f;
        quelle.GetUNParameter(1).Kasse = 3.0f;
        ziel.Daten.Abgeschlossen = !mitDefaults;
        Uebernehmen(ziel, quelle, mitDefaults, IniOrte());
        EXPECT_EQ(ziel.Daten.Abgeschlossen, mitDefaults);
        EXPECT_EQ(ziel.Daten.Periodennummer, 4);
        for (int i = 0; i < 2; ++i) EXPECT_TRUE(GleicheWerte(ziel.GetUNParameter(i), quelle.GetUNParameter(i)));
        const TSLParameter& sl = ziel.GetSLParameter();
        EXPECT_EQ(sl.Periodenverlauf[2][0][1], 6.0f) << "the history goes with the record";
        EXPECT_EQ(sl.IniNummer, mitDefaults ? 4 : 3);
        EXPECT_EQ(sl.RHB, mitDefaults ? 30.0f : 27.0f);  // column P3 or P2
        EXPECT_EQ(sl.aoErtraege[1], mitDefaults ? 0.0f : 0.5f);
        // The defaults reach the source record too, before the copy.
        EXPECT_EQ(quelle.GetSLParameter().IniNummer, sl.IniNummer);
    }
}

// A computation whose snapshot cannot be written does not land: the
// message once, with the file and the reason; the period stays uncomputed in
// memory as on disk, and computes once the cause is gone.
TEST(Perioden, SchnappschussNichtGeschrieben) {
    TempOrdner ordner;
    Meldungsrekorder m;
    Simulation sim(ordner.Pfad(), IniOrte({ordner.Pfad()}), m);
    sim.NeueSimulation(Daten(1, 2), false);
    std::filesystem::create_directory(ordner / "temp.dat");  // nothing can be written there
    const float kasse = sim.Slots[0]->GetUNParameter(1).Kasse;
    EXPECT_FALSE(sim.PeriodeBerechnen());
    ASSERT_EQ(m.Liste.size(), 1u);
    EXPECT_EQ(m.Liste[0].Text,
              "Spielleitungsdaten können nicht gesichert werden.\ntemp.dat: an dieser Stelle steht ein Ordner");
    EXPECT_EQ(m.Liste[0].Titel, "Dateifehler");
    EXPECT_EQ(m.Liste[0].Icon, Symbol::Fehler);
    EXPECT_FALSE(sim.PeriodeBerechnet) << "the state before the step";
    EXPECT_EQ(sim.Slots[0]->GetUNParameter(1).Kasse, kasse);

    std::filesystem::remove(ordner / "temp.dat");
    EXPECT_TRUE(sim.PeriodeBerechnen());
    EXPECT_EQ(m.Liste.size(), 1u);
    EXPECT_TRUE(sim.PeriodeBerechnet);
    EXPECT_TRUE(std::filesystem::is_regular_file(ordner / "temp.dat"));
}

TEST(Perioden, SchnappschussAusTempDatBehaeltDieEingaben) {
    TempOrdner ordner;
    Meldungsrekorder m;
    TPerioden slot(Daten(1, 2), IniOrte());
    Aenderungssatz satz(ordner.Pfad(), IstDatendatei);
    SchnappschussVormerken(satz, slot.Abbild());
    ASSERT_TRUE(satz.Festschreiben());
    EXPECT_TRUE(slot.SchnappschussPruefen(ordner.Pfad(), slot.Abbild(), m)) << "temp.dat holds the opening state";
    const float kasse = slot.GetUNParameter(1).Kasse;
    slot.GetUNParameter(1).Kasse = kasse + 1.0f;  // as a computation leaves it
    slot.GetUNParameter(1).Preis = 7.25f;         // a decision typed since
    EXPECT_FALSE(slot.SchnappschussPruefen(ordner.Pfad(), slot.Abbild(), m));
    const std::optional<Schnappschuss> eroeffnung = SchnappschussLesen(ordner.Pfad(), 2, m);
    ASSERT_TRUE(eroeffnung);
    slot.Einsetzen(*eroeffnung);
    EXPECT_TRUE(m.Liste.empty());
    EXPECT_EQ(slot.GetUNParameter(1).Kasse, kasse);
    EXPECT_EQ(slot.GetUNParameter(1).Preis, 7.25f);
    EXPECT_EQ(slot.GetUNParameter(1).Unternehmen, 1);
    EXPECT_EQ(slot.GetUNParameter(1).Periode, 0);
}
