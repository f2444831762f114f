// The font of the report windows' text: Nimbus Sans (what "Helvetica"
// becomes), whose digits are twice as wide as its blank, so that the numbers
// the reports pad with blanks end in one line in the window as on paper (to
// Qt's layout unit, a 64th of a pixel, per two blanks). Unhinted, so that no
// width is rounded to whole pixels, and at the window font's size, as the
// report windows show their text in the dialog's font.
#pragma once

#include <QFont>

// The report font at the size of basis (the window's own font), and at a
// size of its own in pixels.
QFont Berichtsschrift(const QFont& basis);
QFont Berichtsschrift(int pixel);

// Pixels of one dialog unit of the text field's tab stops in the report font
// schrift. The reports' labels were measured against tab stops in the
// templates' font: a base width of 6 pixels on an em of 11 (an 8-point font on
// a 96-dpi screen), so a dialog unit is 6 / 4 / 11 of the em. Converting with
// Nimbus Sans' own letter average (0.583 em, against 0.545 there) would put
// every stop 7 % further right, and labels that were meant to pass a stop
// ("Werbung und Marktforschung" in the finance report) would stop short of
// it, taking their amount into the wrong column.
double Tabeinheit(const QFont& schrift);
