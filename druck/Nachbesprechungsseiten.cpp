// Painting the debrief's pages.
#include "druck/Nachbesprechungsseiten.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPen>
#include <algorithm>
#include <cmath>

#include "druck/Diagramm.h"
#include "druck/Diagrammmaler.h"
#include "druck/PdfBerichte.h"
#include "reports/Uhr.h"
#include "spiel/Periodennamen.h"

namespace {

// A page is laid out in tenths of a millimetre of the printable area, which
// is A4 less the PDF margin on each side.
constexpr double kBreite = 2100 - 2 * 10 * kPdfRandMm;
constexpr double kHoehe = 2970 - 2 * 10 * kPdfRandMm;
// The text's margin inside the printable area, 10 mm on each side.
constexpr double kRand = 100;

QString Q(const std::string& utf8) { return QString::fromStdString(utf8); }

// Paints lines of text from the top down; a line's cells stand at the
// columns' right edges (numbers) or left edges (the first column).
class Seite {
public:
    // y is the top edge of the next line, not its baseline. The painter is borrowed and keeps the
    // font and pen set last.
    Seite(QPainter& maler, double y) : m_(maler), y_(y) {}
    double Y() const { return y_; }
    void Abstand(double d) { y_ += d; }

    void Zeile(const QString& text, const QFont& f, double einzug = 0) {
        m_.setFont(f);
        const QFontMetricsF metrik(f);
        // drawText at a point expects the baseline, so the ascent is added to the line's top edge.
        m_.drawText(QPointF(kRand + einzug, y_ + metrik.ascent()), text);
        y_ += metrik.height() * 1.3;
    }
    // A paragraph broken into lines of the text width.
    void Absatz(const QString& text, const QFont& f) {
        m_.setFont(f);
        // The frame fixes only the width at which the text wraps. Its height is a whole page so
        // that it does not limit the measuring; y_ moves on by the height the text really takes.
        const QRectF rahmen(kRand, y_, kBreite - 2 * kRand, kHoehe);
        // Measured with the painter's current font, so the font has to be set before this.
        const QRectF belegt = m_.boundingRect(rahmen, Qt::TextWordWrap, text);
        m_.drawText(rahmen, Qt::TextWordWrap, text);
        y_ += belegt.height() + 20;
    }
    // One table row: cell 0 left in the first column, the others right-aligned
    // at their column's right edge; rechts holds the columns' right edges.
    void Tabellenzeile(const std::vector<QString>& zellen, const std::vector<double>& rechts, const QFont& f) {
        m_.setFont(f);
        const QFontMetricsF metrik(f);
        const double grund = y_ + metrik.ascent();
        // The shorter of the two lists decides, so a row may have fewer cells than the table has
        // columns and leaves the remaining ones blank.
        for (std::size_t i = 0; i < zellen.size() && i < rechts.size(); ++i) {
            if (i == 0) {
                const double breite = rechts[0] - kRand - 20;
                m_.drawText(QPointF(kRand, grund), metrik.elidedText(zellen[0], Qt::ElideRight, breite));
            } else {
                m_.drawText(QPointF(rechts[i] - metrik.horizontalAdvance(zellen[i]), grund), zellen[i]);
            }
        }
        y_ += metrik.height() * 1.25;
    }
    void Strich() {
        // The pen stays set, so text after a rule is black whatever the pen was before.
        m_.setPen(QPen(Qt::black, 2));
        m_.drawLine(QPointF(kRand, y_), QPointF(kBreite - kRand, y_));
        y_ += 14;
    }

private:
    QPainter& m_;
    double y_;
};

// Right edges of a table's columns: the first column wide, the rest shared.
std::vector<double> Spalten(int werte, double erste) {
    std::vector<double> rechts{kRand + erste};
    // The values share what the first column leaves. With 4 values and erste 560, the edges are
    // kRand + 560 and then four equal steps, the last one ending at kBreite - kRand. The result
    // has werte + 1 entries, and the lower bound of 1 avoids dividing by 0 when there are no
    // values.
    const double breite = (kBreite - 2 * kRand - erste) / std::max(werte, 1);
    for (int i = 1; i <= werte; ++i) rechts.push_back(kRand + erste + i * breite);
    return rechts;
}

std::string Geschaeftsjahr(int k) { return std::to_string(GeschaeftsjahrDerPeriode(k)); }

// The periods played, and the initial situation the charts begin with.
// The business years of the played periods: "Geschäftsjahr 2001",
// "Geschäftsjahre 2001 bis 2006"; with none played the initial situation's.
std::string Geschaeftsjahre(int letzte) {
    if (letzte <= 1) return "Geschäftsjahr " + Geschaeftsjahr(letzte);
    // The first year is written out here, as 2000 is in Gespielt; both must agree with
    // GeschaeftsjahrDerPeriode.
    return "Geschäftsjahre 2001 bis " + Geschaeftsjahr(letzte);
}

std::string Gespielt(int letzte) {
    if (letzte == 0)
        return "Gespielte Perioden: keine; gezeigt wird die Anfangssituation (Periode 0, Geschäftsjahr 2000)";
    // One played period reads "1", three read "1 bis 3". Period 0 is named apart because the
    // charts show it although nobody played it.
    return "Gespielte Perioden: " + std::string(letzte == 1 ? "1" : "1 bis " + std::to_string(letzte)) + " (" +
           Geschaeftsjahre(letzte) + "), dazu die Anfangssituation (Periode 0)";
}

// Stands at a fixed height near the page's lower edge, wherever the text above has ended. It sets
// its own pen and font, since the pages leave different ones behind.
void Fusszeile(QPainter& m, const Nachbesprechung& n, int seite, int seiten) {
    m.setPen(Qt::black);
    const QFont f = Diagrammschrift(26);
    m.setFont(f);
    const QString links = Q("Nachbesprechung " + n.Zahlen.Kurs().Kurs);
    const QString rechts = Q("Seite " + std::to_string(seite) + " von " + std::to_string(seiten));
    const double y = kHoehe - 60;
    m.drawText(QPointF(kRand, y), links);
    m.drawText(QPointF(kBreite - kRand - QFontMetricsF(f).horizontalAdvance(rechts), y), rechts);
}

void DeckblattMalen(QPainter& m, const Nachbesprechung& n, int seiten) {
    const Verlauf& v = n.Zahlen;
    Seite s(m, 150);
    s.Zeile(QStringLiteral("Nachbesprechung"), Diagrammschrift(110, true));
    s.Abstand(20);
    const QFont f = Diagrammschrift(40);
    const Kursangaben& k = v.Kurs();
    s.Zeile(Q("Kurs: " + k.Kurs), f);
    s.Zeile(Q("Dozent: " + (k.Dozent.empty() ? std::string("-") : k.Dozent)), f);
    s.Zeile(Q("Veranstaltungsort: " + (k.Veranstaltungsort.empty() ? std::string("-") : k.Veranstaltungsort)), f);
    s.Zeile(Q(Gespielt(v.LetztePeriode())), f);
    s.Zeile(Q("Unternehmen: " + std::to_string(v.AnzahlUnternehmen())), f);
    // A date given in n takes precedence; Datum() is asked only when that is empty.
    s.Zeile(Q("Datum: " + (n.Datum.empty() ? Datum() : n.Datum)), f);
    if (n.Zweig)
        s.Absatz(Q("Daneben gestrichelt: was wäre wenn (" + n.Zweigname +
                   "), die Kopie des Spiels mit einer Änderung; die Rangfolge ist die des Spiels."),
                 f);
    s.Abstand(50);
    s.Zeile(QStringLiteral("Inhalt"), Diagrammschrift(48, true));
    const QFont z = Diagrammschrift(30);
    // Two columns: the titles, elided if they reach the page numbers, and the numbers flush with
    // the right margin.
    const std::vector<double> rechts{kBreite - kRand - 200, kBreite - kRand};
    s.Tabellenzeile({Q(Rangfolgetitel(n.Reihung.Periode)), QStringLiteral("2")}, rechts, z);
    // The count follows Messgroessen() from page 3 on, just as PrintPage picks the measure for a
    // page. A page put in before the charts has to change both places, Seitenzahl and the fixed 2
    // above.
    int seite = 3;
    for (const Messgroesse& g : Messgroessen())
        s.Tabellenzeile({Q(Spaltenkopf(g)), QString::number(seite++)}, rechts, z);
    Fusszeile(m, n, 1, seiten);
}

void ReihungMalen(QPainter& m, const Nachbesprechung& n, int seiten) {
    const Rangfolge& r = n.Reihung;
    Seite s(m, 100);
    s.Zeile(Q(Rangfolgetitel(r.Periode)), Diagrammschrift(64, true));
    s.Abstand(10);
    const QFont text = Diagrammschrift(32);
    for (const std::string& regel : Rangfolgeregeln()) s.Absatz(Q(regel), text);
    std::string gewichte = "Gewichte: " + Gewichtsliste(r.Gewichte) + ". Unternehmen mit negativem Eigenkapital: " +
                           (r.Gewichte.NegativesEigenkapitalAusschliessen ? "ausgeschlossen." : "eingereiht.");
    s.Absatz(Q(gewichte), text);
    if (!n.Gewichtshinweis.empty()) s.Absatz(Q(n.Gewichtshinweis), text);
    s.Abstand(20);

    // The places.
    const QFont fett = Diagrammschrift(36, true), zelle = Diagrammschrift(36);
    const std::vector<double> rechts{kRand + 1100, kRand + 1400, kBreite - kRand};
    s.Tabellenzeile({QStringLiteral("Unternehmen"), QStringLiteral("Platz"), QStringLiteral("Punktzahl")}, rechts,
                    fett);
    s.Strich();
    bool markiert = false;
    for (const Rangeintrag& e : r.Eintraege) {
        // Remembers whether any row got the asterisk, so that its explanation appears below the
        // table only when needed.
        markiert |= e.NegativesEigenkapital;
        s.Tabellenzeile({Q(e.Name + (e.NegativesEigenkapital ? " *" : "")),
                         e.Platz ? QString::number(e.Platz) + "." : QStringLiteral("-"),
                         e.Platz ? Q(Punktzahltext(e.Punktzahl)) : QStringLiteral("-")},
                        rechts, zelle);
    }
    s.Strich();
    if (markiert) s.Zeile(QStringLiteral("* negatives Eigenkapital"), text);
    s.Abstand(40);

    // The breakdown: per weighted measure its value and points, a column per
    // company in the order of the places.
    s.Zeile(QStringLiteral("Aufschlüsselung: Wert und Punkte je Messgröße"), Diagrammschrift(44, true));
    const int spalten = static_cast<int>(r.Eintraege.size());
    const std::vector<double> breit = Spalten(spalten, 720);
    const QFont klein = Diagrammschrift(28), kleinFett = Diagrammschrift(28, true);
    // The empty first cell stands above the measures' names, so that kopf[i] and breit[i] belong
    // to the same column.
    std::vector<QString> kopf{QString()};
    for (const Rangeintrag& e : r.Eintraege) kopf.push_back(Q(e.Name));
    // Names that do not fit their column are cut in the middle, so that the
    // company's number stays, whether it ends the name ("Unternehmen 6") or
    // begins it ("1 Die Weber").
    QFontMetricsF metrik(kleinFett);
    // Starts at 1 to leave the empty cell out. Column i reaches from breit[i - 1] to breit[i], and
    // 20 units of it stay free as a gap to its neighbour.
    for (std::size_t i = 1; i < kopf.size(); ++i)
        kopf[i] = metrik.elidedText(kopf[i], Qt::ElideMiddle, breit[i] - breit[i - 1] - 20);
    s.Tabellenzeile(kopf, breit, kleinFett);
    s.Strich();
    // p indexes the weights and the Posten of each entry alike, so every entry needs one item per
    // weight, in the same order.
    for (std::size_t p = 0; p < r.Gewichte.Gewichte.size(); ++p) {
        const Gewicht& g = r.Gewichte.Gewichte[p];
        // Each measure takes two rows, the values and below them the points, both filled in one
        // pass over the companies so that their columns agree.
        std::vector<QString> werte{Q(Spaltenkopf(*g.Groesse))},
            punkte{Q("Punkte (Gewicht " + Gewichtstext(g.Tausendstel) + ")")};
        for (const Rangeintrag& e : r.Eintraege) {
            werte.push_back(Q(Anzeigetext(*g.Groesse, e.Posten[p].Wert)));
            // A company without a place still shows its value above, but a dash for the points.
            punkte.push_back(e.Platz ? Q(Punktetext(e.Posten[p].Halbpunkte)) : QStringLiteral("-"));
        }
        s.Tabellenzeile(werte, breit, klein);
        s.Tabellenzeile(punkte, breit, klein);
        s.Abstand(8);
    }
    s.Strich();
    Fusszeile(m, n, 2, seiten);
}

void MessgroesseMalen(QPainter& m, const Nachbesprechung& n, const Messgroesse& g, int seite, int seiten) {
    const Verlauf& v = n.Zahlen;
    Diagramm d = DiagrammBauen(v, g);
    // Has to come before the painting, because it adds series and widens the axis. The table below
    // runs over the same series, so the branch gets rows there too.
    if (n.Zweig) ZweigHinzufuegen(d, *n.Zweig, g, n.Zweigname);
    // The height follows from the canvas's proportions, so the chart fills the whole printable
    // width: 1800 units across would give 1100 down. The table then starts 60 below it.
    const double hoehe = kBreite * kDiagrammhoehe / kDiagrammbreite;
    DiagrammMalen(m, QRectF(0, 40, kBreite, hoehe), d);

    Seite s(m, 40 + hoehe + 60);
    m.setPen(Qt::black);
    s.Zeile(Q("Werte: " + Spaltenkopf(g)), Diagrammschrift(40, true));
    // Period 0 has a column as well, so a game whose last period is 6 needs 7.
    const int perioden = v.LetztePeriode() + 1;
    const std::vector<double> rechts = Spalten(perioden, 560);
    const QFont fett = Diagrammschrift(32, true), zelle = Diagrammschrift(32);
    std::vector<QString> kopf{QStringLiteral("Periode")};
    for (int k = 0; k < perioden; ++k) kopf.push_back(QString::number(k));
    s.Tabellenzeile(kopf, rechts, fett);
    s.Strich();
    for (const Diagrammreihe& r : d.Reihen) {
        std::vector<QString> zeile{Q(r.Name)};
        // Cells go by position, not by period number: the first point lands under period 0. A
        // branch with fewer periods than the game gives a shorter row, whose last columns stay
        // blank.
        for (const Diagrammpunkt& p : r.Punkte) zeile.push_back(Q(Anzeigetext(g, p.Wert)));
        s.Tabellenzeile(zeile, rechts, zelle);
    }
    s.Strich();
    s.Abstand(10);
    s.Absatz(Q("Quelle: " + std::string(g.Quelle)), Diagrammschrift(28));
    Fusszeile(m, n, seite, seiten);
}

}  // namespace

