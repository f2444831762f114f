// Dialog units from the font's metrics.
#include "berichtsfenster/Dialogeinheiten.h"

#include <QFontMetrics>
#include <QString>

Dialogeinheiten::Dialogeinheiten(const QFont& schrift) {
    const QFontMetrics metrik(schrift);
    // The average width of the Latin letters, rounded, as dialog templates
    // measure it.
    const QString buchstaben = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    zeichenbreite_ = (metrik.horizontalAdvance(buchstaben) / 26 + 1) / 2;
    zeichenhoehe_ = metrik.height();
}
