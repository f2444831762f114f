// The reports as PDF from the command line: one report on one page, and the
// handout for the teams, read back with poppler-utils.
#include <gtest/gtest.h>

#include <regex>

#include "CliAufruf.h"
#include "support/Pdfwerkzeuge.h"
#include "support/TempOrdner.h"

namespace {

struct Art {
    const char* name;
    const char* titel;
};
const Art arten[] = {
    {"lager", "Marktbericht"},
    {"guv", "Gewinn- und Verlustrechnung GKV (§275 HGB)"},
    {"finanz", "Finanzbericht"},
    {"mafo", "Marktforschungsbericht"},
    {"kosten", "Kostenartenrechnung"},
    {"kostenstellen", "Kostenstellenrechnung"},
    {"deckungsbeitrag", "Deckungsbeitragsrechnung"},
    {"spielleitung", "Spielleitungsbericht"},
    {"auswertung", "Auswertung ausgewählter Daten"},
    {"kennzahlen", "Bilanzanalyse und Bilanzkritik"},
};

// A game of three companies with period 1 computed; company 2 did not order
// the market research report.
void SpielAnlegen(const TempOrdner& sim) {
    ASSERT_EQ(Cli(sim.Pfad(), {"new", "--companies", "3", "--dozent", "Dr. Müller", "--ort", "Köln"}).Status, 0);
    ASSERT_EQ(Cli(sim.Pfad(), {"set", "--company", "2", "Marktforschung=0"}).Status, 0);
    ASSERT_EQ(Cli(sim.Pfad(), {"compute"}).Status, 0);
}

std::vector<std::string> Firmentitel(bool mitMarktforschung) {
    std::vector<std::string> t;
    for (int k = 0; k < 7; ++k)
        if (k != 3 || mitMarktforschung) t.emplace_back(arten[k].titel);
    return t;
}

}  // namespace

// Each kind on one page with its title, the page frame and every amount of
// its window text.
TEST(Pdf, JedeBerichtsartAufEinerSeite) {
    TempOrdner sim, ausgabe;
    SpielAnlegen(sim);
    std::vector<std::function<void()>> aufgaben;
    for (const Art& art : arten)
        aufgaben.push_back([&, art] {
            SCOPED_TRACE(art.name);
            const auto datei = ausgabe / (std::string(art.name) + ".pdf");
            const CliErgebnis pdf = Cli(sim.Pfad(), {"report", art.name, "--company", "3", "--pdf", "-o", datei});
            ASSERT_EQ(pdf.Status, 0) << pdf.Fehler;
            EXPECT_EQ(pdf.Aus, "");
            EXPECT_EQ(pdf.Fehler, "");
            ASSERT_EQ(PdfSeitenzahl(datei), 1);
            const std::string seite = PdfSeitentext(datei, 1);
            for (const char* text : {art.titel, "Geschäftsjahr: 2001", "Dr. Müller", "Köln"}) {
                EXPECT_NE(seite.find(text), std::string::npos) << text;
            }
            const std::string text = Cli(sim.Pfad(), {"report", art.name, "--company", "3"}).Aus;
            static const std::regex betrag(R"(-?\d+,\d+)");
            for (auto it = std::sregex_iterator(text.begin(), text.end(), betrag); it != std::sregex_iterator(); ++it) {
                EXPECT_NE(seite.find(it->str()), std::string::npos) << it->str();
            }
        });
    Gleichzeitig(aufgaben);
}

