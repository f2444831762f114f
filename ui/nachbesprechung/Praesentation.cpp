// The presentation window.
#include "Praesentation.h"

#include <QKeyEvent>
#include <QVBoxLayout>
#include <algorithm>

#include "Diagrammanzeige.h"

// Shows one chart at a time and has the callback diagramm_ build it anew whenever a measure is
// stepped to. The start and the keys all go through Zeigen, which limits the index, hands the
// chart to the display and then emits Gewechselt. The callback has to stay callable for as long as
// the window takes keys.
Praesentation::Praesentation(int anzahl, std::function<Diagramm(int)> diagramm, QWidget* eltern)
    : QWidget(eltern, Qt::Window),
      anzahl_(anzahl),
      diagramm_(std::move(diagramm)),
      anzeige_(new Diagrammanzeige(this)) {
    setWindowTitle(QStringLiteral("Nachbesprechung – Präsentation"));
    setObjectName(QStringLiteral("praesentation"));
    anzeige_->GrossSetzen(true);
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(24, 24, 24, 24);
    spalte->addWidget(anzeige_);
    setAutoFillBackground(true);
    QPalette farben = palette();
    farben.setColor(QPalette::Window, Qt::white);
    setPalette(farben);
    setFocusPolicy(Qt::StrongFocus);
}

void Praesentation::Beginnen(int i) {
    Zeigen(i);
    showFullScreen();
    raise();
    activateWindow();
    setFocus();
}

void Praesentation::Zeigen(int i) {
    // Stepping past an end stays there: of 5 measures, index 5 becomes 4 and -1 becomes 0.
    // std::clamp needs an upper bound not below the lower one, hence the max when anzahl_ is 0.
    gezeigt_ = std::clamp(i, 0, std::max(anzahl_ - 1, 0));
    anzeige_->Zeigen(diagramm_(gezeigt_));
    emit Gewechselt(gezeigt_);
}

void Praesentation::keyPressEvent(QKeyEvent* ereignis) {
    switch (ereignis->key()) {
        case Qt::Key_Right:
        case Qt::Key_Down:
        case Qt::Key_PageDown:
        case Qt::Key_Space: return Zeigen(gezeigt_ + 1);
        case Qt::Key_Left:
        case Qt::Key_Up:
        case Qt::Key_PageUp:
        case Qt::Key_Backspace: return Zeigen(gezeigt_ - 1);
        case Qt::Key_Home: return Zeigen(0);
        case Qt::Key_End: return Zeigen(anzahl_ - 1);
        case Qt::Key_Escape: close(); return;
        default: QWidget::keyPressEvent(ereignis);
    }
}
