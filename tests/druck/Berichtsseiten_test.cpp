// Every report kind of a computed game painted onto a PDF page with Qt, and
// read back with poppler: one page per report in the order given, each with
// its title, its header and every number of its window text, all on the sheet.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "druck/PdfBerichte.h"
#include "model/Zeichensatz.h"
#include "qt/Berechnetesspiel.h"
#include "support/Pdfwerkzeuge.h"

namespace {

struct Seitenfall {
    const char* art;
    const char* titel;  // the first title box of the report
    bool firma;         // a company report (company header) or the game leader's
};

constexpr std::array<Seitenfall, 10> kSeiten = {{
    {"lager", "Marktbericht", true},
    {"guv", "Gewinn- und Verlustrechnung GKV (§275 HGB)", true},
    {"finanz", "Finanzbericht", true},
    {"mafo", "Marktforschungsbericht", false},
    {"kosten", "Kostenartenrechnung", true},
    {"kostenstellen", "Kostenstellenrechnung", true},
    {"deckungsbeitrag", "Deckungsbeitragsrechnung", true},
    {"spielleitung", "Spielleitungsbericht", false},
    {"auswertung", "Auswertung ausgewählter Daten", false},
    {"kennzahlen", "Bilanzanalyse und Bilanzkritik", false},
}};

// The amounts of a window text ("22,800", "-0,50"), without their padding.
std::vector<std::string> Zahlen(const std::string& fenstertextUtf8) {
    std::vector<std::string> zahlen;
    static const QRegularExpression zahl(QStringLiteral("-?\\d+,\\d+"));
    for (auto it = zahl.globalMatch(QString::fromStdString(fenstertextUtf8)); it.hasNext();) {
        zahlen.push_back(it.next().captured(0).toStdString());
    }
    return zahlen;
}

// Counts the non-overlapping occurrences of wort in text.
int Vorkommen(const std::string& text, const std::string& wort) {
    int n = 0;
    for (std::size_t p = text.find(wort); p != std::string::npos; p = text.find(wort, p + wort.size())) ++n;
    return n;
}

// The ten kinds of company 2 built into berichte and written one per page
// into datei.
void AlleArtenSchreiben(Berechnetesspiel& spiel, const std::filesystem::path& datei,
                        std::vector<std::unique_ptr<TBericht>>& berichte) {
    std::vector<TBericht*> seiten;
    for (const Seitenfall& fall : kSeiten) {
        berichte.push_back(spiel.Bericht(fall.art, 1));
        ASSERT_NE(berichte.back(), nullptr) << fall.art;
        seiten.push_back(berichte.back().get());
    }
    const Ergebnis ergebnis = PdfSchreiben(datei, "Berichte", seiten, false);
    ASSERT_TRUE(ergebnis.Erfolg) << ergebnis.Text;
    ASSERT_EQ(PdfSeitenzahl(datei), 10);
}

}  // namespace

TEST(Berichtsseiten, JedeBerichtsartAufIhrerSeiteMitTitelKopfUndAllenZahlen) {
    Berechnetesspiel spiel;
    std::vector<std::unique_ptr<TBericht>> berichte;
    const auto datei = spiel.Ordner / "alle.pdf";
    ASSERT_NO_FATAL_FAILURE(AlleArtenSchreiben(spiel, datei, berichte));

    for (std::size_t k = 0; k < kSeiten.size(); ++k) {
        const Seitenfall& fall = kSeiten[k];
        SCOPED_TRACE(fall.art);
        const std::string text = PdfSeitentext(datei, static_cast<int>(k + 1));
        EXPECT_NE(text.find(fall.titel), std::string::npos);
        // The page frame: date and time of the fixed clock, venue, lecturer;
        // the header names company 2 and the business year 2001.
        for (const char* rahmen : {"07.03.2001", "09:05", "Aula", "Dr. Muster", "Geschäftsjahr: 2001"}) {
            EXPECT_NE(text.find(rahmen), std::string::npos) << rahmen;
        }
        EXPECT_EQ(text.find("Unternehmen: 2") != std::string::npos, fall.firma);
        // Every amount of the window text is painted (as often as it occurs).
        const std::string fenstertext = Cp1252NachUtf8(berichte[k]->GetText());
        std::vector<std::string> zahlen = Zahlen(fenstertext);
        ASSERT_FALSE(zahlen.empty());
        for (const std::string& z : zahlen) {
            EXPECT_GE(Vorkommen(text, z), Vorkommen(fenstertext, z)) << z;
        }
        // Nothing lies outside the A4 sheet (595 x 842 points).
        for (const PdfWort& w : PdfWoerter(datei, static_cast<int>(k + 1))) {
            EXPECT_TRUE(w.Links >= 0 && w.Rechts <= 595.3 && w.Oben >= 0 && w.Unten <= 841.9) << w.Text;
        }
    }
}

