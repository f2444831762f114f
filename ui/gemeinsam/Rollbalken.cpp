// The keys of the horizontal scroll bar.
#include "Rollbalken.h"

#include <QKeyEvent>

// Translates the navigation keys into slider actions, which the scroll bar carries out within its
// range; any other key goes to the base class.
Rollbalken::Rollbalken(QWidget* eltern) : QScrollBar(Qt::Horizontal, eltern) {}

void Rollbalken::keyPressEvent(QKeyEvent* ereignis) {
    SliderAction schritt = SliderNoAction;
    switch (ereignis->key()) {
        case Qt::Key_Right:
        case Qt::Key_Down: schritt = SliderSingleStepAdd; break;
        case Qt::Key_Left:
        case Qt::Key_Up: schritt = SliderSingleStepSub; break;
        case Qt::Key_PageDown: schritt = SliderPageStepAdd; break;
        case Qt::Key_PageUp: schritt = SliderPageStepSub; break;
        case Qt::Key_Home: schritt = SliderToMinimum; break;
        case Qt::Key_End: schritt = SliderToMaximum; break;
        default: QScrollBar::keyPressEvent(ereignis); return;
    }
    triggerAction(schritt);
    // Accepted even at an end, where the value stays put, so the key does not travel on to the
    // parent.
    ereignis->accept();
}
