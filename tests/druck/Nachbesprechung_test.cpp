// The debrief on paper and as pictures: the pages and their titles, the
// tables below the charts holding the charts' own points, text as text and
// lines as vectors; the chart's axes.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <sstream>

#include "druck/Diagramm.h"
#include "druck/Diagrammbild.h"
#include "druck/Diagrammmaler.h"
#include "druck/Nachbesprechungsseiten.h"
#include "qt/Gespieltesspiel.h"
#include "support/Pdfwerkzeuge.h"
#include "support/TempOrdner.h"

namespace {

// The words after the name of the first (or last) layout line that begins
// with name: a table's row (on a chart's page the legend comes first, on the
// ranking's page the breakdown's head comes last).
std::vector<std::string> Tabellenzeile(const std::string& seite, const std::string& name, bool letzte = false) {
    std::istringstream zeilen(seite);
    std::vector<std::string> gefunden;
    for (std::string zeile; std::getline(zeilen, zeile);) {
        const std::size_t a = zeile.find_first_not_of(' ');
        if (a == std::string::npos || zeile.compare(a, name.size(), name) != 0) continue;
        std::istringstream woerter(zeile.substr(a + name.size()));
        gefunden.clear();
        for (std::string w; woerter >> w;) gefunden.push_back(w);
        if (!letzte) break;
    }
    return gefunden;
}

}  // namespace

TEST(Nachbesprechung, AchseAusRundenSchritten) {
    const struct {
        double Von, Bis;
        Achse Erwartet;
    } faelle[] = {
        {5.45, 6.15, {5.4, 6.2, 0.2, 1}},
        {-3.32, 2.14, {-4, 4, 2, 0}},
        {0, 25, {0, 25, 5, 0}},
        {0, 12, {0, 12.5, 2.5, 1}},
        {100, 100, {90, 110, 5, 0}},
        {0, 0, {-1, 1, 0.5, 1}},
        {0.012, 0.031, {0.01, 0.035, 0.005, 3}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::to_string(f.Von) + " .. " + std::to_string(f.Bis));
        const Achse a = AchseWaehlen(f.Von, f.Bis);
        EXPECT_NEAR(a.Von, f.Erwartet.Von, 1e-9);
        EXPECT_NEAR(a.Bis, f.Erwartet.Bis, 1e-9);
        EXPECT_DOUBLE_EQ(a.Schritt, f.Erwartet.Schritt);
        EXPECT_EQ(a.Stellen, f.Erwartet.Stellen);
    }
}

TEST(Nachbesprechung, DiagrammDerMessgroessen) {
    Gespieltesspiel spiel(3, 2);
    const std::optional<Verlauf> v = VerlaufLesen(spiel.Sp);
    ASSERT_TRUE(v);
    const Diagramm preis = DiagrammBauen(*v, *MessgroesseSuchen("Preis"));
    ASSERT_EQ(preis.Reihen.size(), 3u);
    EXPECT_EQ(preis.Reihen[2].Name, "Unternehmen 3");
    ASSERT_EQ(preis.Reihen[2].Punkte.size(), 3u);
    // The prices the game was played with (the initial situation's default 5.70).
    EXPECT_FLOAT_EQ(preis.Reihen[2].Punkte[0].Wert, 5.7f);
    EXPECT_FLOAT_EQ(preis.Reihen[2].Punkte[2].Wert, 5.9f);

    const Diagramm markt = DiagrammBauen(*v, *MessgroesseSuchen("Gesamtabsatz"));
    ASSERT_EQ(markt.Reihen.size(), 1u);
    EXPECT_EQ(markt.Reihen[0].Name, "Markt");
    EXPECT_EQ(markt.Reihen[0].Stil, Marktstil);

    const Diagramm note = DiagrammBauen(*v, *MessgroesseSuchen("NoteCashflowRate"));
    EXPECT_EQ(note.Werteachse.Von, 1);
    EXPECT_EQ(note.Werteachse.Bis, 6);
    const Diagramm personal = DiagrammBauen(*v, *MessgroesseSuchen("Fertigungspersonal"));
    EXPECT_GE(personal.Werteachse.Schritt, 1);
    EXPECT_EQ(personal.Werteachse.Stellen, 0);
}

