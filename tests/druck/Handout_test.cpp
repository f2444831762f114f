// The handout: one file per company with its reports in the print order (the
// market research page only when ordered), one file of the game leader's
// reports, names that say course, company and year, and files replaced only
// when asked to.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "druck/Handout.h"
#include "qt/Berechnetesspiel.h"
#include "support/Pdfwerkzeuge.h"

namespace {

// Runs HandoutSchreiben against a computed game in its own folder and checks both the result it
// returns and the files it leaves there. The writer asks this adapter for the reports it needs,
// and the adapter passes each request on to the game and answers whether a company ordered market
// research. The tests then compare the returned paths with the expected names and read pages or
// raw bytes back from disk. Company numbers are 0-based in calls and 1-based in file names and on
// the pages.
struct Quelle final : Handoutquelle {
    // Held by reference, so the game must outlive the adapter; the tests declare spiel before
    // quelle for that reason.
    Berechnetesspiel& Spiel;
    explicit Quelle(Berechnetesspiel& spiel) : Spiel(spiel) {}
    std::unique_ptr<TBericht> BerichtBauen(Berichtsart art, int unternehmen) override {
        return Spiel.Bericht(art, unternehmen);
    }
    // Company 2 did not order the market research report.
    bool MarktforschungBestellt(int unternehmen) override { return unternehmen != 1; }
};

// Reads in binary mode so the comparison sees the exact bytes. A file that cannot be opened gives
// an empty string, which fails against "alt" or "fremd".
std::string Inhalt(const std::filesystem::path& datei) {
    std::ifstream ein(datei, std::ios::binary);
    std::stringstream s;
    s << ein.rdbuf();
    return s.str();
}

}  // namespace

TEST(Handout, JedeFirmaIhreBerichteDieSpielleitungIhreDrei) {
    Berechnetesspiel spiel;
    Quelle quelle(spiel);
    // With nullopt as the last value all four companies get a file, which makes five with the game
    // leader's.
    const Handoutangaben angaben{"kurs1", 2001, 4, std::nullopt};
    const Handoutergebnis ergebnis = HandoutSchreiben(spiel.Ordner.Pfad(), angaben, quelle, false);
    ASSERT_TRUE(ergebnis.Erfolg) << ergebnis.Text;
    const auto& o = spiel.Ordner;
    // Comparing whole vectors fixes the order too: companies ascending, the game leader last.
    EXPECT_EQ(ergebnis.Geschrieben,
              (std::vector<std::filesystem::path>{
                  o / "kurs1_Unternehmen1_Geschaeftsjahr2001.pdf", o / "kurs1_Unternehmen2_Geschaeftsjahr2001.pdf",
                  o / "kurs1_Unternehmen3_Geschaeftsjahr2001.pdf", o / "kurs1_Unternehmen4_Geschaeftsjahr2001.pdf",
                  o / "kurs1_Spielleitung_Geschaeftsjahr2001.pdf"}));
    SeitenPruefen(o / "kurs1_Unternehmen1_Geschaeftsjahr2001.pdf",
                  {"Marktbericht", "Gewinn- und Verlustrechnung", "Finanzbericht", "Marktforschungsbericht",
                   "Kostenartenrechnung", "Kostenstellenrechnung", "Deckungsbeitragsrechnung"});
    // Six pages instead of seven: index 1 is company 2, for which the adapter reports no market
    // research order.
    SeitenPruefen(o / "kurs1_Unternehmen2_Geschaeftsjahr2001.pdf",
                  {"Marktbericht", "Gewinn- und Verlustrechnung", "Finanzbericht", "Kostenartenrechnung",
                   "Kostenstellenrechnung", "Deckungsbeitragsrechnung"});
    SeitenPruefen(o / "kurs1_Spielleitung_Geschaeftsjahr2001.pdf",
                  {"Spielleitungsbericht", "Auswertung ausgewählter Daten", "Bilanzanalyse und Bilanzkritik"});
    // Each company's file holds that company's reports.
    EXPECT_NE(PdfSeitentext(o / "kurs1_Unternehmen3_Geschaeftsjahr2001.pdf", 1).find("Unternehmen: 3"),
              std::string::npos);
}

TEST(Handout, VorhandeneDateienNurMitErsetzen) {
    Berechnetesspiel spiel;
    Quelle quelle(spiel);
    // The last value is a 0-based index: 2 selects company 3, so this handout consists of that
    // company's file and the game leader's.
    const Handoutangaben angaben{"kurs1", 2001, 4, 2};
    spiel.Ordner.Schreiben("kurs1_Spielleitung_Geschaeftsjahr2001.pdf", "alt");
    spiel.Ordner.Schreiben("kurs1_Unternehmen2_Geschaeftsjahr2001.pdf", "fremd");  // not part of this handout

    const Handoutergebnis abgelehnt = HandoutSchreiben(spiel.Ordner.Pfad(), angaben, quelle, false);
    EXPECT_FALSE(abgelehnt.Erfolg);
    EXPECT_EQ(abgelehnt.Text, "Im Ordner gibt es schon kurs1_Spielleitung_Geschaeftsjahr2001.pdf");
    EXPECT_EQ(abgelehnt.Vorhanden,
              std::vector<std::filesystem::path>{spiel.Ordner / "kurs1_Spielleitung_Geschaeftsjahr2001.pdf"});
    EXPECT_TRUE(abgelehnt.Geschrieben.empty());
    // Company 3's name was still free, yet its file must not appear: one existing target stops the
    // whole handout before anything is written.
    EXPECT_FALSE(std::filesystem::exists(spiel.Ordner / "kurs1_Unternehmen3_Geschaeftsjahr2001.pdf"));
    EXPECT_EQ(Inhalt(spiel.Ordner / "kurs1_Spielleitung_Geschaeftsjahr2001.pdf"), "alt");

    const Handoutergebnis ersetzt = HandoutSchreiben(spiel.Ordner.Pfad(), angaben, quelle, true);
    ASSERT_TRUE(ersetzt.Erfolg) << ersetzt.Text;
    EXPECT_EQ(ersetzt.Geschrieben.size(), 2u);
    SeitenPruefen(spiel.Ordner / "kurs1_Unternehmen3_Geschaeftsjahr2001.pdf",
                  {"Marktbericht", "Gewinn- und Verlustrechnung", "Finanzbericht", "Marktforschungsbericht",
                   "Kostenartenrechnung", "Kostenstellenrechnung", "Deckungsbeitragsrechnung"});
    // Three readable pages show that the placeholder "alt" gave way to a real document.
    EXPECT_EQ(PdfSeitenzahl(spiel.Ordner / "kurs1_Spielleitung_Geschaeftsjahr2001.pdf"), 3);
    EXPECT_EQ(Inhalt(spiel.Ordner / "kurs1_Unternehmen2_Geschaeftsjahr2001.pdf"), "fremd");
}

TEST(Handout, KursnameImDateinamen) {
    struct Fall {
        const char* kurs;
        const char* teil;
    };
    // Spaces, slashes and tabs become underscores while the umlaut stays. A leading dot or hyphen
    // is replaced as well, but a later dot is kept, so "../x" gives "_._x". An empty name falls
    // back to "Kurs".
    for (const Fall& f : {Fall{"kurs1", "kurs1"}, Fall{"WS 2024/25 Köln", "WS_2024_25_Köln"}, Fall{"", "Kurs"},
                          Fall{"../x", "_._x"}, Fall{"-rf", "_rf"}, Fall{"a\tb", "a_b"}}) {
        SCOPED_TRACE(f.kurs);
        EXPECT_EQ(Dateinamenteil(f.kurs), f.teil);
    }
}
