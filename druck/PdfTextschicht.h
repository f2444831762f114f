// The text layer of the PDF files Qt writes: blanks mapped to U+0020.
//
// Qt's PDF writer gives each embedded font a ToUnicode map (what a viewer
// copies and searches for each glyph) by asking, code point by code point
// from 0 upwards, which glyph the font draws, and keeping the first code
// point per glyph. Where a face has no tab of its own (Nimbus Sans has none),
// Qt draws a tab with the blank's glyph, so the blank's glyph is mapped to
// U+0009, and every blank of a report comes out of the viewer as a tab. The
// reports never paint a tab (a tab moves to a stop), so each U+0009 in a
// ToUnicode map stands for the blank.
#pragma once

#include <QByteArray>
#include <QString>

// Sets U+0020 in place of U+0009 as the text of every glyph of the ToUnicode
// maps in pdf. The maps stand uncompressed in Qt's files and each entry keeps
// its length ("<0009>" becomes "<0020>"), so no offset of the file moves.
// Returns how many entries were changed.
int LeerzeichenBerichtigen(QByteArray& pdf);

// The same for a PDF file Qt has written (a print to a file); the file is
// replaced whole or left as it was. False when it could not be read or
// written.
bool PdfDateiBerichtigen(const QString& datei);