TEST(Nachbesprechung, PdfMitTitelnUndWertenAlsText) {
    Gespieltesspiel spiel(4, 3);
    const std::optional<Verlauf> v = VerlaufLesen(spiel.Sp);
    ASSERT_TRUE(v);
    const Nachbesprechung n{*v, RangfolgeBerechnen(*v, 3, Vorgabegewichte()), "", "01.02.2003"};
    const auto datei = spiel.Ordner / "nachbesprechung.pdf";
    ASSERT_TRUE(NachbesprechungSchreiben(datei, n, true));

    const int seiten = 2 + static_cast<int>(Messgroessen().size());
    ASSERT_EQ(PdfSeitenzahl(datei), seiten);
    const std::string deckblatt = PdfSeitentext(datei, 1);
    for (const char* text :
         {"Nachbesprechung", "Dozent: Dr. Muster", "Veranstaltungsort: Aula",
          "Gespielte Perioden: 1 bis 3 (Geschäftsjahre 2001 bis 2003)", "Datum: 01.02.2003", "Unternehmen: 4"})
        EXPECT_NE(deckblatt.find(text), std::string::npos) << text;
    const std::string reihung = PdfSeitentext(datei, 2);
    EXPECT_NE(reihung.find("Rangfolge nach Periode 3 (Geschäftsjahr 2003)"), std::string::npos);
    EXPECT_NE(reihung.find("Aufschlüsselung"), std::string::npos);
    const Rangeintrag& erster = n.Reihung.Eintraege.front();
    EXPECT_EQ(Tabellenzeile(reihung, erster.Name), (std::vector<std::string>{"1.", Punktzahltext(erster.Punktzahl)}));

    // Each measure's page: its title, and for every series the row of the
    // values as the chart holds them.
    for (int s = 3; s <= seiten; ++s) {
        const Messgroesse& m = Messgroessen()[static_cast<std::size_t>(s - 3)];
        SCOPED_TRACE(m.Name);
        const std::string text = PdfSeitentext(datei, s);
        EXPECT_EQ(text.find(std::string(m.Bezeichnung)), text.find_first_not_of(" \n"));
        EXPECT_NE(text.find("Seite " + std::to_string(s) + " von " + std::to_string(seiten)), std::string::npos);
        for (const Diagrammreihe& r : DiagrammBauen(*v, m).Reihen) {
            std::vector<std::string> werte;
            for (const Diagrammpunkt& p : r.Punkte) werte.push_back(Anzeigetext(m, p.Wert));
            EXPECT_EQ(Tabellenzeile(text, r.Name, true), werte) << r.Name;
        }
    }
    // Lines are drawn, not pictures: the file holds no image at all.
    const std::string bilder = Ausfuehren("pdfimages", {"-list", datei.string()});
    EXPECT_EQ(std::count(bilder.begin(), bilder.end(), '\n'), 2) << bilder;  // the two lines of the head
}

// With six companies the breakdown's columns are narrow; each head still
// names its company: the numbers in the head are those of the places'
// order.
TEST(Nachbesprechung, AufschluesselungNenntJedesUnternehmen) {
    Gespieltesspiel spiel(6, 1);
    const std::optional<Verlauf> v = VerlaufLesen(spiel.Sp);
    ASSERT_TRUE(v);
    const Nachbesprechung n{*v, RangfolgeBerechnen(*v, 1, Vorgabegewichte()), "", "01.02.2001"};
    const auto datei = spiel.Ordner / "nachbesprechung.pdf";
    ASSERT_TRUE(NachbesprechungSchreiben(datei, n, true));

    std::istringstream zeilen(PdfSeitentext(datei, 2));
    std::string zeile;
    while (std::getline(zeilen, zeile) && zeile.find("Aufschlüsselung: Wert und Punkte") == std::string::npos) {}
    while (std::getline(zeilen, zeile) && zeile.find_first_not_of(' ') == std::string::npos) {}
    std::vector<std::string> nummern, erwartet;
    std::istringstream woerter(zeile);
    for (std::string w; woerter >> w;)
        if (w.find_first_not_of("0123456789") == std::string::npos) nummern.push_back(w);
    for (const Rangeintrag& e : n.Reihung.Eintraege) erwartet.push_back(std::to_string(e.Unternehmen + 1));
    EXPECT_EQ(nummern, erwartet) << zeile;
}

