// The report windows' text font.
#include "Berichtsschrift.h"

#include <QFontInfo>
#include <algorithm>

#include "druck/Schriftwahl.h"

QFont Berichtsschrift(int pixel) {
    QFont schrift(SchriftfamilieAufloesen("Helvetica"));
    // A request for 4 pixels still gives 6, so the size stays positive, as setPixelSize needs.
    schrift.setPixelSize(std::max(pixel, 6));
    schrift.setKerning(false);
    schrift.setHintingPreference(QFont::PreferNoHinting);
    return schrift;
}

QFont Berichtsschrift(const QFont& basis) { return Berichtsschrift(QFontInfo(basis).pixelSize()); }

// At 11 pixels a unit is 1.5 pixels, so 32 units make 48.
double Tabeinheit(const QFont& schrift) { return QFontInfo(schrift).pixelSize() * 6.0 / 4.0 / 11.0; }
