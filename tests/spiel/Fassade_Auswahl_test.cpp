// The main dialog's selection of period and company: closed periods never
// again; a later period can be computed out of turn without touching the
// snapshot, the results or the saved position of the period being played.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "Fassadenhilfen.h"
#include "Simulationshilfen.h"
#include "support/TempOrdner.h"

namespace {

void Preis(Spiel& s, int unternehmen, const char* text) {
    ASSERT_TRUE(s.UNEingabenSetzen(unternehmen, std::vector<Texteingabe>{{"Preis", text}}));
}

// A scratch slot holding slot k's records as they are now.
std::unique_ptr<TPerioden> Abschrift(const Spiel& s, int k) {
    auto kopie = std::make_unique<TPerioden>(s.Startdaten(k), IniOrte());
    kopie->GetSLParameter() = s.SLParameter(k);
    for (int i = 0; i < s.AnzahlUnternehmen(); ++i) kopie->GetUNParameter(i) = s.UNParameter(k, i);
    return kopie;
}

bool GleichWie(const Spiel& s, int k, TPerioden& erwartet) {
    bool gleich = Bitgleich(s.SLParameter(k), erwartet.GetSLParameter());
    for (int i = 0; i < s.AnzahlUnternehmen(); ++i)
        gleich = gleich && Bitgleich(s.UNParameter(k, i), erwartet.GetUNParameter(i));
    return gleich;
}

std::string DateiInhalt(const std::filesystem::path& pfad) {
    std::ifstream datei(pfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>()};
}

}  // namespace

TEST(FassadeAuswahl, AusserDerReiheBerechnetLaesstDiePeriodeImSpielUnberuehrt) {
    TempOrdner o, r;
    Partie p(o.Pfad());
    ASSERT_TRUE(p.S.Neu(Angaben(2)));  // period 1 in turn
    const std::string schnappschuss = DateiInhalt(o / "temp.dat");

    // Period 3 out of turn: computed from its own records.
    ASSERT_TRUE(p.S.AuswahlLesen(3, -1));
    EXPECT_EQ(p.S.AktuellePeriode(), 3);
    EXPECT_EQ(p.S.PeriodeAnDerReihe(), 1);
    EXPECT_EQ(p.S.AktuellePhase(), Phase::PeriodeOffen);
    const std::unique_ptr<TPerioden> periode3 = Abschrift(p.S, 3);
    StilleMeldungen still;
    periode3->Berechnen(still);
    ASSERT_TRUE(p.S.Berechnen());
    EXPECT_TRUE(GleichWie(p.S, 3, *periode3));
    EXPECT_EQ(DateiInhalt(o / "temp.dat"), schnappschuss) << "the period in turn keeps its snapshot";
    EXPECT_EQ(Grund(p.S.DarfAbschliessen()),
              "die Periode 3 ist nicht an der Reihe; zuerst wird die Periode 1 abgeschlossen");

    // The period in turn, computed twice, as in a game without the detour.
    Partie ref(r.Pfad());
    ASSERT_TRUE(ref.S.Neu(Angaben(2)));
    for (Spiel* s : {&p.S, &ref.S}) {
        ASSERT_TRUE(s->AuswahlLesen(1, -1));
        EXPECT_EQ(s->AktuellePhase(), Phase::PeriodeOffen);
        Preis(*s, 1, "5.9");
        ASSERT_TRUE(s->Berechnen());
        Preis(*s, 1, "6.0");
        ASSERT_TRUE(s->Berechnen());
    }
    const std::unique_ptr<TPerioden> periode1 = Abschrift(ref.S, 1);
    EXPECT_TRUE(GleichWie(p.S, 1, *periode1));

    // Period 3 again: computed once more from its own opening state.
    ASSERT_TRUE(p.S.AuswahlLesen(3, -1));
    EXPECT_EQ(p.S.AktuellePhase(), Phase::PeriodeBerechnet);
    ASSERT_TRUE(p.S.Berechnen());
    EXPECT_TRUE(GleichWie(p.S, 3, *periode3));

    // Saved with period 3 selected, the files name the period in turn.
    ASSERT_TRUE(p.S.Speichern());
    EXPECT_EQ(Dateien(o.Pfad()), Slotdateien(2, 2, {"start.dat", "temp.dat"}, 1));
    Partie weiter(o.Pfad());
    ASSERT_TRUE(weiter.S.Fortsetzen());
    EXPECT_EQ(weiter.S.AktuellePeriode(), 1);
    EXPECT_EQ(weiter.S.AktuellePhase(), Phase::PeriodeBerechnet);
    EXPECT_TRUE(GleichWie(weiter.S, 1, *periode1));
    ASSERT_TRUE(weiter.S.Berechnen()) << "its own snapshot";
    EXPECT_TRUE(GleichWie(weiter.S, 1, *periode1));
    EXPECT_TRUE(p.Meldungen.Liste.empty());
    EXPECT_TRUE(weiter.Meldungen.Liste.empty());
}