TEST(Nachbesprechung, BildAlsPngUndSvg) {
    Gespieltesspiel spiel(2, 1);
    const std::optional<Verlauf> v = VerlaufLesen(spiel.Sp);
    ASSERT_TRUE(v);
    const Diagramm d = DiagrammBauen(*v, *MessgroesseSuchen("Umsatz"));
    EXPECT_EQ(BildformatVon("a/umsatz.PNG"), Bildformat::Png);
    EXPECT_EQ(BildformatVon("umsatz.svg"), Bildformat::Svg);
    EXPECT_EQ(BildformatVon("umsatz.pdf"), std::nullopt);

    const auto png = spiel.Ordner / "umsatz.png";
    ASSERT_TRUE(DiagrammbildSchreiben(png, d, Bildformat::Png, false));
    const QImage bild(QString::fromStdString(png.string()));
    EXPECT_EQ(bild.size(), QSize(1800, 1100));
    // The first company's colour is on the picture.
    bool blau = false;
    for (int y = 0; y < bild.height() && !blau; y += 2)
        for (int x = 0; x < bild.width() && !blau; x += 2) blau = bild.pixelColor(x, y) == StilVon(0).Farbe;
    EXPECT_TRUE(blau);

    const auto svg = spiel.Ordner / "umsatz.svg";
    ASSERT_TRUE(DiagrammbildSchreiben(svg, d, Bildformat::Svg, false));
    QFile datei(QString::fromStdString(svg.string()));
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QString inhalt = QString::fromUtf8(datei.readAll());
    EXPECT_TRUE(inhalt.contains(QStringLiteral("<title>Umsatz</title>")));
    EXPECT_TRUE(inhalt.contains(QStringLiteral(">Unternehmen 2</text>")));
    EXPECT_TRUE(inhalt.contains(QStringLiteral("<path"))) << "lines as vectors";

    // A file that cannot be written is said so, and nothing is left behind.
    const Ergebnis e = DiagrammbildSchreiben(spiel.Ordner / "fehlt" / "x.png", d, Bildformat::Png, true);
    EXPECT_FALSE(e);
    EXPECT_NE(e.Text.find("kann nicht geschrieben werden"), std::string::npos);
}

TEST(Nachbesprechung, ZweigGestricheltDaneben) {
    // A what-if copy of a three-period game with company 2 cheaper in period
    // 1: beside the game, its series in every chart and table, named after
    // its folder, in their companies' colours but dashed and hollow.
    Gespieltesspiel spiel(3, 3);
    TempOrdner zweige;
    const std::filesystem::path wenn = zweige / "billiger";
    ASSERT_TRUE(spiel.Zweig(wenn, 1, 1, {"Preis", "4.9"}));
    const std::optional<Verlauf> v = VerlaufLesen(spiel.Sp);
    const Wertergebnis<Verlauf> zweig = ZweigLesen(spiel.Sp, wenn, std::nullopt, "test");
    ASSERT_TRUE(v);
    ASSERT_TRUE(zweig) << zweig.Text;

    const Messgroesse& umsatz = *MessgroesseSuchen("Umsatz");
    Diagramm d = DiagrammBauen(*v, umsatz);
    ZweigHinzufuegen(d, zweig.Wert(), umsatz, "billiger");
    ASSERT_EQ(d.Reihen.size(), 6u);
    const Diagrammreihe& r = d.Reihen[4];
    EXPECT_EQ(r.Name, "Unternehmen 2 (billiger)");
    EXPECT_EQ(r.Stil, Zweigstil + 1);
    EXPECT_EQ(StilVon(r.Stil).Farbe, StilVon(1).Farbe);
    EXPECT_TRUE(StilVon(r.Stil).Hohl);
    EXPECT_FALSE(StilVon(r.Stil).Strichmuster.isEmpty());
    // The branch's own figures, the period it changed among them.
    ASSERT_EQ(r.Punkte.size(), 4u);
    EXPECT_EQ(r.Punkte[1].Wert, zweig.Wert().Wert(umsatz, 1, 1));
    EXPECT_NE(r.Punkte[1].Wert, d.Reihen[1].Punkte[1].Wert);
    for (const Diagrammreihe& reihe : d.Reihen)
        for (const Diagrammpunkt& p : reihe.Punkte) {
            EXPECT_GE(p.Wert, d.Werteachse.Von);
            EXPECT_LE(p.Wert, d.Werteachse.Bis);
        }

    Nachbesprechung n{*v, RangfolgeBerechnen(*v, 3, Vorgabegewichte()), "", "01.02.2003"};
    n.Zweig = &zweig.Wert();
    n.Zweigname = "billiger";
    const auto datei = spiel.Ordner / "nachbesprechung.pdf";
    ASSERT_TRUE(NachbesprechungSchreiben(datei, n, true));
    EXPECT_NE(PdfSeitentext(datei, 1).find("Daneben gestrichelt: was wäre wenn (billiger)"), std::string::npos);
    const int seite = 3 + static_cast<int>(Messindex(umsatz));
    const std::string text = PdfSeitentext(datei, seite);
    std::vector<std::string> werte;
    for (const Diagrammpunkt& p : r.Punkte) werte.push_back(Anzeigetext(umsatz, p.Wert));
    EXPECT_EQ(Tabellenzeile(text, "Unternehmen 2 (billiger)", true), werte) << text;
}
