// The reports as PDF from the command line: one report on one page, and the
// handout for the teams, read back with poppler-utils.
#include <gtest/gtest.h>

#include <map>
#include <regex>

#include "CliAufruf.h"
#include "support/Pdfwerkzeuge.h"
#include "support/TempOrdner.h"

namespace {

struct Art {
    const char* name;
    const char* titel;    // the page's first title box
    const char* bericht;  // the report's name in the document title (its window's caption)
    bool firma;           // a company's report
};
const Art arten[] = {
    {"lager", "Marktbericht", "Markt- / Personal- / Lager- / Fertigungsbericht", true},
    {"guv", "Gewinn- und Verlustrechnung GKV (§275 HGB)", "Gewinn- und Verlustrechnung / Ergebnisverwendung", true},
    {"finanz", "Finanzbericht", "Finanzbericht und Bilanz", true},
    {"mafo", "Marktforschungsbericht", "Marktforschungsbericht", true},
    {"kosten", "Kostenartenrechnung", "Kostenartenrechung", true},
    {"kostenstellen", "Kostenstellenrechnung", "Kostenstellen- und Kostenträgerrechung", true},
    {"deckungsbeitrag", "Deckungsbeitragsrechnung", "Deckungsbeitragsrechnung", true},
    {"spielleitung", "Spielleitungsbericht", "Spielleitungsbericht", false},
    {"auswertung", "Auswertung ausgewählter Daten", "Auswertung ausgewählter Daten", false},
    {"kennzahlen", "Bilanzanalyse und Bilanzkritik", "Bilanzanalyse und Bilanzkritik", false},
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

// Every file of a handout folder by name with its pages' texts, the date and
// time of printing left out.
std::map<std::string, std::vector<std::string>> Handoutseiten(const std::filesystem::path& ordner) {
    static const std::regex zeit(R"(\d\d\.\d\d\.\d{4}|\d\d:\d\d)");
    std::map<std::string, std::vector<std::string>> seiten;
    for (const auto& [name, inhalt] : Ordnerinhalt(ordner))
        for (int k = 1; k <= PdfSeitenzahl(ordner / name); ++k)
            seiten[name].push_back(std::regex_replace(PdfSeitentext(ordner / name, k), zeit, "#"));
    return seiten;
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
            // Titled as the handout's files: course (the folder), report,
            // company, business year.
            EXPECT_EQ(PdfDokumenttitel(datei), sim.Pfad().filename().string() + " - " + art.bericht +
                                                   (art.firma ? " - Unternehmen 3" : "") + " - Geschäftsjahr 2001");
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

// spindora-cli carries no PDF writer: it hands a PDF command on to
// spindora-qt beside it (or where the installation puts it). A copy of
// spindora-cli alone finds none: the command fails with the reason, and
// nothing is written; what needs no PDF works as before.
TEST(Pdf, OhneDasPdfProgramm) {
    TempOrdner sim, ausgabe, allein;
    SpielAnlegen(sim);
    const std::vector<std::string> kopieren{"/bin/sh", "-c", "cp \"$1\" \"$0\" && shift && exec \"$0\" \"$@\"",
                                            (allein / "spindora-cli").string()};
    for (const std::vector<std::string>& argumente :
         {std::vector<std::string>{"report", "guv", "--pdf", "-o", (ausgabe / "guv.pdf").string()},
          std::vector<std::string>{"handout", "-o", (ausgabe / "runde").string()}}) {
        SCOPED_TRACE(argumente.front());
        const CliErgebnis e = CliUnter(kopieren, sim.Pfad(), argumente);
        EXPECT_EQ(e.Status, 1);
        EXPECT_EQ(e.Fehler,
                  "spindora-cli: " + argumente.front() +
                      ": spindora-qt, der Teil für PDF und Abgabe, lässt sich nicht starten: das Programm ist "
                      "nicht installiert\n");
        EXPECT_EQ(e.Aus, "");
    }
    EXPECT_TRUE(Ordnerinhalt(ausgabe.Pfad()).empty());
    EXPECT_FALSE(std::filesystem::exists(ausgabe / "runde"));
    const CliErgebnis status = CliUnter(kopieren, sim.Pfad(), {"status"});
    EXPECT_EQ(status.Status, 0) << status.Fehler;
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
    EXPECT_EQ(PdfDokumenttitel(ziel / u2), kurs + " - Unternehmen 2 - Geschäftsjahr 2001");
    EXPECT_EQ(PdfDokumenttitel(ziel / sl), kurs + " - Spielleitung - Geschäftsjahr 2001");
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

// The handout of a period is the same whenever it is written: right after
// the computation, after the close with the next period's decisions already
// typed (a price, the opposite market research orders, a game-leader value),
// and with --period once the next period is computed. Without --period it is
// the latest period with results, as for report.
TEST(Pdf, HandoutEinerPeriodeAuchNachDemAbschluss) {
    TempOrdner sim, ausgabe;
    SpielAnlegen(sim);
    const std::string kurs = sim.Pfad().filename().string();
    auto dateien = [&](const std::filesystem::path& ziel, int jahr) {
        std::string liste;
        for (const char* wer : {"Unternehmen1", "Unternehmen2", "Unternehmen3", "Spielleitung"})
            liste += (ziel / (kurs + "_" + wer + "_Geschaeftsjahr" + std::to_string(jahr) + ".pdf")).string() + "\n";
        return liste;
    };
    auto handout = [&](const std::string& name, std::vector<std::string> mehr, int jahr) {
        SCOPED_TRACE(name);
        std::vector<std::string> args{"handout", "-o", (ausgabe / name).string()};
        args.insert(args.end(), mehr.begin(), mehr.end());
        const CliErgebnis e = Cli(sim.Pfad(), args);
        EXPECT_EQ(e.Status, 0) << e.Fehler;
        EXPECT_EQ(e.Fehler, "");
        EXPECT_EQ(e.Aus, dateien(ausgabe / name, jahr));
        return Handoutseiten(ausgabe / name);
    };
    const auto berechnet = handout("berechnet", {}, 2001);
    const std::string lager = Cli(sim.Pfad(), {"report", "lager", "--raw"}).Aus;
    const std::string leitung = Cli(sim.Pfad(), {"report", "spielleitung", "--raw"}).Aus;

    ASSERT_EQ(Cli(sim.Pfad(), {"close"}).Status, 0);
    ASSERT_EQ(Cli(sim.Pfad(), {"set", "--company", "1", "Preis=7.25", "Marktforschung=0"}).Status, 0);
    ASSERT_EQ(Cli(sim.Pfad(), {"set", "--company", "2", "Marktforschung=1"}).Status, 0);
    ASSERT_EQ(Cli(sim.Pfad(), {"set", "--leader", "Marktvolumen=190"}).Status, 0);
    EXPECT_EQ(handout("abgeschlossen", {}, 2001), berechnet);
    EXPECT_EQ(Cli(sim.Pfad(), {"report", "lager", "--raw"}).Aus, lager);
    EXPECT_EQ(Cli(sim.Pfad(), {"report", "spielleitung", "--raw"}).Aus, leitung);

    ASSERT_EQ(Cli(sim.Pfad(), {"compute"}).Status, 0);
    EXPECT_EQ(handout("periode1", {"--period", "1"}, 2001), berechnet);
    handout("periode2", {}, 2002);
    const auto ziel2 = ausgabe / "periode2";
    SeitenPruefen(ziel2 / (kurs + "_Unternehmen1_Geschaeftsjahr2002.pdf"), Firmentitel(false));
    SeitenPruefen(ziel2 / (kurs + "_Unternehmen2_Geschaeftsjahr2002.pdf"), Firmentitel(true));
    SeitenPruefen(ziel2 / (kurs + "_Unternehmen3_Geschaeftsjahr2002.pdf"), Firmentitel(true));
    const std::string markt = PdfSeitentext(ziel2 / (kurs + "_Unternehmen1_Geschaeftsjahr2002.pdf"), 1);
    EXPECT_NE(markt.find("Geschäftsjahr: 2002"), std::string::npos) << markt;
    EXPECT_NE(markt.find("7,25"), std::string::npos) << markt;
    EXPECT_EQ(berechnet.at(kurs + "_Unternehmen1_Geschaeftsjahr2001.pdf").front().find("7,25"), std::string::npos);
    const auto anfang = handout("periode0", {"--period", "0"}, 2000);
    EXPECT_NE(anfang.at(kurs + "_Spielleitung_Geschaeftsjahr2000.pdf").front().find("Geschäftsjahr: 2000"),
              std::string::npos);

    // A period without results, or none at all: refused, nothing written.
    const struct {
        const char* Periode;
        std::string Meldung;
    } falsch[] = {
        {"3",
         "spindora-cli: handout: die Periode 3 ist noch nicht berechnet; Berichte gibt es für die Perioden 0 "
         "bis 2\n"},
        {"7", "spindora-cli: handout: Periode '7' ist nicht zulässig: erwartet eine Zahl von 0 bis 6\n"},
        {"-1", "spindora-cli: handout: Periode '-1' ist nicht zulässig: erwartet eine Zahl von 0 bis 6\n"},
    };
    const auto simVorher = Ordnerinhalt(sim.Pfad());
    for (const auto& f : falsch) {
        SCOPED_TRACE(f.Periode);
        const CliErgebnis e = Cli(sim.Pfad(), {"handout", "--period", f.Periode, "-o", (ausgabe / "nie").string()});
        EXPECT_EQ(e.Status, 2);
        EXPECT_EQ(e.Fehler, f.Meldung);
        EXPECT_EQ(e.Aus, "");
        EXPECT_FALSE(std::filesystem::exists(ausgabe / "nie"));
    }
    EXPECT_EQ(Ordnerinhalt(sim.Pfad()), simVorher);
}
