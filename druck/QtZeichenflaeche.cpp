// Painting the reports' calls with Qt, in device pixels computed from the
// logical units of the current mapping.
#include "druck/QtZeichenflaeche.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPen>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <optional>

#include "druck/Schriftwahl.h"
#include "model/Zeichensatz.h"

namespace {

QString AlsQString(std::string_view cp1252) { return QString::fromStdString(Cp1252NachUtf8(cp1252)); }

int Gerundet(double wert) { return static_cast<int>(std::lround(wert)); }

// The character cell the reports were laid out with: a Helvetica cell whose
// ascent is 0.905 em and whose descent 0.212 em (1854 and 434 of 2048 units).
// A text's y is the top of this cell. Nimbus Sans declares a much taller cell
// for its accents (1.075 em above the base line), which would set every text
// 0.17 em lower than laid out and let the titles' descenders cross the bottom
// of their frames.
constexpr double kZellenOberlaenge = 0.905;

}  // namespace

QColor AlsQtFarbe(uint32_t farbe) {
    return QColor(static_cast<int>(farbe & 0xFF), static_cast<int>((farbe >> 8) & 0xFF),
                  static_cast<int>((farbe >> 16) & 0xFF));
}

QtZeichenflaeche::QtZeichenflaeche(QPainter& maler, QSizeF seite)
    : maler_(maler), seite_(seite), dpi_(maler.device() ? maler.device()->logicalDpiY() : 96) {
    if (dpi_ <= 0) dpi_ = 96;
    SchriftBauen();
}

void QtZeichenflaeche::SchriftBauen() {
    auto& stand = schriften_[{schrift_.Name, schrift_.Zeichenhoehe, schrift_.Gewicht, schrift_.Kursiv, masstab_}];
    if (!stand)
        stand = std::make_unique<Schriftstand>(
            Schriftstand{QtSchrift(schrift_, schrift_.Zeichenhoehe * masstab_, dpi_), {}});
    stand_ = stand.get();
}

QtZeichenflaeche::Textsatz& QtZeichenflaeche::Gesetzt(std::string_view text) const {
    auto [eintrag, neu] = stand_->Saetze.try_emplace(std::string(text));
    Textsatz& satz = eintrag->second;
    if (!neu) return satz;
    // One line, never broken: the layout Qt's drawText makes of it.
    satz.Satz = std::make_unique<QTextLayout>(AlsQString(text), stand_->Schrift, maler_.device());
    satz.Satz->beginLayout();
    const QTextLine zeile = satz.Satz->createLine();
    satz.Satz->endLayout();
    if (zeile.isValid()) satz.Breite = zeile.horizontalAdvance();
    return satz;
}

Schriftart QtZeichenflaeche::SchriftWaehlen(const Schriftart& schrift) {
    Schriftart vorher = schrift_;
    schrift_ = schrift;
    SchriftBauen();
    return vorher;
}

Stift QtZeichenflaeche::StiftWaehlen(const Stift& stift) {
    Stift vorher = stift_;
    stift_ = stift;
    return vorher;
}

void QtZeichenflaeche::AusrichtungSetzen(Ausrichtung ausrichtung) { ausrichtung_ = ausrichtung; }

Abbildung QtZeichenflaeche::AbbildungSetzen(const Abbildung& abbildung) {
    Abbildung vorher = abbildung_;
    abbildung_ = abbildung;
    masstab_ = 1.0;
    if (abbildung.Isotrop && abbildung.FensterBreite > 0 && abbildung.FensterHoehe > 0) {
        // The same scale on both axes: the smaller one, so that the whole
        // window extent fits the viewport.
        masstab_ = std::min(static_cast<double>(abbildung.ViewportBreite) / abbildung.FensterBreite,
                            static_cast<double>(abbildung.ViewportHoehe) / abbildung.FensterHoehe);
        if (!(masstab_ > 0)) masstab_ = 1.0;
    }
    // A font is chosen in logical units; its size on the device follows the
    // mapping.
    SchriftBauen();
    return vorher;
}

void QtZeichenflaeche::TextAusgeben(int x, int y, std::string_view text) { TextMalen(x, y, text, std::nullopt); }