TEST(FassadeAuswahl, AbgeschlosseneNieWiederSpaeterePeriodenJederzeit) {
    TempOrdner o;
    Partie p(o.Pfad());
    ASSERT_TRUE(p.S.Neu(Angaben(2)));
    ASSERT_TRUE(p.S.Berechnen());
    ASSERT_TRUE(p.S.Abschliessen());  // period 2 in turn

    const struct {
        int Periode, Unternehmen;
        const char* Grund;
        int DanachPeriode, DanachUnternehmen;
    } faelle[] = {
        {1, -1, "die Periode 1 ist abgeschlossen", 2, 0},
        {6, -1, "", 6, 0},
        {-1, 1, "", 6, 1},
        {-1, 2, "das Unternehmen 3 nimmt nicht teil (1 bis 2)", 6, 1},
        {7, -1, "eine Periode 7 gibt es nicht", 6, 1},
        {2, 0, "", 2, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::to_string(f.Periode) + "/" + std::to_string(f.Unternehmen));
        EXPECT_EQ(p.S.AuswahlLesen(f.Periode, f.Unternehmen).Text, f.Grund);
        EXPECT_EQ(p.S.AktuellePeriode(), f.DanachPeriode);
        EXPECT_EQ(p.S.AktuellesUnternehmen(), f.DanachUnternehmen);
    }
    // Computed is what was computed: period 2's computation leaves period 4
    // open, and the period in turn is the one a close takes forward.
    ASSERT_TRUE(p.S.Berechnen());
    ASSERT_TRUE(p.S.AuswahlLesen(4, -1));
    EXPECT_EQ(p.S.AktuellePhase(), Phase::PeriodeOffen);
    EXPECT_EQ(Grund(p.S.DarfAbschliessen()),
              "die Periode 4 ist nicht an der Reihe; zuerst wird die Periode 2 abgeschlossen");
    ASSERT_TRUE(p.S.AuswahlLesen(2, -1));
    EXPECT_EQ(p.S.AktuellePhase(), Phase::PeriodeBerechnet);
    ASSERT_TRUE(p.S.Abschliessen());
    EXPECT_EQ(p.S.AktuellePeriode(), 3);
    EXPECT_EQ(Grund(p.S.DarfPeriodeWaehlen(2)), "die Periode 2 ist abgeschlossen");
}

// Closing a period carries its records whole into the next one, so inputs
// typed into a later period could never survive until it is played: they are
// entered once it is in turn. Selecting and computing it out of turn stay.
TEST(FassadeAuswahl, EingabenErstWennDiePeriodeAnDerReiheIst) {
    TempOrdner o;
    Partie p(o.Pfad());
    ASSERT_TRUE(p.S.Neu(Angaben(2)));  // period 1 in turn
    const auto grund = [](int k, int q) {
        return "die Eingaben der Periode " + std::to_string(k) +
               " werden eingegeben, wenn sie an der Reihe ist (jetzt ist es die Periode " + std::to_string(q) +
               "): der Abschluss der Periode " + std::to_string(k - 1) + " trägt deren Ergebnisse in die Periode " +
               std::to_string(k) + " und ersetzt dabei alle Eingaben dort";
    };
    for (const int k : {2, 6}) {
        SCOPED_TRACE(k);
        ASSERT_TRUE(p.S.AuswahlLesen(k, -1));
        EXPECT_EQ(Grund(p.S.DarfEingeben()), grund(k, 1));
        const float preis = p.S.UNParameter(k, 0).Preis;
        EXPECT_EQ(p.S.UNEingabenSetzen(0, std::vector<Texteingabe>{{"Preis", "6.1"}}).Text, grund(k, 1));
        EXPECT_EQ(p.S.SLEingabenSetzen(std::vector<Texteingabe>{{"RHB", "30"}}).Text, grund(k, 1));
        EXPECT_EQ(p.S.BogenUebernehmen(std::vector<Spiel::Eingelesenerbogen>{
                                           {"", Entscheidungsbogen{{{1, {"Feld", "Wert"}}, {2, {"RHB", "30"}}}}}})
                      .Text,
                  grund(k, 1));
        EXPECT_EQ(p.S.UNParameter(k, 0).Preis, preis);
        EXPECT_FALSE(p.S.Geaendert());
        EXPECT_EQ(Grund(p.S.DarfBerechnen()), "");
    }
    ASSERT_TRUE(p.S.AuswahlLesen(1, -1));
    EXPECT_EQ(Grund(p.S.DarfEingeben()), "");
    Preis(p.S, 0, "6.1");
    ASSERT_TRUE(p.S.Berechnen());
    ASSERT_TRUE(p.S.Abschliessen());
    ASSERT_TRUE(p.S.AuswahlLesen(3, -1));
    EXPECT_EQ(Grund(p.S.DarfEingeben()), grund(3, 2));
    EXPECT_TRUE(p.Meldungen.Liste.empty());
}
