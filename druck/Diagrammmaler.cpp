// Painting a chart on a QPainter in the canvas's units.
#include "druck/Diagrammmaler.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

#include "druck/Schriftwahl.h"

namespace {

// Paints a chart on a fixed canvas of 1800 by 1100 units. DiagrammMalen fits the canvas into the
// target through the painter's transform, measures the texts, derives the plot's frame from them
// and then draws grid, axes, series and legend in that order. StilVon supplies each look by
// number, and Linienstift and MarkerMalen turn it into strokes for the series and the legend
// alike, so a legend sample matches its line. The helpers leave their pen set on the painter; the
// save and restore in DiagrammMalen keep such changes from the caller.
QString Q(const std::string& utf8) { return QString::fromStdString(utf8); }

// The marker is centred on p and its outline grows with it: groesse 22 gives a radius of 11 and an
// outline about 3.7 wide. A hollow marker is filled with white instead of left unfilled, so that
// the line beneath it does not show through.
void MarkerMalen(QPainter& m, QPointF p, Marker form, const QColor& farbe, double groesse, bool hohl) {
    const double r = groesse / 2;
    m.setPen(QPen(farbe, groesse / 6));
    m.setBrush(hohl ? QBrush(Qt::white) : QBrush(farbe));
    switch (form) {
        case Marker::Kreis: m.drawEllipse(p, r, r); break;
        case Marker::Quadrat: m.drawRect(QRectF(p.x() - r * 0.85, p.y() - r * 0.85, 1.7 * r, 1.7 * r)); break;
        case Marker::DreieckOben:
            m.drawPolygon(QPolygonF({p + QPointF(0, -r * 1.1), p + QPointF(r, r * 0.8), p + QPointF(-r, r * 0.8)}));
            break;
        case Marker::Raute:
            m.drawPolygon(QPolygonF(
                {p + QPointF(0, -r * 1.15), p + QPointF(r, 0), p + QPointF(0, r * 1.15), p + QPointF(-r, 0)}));
            break;
        case Marker::DreieckUnten:
            m.drawPolygon(QPolygonF({p + QPointF(0, r * 1.1), p + QPointF(r, -r * 0.8), p + QPointF(-r, -r * 0.8)}));
            break;
        case Marker::Kreuz: {
            // A cross has no area to fill, so hohl makes no difference to it; a thicker pen, about
            // 6.3 wide at groesse 22, gives it its weight.
            m.setPen(QPen(farbe, groesse / 3.5, Qt::SolidLine, Qt::FlatCap));
            m.drawLine(p + QPointF(-r, -r), p + QPointF(r, r));
            m.drawLine(p + QPointF(-r, r), p + QPointF(r, -r));
            break;
        }
    }
    // drawPath fills as well as strokes, so a brush left set here would fill the next series' line
    // as an area.
    m.setBrush(Qt::NoBrush);
}

// Dash lengths count in pen widths: the pattern {4, 2} at width 6 gives dashes of 24 units and
// gaps of 12. Flat caps keep the dashes from growing into the gaps.
QPen Linienstift(const Reihenstil& s, double breite) {
    QPen stift(s.Farbe, breite, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin);
    if (!s.Strichmuster.isEmpty()) stift.setDashPattern(s.Strichmuster);
    return stift;
}

// The text elided at its end to fit breite.
QString Gekuerzt(const QString& text, const QFont& f, double breite) {
    return QFontMetricsF(f).elidedText(text, Qt::ElideRight, breite);
}

}  // namespace

QFont Diagrammschrift(double hoehe, bool fett) {
    QFont f(SchriftfamilieAufloesen("Helvetica"));
    // Sized in pixels, not points, so that the letters follow the painter's scale and not the
    // device's resolution. Qt takes whole pixel sizes above 0 only, hence the rounding and the
    // lower bound of 1.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(hoehe))));
    f.setBold(fett);
    f.setKerning(false);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::PreferOutline);
    return f;
}

