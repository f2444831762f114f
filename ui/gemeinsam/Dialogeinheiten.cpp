// Dialog units from the font's average character width and height.
#include "Dialogeinheiten.h"

#include <QFontMetrics>

Dialogeinheiten::Dialogeinheiten(const QFont& schrift) {
    const QFontMetrics metrik(schrift);
    // The average over the Latin letters, rounded, as dialog templates measure
    // it; a font's own average width is often skewed by its digits.
    const QString buchstaben = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    zeichenbreite_ = (metrik.horizontalAdvance(buchstaben) / 26 + 1) / 2;
    zeichenhoehe_ = metrik.height();
}

int Dialogeinheiten::X(int einheiten) const { return einheiten * zeichenbreite_ / 4; }

int Dialogeinheiten::Y(int einheiten) const { return einheiten * zeichenhoehe_ / 8; }
