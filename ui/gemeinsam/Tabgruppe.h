// Tab enters a group of radio buttons at its checked one (at the first one
// that can be chosen while none is checked), as in the dialogs of the
// desktop, and the arrow keys move within the group. Qt lets Tab stop at
// every button of a group until one of them has had the focus, so Tab into
// a group whose "6" was checked by the program landed on "1".
#pragma once

#include <QList>

class QAbstractButton;

// Keeps the group's Tab stop on its checked button from now on.
void TabgruppeBilden(const QList<QAbstractButton*>& knoepfe);
// Puts the Tab stop on the checked button again, after buttons of the group
// were enabled or disabled.
void TabgruppeAnpassen(const QList<QAbstractButton*>& knoepfe);
