// Running a print job page by page.
#include "druck/Druckauftrag.h"

// Drives a job through a painter opened on the device, asking the callback before starting each
// page, so that a stop leaves no blank page behind.
Druckausgang Drucken(Druckauftrag& auftrag, QPagedPaintDevice& geraet, const std::function<bool(int)>& vorSeite) {
    QPainter maler;
    if (!maler.begin(&geraet)) return Druckausgang::Geraetefehler;
    Druckausgang ausgang = Druckausgang::Fertig;
    for (int seite = 1; auftrag.HasPage(seite); ++seite) {
        if (vorSeite && !vorSeite(seite)) {
            ausgang = Druckausgang::Abgebrochen;
            break;
        }
        // The device already begins on its first page.
        if (seite > 1) geraet.newPage();
        maler.save();
        auftrag.PrintPage(seite, maler, QSizeF(geraet.width(), geraet.height()));
        maler.restore();
    }
    maler.end();
    return ausgang;
}