void QtZeichenflaeche::TextGestauchtAusgeben(int x, int y, std::string_view text, int breite) {
    TextMalen(x, y, text, breite);
}

void QtZeichenflaeche::TextMalen(int x, int y, std::string_view text, std::optional<int> breite) {
    Textsatz& satz = Gesetzt(text);
    const double eigen = satz.Breite;
    if (!satz.Laeufe) {
        // The runs stand on the base line at the line's ascent; they are
        // painted from the base line.
        satz.Laeufe = satz.Satz->glyphRuns();
        const double oberlaenge = satz.Satz->lineCount() > 0 ? satz.Satz->lineAt(0).ascent() : 0.0;
        for (QGlyphRun& lauf : *satz.Laeufe) {
            QList<QPointF> orte = lauf.positions();
            for (QPointF& ort : orte) ort.ry() -= oberlaenge;
            lauf.setPositions(orte);
        }
    }
    // Condensed text keeps its height; only the glyphs' widths shrink.
    const double stauchung = breite && eigen > 0 ? std::clamp(*breite * masstab_ / eigen, 0.0, 1.0) : 1.0;
    const double belegt = eigen * stauchung;
    double links = x * masstab_;
    if (ausrichtung_ == Ausrichtung::Rechts) links -= belegt;
    if (ausrichtung_ == Ausrichtung::Mitte) links -= belegt / 2;
    // y is the top of the character cell; Qt places text by its base line.
    const double grundlinie = (y + kZellenOberlaenge * schrift_.Zeichenhoehe) * masstab_;
    // The glyphs carry their font; only the colour is the painter's. A text
    // at its own width needs no change of the painter's state beyond it, so
    // a page of text does not wrap every text in a state of its own.
    maler_.setPen(AlsQtFarbe(textfarbe_));
    if (stauchung == 1.0) {
        for (const QGlyphRun& lauf : *satz.Laeufe) maler_.drawGlyphRun(QPointF(links, grundlinie), lauf);
        return;
    }
    maler_.save();
    maler_.translate(links, grundlinie);
    maler_.scale(stauchung, 1.0);
    for (const QGlyphRun& lauf : *satz.Laeufe) maler_.drawGlyphRun(QPointF(0, 0), lauf);
    maler_.restore();
}

void QtZeichenflaeche::Linie(int x1, int y1, int x2, int y2) {
    QPen stift(AlsQtFarbe(stift_.Farbe));
    // A pen of width 0 is one device pixel wide whatever the mapping.
    stift.setWidthF(stift_.Breite > 0 ? stift_.Breite * masstab_ : 0.0);
    stift.setCapStyle(Qt::FlatCap);
    maler_.setPen(stift);
    maler_.drawLine(QPointF(x1 * masstab_, y1 * masstab_), QPointF(x2 * masstab_, y2 * masstab_));
}

void QtZeichenflaeche::RahmenZeichnen(const Rechteck& r, uint32_t farbe) {
    // The border lies inside the rectangle (right and bottom edge excluded)
    // and is one logical unit wide.
    const double l = r.left * masstab_, o = r.top * masstab_;
    const double re = r.right * masstab_, u = r.bottom * masstab_;
    const double d = masstab_;
    if (re <= l || u <= o) return;
    const QColor f = AlsQtFarbe(farbe);
    maler_.fillRect(QRectF(l, o, re - l, std::min(d, u - o)), f);
    maler_.fillRect(QRectF(l, std::max(o, u - d), re - l, std::min(d, u - o)), f);
    maler_.fillRect(QRectF(l, o, std::min(d, re - l), u - o), f);
    maler_.fillRect(QRectF(std::max(l, re - d), o, std::min(d, re - l), u - o), f);
}

Rechteck QtZeichenflaeche::Clipbox() const {
    return {0, 0, Gerundet(seite_.width() / masstab_), Gerundet(seite_.height() / masstab_)};
}

int QtZeichenflaeche::Textbreite(std::string_view text) const { return Gerundet(Gesetzt(text).Breite / masstab_); }

int QtZeichenflaeche::MittlereZeichenbreite() const {
    const QFontMetricsF metrik(stand_->Schrift, maler_.device());
    return Gerundet(metrik.averageCharWidth() / masstab_);
}
