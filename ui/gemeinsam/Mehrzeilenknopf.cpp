// Painting the wrapping push button.
#include "Mehrzeilenknopf.h"

#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>

// Draws a push button whose caption wraps to a fixed width: the style paints the empty button,
// then the caption is drawn over it inside the button margin. sizeHint() measures with the same
// margin and text flags, so its height follows the wrapped lines.
Mehrzeilenknopf::Mehrzeilenknopf(const QString& text, int breite, QWidget* eltern)
    : QPushButton(text, eltern), breite_(breite) {}

QRect Mehrzeilenknopf::Textflaeche() const {
    const int rand = style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, this);
    // The height of 1000 only leaves room to wrap.
    return fontMetrics().boundingRect(QRect(0, 0, breite_ - 2 * rand, 1000),
                                      Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, text());
}

QSize Mehrzeilenknopf::sizeHint() const {
    const int rand = style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, this);
    return {breite_, Textflaeche().height() + 2 * rand};
}

void Mehrzeilenknopf::paintEvent(QPaintEvent*) {
    QStylePainter maler(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString text = option.text;
    // Emptied so that the style does not draw the caption as well.
    option.text.clear();
    maler.drawControl(QStyle::CE_PushButton, option);
    const int rand = style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, this);
    const int ausrichtung = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
    maler.drawItemText(rect().adjusted(rand, rand, -rand, -rand), ausrichtung, option.palette, isEnabled(), text,
                       QPalette::ButtonText);
}
