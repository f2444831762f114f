// How a report's text is set in its window's text field so that it fits the
// field at the window's template size: the text without the blanks and tabs
// that end its lines (they show nothing, but would widen the text), the
// largest font near the window's at which every line but the rules fits, the
// rules (the marker rows, runs of "-", "=", "*" or "x" meant to span the
// text) condensed to the field's width, and a piece of a line that would run
// into the next one at its tab stop condensed until a gap of a fifth of an em
// stays between them.
#pragma once

#include <QString>
#include <span>

class QPlainTextEdit;

// The text as the field shows it: plain line ends, none after the last line,
// nothing at the end of a line but its last character that shows.
QString Fenstertext(QString text);

// Whether a line of the window text is a rule.
bool IstLinie(const QString& zeile);

// The gap kept between two pieces of a line, in ems of the field's font.
inline constexpr double kMindestabstand = 0.2;

// Sets feld's text in the largest font from the size of feld's own down by
// at most three pixels at which its lines fit the field as it stands, with
// the tab stops of stopps (dialog units); then condenses the rules and the
// pieces that would run together.
void Einpassen(QPlainTextEdit& feld, const QString& text, std::span<const int> stopps);
