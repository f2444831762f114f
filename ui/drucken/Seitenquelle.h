// What paints the pages of a print job, one call per page.
#pragma once

#include <QSizeF>

class QPainter;

class Seitenquelle {
public:
    virtual ~Seitenquelle() = default;
    // Paints the next page on maler, whose page is groesse device units.
    virtual void SeiteDrucken(QPainter& maler, QSizeF groesse) = 0;
};