Reihenstil StilVon(int stil) {
    if (stil >= Zweigstil) {
        // A branch's look is the base look with the dash, width and marker filling replaced: style
        // 102 takes colour and marker from style 2, style 106 from the market's.
        Reihenstil zweig = StilVon(stil - Zweigstil);
        zweig.Strichmuster = {3, 2.5};
        zweig.Breite = 3.5;
        zweig.Hohl = true;
        return zweig;
    }
    // The Okabe-Ito colours, dark enough on white paper.
    static const Reihenstil stile[] = {
        {QColor(0x00, 0x72, 0xB2), {}, Marker::Kreis},
        {QColor(0xD5, 0x5E, 0x00), {4, 2}, Marker::Quadrat},
        {QColor(0x00, 0x9E, 0x73), {1, 1.5}, Marker::DreieckOben},
        {QColor(0xCC, 0x79, 0xA7), {4, 1.5, 1, 1.5}, Marker::Raute},
        {QColor(0xE6, 0x9F, 0x00), {7, 2.5}, Marker::DreieckUnten},
        {QColor(0x56, 0xB4, 0xE9), {2.5, 1.5, 1, 1.5, 1, 1.5}, Marker::Kreuz},
        {QColor(0x00, 0x00, 0x00), {}, Marker::Kreis},
    };
    // The position in the table is the style number, so the order of the rows must stay. Numbers
    // outside it take the nearest end: -1 gives the first look, 7 the market's.
    return stile[std::clamp(stil, 0, 6)];
}

QRectF Diagrammflaeche(const QRectF& ziel) {
    // The smaller of the two scales lets the whole canvas fit. A target of 3600 x 1100 allows 2
    // across but 1 down, so the chart takes 1800 x 1100 with 900 free on either side.
    const double masstab = std::min(ziel.width() / kDiagrammbreite, ziel.height() / kDiagrammhoehe);
    const QSizeF groesse(kDiagrammbreite * masstab, kDiagrammhoehe * masstab);
    return QRectF(ziel.center() - QPointF(groesse.width() / 2, groesse.height() / 2), groesse);
}