namespace {

// Points from the left edge of the sheet for a logical x on the PDF page:
// 5 mm margin, then 200 mm for 533 units.
double PunkteVonLinks(int x) { return (5.0 + x * 200.0 / 533.0) * 72.0 / 25.4; }

}  // namespace

// The finance report on paper: every amount ends at one of its two columns
// (right - 1150 and right - 150 design units: x 242 and 495), the labels start
// at the page margin (37) and at the stops 310, 360 and 1100 (x 78, 90, 277).
TEST(Berichtsseiten, FinanzberichtSpaltenUndTabstoppsAufDemPapier) {
    Berechnetesspiel spiel;
    auto bericht = spiel.Bericht("finanz");
    const auto datei = spiel.Ordner / "finanz.pdf";
    TBericht* seiten[] = {bericht.get()};
    ASSERT_TRUE(PdfSchreiben(datei, "Finanzbericht", seiten, false).Erfolg);
    const std::vector<PdfWort> woerter = PdfWoerter(datei, 1);
    constexpr double kToleranz = 0.3;  // points; Qt places glyphs on its device pixels

    int links = 0, rechts = 0;
    const QRegularExpression betrag(QStringLiteral("^-?\\d+,\\d{3}$"));
    for (const PdfWort& w : woerter) {
        if (!betrag.match(QString::fromStdString(w.Text)).hasMatch()) continue;
        SCOPED_TRACE(w.Text + " at " + std::to_string(w.Rechts));
        if (std::abs(w.Rechts - PunkteVonLinks(242)) < kToleranz) {
            ++links;
        } else {
            EXPECT_NEAR(w.Rechts, PunkteVonLinks(495), kToleranz);
            ++rechts;
        }
    }
    EXPECT_EQ(links, 8);         // the eight asset amounts of the balance sheet
    EXPECT_EQ(rechts, 28 + 10);  // the cash-flow rows and the liabilities side

    struct Anfang {
        const char* wort;
        int x;
    };
    for (const Anfang& a : {Anfang{"AKTIVA", 37}, Anfang{"Einzahlungen", 78}, Anfang{"Verkauf", 90},
                            Anfang{"Kassenanfangsbestand", 90}, Anfang{"Eigenkapital", 277}, Anfang{"PASSIVA", 277}}) {
        SCOPED_TRACE(a.wort);
        const auto it =
            std::find_if(woerter.begin(), woerter.end(), [&](const PdfWort& w) { return w.Text == a.wort; });
        ASSERT_NE(it, woerter.end());
        EXPECT_NEAR(it->Links, PunkteVonLinks(a.x), kToleranz);
    }
}

