// The Tab stop of a group of radio buttons.
#include "Tabgruppe.h"

#include <QAbstractButton>

// Keeps one Tab stop in a group: the checked button if enabled, else the first enabled one, else
// none. A toggle recomputes it; a changed enabled state needs its own call.
void TabgruppeAnpassen(const QList<QAbstractButton*>& knoepfe) {
    QAbstractButton* halt = nullptr;
    for (QAbstractButton* k : knoepfe)
        if (k->isChecked() && k->isEnabled()) halt = k;
    for (QAbstractButton* k : knoepfe)
        if (!halt && k->isEnabled()) halt = k;
    for (QAbstractButton* k : knoepfe) {
        const Qt::FocusPolicy art = k->focusPolicy();
        // Only the Tab bit changes; focus by click stays as it was.
        k->setFocusPolicy(k == halt ? Qt::FocusPolicy(art | Qt::TabFocus) : Qt::FocusPolicy(art & ~Qt::TabFocus));
    }
}

void TabgruppeBilden(const QList<QAbstractButton*>& knoepfe) {
    for (QAbstractButton* k : knoepfe)
        QObject::connect(k, &QAbstractButton::toggled, k, [knoepfe] { TabgruppeAnpassen(knoepfe); });
    TabgruppeAnpassen(knoepfe);
}
