// The program's style: group-box frames and extension arrows drawn in code.
#include "Programmstil.h"

#include <array>

#include <QApplication>
#include <QGroupBox>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOption>

namespace {

// Two arrows side by side (the toolbar's row goes on to the right) or one
// above the other (a vertical toolbar goes on below), in the palette's text
// colour, drawn for whatever size the button asks.
class Erweiterungspfeile : public QIconEngine {
public:
    explicit Erweiterungspfeile(bool waagerecht) : waagerecht_(waagerecht) {}

    void paint(QPainter* painter, const QRect& rahmen, QIcon::Mode modus, QIcon::State) override {
        const QPalette farben = QGuiApplication::palette();
        const QColor farbe =
            farben.color(modus == QIcon::Disabled ? QPalette::Disabled : QPalette::Active, QPalette::WindowText);
        const qreal s = qMin(rahmen.width(), rahmen.height());
        const QPointF mitte = QRectF(rahmen).center();
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(farbe, qMax<qreal>(1.0, s / 10), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter->setBrush(Qt::NoBrush);
        const qreal h = s * 0.22;  // half an arrow's height
        for (const qreal versatz : {-s * 0.16, s * 0.16}) {
            QPainterPath pfeil;
            if (waagerecht_) {
                const qreal x = mitte.x() + versatz;
                pfeil.moveTo(x - h / 2, mitte.y() - h);
                pfeil.lineTo(x + h / 2, mitte.y());
                pfeil.lineTo(x - h / 2, mitte.y() + h);
            } else {
                const qreal y = mitte.y() + versatz;
                pfeil.moveTo(mitte.x() - h, y - h / 2);
                pfeil.lineTo(mitte.x(), y + h / 2);
                pfeil.lineTo(mitte.x() + h, y - h / 2);
            }
            painter->drawPath(pfeil);
        }
        painter->restore();
    }
    QIconEngine* clone() const override { return new Erweiterungspfeile(waagerecht_); }

private:
    bool waagerecht_;
};

// The outermost row and column of pixels on each side of r, without its
// corners.
std::array<QRect, 4> Kanten(const QRect& r) {
    return {QRect(r.left() + 1, r.top(), r.width() - 2, 1), QRect(r.left() + 1, r.bottom(), r.width() - 2, 1),
            QRect(r.left(), r.top() + 1, 1, r.height() - 2), QRect(r.right(), r.top() + 1, 1, r.height() - 2)};
}

// Fusion's group box: a panel a shade darker than what it stands on, with a
// rounded outline and a light line inside it, below the title.
void GruppenrahmenMalen(const QStyleOption& option, QPainter& painter, const QWidget* widget, int titelhoehe) {
    const auto* gruppe = qobject_cast<const QGroupBox*>(widget);
    const bool mitTitel = !gruppe || gruppe->isCheckable() || !gruppe->title().isEmpty();
    constexpr int abstand = 3;
    const int oben = (mitTitel ? titelhoehe : 0) + abstand + 1;
    const QRect r = option.rect.adjusted(1, oben, 0, 0);
    if (r.width() < 4 || r.height() < 4) return;
    // Shades of black laid over what is beneath, so that a group box inside
    // another one stands out from it as the outer one does from the window.
    // Filled rows and columns of pixels, not antialiased paths: a dialog has
    // a dozen of these, and a path would cost more than the rest of the box.
    const QColor flaeche(0, 0, 0, 3), umriss(0, 0, 0, 26), ecke(0, 0, 0, 10), innenlinie(0, 0, 0, 4);
    const QRect innen = r.adjusted(1, 1, -1, -1);
    painter.fillRect(innen, flaeche);
    for (const QRect& kante : Kanten(r)) painter.fillRect(kante, umriss);
    for (const QPoint& punkt : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()})
        painter.fillRect(QRect(punkt, QSize(1, 1)), ecke);
    for (const QRect& kante : Kanten(innen)) painter.fillRect(kante, innenlinie);
}

}  // namespace

Programmstil::Programmstil()
    : fusion_(baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0) {}

void Programmstil::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const {
    if (element == PE_FrameGroupBox && fusion_ && option && painter) {
        const int titelhoehe =
            qMax(proxy()->pixelMetric(PM_ExclusiveIndicatorHeight, option, widget), option->fontMetrics.height());
        GruppenrahmenMalen(*option, *painter, widget, titelhoehe);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

QIcon Programmstil::standardIcon(StandardPixmap bild, const QStyleOption* option, const QWidget* widget) const {
    if (bild == SP_ToolBarHorizontalExtensionButton) return QIcon(new Erweiterungspfeile(true));
    if (bild == SP_ToolBarVerticalExtensionButton) return QIcon(new Erweiterungspfeile(false));
    return QProxyStyle::standardIcon(bild, option, widget);
}

void ProgrammstilSetzen() { QApplication::setStyle(new Programmstil); }
