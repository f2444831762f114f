// The report windows' text font.
#include "Berichtsschrift.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <algorithm>

#include "druck/Schriftwahl.h"

namespace {

QFont Schrift(int pixel) {
    QFont schrift(SchriftfamilieAufloesen("Helvetica"));
    schrift.setPixelSize(pixel);
    schrift.setKerning(false);
    schrift.setHintingPreference(QFont::PreferNoHinting);
    return schrift;
}

bool ZifferDoppeltSoBreit(const QFont& schrift) {
    const QFontMetricsF metrik(schrift);
    return metrik.horizontalAdvance(QStringLiteral("0")) == 2 * metrik.horizontalAdvance(QStringLiteral(" "));
}

}  // namespace

QFont Berichtsschrift(const QFont& basis) {
    // Qt lays text out in 64ths of a pixel, so at most sizes the blank's
    // 0.278 em is rounded differently from the digit's 0.556 em. The nearest
    // size at which both round alike keeps padded numbers exactly in line.
    const int pixel = std::max(QFontInfo(basis).pixelSize(), 6);
    for (int abstand = 0; abstand <= 4; ++abstand) {
        for (int p : {pixel + abstand, pixel - abstand}) {
            const QFont schrift = Schrift(p);
            if (p > 0 && ZifferDoppeltSoBreit(schrift)) return schrift;
        }
    }
    return Schrift(pixel);
}

double Tabeinheit(const QFont& schrift) { return QFontInfo(schrift).pixelSize() * 6.0 / 4.0 / 11.0; }
