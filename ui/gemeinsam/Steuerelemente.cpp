// Object names and labels.
#include "Steuerelemente.h"

#include <QLabel>

// Builds the object names that controls are found by, and labels: Kennung(221) gives "id221".
QString Kennung(int id) { return QStringLiteral("id%1").arg(id); }

QLabel* Text(const QString& text, QWidget* eltern, bool umbrechen) {
    auto* label = new QLabel(text, eltern);
    label->setWordWrap(umbrechen);
    return label;
}
