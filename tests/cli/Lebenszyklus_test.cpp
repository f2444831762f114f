// The states a call finds in the files: open, computed, finished, and the
// initial situation kept open for changes.
#include <gtest/gtest.h>

#include "CliAufruf.h"
#include "JsonLeser.h"
#include "spiel/Simulation.h"
#include "support/Meldungsrekorder.h"
#include "support/TempOrdner.h"

namespace {

// Returns the text from the first match of anfang up to, but not including, the next line break.
// If no line break follows, find yields npos and substr clamps the huge count to the end of the
// text. The match may sit anywhere in the text, not just at a line start. A missing anfang gives
// an empty string, so a comparison fails instead of substr throwing.
std::string Zeile(const std::string& text, const std::string& anfang) {
    const std::size_t p = text.find(anfang);
    if (p == std::string::npos) return {};
    return text.substr(p, text.find('\n', p) - p);
}

// Plays one simulation forward in a single folder, so each row starts from the state the rows
// before it left behind; reordering them changes the expected states.
TEST(Lebenszyklus, StatusNachJedemSchritt) {
    TempOrdner o;
    ASSERT_EQ(Cli(o.Pfad(), {"new", "--companies", "4", "--ort", "Hamburg"}).Status, 0);
    // An empty Befehl runs nothing and checks the state straight after new.
    const struct {
        std::vector<std::string> Befehl;
        const char* Periode;
        const char* Zustand;
    } schritte[] = {
        {{}, "Periode: 1", "Zustand: offen"},
        {{"compute"}, "Periode: 1", "Zustand: berechnet"},
        {{"set", "--company", "4", "Preis=6"},
         "Periode: 1",
         "Zustand: berechnet, Eingaben seit der Berechnung geändert"},
        {{"compute"}, "Periode: 1", "Zustand: berechnet"},
        {{"close"}, "Periode: 2", "Zustand: offen"},
        {{"set", "--leader", "RHB=28.5"}, "Periode: 2", "Zustand: offen"},
    };
    for (const auto& s : schritte) {
        // front() on an empty vector is undefined, hence the test for empty first.
        SCOPED_TRACE(s.Befehl.empty() ? "new" : s.Befehl.front());
        if (!s.Befehl.empty()) {
            ASSERT_EQ(Cli(o.Pfad(), s.Befehl).Status, 0);
        }
        const CliErgebnis st = Cli(o.Pfad(), {"status"});
        ASSERT_EQ(st.Status, 0) << st.Fehler;
        EXPECT_EQ(Zeile(st.Aus, "Periode:"), s.Periode);
        // Compares the whole line, so a plain "Zustand: berechnet" does not pass while the suffix
        // about changed inputs is still shown.
        EXPECT_EQ(Zeile(st.Aus, "Zustand:"), s.Zustand);
        // The number of companies and the venue given to new must survive every step, including
        // the change to period 2.
        EXPECT_EQ(Zeile(st.Aus, "Unternehmen:"), "Unternehmen: 4");
        EXPECT_EQ(Zeile(st.Aus, "Veranstaltungsort:"), "Veranstaltungsort: Hamburg");
    }
}

// Plays the same period 0 twice, through separate commands and through one Simulation object, and
// requires identical files from both.
TEST(Lebenszyklus, ModifizierteAusgangsloesungWieInEinemProgrammlauf) {
    TempOrdner cli, einLauf;
    ASSERT_EQ(Cli(cli.Pfad(), {"new", "--companies", "2", "--modify", "--dozent", "Prof. Dr. \xC3\x84rger"}).Status, 0);
    CliErgebnis st = Cli(cli.Pfad(), {"status"});
    EXPECT_EQ(Zeile(st.Aus, "Periode:"), "Periode: 0");
    EXPECT_EQ(Zeile(st.Aus, "Zustand:"), "Zustand: offen") << "the initial situation was not computed yet";
    // This refused close runs in the folder compared at the end, so anything it left behind could
    // show up there as a difference.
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
    // The same name as above in another encoding: Ä is the two bytes C3 84 in the UTF-8 argument,
    // but the single byte C4 here.
    daten.Dozent = "Prof. Dr. \xC4rger";
    sim.NeueSimulation(daten, false);
    // Indices count from 0 here, so GetUNParameter(0) matches --company 1 of the command line.
    TUNParameter& un = sim.Slots[0]->GetUNParameter(0);
    un.Preis = 6.0f;
    un.Menge = 4.5f;
    sim.PeriodeBerechnen();
    sim.PeriodeAbschliessen();
    sim.Speichern();

    const auto a = Ordnerinhalt(cli.Pfad()), b = Ordnerinhalt(einLauf.Pfad());
    // Looks for each file of b in a with equal content; count comes first because at throws on a
    // missing name. Extra files in a would go unnoticed here, which the size comparison below
    // catches.
    for (const auto& [name, inhalt] : b) EXPECT_TRUE(a.count(name) && a.at(name) == inhalt) << name;
    EXPECT_EQ(a.size(), b.size());
}

TEST(Lebenszyklus, EineNachDerBerechnungGeaenderteEingabeWartetAufDieNaechsteBerechnung) {
    TempOrdner o;
    ASSERT_EQ(Cli(o.Pfad(), {"new", "--companies", "4"}).Status, 0);
    ASSERT_EQ(Cli(o.Pfad(), {"compute"}).Status, 0);
    // Runs status anew on each call, so it reflects the folder at that moment.
    const auto zustand = [&] { return Zeile(Cli(o.Pfad(), {"status"}).Aus, "Zustand:"); };

    // The values as they are stored (the default price, the market volume of
    // period 1's default column) change nothing.
    ASSERT_EQ(Cli(o.Pfad(), {"set", "--company", "1", "Preis=5.7"}).Status, 0);
    ASSERT_EQ(Cli(o.Pfad(), {"set", "--leader", "Marktvolumen=155"}).Status, 0);
    EXPECT_EQ(zustand(), "Zustand: berechnet");

    const struct {
        const char* Name;
        std::vector<std::string> Aenderung;
    } faelle[] = {
        {"decision", {"set", "--company", "1", "Preis=9.9"}},
        {"game leader", {"set", "--leader", "RHB=31"}},
    };
    // The changes add up: the price 9.9 from the first case is still in place when the second sets
    // RHB, and the checks on the closed slot need both.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.Name);
        ASSERT_EQ(Cli(o.Pfad(), f.Aenderung).Status, 0);
        EXPECT_EQ(zustand(), "Zustand: berechnet, Eingaben seit der Berechnung geändert");
        // Taken after the change and just before close, so a difference can only come from the
        // refused close.
        const auto vorher = Ordnerinhalt(o.Pfad());
        const CliErgebnis e = Cli(o.Pfad(), {"close"});
        EXPECT_EQ(e.Status, 2);
        EXPECT_EQ(e.Fehler,
                  "spindora-cli: close: die Eingaben der Periode 1 wurden nach der Berechnung ge\xC3\xA4ndert; erst "
                  "'compute', dann 'close'\n");
        EXPECT_EQ(e.Aus, "");
        EXPECT_TRUE(Ordnerinhalt(o.Pfad()) == vorher) << "a refused close writes nothing";
        // Computing again brings the state back to "berechnet", from which the next case, or the
        // final close, starts.
        ASSERT_EQ(Cli(o.Pfad(), {"compute"}).Status, 0);
        EXPECT_EQ(zustand(), "Zustand: berechnet");
    }
    ASSERT_EQ(Cli(o.Pfad(), {"close"}).Status, 0) << "computed again, the period closes";