void DiagrammMalen(QPainter& maler, const QRectF& ziel, const Diagramm& d, bool gross) {
    const QRectF flaeche = Diagrammflaeche(ziel);
    // Put as a negation so that a NaN width leaves here too, as does an empty target, before it
    // can become a scale.
    if (!(flaeche.width() > 0)) return;
    maler.save();
    maler.setRenderHint(QPainter::Antialiasing);
    maler.translate(flaeche.topLeft());
    // From here on all coordinates and font sizes are canvas units.
    maler.scale(flaeche.width() / kDiagrammbreite, flaeche.height() / kDiagrammhoehe);

    const double zeichen = gross ? 38 : 30;
    const QFont titelschrift = Diagrammschrift(gross ? 56 : 46, true);
    const QFont schrift = Diagrammschrift(zeichen);
    const QFontMetricsF metrik(schrift);
    const double rand = 40;

    // Title and unit.
    maler.setPen(Qt::black);
    maler.setFont(titelschrift);
    maler.drawText(QRectF(rand, 10, kDiagrammbreite - 2 * rand, 70), Qt::AlignLeft | Qt::AlignVCenter,
                   Gekuerzt(Q(d.Titel), titelschrift, kDiagrammbreite - 2 * rand));
    const Messgroesse* m = d.Groesse;
    // A measure without a unit falls back on its kind; Groesse may be null, and then the line
    // stays empty.
    const QString einheit = !d.Einheit.empty()               ? Q(d.Einheit)
                            : m && m->Art == Wertart::Note   ? QStringLiteral("Note (1 = beste)")
                            : m && m->Art == Wertart::Anzahl ? QStringLiteral("Anzahl")
                                                             : QString();
    maler.setFont(schrift);
    maler.drawText(QPointF(rand, 85 + metrik.ascent()), einheit);

    // The value axis's labels decide the left edge of the plot, the names
    // the width of the legend.
    const Achse& achse = d.Werteachse;
    const std::vector<double> marken = achse.Marken();
    double beschriftung = 0;
    for (double w : marken)
        beschriftung = std::max(beschriftung, metrik.horizontalAdvance(Q(Zahltext(w, achse.Stellen))));
    double namen = 0;
    for (const Diagrammreihe& r : d.Reihen) namen = std::max(namen, metrik.horizontalAdvance(Q(r.Name)));
    const double muster = 110;  // the legend's line sample
    // Names count up to 440 units. The text below is elided at legende - muster, which is the
    // name's width plus 20, so names of up to 440 stay whole and longer ones are cut at 460.
    const double legende = std::min(namen, 440.0) + muster + 20;
    const double links = rand + beschriftung + 20, oben = 150;
    const double rechts = kDiagrammbreite - rand - legende - 40;
    // Leaves room below the frame for the ticks, the period numbers and the word under them: the
    // frame ends at 980 with normal letters and at 964 with large ones.
    const double unten = kDiagrammhoehe - 60 - 2 * zeichen;
    const QRectF feld(links, oben, rechts - links, unten - oben);

    const double spanne = achse.Bis - achse.Von;
    // Von lies on the bottom edge and Bis on the top. On an axis from 0 to 100 with normal letters
    // the frame is 830 high, so 25 lies at 980 - 207.5 = 772.5. An axis without extent divides by
    // 1 instead of 0.
    const auto y = [&](double w) {
        return feld.bottom() - (w - achse.Von) / (spanne > 0 ? spanne : 1) * feld.height();
    };
    const int perioden = d.LetztePeriode - d.ErstePeriode;
    const double innen = 30;  // the first and last period stand off the frame
    // A single period stands in the middle, which also avoids dividing by 0. With periods 0 to 4,
    // period 0 lies 30 inside the left edge, 4 lies 30 inside the right and 2 in the centre.
    const auto x = [&](int k) {
        if (perioden <= 0) return feld.center().x();
        return feld.left() + innen + (k - d.ErstePeriode) * (feld.width() - 2 * innen) / perioden;
    };

    // Grid, value marks and their labels.
    for (double w : marken) {
        const double yy = y(w);
        maler.setPen(QPen(QColor(0xC8, 0xC8, 0xC8), 2));
        maler.drawLine(QPointF(feld.left(), yy), QPointF(feld.right(), yy));
        maler.setPen(Qt::black);
        maler.drawText(QRectF(rand, yy - zeichen, beschriftung, 2 * zeichen), Qt::AlignRight | Qt::AlignVCenter,
                       Q(Zahltext(w, achse.Stellen)));
    }
    // The periods.
    maler.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::FlatCap));
    maler.drawLine(feld.bottomLeft(), feld.bottomRight());
    maler.drawLine(feld.bottomLeft(), feld.topLeft());
    for (int k = d.ErstePeriode; k <= d.LetztePeriode; ++k) {
        maler.drawLine(QPointF(x(k), feld.bottom()), QPointF(x(k), feld.bottom() + 12));
        maler.drawText(QRectF(x(k) - 100, feld.bottom() + 16, 200, 1.4 * zeichen), Qt::AlignHCenter | Qt::AlignTop,
                       QString::number(k));
    }
    maler.drawText(QRectF(feld.left(), feld.bottom() + 16 + 1.4 * zeichen, feld.width(), 1.4 * zeichen),
                   Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("Periode"));

    // The series: lines through the finite points (a damaged value breaks
    // the line), a marker on each.
    maler.setClipRect(feld.adjusted(-30, -30, 30, 30));
    for (const Diagrammreihe& r : d.Reihen) {
        const Reihenstil stil = StilVon(r.Stil);
        QPainterPath linie;
        // Tells whether the next point continues a line. The values 3, NaN, 5, 6 give a start at
        // 3, a new start at 5 and a line from 5 to 6; the 3 shows only as a marker.
        bool offen = false;
        for (const Diagrammpunkt& p : r.Punkte) {
            if (!std::isfinite(p.Wert)) {
                offen = false;
                continue;
            }
            const QPointF punkt(x(p.Periode), y(p.Wert));
            if (offen) linie.lineTo(punkt);
            else linie.moveTo(punkt);
            offen = true;
        }
        maler.setPen(Linienstift(stil, stil.Breite));
        maler.drawPath(linie);
        // A second pass, so that the markers lie on top of the finished line.
        for (const Diagrammpunkt& p : r.Punkte)
            if (std::isfinite(p.Wert))
                MarkerMalen(maler, QPointF(x(p.Periode), y(p.Wert)), stil.Form, stil.Farbe, 22, stil.Hohl);
    }
    // The legend lies outside the clip rectangle and would otherwise not appear.
    maler.setClipping(false);

    // The legend beside the plot.
    double zeile = feld.top();
    const double spalte = kDiagrammbreite - rand - legende;
    for (const Diagrammreihe& r : d.Reihen) {
        const Reihenstil stil = StilVon(r.Stil);
        const double mitte = zeile + zeichen * 0.7;
        maler.setPen(Linienstift(stil, stil.Breite));
        maler.drawLine(QPointF(spalte, mitte), QPointF(spalte + muster - 20, mitte));
        MarkerMalen(maler, QPointF(spalte + (muster - 20) / 2, mitte), stil.Form, stil.Farbe, 22, stil.Hohl);
        maler.setPen(Qt::black);
        maler.drawText(QPointF(spalte + muster, zeile + metrik.ascent() + zeichen * 0.7 - metrik.height() / 2),
                       Gekuerzt(Q(r.Name), schrift, legende - muster));
        zeile += zeichen * 1.8;
    }
    maler.restore();
}
