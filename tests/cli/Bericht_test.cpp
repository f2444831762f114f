// Reports on the command line: the window text of a report laid out for a
// terminal in UTF-8, or raw as Windows-1252 with CRLF.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "CliAufruf.h"
#include "support/TempOrdner.h"

namespace {

// The kinds as the report command takes them. JedeArtAlsFenstertextUndRoh runs through this list,
// so a new kind is covered once it is added here.
const char* const arten[] = {"lager",           "guv",          "finanz",     "mafo",      "kosten", "kostenstellen",
                             "deckungsbeitrag", "spielleitung", "auswertung", "kennzahlen"};

// Windows-1252 with CRLF as UTF-8 with LF, for the letters the reports use.
std::string AlsTerminaltext(const std::string& roh) {
    std::string aus;
    for (std::size_t i = 0; i < roh.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(roh[i]);
        // A carriage return is dropped just in front of a line feed; a lone one stays in the text.
        if (c == '\r' && i + 1 < roh.size() && roh[i + 1] == '\n') continue;
        if (c < 0x80) aus += static_cast<char>(c);
        else if (c >= 0xA0) {
            // From 0xA0 on, Windows-1252 agrees with the Unicode code points up to 0xFF, which
            // take two bytes in UTF-8. The paragraph sign 0xA7 gives 0xC0 | 2 = 0xC2 and 0x80 |
            // 0x27 = 0xA7.
            aus += static_cast<char>(0xC0 | (c >> 6));
            aus += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            aus += "?";  // no report writes these
        }
    }
    return aus;
}

// std::getline makes no extra line of the final line feed, but "a\n\n" yields "a" and an empty
// line. Superfluous blank lines at the end thus stay visible to TerminalformPruefen.
std::vector<std::string> Zeilen(const std::string& text) {
    std::vector<std::string> zeilen;
    std::istringstream s(text);
    for (std::string z; std::getline(s, z);) zeilen.push_back(z);
    return zeilen;
}

// Splitting at any run of blanks removes the layout, so lines can be compared by their words
// alone. A blank line yields an empty vector.
std::vector<std::string> Woerter(const std::string& zeile) {
    std::vector<std::string> w;
    std::istringstream s(zeile);
    for (std::string x; s >> x;) w.push_back(x);
    return w;
}

// Counts the bytes that do not continue a UTF-8 character (those are 10xxxxxx), so an "Ä" of two
// bytes takes one column.
std::size_t Zeichen(const std::string& utf8) {
    return static_cast<std::size_t>(
        std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// The terminal layout keeps every word of every line of the window text and
// their order, draws the rules ("----", "xxxx") across one width, fits the
// report into 100 columns, and leaves no blanks at line ends and no blank
// lines at the end.
void TerminalformPruefen(const std::string& terminal, const std::string& fenster) {
    std::vector<std::string> t = Zeilen(terminal), f = Zeilen(fenster);
    while (!f.empty() && Woerter(f.back()).empty()) f.pop_back();
    // This has to be an ASSERT: the loop below uses the index of t for f as well and would run
    // past the end of f if the counts differed.
    ASSERT_EQ(t.size(), f.size()) << terminal;
    ASSERT_FALSE(t.empty());
    EXPECT_FALSE(t.back().empty());
    // 0 means that no rule has been met yet; the first one sets the width that the later ones must
    // match.
    std::size_t regelbreite = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
        SCOPED_TRACE("line " + std::to_string(i + 1) + ": " + t[i]);
        EXPECT_LE(Zeichen(t[i]), 100u);
        EXPECT_TRUE(t[i].empty() || t[i].back() != ' ');
        const std::vector<std::string> w = Woerter(f[i]);
        // A rule is a single word of at least two equal characters out of "-=x*". "----" is one, a
        // lone "-" standing for a value is not. The size test comes first, which also keeps
        // w[0][0] valid.
        const bool regel = w.size() == 1 && w[0].size() >= 2 && w[0].find_first_not_of(w[0][0]) == std::string::npos &&
                           std::string("-=x*").find(w[0][0]) != std::string::npos;
        if (regel) {
            // A rule's length may differ from that in the window text, so only its character is
            // compared. These characters are ASCII, which makes size() the width in columns.
            EXPECT_EQ(t[i].find_first_not_of(w[0][0]), std::string::npos);
            if (regelbreite == 0) regelbreite = t[i].size();
            EXPECT_EQ(t[i].size(), regelbreite);
        } else {
            EXPECT_EQ(Woerter(t[i]), w);
        }
    }
}

// Runs each kind in both forms and uses the raw output, converted by AlsTerminaltext, as the
// expected content of the terminal form.
TEST(Bericht, JedeArtAlsFenstertextUndRoh) {
    TempOrdner sim, ausgabe;
    ASSERT_EQ(Cli(sim.Pfad(), {"new", "--companies", "2"}).Status, 0);
    const auto vorher = Ordnerinhalt(sim.Pfad());
    // Reading calls on one folder may run at the same time.
    std::vector<std::function<void()>> aufgaben;
    for (const char* art : arten)
        aufgaben.push_back([&, art] {
            // The trace is set inside the task because GoogleTest keeps traces per thread. art is
            // captured by value, since the loop variable is gone when the tasks run.
            SCOPED_TRACE(art);
            const CliErgebnis text = Cli(sim.Pfad(), {"report", art, "--company", "2"});
            const CliErgebnis roh = Cli(sim.Pfad(), {"report", art, "--company", "2", "--raw"});
            // A failed ASSERT leaves just this lambda; the tasks for the other kinds are not cut
            // short by it.
            ASSERT_EQ(text.Status, 0) << text.Fehler;
            ASSERT_EQ(roh.Status, 0) << roh.Fehler;
            EXPECT_FALSE(text.Aus.empty());
            EXPECT_EQ(text.Aus.find('\r'), std::string::npos);
            EXPECT_NE(roh.Aus.find("\r\n"), std::string::npos);
            TerminalformPruefen(text.Aus, AlsTerminaltext(roh.Aus));

            // The file name carries the kind, so tasks running together do not write to the same
            // file. The separate folder keeps these files out of the comparison of the simulation
            // folder at the end.
            const std::string datei = (ausgabe / (std::string(art) + ".txt")).string();
            ASSERT_EQ(Cli(sim.Pfad(), {"report", art, "--company", "2", "--raw", "-o", datei}).Status, 0);
            EXPECT_EQ(DateiInhalt(datei), roh.Aus);
        });
    Gleichzeitig(aufgaben);
    // The profit and loss statement's title, with its paragraph sign in each encoding.
    const CliErgebnis guv = Cli(sim.Pfad(), {"report", "guv"});
    // The literal is cut after \xA7 because a hex escape takes in all hex digits that follow, and
    // "275" would become part of it.
    EXPECT_NE(guv.Aus.find("Gewinn- und Verlustrechnung GKV (\xC2\xA7"
                           "275 HGB)\n"),
              std::string::npos)
        << guv.Aus;
    const CliErgebnis guvRoh = Cli(sim.Pfad(), {"report", "guv", "--raw"});
    EXPECT_NE(guvRoh.Aus.find("Gewinn- und Verlustrechnung GKV (\xA7"
                              "275 HGB)\r\n"),
              std::string::npos);
    EXPECT_TRUE(Ordnerinhalt(sim.Pfad()) == vorher) << "a report must not write";
}

// Each German name must give the same raw output as its kind. The two spellings of Kostenträger
// differ in the case of the umlaut as well (C3 A4 and C3 84), which a conversion of ASCII letters
// alone would miss.
TEST(Bericht, DeutscheNamenOhneRuecksichtAufGrossschreibungUndDerHinweisZurMarktforschung) {
    TempOrdner sim;
    ASSERT_EQ(Cli(sim.Pfad(), {"new", "--companies", "3"}).Status, 0);
    // The order is cancelled before compute, so the computed period 1 really lacks it and the hint
    // about company 2 is due.
    ASSERT_EQ(Cli(sim.Pfad(), {"set", "--company", "2", "Marktforschung=0"}).Status, 0);
    ASSERT_EQ(Cli(sim.Pfad(), {"compute"}).Status, 0);
    const struct {
        const char* Name;
        const char* Art;
    } namen[] = {{"GUV", "guv"},
                 {"Gewinn", "guv"},
                 {"Bilanz", "finanz"},
                 {"markt", "lager"},
                 {"Kostentr\xC3\xA4ger", "kostenstellen"},
                 {"KOSTENTR\xC3\x84GER", "kostenstellen"},
                 {"Mafo", "mafo"},
                 {"Bilanzanalyse", "kennzahlen"}};
    for (const auto& n : namen) {
        SCOPED_TRACE(n.Name);
        const CliErgebnis e = Cli(sim.Pfad(), {"report", n.Name, "--raw", "--company", "3"});
        ASSERT_EQ(e.Status, 0) << e.Fehler;
        EXPECT_EQ(e.Aus, Cli(sim.Pfad(), {"report", n.Art, "--raw", "--company", "3"}).Aus);
    }

    // Company 2 did not order the market research report for period 1.
    const struct {
        std::vector<std::string> Argumente;
        std::string Hinweis;
    } faelle[] = {
        {{"report", "mafo", "--company", "2"},
         "Hinweis: das Unternehmen 2 hat den Marktforschungsbericht f\xC3\xBCr die Periode 1 nicht bestellt.\n"},
        {{"report", "mafo"},
         "Hinweis: das Unternehmen 2 hat den Marktforschungsbericht f\xC3\xBCr die Periode 1 nicht bestellt.\n"},
        {{"report", "mafo", "--company", "1"}, ""},
        // Period 0 was ordered by all (the default decision).
        {{"report", "mafo", "--company", "2", "--period", "0"}, ""},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.Argumente.size());
        const CliErgebnis e = Cli(sim.Pfad(), f.Argumente);
        EXPECT_EQ(e.Status, 0);
        // The whole error output is compared, so an empty Hinweis demands silence. The missing
        // order is no error: the status stays 0 and the report is still printed.
        EXPECT_EQ(e.Fehler, f.Hinweis);
        EXPECT_NE(e.Aus.find("Marktforschungsbericht"), std::string::npos);
    }
    // These inputs change after the computation. A second company without the order turns the hint
    // into the plural, and the late change must add the hint about altered inputs.
    ASSERT_EQ(Cli(sim.Pfad(), {"set", "--company", "3", "Marktforschung=0", "Preis=9"}).Status, 0);
    const CliErgebnis zwei = Cli(sim.Pfad(), {"report", "mafo"});
    EXPECT_NE(zwei.Fehler.find("die Unternehmen 2 und 3 haben den Marktforschungsbericht"), std::string::npos)
        << zwei.Fehler;
    // The report now mixes the new decisions with the old results, and says so.
    EXPECT_NE(zwei.Fehler.find("Hinweis: die Eingaben der Periode 1 wurden nach der Berechnung ge\xC3\xA4ndert"),
              std::string::npos)
        << zwei.Fehler;
}

// Meldung holds fragments that must all occur in the error output: mostly the refused text and
// what is allowed instead. Period 7 is out of range, whereas period 1 is within it but not yet
// computed, so that message points to period 0.
TEST(Bericht, FalscheArtOderFirmaStatus2) {
    TempOrdner sim;
    ASSERT_EQ(Cli(sim.Pfad(), {"new", "--companies", "2"}).Status, 0);
    const struct {
        std::vector<std::string> Argumente;
        std::vector<std::string> Meldung;
    } faelle[] = {
        {{"report", "bilanzen"}, {"'bilanzen'", "lager, guv"}},
        {{"report", "guv", "--company", "3"}, {"'3'", "1 bis 2"}},
        {{"report", "guv", "--company", "x"}, {"'x'"}},
        {{"report", "guv", "--slot", "1"}, {"--slot", "--period"}},
        {{"report", "guv", "--period", "7"}, {"'7'", "0 bis 6"}},
        {{"report", "guv", "--period", "1"}, {"Periode 1", "nicht berechnet", "Periode 0"}},
        {{"report"}, {"Berichtsart"}},
    };
    for (const auto& f : faelle) {
        // The last case consists of "report" alone, so Argumente[1] exists just for the others.
        SCOPED_TRACE(f.Argumente.size() > 1 ? f.Argumente[1] : "no kind");
        const CliErgebnis e = Cli(sim.Pfad(), f.Argumente);
        EXPECT_EQ(e.Status, 2);
        for (const std::string& teil : f.Meldung) EXPECT_NE(e.Fehler.find(teil), std::string::npos) << e.Fehler;
    }
}

}  // namespace