// The cover and the ranking, then one page per measure; the footers and the contents on the cover
// rely on this count.
int Nachbesprechungsseiten::Seitenzahl() const { return 2 + static_cast<int>(Messgroessen().size()); }

void Nachbesprechungsseiten::PrintPage(int seite, QPainter& maler, QSizeF groesse) {
    maler.save();
    // One factor for both directions keeps the proportions, and the smaller one makes the whole
    // page fit. A device page twice as wide as kBreite but only 1.5 times as high as kHoehe is
    // painted at 1.5.
    const double masstab = std::min(groesse.width() / kBreite, groesse.height() / kHoehe);
    maler.scale(masstab, masstab);
    maler.setRenderHint(QPainter::Antialiasing);
    maler.setPen(Qt::black);
    const int seiten = Seitenzahl();
    // seite has to lie between 1 and Seitenzahl(): page 3 takes the measure at index 0, and the
    // last page the one at the end of the list.
    if (seite == 1) DeckblattMalen(maler, n_, seiten);
    else if (seite == 2) ReihungMalen(maler, n_, seiten);
    else MessgroesseMalen(maler, n_, Messgroessen()[static_cast<std::size_t>(seite - 3)], seite, seiten);
    maler.restore();
}

// The title carries the years played, such as "kurs1 - Nachbesprechung - Geschäftsjahre 2001 bis
// 2003"; before the first played period it carries the year of the initial situation.
Ergebnis NachbesprechungSchreiben(const std::filesystem::path& datei, const Nachbesprechung& n, bool ersetzen) {
    Nachbesprechungsseiten seiten(n);
    // Titled as the handout's files are, so that a viewer's window or a list
    // of documents names the course first.
    return PdfAuftragSchreiben(
        datei, n.Zahlen.Kurs().Kurs + " - Nachbesprechung - " + Geschaeftsjahre(n.Zahlen.LetztePeriode()), seiten,
        ersetzen);
}
