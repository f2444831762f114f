// Object names, edit widths and labels.
#include "Steuerelemente.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>

QString Kennung(int id) { return QStringLiteral("id%1").arg(id); }

int Eingabebreite(const QLineEdit& edit) {
    // Nine digits, the frame and the text margins of the style.
    const int ziffern = edit.fontMetrics().horizontalAdvance(QString(9, QLatin1Char('0')));
    return ziffern + edit.fontMetrics().averageCharWidth() +
           2 * edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 6;
}

QLabel* Text(const QString& text, QWidget* eltern, bool umbrechen) {
    auto* label = new QLabel(text, eltern);
    label->setWordWrap(umbrechen);
    return label;
}