TEST(Pdf, FalscheAufrufe) {
    TempOrdner sim, ausgabe;
    SpielAnlegen(sim);
    const auto datei = (ausgabe / "x.pdf").string();
    ausgabe.Schreiben("datei", "");
    struct Fall {
        std::vector<std::string> argumente;
        std::string meldung;  // empty: any
    };
    for (const Fall& f : std::vector<Fall>{
             Fall{{"report", "finanz", "--pdf"}, "spindora-cli: report: --pdf schreibt in eine Datei: -o DATEI\n"},
             Fall{{"report", "finanz", "--pdf", "--raw", "-o", datei},
                  "spindora-cli: report: --pdf und --raw schließen sich aus\n"},
             Fall{{"handout"}, "spindora-cli: handout: erwartet -o ORDNER, den Ordner für die PDF-Dateien\n"},
             Fall{{"handout", "-o", (ausgabe / "datei").string()},
                  "spindora-cli: handout: '" + (ausgabe / "datei").string() + "' ist kein Ordner\n"},
             Fall{{"handout", "-o", ausgabe.Pfad().string(), "--company", "4"}, ""},
         }) {
        SCOPED_TRACE(f.argumente.back());
        const CliErgebnis e = Cli(sim.Pfad(), f.argumente);
        EXPECT_EQ(e.Status, 2);
        if (!f.meldung.empty()) {
            EXPECT_EQ(e.Fehler, f.meldung);
        }
        EXPECT_EQ(e.Aus, "");
    }
    EXPECT_EQ(Ordnerinhalt(ausgabe.Pfad()).size(), 1u);  // nothing but the plain file
}

// The handout: a file per company with its reports in the print order (market
// research only for those that ordered it), one of the game leader's three;
// the simulation's files stay as they were; existing files only with --force.
TEST(Pdf, HandoutFuerAlleUndEinzeln) {
    TempOrdner sim, ausgabe;
    SpielAnlegen(sim);
    const auto simVorher = Ordnerinhalt(sim.Pfad());
    const auto ziel = ausgabe / "runde1";  // made by the command

    const CliErgebnis alle = Cli(sim.Pfad(), {"handout", "-o", ziel.string()});
    ASSERT_EQ(alle.Status, 0) << alle.Fehler;
    EXPECT_EQ(alle.Fehler, "");
    const std::string kurs = sim.Pfad().filename().string();
    const std::string u1 = kurs + "_Unternehmen1_Geschaeftsjahr2001.pdf";
    const std::string u2 = kurs + "_Unternehmen2_Geschaeftsjahr2001.pdf";
    const std::string u3 = kurs + "_Unternehmen3_Geschaeftsjahr2001.pdf";
    const std::string sl = kurs + "_Spielleitung_Geschaeftsjahr2001.pdf";
    EXPECT_EQ(alle.Aus, (ziel / u1).string() + "\n" + (ziel / u2).string() + "\n" + (ziel / u3).string() + "\n" +
                            (ziel / sl).string() + "\n");
    SeitenPruefen(ziel / u1, Firmentitel(true));
    SeitenPruefen(ziel / u2, Firmentitel(false));
    SeitenPruefen(ziel / u3, Firmentitel(true));
    SeitenPruefen(ziel / sl, {"Spielleitungsbericht", "Auswertung ausgewählter Daten", "Bilanzanalyse"});
    EXPECT_NE(PdfSeitentext(ziel / u2, 1).find("Unternehmen: 2"), std::string::npos);
    EXPECT_EQ(Ordnerinhalt(sim.Pfad()), simVorher);

    // Again without --force: refused, nothing written.
    const auto vorher = Ordnerinhalt(ziel);
    const CliErgebnis nochmal = Cli(sim.Pfad(), {"handout", "-o", ziel.string(), "--company", "2"});
    EXPECT_EQ(nochmal.Status, 2);
    EXPECT_EQ(nochmal.Fehler, "spindora-cli: handout: im Ordner '" + ziel.string() + "' gibt es schon " + u2 + ", " +
                                  sl + "; --force ersetzt sie\n");
    EXPECT_EQ(Ordnerinhalt(ziel), vorher);

    // One company with --force: its file and the game leader's are replaced.
    std::filesystem::remove(ziel / u2);
    const CliErgebnis einzeln = Cli(sim.Pfad(), {"handout", "-o", ziel.string(), "--company", "2", "--force"});
    ASSERT_EQ(einzeln.Status, 0) << einzeln.Fehler;
    EXPECT_EQ(einzeln.Aus, (ziel / u2).string() + "\n" + (ziel / sl).string() + "\n");
    SeitenPruefen(ziel / u2, Firmentitel(false));
    EXPECT_EQ(Ordnerinhalt(ziel).size(), 4u);
    EXPECT_EQ(Ordnerinhalt(ziel).at(u1), vorher.at(u1));
}
