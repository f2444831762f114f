// The drawing surface on a QPainter: the face that "Helvetica" becomes, text
// widths that agree with the core's width table (so the padding of the
// numbers holds on paper), the isotropic mapping with its clip box, and where
// text, lines and frames land in device pixels.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <optional>

#include "druck/QtZeichenflaeche.h"
#include "druck/Schriftwahl.h"
#include "reports/Zahlenformat.h"
#include "support/TempOrdner.h"

namespace {

// A white image and a painter on it.
struct Bild {
    QImage Flaeche;
    QPainter Maler;
    Bild(int breite, int hoehe) : Flaeche(breite, hoehe, QImage::Format_RGB32) {
        Flaeche.fill(Qt::white);
        Maler.begin(&Flaeche);
    }
    // Whether pixel (x, y) is dark.
    bool Dunkel(int x, int y) const { return qGray(Flaeche.pixel(x, y)) < 128; }
    // The first and last column (or row) that holds a dark pixel, or nothing.
    std::optional<std::pair<int, int>> DunklerBereich(bool spalten) const {
        const int aussen = spalten ? Flaeche.width() : Flaeche.height();
        const int innen = spalten ? Flaeche.height() : Flaeche.width();
        std::optional<std::pair<int, int>> bereich;
        for (int i = 0; i < aussen; ++i)
            for (int j = 0; j < innen; ++j)
                if (spalten ? Dunkel(i, j) : Dunkel(j, i)) bereich = std::pair{bereich ? bereich->first : i, i};
        return bereich;
    }
    std::optional<std::pair<int, int>> DunkleSpalten() const { return DunklerBereich(true); }
    std::optional<std::pair<int, int>> DunkleZeilen() const { return DunklerBereich(false); }
};

}  // namespace

TEST(Schriftwahl, HelveticaWirdNimbusSansUndQtNimmtDieseSchrift) {
    EXPECT_EQ(SchriftfamilieAufloesen("Helvetica").toStdString(), "Nimbus Sans");
    const QFont font = QtSchrift({"Helvetica", 10, 400, false}, 40.0, 96.0);
    // Debian installs the face twice (Type 1 and OpenType), so Qt may add the
    // foundry to the name.
    EXPECT_TRUE(QFontInfo(font).family().startsWith(QStringLiteral("Nimbus Sans")))
        << QFontInfo(font).family().toStdString();
    EXPECT_FALSE(font.kerning());
}

// Helvetica's advance widths per 1000 units of the em: each digit 556, blank,
// comma and period 278, hyphen 333. A character height of 1000 logical units
// without a mapping gives those widths directly.
TEST(QtZeichenflaeche, TextbreitenWieDieBreitentabelleDesKerns) {
    Bild bild(10, 10);
    QtZeichenflaeche dc(bild.Maler, QSizeF(10, 10));
    dc.SchriftWaehlen({"Helvetica", 1000, 400, false});
    struct Fall {
        const char* text;
        int breite;
    };
    for (const Fall& f : {Fall{"0", 556}, Fall{"7", 556}, Fall{" ", 278}, Fall{",", 278}, Fall{".", 278},
                          Fall{"-", 333}, Fall{"  -12,345", 278 * 2 + 333 + 556 * 5 + 278}}) {
        SCOPED_TRACE(f.text);
        EXPECT_EQ(dc.Textbreite(f.text), f.breite);
        EXPECT_EQ(dc.Textbreite(f.text), Textbreite1000(f.text));
    }
    // A padded amount is exactly as wide as the digits it was padded to.
    EXPECT_EQ(dc.Textbreite(Betrag(1.5f, 3, 7)), dc.Textbreite("0000000"));
}

TEST(QtZeichenflaeche, IsotropeAbbildungUndClipbox) {
    struct Fall {
        const char* name;
        int breite, hoehe;  // device page in pixels
        double masstab;     // the smaller of the two ratios
        Rechteck clip;      // the device page in logical units, rounded
    };
    // 1066 x 2000: 2 pixels per unit across, so the page is 1000 units high.
    // 2000 x 1422: 2 pixels per unit down, so the page is 1000 units wide.
    for (const Fall& f :
         {Fall{"hochkant", 1066, 2000, 2.0, {0, 0, 533, 1000}}, Fall{"quer", 2000, 1422, 2.0, {0, 0, 1000, 711}}}) {
        SCOPED_TRACE(f.name);
        Bild bild(1, 1);
        QtZeichenflaeche dc(bild.Maler, QSizeF(f.breite, f.hoehe));
        EXPECT_EQ(dc.Clipbox(), (Rechteck{0, 0, f.breite, f.hoehe}));  // one unit per pixel before the mapping
        const Abbildung vorher = dc.AbbildungSetzen({true, 533, 711, f.breite, f.hoehe});
        EXPECT_FALSE(vorher.Isotrop);
        EXPECT_DOUBLE_EQ(dc.Masstab(), f.masstab);
        EXPECT_EQ(dc.Clipbox(), f.clip);
        dc.AbbildungSetzen(vorher);
        EXPECT_DOUBLE_EQ(dc.Masstab(), 1.0);
    }
}

