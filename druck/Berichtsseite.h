// One report on one page: the logical page of 533 x 711 units mapped
// isotropically onto the device's page, the report painted, the previous
// mapping restored. Printer, PDF and screen pages all go through here.
#pragma once

#include <QPainter>
#include <QSizeF>

#include "reports/TBericht.h"

inline constexpr int kLogischeSeitenbreite = 533;
inline constexpr int kLogischeSeitenhoehe = 711;

// Paints bericht on the page that maler paints now; seite is that page's size
// in device pixels (its top left corner being the painter's origin).
void BerichtsseiteMalen(QPainter& maler, QSizeF seite, TBericht& bericht);
