// The report window's font as the terminal layout measures it: the published
// advance widths of Helvetica (and of the metric-compatible Nimbus Sans the
// desktop program shows the reports in), for the Windows-1252 bytes of a
// report text.
#pragma once

#include <string_view>

// Width of the text in thousandths of the font size.
int Fensterbreite(std::string_view cp1252);

// The average width of the 52 letters A-Z and a-z, the unit of a dialog's
// horizontal measures (four dialog units are one average character).
inline constexpr int Durchschnittsbreite = 583;
