// Painting a chart: the same picture in the window, on the PDF page and in a
// PNG or SVG file. The chart is laid out on a canvas of Diagrammbreite x
// Diagrammhoehe units, which is scaled without distortion into the target
// rectangle; its fonts are sized in those units, without hinting and
// kerning, so that every device shows the same layout, only larger or
// smaller. The companies' series differ in colour (a palette that stays
// apart for the common kinds of colour blindness) and, for grey print, in
// dash pattern and marker.
#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QVector>

#include "druck/Diagramm.h"

inline constexpr double kDiagrammbreite = 1800;
inline constexpr double kDiagrammhoehe = 1100;

enum class Marker { Kreis, Quadrat, DreieckOben, Raute, DreieckUnten, Kreuz };

struct Reihenstil {
    QColor Farbe;
    QVector<qreal> Strichmuster;  // dash and gap lengths in pen widths; empty: solid
    Marker Form;
    double Breite = 6;  // the line's width in canvas units
    bool Hohl = false;  // the marker drawn as an outline only
};
// The look of series style stil (a company's index 0..5, or Marktstil; a
// what-if branch's Zweigstil + either: the same colour and marker, hollow,
// on a thinner dashed line).
Reihenstil StilVon(int stil);

// The face of the charts and the debrief's pages, hoehe units high, without
// hinting and kerning, so that a text is equally wide on every device.
QFont Diagrammschrift(double hoehe, bool fett = false);

// Paints d into ziel (painter coordinates), centred, keeping its
// proportions; gross sets larger letters for a projector.
void DiagrammMalen(QPainter& maler, const QRectF& ziel, const Diagramm& d, bool gross = false);

// The part of ziel the chart takes when painted there.
QRectF Diagrammflaeche(const QRectF& ziel);
