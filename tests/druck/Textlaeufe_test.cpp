// No text of a printed report overprints another, and one condensed to fit
// keeps a blank's width from its neighbour: every report of a table of
// extreme games (prohibitive prices, a market of no volume, amounts of a
// billion, no production, six companies over the whole game) painted on a PDF
// page, each text run measured with the real face's advance widths.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <memory>
#include <optional>
#include <sstream>
#include <vector>

#include "druck/Berichtsseite.h"
#include "druck/PdfBerichte.h"
#include "druck/QtZeichenflaeche.h"
#include "druck/Schriftwahl.h"
#include "model/Zeichensatz.h"
#include "spiel/Spiel.h"
#include "support/Meldungsrekorder.h"
#include "support/TempOrdner.h"

namespace {

// A run of text on the page: its ink-bearing part (leading and trailing
// blanks left out) across, and its em box (the line it stands on) down, in
// logical units; whether it was condensed, and the width of a blank in its
// font as set.
struct Lauf {
    std::string Text;
    double Links, Rechts, Oben, Unten;
    bool Gestaucht;
    double Leerzeichen;
};

// Paints through the drawing surface of the printout and measures each text
// run on its own: the face "Helvetica" resolves to, at 1000 pixels to the em,
// with the alignment and, for condensed text, the width the run was given.
class Laufmesser final : public Zeichenflaeche {
public:
    explicit Laufmesser(QtZeichenflaeche& innen) : innen_(innen) {}
    std::vector<Lauf> Laeufe;

    Schriftart SchriftWaehlen(const Schriftart& s) override {
        schrift_ = s;
        return innen_.SchriftWaehlen(s);
    }
    Stift StiftWaehlen(const Stift& s) override { return innen_.StiftWaehlen(s); }
    void AusrichtungSetzen(Ausrichtung a) override {
        ausrichtung_ = a;
        innen_.AusrichtungSetzen(a);
    }
    Abbildung AbbildungSetzen(const Abbildung& a) override { return innen_.AbbildungSetzen(a); }
    void TextAusgeben(int x, int y, std::string_view text) override {
        innen_.TextAusgeben(x, y, text);
        Messen(x, y, text, std::nullopt);
    }
    void TextGestauchtAusgeben(int x, int y, std::string_view text, int breite) override {
        innen_.TextGestauchtAusgeben(x, y, text, breite);
        Messen(x, y, text, breite);
    }
    void Linie(int x1, int y1, int x2, int y2) override { innen_.Linie(x1, y1, x2, y2); }
    void RahmenZeichnen(const Rechteck& r, uint32_t farbe) override { innen_.RahmenZeichnen(r, farbe); }
    Rechteck Clipbox() const override { return innen_.Clipbox(); }
    uint32_t Textfarbe() const override { return innen_.Textfarbe(); }
    int Textbreite(std::string_view text) const override { return innen_.Textbreite(text); }
    int MittlereZeichenbreite() const override { return innen_.MittlereZeichenbreite(); }

private:
    void Messen(int x, int y, std::string_view text, std::optional<int> breite) {
        QFont font(SchriftfamilieAufloesen(schrift_.Name));
        font.setPixelSize(1000);
        font.setKerning(false);
        font.setHintingPreference(QFont::PreferNoHinting);
        const QFontMetricsF metrik(font);
        const QString q = QString::fromStdString(Cp1252NachUtf8(text));
        const qsizetype anfang = q.size() - QStringView(q).trimmed().size() == 0 ? 0 : [&] {
            qsizetype i = 0;
            while (i < q.size() && q[i] == QLatin1Char(' ')) ++i;
            return i;
        }();
        const QString kern = q.trimmed();
        if (kern.isEmpty()) return;
        double masstab = schrift_.Zeichenhoehe / 1000.0;
        const double leerzeichen = metrik.horizontalAdvance(QLatin1Char(' ')) * masstab;
        double ganz = metrik.horizontalAdvance(q) * masstab;
        if (breite && ganz > 0) {
            masstab *= *breite / ganz;
            ganz = *breite;
        }
        double links = x;
        if (ausrichtung_ == Ausrichtung::Rechts) links -= ganz;
        if (ausrichtung_ == Ausrichtung::Mitte) links -= ganz / 2;
        links += metrik.horizontalAdvance(q.left(anfang)) * masstab;
        Laeufe.push_back({Cp1252NachUtf8(text), links, links + metrik.horizontalAdvance(kern) * masstab,
                          static_cast<double>(y), static_cast<double>(y + schrift_.Zeichenhoehe), breite.has_value(),
                          leerzeichen});
    }

