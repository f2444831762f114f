// The page set-up of a printed report.
#include "druck/Berichtsseite.h"

#include <cmath>

#include "druck/QtZeichenflaeche.h"

// Brackets the report's Print between saving and restoring the painter, so that pens and fonts set
// on the way do not leak into the caller's painting.
void BerichtsseiteMalen(QPainter& maler, QSizeF seite, TBericht& bericht) {
    maler.save();
    QtZeichenflaeche dc(maler, seite);
    // The viewport takes whole pixels: 595.5 becomes 596.
    const Abbildung vorher = dc.AbbildungSetzen({true, kLogischeSeitenbreite, kLogischeSeitenhoehe,
                                                 static_cast<int>(std::lround(seite.width())),
                                                 static_cast<int>(std::lround(seite.height()))});
    bericht.Print(dc);
    dc.AbbildungSetzen(vorher);
    maler.restore();
}
