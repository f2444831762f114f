// The one entry of the workbook module: its table of functions, which the
// program looks up by name after loading it.
#include "spiel/mappen/Modulteile.h"

extern "C" __attribute__((visibility("default"))) const Mappenfunktionen* SpindoraMappenfunktionen() {
    static const Mappenfunktionen tabelle = [] {
        Mappenfunktionen t;
        t.ZipOeffnen = ZipOeffnen;
        t.ZipSchliessen = ZipSchliessen;
        t.ZipHat = ZipHat;
        t.ZipLesen = ZipLesen;
        t.ZipSchreiben = ZipPacken;
        t.XlsxDateiSchreiben = XlsxDateiSchreiben;
        return t;
    }();
    return &tabelle;
}