    QtZeichenflaeche& innen_;
    Schriftart schrift_{"Helvetica", 10, 400, false};
    Ausrichtung ausrichtung_ = Ausrichtung::Links;
};

// The runs of bericht painted on an A4 page within the PDF's margins.
std::vector<Lauf> Seitenlaeufe(TBericht& bericht) {
    QImage bild(1, 1, QImage::Format_RGB32);
    QPainter maler(&bild);
    const QSizeF seite((210 - 2 * kPdfRandMm) / 25.4 * 1200, (297 - 2 * kPdfRandMm) / 25.4 * 1200);
    QtZeichenflaeche innen(maler, seite);
    Laufmesser dc(innen);
    dc.AbbildungSetzen({true, kLogischeSeitenbreite, kLogischeSeitenhoehe, static_cast<int>(seite.width()),
                        static_cast<int>(seite.height())});
    bericht.Print(dc);
    return std::move(dc.Laeufe);
}

// Every pair of runs whose cells share height and whose ink shares width.
std::string Ueberschneidungen(const std::vector<Lauf>& laeufe) {
    std::ostringstream text;
    for (std::size_t i = 0; i < laeufe.size(); ++i)
        for (std::size_t j = i + 1; j < laeufe.size(); ++j) {
            const Lauf& a = laeufe[i];
            const Lauf& b = laeufe[j];
            const double senkrecht = std::min(a.Unten, b.Unten) - std::max(a.Oben, b.Oben);
            const double waagrecht = std::min(a.Rechts, b.Rechts) - std::max(a.Links, b.Links);
            if (senkrecht > 0 && waagrecht > 0)
                text << "'" << a.Text << "' and '" << b.Text << "' overlap by " << waagrecht << " at y " << a.Oben
                     << "\n";
        }
    return text.str();
}

// Every condensed run that stands closer than a blank's width to a run left
// of it on its line: squeezed that close, two figures read as one
// ("46750000,000328710,938").
std::string ZuEng(const std::vector<Lauf>& laeufe) {
    std::ostringstream text;
    for (const Lauf& b : laeufe) {
        if (!b.Gestaucht) continue;
        for (const Lauf& a : laeufe) {
            const double senkrecht = std::min(a.Unten, b.Unten) - std::max(a.Oben, b.Oben);
            if (&a == &b || senkrecht <= 0 || a.Rechts > b.Rechts) continue;
            if (b.Links - a.Rechts < b.Leerzeichen)
                text << "'" << b.Text << "' stands " << b.Links - a.Rechts << " after '" << a.Text << "' at y "
                     << b.Oben << "\n";
        }
    }
    return text.str();
}

struct Eingabe {
    int unternehmen;  // 0-based; -1 for the game leader
    const char* feld;
    const char* wert;
};

struct Extremspiel {
    const char* name;
    int unternehmen;
    int perioden;  // computed (and all but the last closed) with the inputs
    std::vector<Eingabe> eingaben;
};

const Extremspiel kSpiele[] = {
    {"sechs Unternehmen über das ganze Spiel", 6, 6, {}},
    {"Preis ohne Absatz und Preis null", 4, 2, {{0, "Preis", "999999999"}, {1, "Preis", "0"}}},
    {"Markt ohne Volumen", 3, 2, {{-1, "Marktvolumen", "0.000001"}}},
    {"Markt ohne Grenzen", 3, 1, {{-1, "Marktvolumen", "999999999"}}},
    {"Beträge von einer Milliarde",
     6,
     2,
     {{0, "Werbung", "999999999"},
      {1, "Technologie", "999999999"},
      {2, "Wertpapiere", "999999999"},
      {3, "Investitionen", "99999"},
      {4, "Einstellung", "99999"},
      {5, "GeplanteDivid", "99999999"}}},
    {"keine Fertigung",
     4,
     2,
     {{0, "Menge", "0"}, {1, "Entlassung", "99999"}, {2, "Zusatzkosten", "999"}, {3, "Vertrieb", "99999"}}},
};

// A game of its own folder, begun by the test.
struct Partie {
    TempOrdner Ordner;
    Meldungsrekorder Meldungen;
    Spiel Sp{Ordner.Pfad(), IniOrte(std::vector{Ordner.Pfad()}), Meldungen};
};

}  // namespace

TEST(Textlaeufe, KeinTextUeberdrucktEinenAnderen) {
    for (const Extremspiel& fall : kSpiele) {
        SCOPED_TRACE(fall.name);
        Partie spiel;
        ASSERT_TRUE(spiel.Sp.Neu({fall.unternehmen, "Dr. Muster", "Aula", true}));
        for (int p = 1; p <= fall.perioden; ++p) {
            for (const Eingabe& e : fall.eingaben) {
                const std::vector<Texteingabe> eingabe{{e.feld, e.wert}};
                const Ergebnis gesetzt = e.unternehmen < 0 ? spiel.Sp.SLEingabenSetzen(eingabe)
                                                           : spiel.Sp.UNEingabenSetzen(e.unternehmen, eingabe);
                ASSERT_TRUE(gesetzt) << e.feld << ": " << gesetzt.Text;
            }
            ASSERT_TRUE(spiel.Sp.Berechnen());
            if (p < fall.perioden) {
                ASSERT_TRUE(spiel.Sp.Abschliessen());
            }
        }
        for (const Berichtsartzeile& zeile : Berichtsarten()) {
            const bool firma = IstUnternehmensbericht(zeile.Art);
            for (int c = 0; c < (firma ? fall.unternehmen : 1); ++c) {
                SCOPED_TRACE(std::string(zeile.Name) + " of company " + std::to_string(c + 1));
                auto bericht = spiel.Sp.BerichtErzeugen(zeile.Art, c, spiel.Sp.Berichtsslot());
                ASSERT_NE(bericht, nullptr);
                const std::vector<Lauf> laeufe = Seitenlaeufe(*bericht);
                ASSERT_FALSE(laeufe.empty());
                EXPECT_EQ(Ueberschneidungen(laeufe), "");
                EXPECT_EQ(ZuEng(laeufe), "");
            }
        }
    }
}
