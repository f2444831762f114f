// The states a call finds in the files: open, computed, finished, and the
// initial situation kept open for changes.
#include <gtest/gtest.h>

#include "CliAufruf.h"
#include "spiel/Simulation.h"
#include "support/Meldungsrekorder.h"
#include "support/TempOrdner.h"

namespace {

std::string Zeile(const std::string& text, const std::string& anfang) {
    const std::size_t p = text.find(anfang);
    if (p == std::string::npos) return {};
    return text.substr(p, text.find('\n', p) - p);
}

TEST(Lebenszyklus, StatusNachJedemSchritt) {
    TempOrdner o;
    ASSERT_EQ(Cli(o.Pfad(), {"new", "--companies", "4", "--ort", "Hamburg"}).Status, 0);
    const struct {
        std::vector<std::string> Befehl;
        const char* Periode;
        const char* Zustand;
    } schritte[] = {
        {{}, "Periode: 1", "Zustand: offen"},
        {{"compute"}, "Periode: 1", "Zustand: berechnet"},
        {{"set", "--company", "4", "Preis=6"}, "Periode: 1", "Zustand: berechnet"},
        {{"close"}, "Periode: 2", "Zustand: offen"},
        {{"set", "--leader", "RHB=28.5"}, "Periode: 2", "Zustand: offen"},
    };
    for (const auto& s : schritte) {
        SCOPED_TRACE(s.Befehl.empty() ? "new" : s.Befehl.front());
        if (!s.Befehl.empty()) {
            ASSERT_EQ(Cli(o.Pfad(), s.Befehl).Status, 0);
        }
        const CliErgebnis st = Cli(o.Pfad(), {"status"});
        ASSERT_EQ(st.Status, 0) << st.Fehler;
        EXPECT_EQ(Zeile(st.Aus, "Periode:"), s.Periode);
        EXPECT_EQ(Zeile(st.Aus, "Zustand:"), s.Zustand);
        EXPECT_EQ(Zeile(st.Aus, "Unternehmen:"), "Unternehmen: 4");
        EXPECT_EQ(Zeile(st.Aus, "Veranstaltungsort:"), "Veranstaltungsort: Hamburg");
    }
}

TEST(Lebenszyklus, ModifizierteAusgangsloesungWieInEinemProgrammlauf) {
    TempOrdner cli, einLauf;
    ASSERT_EQ(Cli(cli.Pfad(), {"new", "--companies", "2", "--modify", "--dozent", "Prof. Dr. \xC3\x84rger"}).Status, 0);
    CliErgebnis st = Cli(cli.Pfad(), {"status"});
    EXPECT_EQ(Zeile(st.Aus, "Periode:"), "Periode: 0");
    EXPECT_EQ(Zeile(st.Aus, "Zustand:"), "Zustand: offen") << "the initial situation was not computed yet";
    EXPECT_EQ(Cli(cli.Pfad(), {"close"}).Status, 2);
    ASSERT_EQ(Cli(cli.Pfad(), {"set", "--company", "1", "Preis=6", "Menge=4.5"}).Status, 0);
    ASSERT_EQ(Cli(cli.Pfad(), {"compute"}).Status, 0);
    st = Cli(cli.Pfad(), {"status"});
    EXPECT_EQ(Zeile(st.Aus, "Zustand:"), "Zustand: berechnet");
    ASSERT_EQ(Cli(cli.Pfad(), {"close"}).Status, 0);

    Meldungsrekorder meldungen;
    Simulation sim(einLauf.Pfad(), IniOrte({einLauf.Pfad()}), meldungen);
    TPeriodenData daten;
    daten.AnzahlUnternehmen = 2;
    daten.Dozent = "Prof. Dr. \xC4rger";
    sim.NeueSimulation(daten, false);
    TUNParameter& un = sim.Slots[0]->GetUNParameter(0);
    un.Preis = 6.0f;
    un.Menge = 4.5f;
    sim.PeriodeBerechnen();
    sim.PeriodeAbschliessen();
    sim.Speichern();

    const auto a = Ordnerinhalt(cli.Pfad()), b = Ordnerinhalt(einLauf.Pfad());
    for (const auto& [name, inhalt] : b) EXPECT_TRUE(a.count(name) && a.at(name) == inhalt) << name;
    EXPECT_EQ(a.size(), b.size());
}

}  // namespace

namespace {

TEST(Lebenszyklus, HilfeUndVersionBrauchenKeineSimulation) {
    TempOrdner leer;
    const struct {
        std::vector<std::string> Argumente;
        const char* Text;
    } faelle[] = {
        {{"--help"}, "Befehle:"},
        {{"help"}, "report"},
        {{"help", "import"}, "Aufruf: spindora-cli [-C ORDNER] import DATEI\n"},
        {{"help", "set"}, "aoErtraege[1]"},
        {{"set", "--help"}, "--leader"},
        {{"report", "--help"}, "kennzahlen"},
        {{"--version"}, "spindora-cli "},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.Argumente.back());
        const CliErgebnis e = Cli(leer.Pfad(), f.Argumente);
        EXPECT_EQ(e.Status, 0) << e.Fehler;
        EXPECT_NE(e.Aus.find(f.Text), std::string::npos) << e.Aus;
        EXPECT_TRUE(e.Fehler.empty()) << e.Fehler;
    }
    const CliErgebnis ohne = Cli(leer.Pfad(), {});
    EXPECT_EQ(ohne.Status, 2);
    EXPECT_NE(ohne.Fehler.find("Aufruf:"), std::string::npos);
    EXPECT_TRUE(Ordnerinhalt(leer.Pfad()).empty());
}

}  // namespace
