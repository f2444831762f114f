// Painting the chart into the widget.
#include "Diagrammanzeige.h"

#include <QPainter>

#include "druck/Diagrammmaler.h"

// Keeps one chart and draws it on demand: Zeigen and GrossSetzen store their value and request a
// repaint, and paintEvent paints from what is stored.
Diagrammanzeige::Diagrammanzeige(QWidget* eltern) : QWidget(eltern) {
    setMinimumSize(360, 220);
    setAutoFillBackground(true);
    QPalette farben = palette();
    farben.setColor(QPalette::Window, Qt::white);
    setPalette(farben);
}

void Diagrammanzeige::Zeigen(Diagramm diagramm) {
    diagramm_ = std::move(diagramm);
    update();
}

void Diagrammanzeige::GrossSetzen(bool gross) {
    gross_ = gross;
    update();
}

void Diagrammanzeige::paintEvent(QPaintEvent*) {
    // A chart without a measure leaves the white background.
    if (!diagramm_.Groesse) return;
    QPainter maler(this);
    DiagrammMalen(maler, QRectF(rect()), diagramm_, gross_);
}