// An A4 page within margins of 5 mm is 200 x 287 mm: the 533 units across
// fill its width, and it is 533 * 287 / 200 = 764.9 units high.
TEST(QtZeichenflaeche, PdfSeiteA4MitRand) {
    TempOrdner ordner;
    QPdfWriter pdf(QString::fromStdString((ordner / "a4.pdf").string()));
    pdf.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter));
    QPainter maler(&pdf);
    QtZeichenflaeche dc(maler, QSizeF(pdf.width(), pdf.height()));
    dc.AbbildungSetzen({true, 533, 711, pdf.width(), pdf.height()});
    EXPECT_EQ(dc.Clipbox(), (Rechteck{0, 0, 533, 765}));
}

// Two pixels per unit: right-aligned text ends at its x, centred text is
// centred on it, left-aligned text starts there; the top of the character
// cell is at y, so capitals begin a little below it.
TEST(QtZeichenflaeche, TextLinienUndRahmenLiegenWoSieSollen) {
    struct Fall {
        const char* name;
        Ausrichtung ausrichtung;
        int links, rechts;  // expected dark columns (device pixels), give or take a side bearing of 3
    };
    const int x = 100;  // logical; 200 pixels
    for (const Fall& f : {Fall{"links", Ausrichtung::Links, 200, 258}, Fall{"rechts", Ausrichtung::Rechts, 142, 200},
                          Fall{"mitte", Ausrichtung::Mitte, 171, 229}}) {
        SCOPED_TRACE(f.name);
        Bild bild(400, 100);
        QtZeichenflaeche dc(bild.Maler, QSizeF(400, 100));
        dc.AbbildungSetzen({true, 200, 50, 400, 100});
        dc.SchriftWaehlen({"Helvetica", 20, 400, false});
        dc.AusrichtungSetzen(f.ausrichtung);
        dc.TextAusgeben(x, 5, "HH");  // two H of 0.722 em: 2 * 0.722 * 40 = 57.8 pixels
        bild.Maler.end();
        const auto spalten = bild.DunkleSpalten();
        ASSERT_TRUE(spalten);
        EXPECT_NEAR(spalten->first, f.links, 5);
        EXPECT_NEAR(spalten->second, f.rechts, 5);
        // Cell top at 10 pixels; the base line lies the ascent of a
        // Helvetica cell below it (0.905 em: 36.2 pixels, not the 1.075 em
        // Nimbus Sans declares), and capitals 0.729 em (29 pixels) high stand
        // on it.
        const auto zeilen = bild.DunkleZeilen();
        ASSERT_TRUE(zeilen);
        EXPECT_NEAR(zeilen->second, 10 + 36 - 1, 1);
        EXPECT_NEAR(zeilen->second - zeilen->first, 29, 2);
    }
    {
        // Condensed to 20 units (40 pixels) instead of 57.8 pixels, right
        // edge and height kept.
        SCOPED_TRACE("gestaucht");
        Bild bild(400, 100);
        QtZeichenflaeche dc(bild.Maler, QSizeF(400, 100));
        dc.AbbildungSetzen({true, 200, 50, 400, 100});
        dc.SchriftWaehlen({"Helvetica", 20, 400, false});
        dc.AusrichtungSetzen(Ausrichtung::Rechts);
        dc.TextGestauchtAusgeben(x, 5, "HH", 20);
        bild.Maler.end();
        const auto spalten = bild.DunkleSpalten();
        ASSERT_TRUE(spalten);
        EXPECT_NEAR(spalten->first, 160, 4);
        EXPECT_NEAR(spalten->second, 200, 4);
        const auto zeilen = bild.DunkleZeilen();
        ASSERT_TRUE(zeilen);
        EXPECT_NEAR(zeilen->second - zeilen->first, 29, 2);
    }
    {
        SCOPED_TRACE("Linie mit Stift 2");
        Bild bild(400, 100);
        QtZeichenflaeche dc(bild.Maler, QSizeF(400, 100));
        dc.AbbildungSetzen({true, 200, 50, 400, 100});
        dc.StiftWaehlen({2, 0});
        dc.Linie(10, 20, 190, 20);
        bild.Maler.end();
        EXPECT_EQ(bild.DunkleSpalten(), (std::pair{20, 379}));
        EXPECT_EQ(bild.DunkleZeilen(), (std::pair{38, 41}));  // 4 pixels centred on y = 40
    }
    {
        SCOPED_TRACE("Rahmen");
        Bild bild(400, 100);
        QtZeichenflaeche dc(bild.Maler, QSizeF(400, 100));
        dc.AbbildungSetzen({true, 200, 50, 400, 100});
        dc.RahmenZeichnen({10, 10, 50, 30}, 0);
        bild.Maler.end();
        // One unit (2 pixels) inside the rectangle, right and bottom edges excluded.
        EXPECT_EQ(bild.DunkleSpalten(), (std::pair{20, 99}));
        EXPECT_EQ(bild.DunkleZeilen(), (std::pair{20, 59}));
        EXPECT_TRUE(bild.Dunkel(21, 40) && bild.Dunkel(98, 40) && bild.Dunkel(60, 21) && bild.Dunkel(60, 58));
        EXPECT_FALSE(bild.Dunkel(22, 40) || bild.Dunkel(97, 40) || bild.Dunkel(60, 22) || bild.Dunkel(60, 57));
    }
}