namespace {

// Pixels of a page rendered at kDpi for a logical x or y: 5 mm margin, then
// 200 mm for 533 units.
constexpr int kDpi = 300;
double PixelJeEinheit() { return 200.0 / 533.0 / 25.4 * kDpi; }
int Pixel(double logisch) { return static_cast<int>((5.0 / 25.4 * kDpi) + logisch * PixelJeEinheit()); }

// A title frame found on the page: the rows of its outline and the columns
// between its left and right edge.
struct Rahmen {
    int Oben, Unten, Links, Rechts;
};

// The frames are the only tall dark runs in the column of their left edge
// (logical x 37 to 38); a rule crosses that column in a run one unit high.
std::vector<Rahmen> RahmenFinden(const PdfBild& bild) {
    std::vector<Rahmen> rahmen;
    const int spalte = Pixel(37.5);
    const int hoch = static_cast<int>(10 * PixelJeEinheit());
    for (int y = 0; y < bild.Hoehe;) {
        if (!bild.Dunkel(spalte, y)) {
            ++y;
            continue;
        }
        int ende = y;
        while (ende + 1 < bild.Hoehe && bild.Dunkel(spalte, ende + 1)) ++ende;
        if (ende - y > hoch) rahmen.push_back({y, ende, Pixel(38.5), Pixel(493.5)});
        y = ende + 1;
    }
    return rahmen;
}

// How many pixels of row y between the frame's edges are dark.
int DunkleInDerZeile(const PdfBild& bild, const Rahmen& r, int y) {
    int n = 0;
    for (int x = r.Links; x < r.Rechts; ++x) n += bild.Dunkel(x, y) ? 1 : 0;
    return n;
}

}  // namespace

// Each title box holds its title's ink, accents and descenders (g, p, y, §,
// parentheses) included: inside the frame, a white row parts the ink from the
// top and from the bottom bar, and the rows just below the frame stay white.
TEST(Berichtsseiten, TitelBleibenInIhremRahmen) {
    Berechnetesspiel spiel;
    std::vector<std::unique_ptr<TBericht>> berichte;
    const auto datei = spiel.Ordner / "titel.pdf";
    ASSERT_NO_FATAL_FAILURE(AlleArtenSchreiben(spiel, datei, berichte));

    int rahmenzahl = 0;
    for (std::size_t k = 0; k < kSeiten.size(); ++k) {
        SCOPED_TRACE(kSeiten[k].art);
        const PdfBild bild = PdfSeitenbild(datei, static_cast<int>(k + 1), kDpi);
        ASSERT_GT(bild.Breite, 0);
        const std::vector<Rahmen> rahmen = RahmenFinden(bild);
        ASSERT_FALSE(rahmen.empty());
        for (const Rahmen& r : rahmen) {
            SCOPED_TRACE("frame from pixel row " + std::to_string(r.Oben) + " to " + std::to_string(r.Unten));
            ++rahmenzahl;
            const int breite = r.Rechts - r.Links;
            // From the top: the bar (rows dark all across), a white row, the
            // ink, a white row, the bottom bar.
            int y = r.Oben;
            while (y <= r.Unten && DunkleInDerZeile(bild, r, y) == breite) ++y;
            EXPECT_EQ(DunkleInDerZeile(bild, r, y), 0) << "ink touches the top bar at row " << y;
            int u = r.Unten;
            while (u >= y && DunkleInDerZeile(bild, r, u) == breite) --u;
            EXPECT_LT(u, r.Unten) << "no bottom bar";
            EXPECT_EQ(DunkleInDerZeile(bild, r, u), 0) << "ink touches the bottom bar at row " << u;
            int tinte = 0;
            for (int z = y; z <= u; ++z) tinte += DunkleInDerZeile(bild, r, z);
            EXPECT_GT(tinte, 0) << "an empty title box";
            // Nothing pokes out below the frame within three units.
            for (int z = r.Unten + 1; z <= r.Unten + static_cast<int>(3 * PixelJeEinheit()); ++z)
                EXPECT_EQ(DunkleInDerZeile(bild, r, z), 0) << "ink below the frame at row " << z;
        }
    }
    EXPECT_GE(rahmenzahl, 10);
}
