// The Qt font for a font the reports request: the face name resolved through
// fontconfig (so "Helvetica" becomes its metric-compatible Nimbus Sans), the
// character height as the em size, no kerning and no hinting, so that a text
// is exactly as wide as the sum of its advance widths on every device.
#pragma once

#include <QFont>
#include <QString>
#include <string_view>

#include "reports/Zeichenflaeche.h"

// The family fontconfig chooses for name ("Helvetica" -> "Nimbus Sans"); the
// name itself when fontconfig knows nothing better.
QString SchriftfamilieAufloesen(std::string_view name);

// schrift with its character height given in pixels of a device of dpi dots
// per inch (pixelhoehe may be fractional: a logical unit is seldom a whole
// number of device pixels).
QFont QtSchrift(const Schriftart& schrift, double pixelhoehe, double dpi);