    // The closed slot holds results computed from the inputs it shows: the
    // computation writes the price into the game leader's history row and
    // takes the material price from the game leader's RHB (which the close
    // then replaces by the next period's default).
    const CliErgebnis d = Cli(o.Pfad(), {"dump", "--slot", "1"});
    ASSERT_EQ(d.Status, 0) << d.Fehler;
    const JsonWert j = JsonLeser::Lesen(d.Aus);
    // 9.9 has no exact binary form, so the expected value is a float literal; the double 9.9 would
    // differ from it.
    EXPECT_EQ(j["Unternehmen"][0]["Preis"].AlsFloat(), 9.9f);
    EXPECT_EQ(j["Spielleitung"]["Periodenverlauf"][1][0][0].AlsFloat(), 9.9f);
    EXPECT_EQ(j["Unternehmen"][0]["MaterialpreisEinkauf"].AlsFloat(), 31.0f);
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
        {{"help", "import"}, "Aufruf: spindora-cli [-C ORDNER] import [--period K [--dry-run]] DATEI ... [--force]\n"},
        {{"help", "set"}, "aoErtraege[1]"},
        {{"set", "--help"}, "--leader"},
        {{"report", "--help"}, "kennzahlen"},
        {{"--version"}, "spindora-cli "},
    };
    for (const auto& f : faelle) {
        // The last argument labels the case; back() needs a non-empty list, which every row
        // provides.
        SCOPED_TRACE(f.Argumente.back());
        const CliErgebnis e = Cli(leer.Pfad(), f.Argumente);
        EXPECT_EQ(e.Status, 0) << e.Fehler;
        EXPECT_NE(e.Aus.find(f.Text), std::string::npos) << e.Aus;
        EXPECT_TRUE(e.Fehler.empty()) << e.Fehler;
    }
    // No arguments at all counts as a usage error: status 2, with the usage text on the error
    // output rather than the normal one.
    const CliErgebnis ohne = Cli(leer.Pfad(), {});
    EXPECT_EQ(ohne.Status, 2);
    EXPECT_NE(ohne.Fehler.find("Aufruf:"), std::string::npos);
    // Checked last, so it covers every call above, the failing one included.
    EXPECT_TRUE(Ordnerinhalt(leer.Pfad()).empty());
}

}  // namespace
