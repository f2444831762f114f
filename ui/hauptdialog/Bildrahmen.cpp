// Painting the picture frame.
#include "Bildrahmen.h"

#include <QPainter>

Bildrahmen::Bildrahmen(QIcon bild, QWidget* eltern) : QFrame(eltern), bild_(std::move(bild)) {
    setFrameShape(QFrame::StyledPanel);
    setMinimumSize(60, 40);
}

void Bildrahmen::paintEvent(QPaintEvent* ereignis) {
    QFrame::paintEvent(ereignis);
    // From 2 units inside the top left corner to 10 units less than the
    // frame's width and height.
    const QRect ziel(2, 2, width() - 10, height() - 10);
    if (ziel.width() <= 0 || ziel.height() <= 0) return;
    QPainter maler(this);
    maler.setRenderHint(QPainter::SmoothPixmapTransform);
    maler.drawPixmap(ziel, bild_.pixmap(ziel.size(), devicePixelRatioF()));
}
