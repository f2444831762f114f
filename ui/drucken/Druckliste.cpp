// The pending flags of a print job.
#include "Druckliste.h"

int Druckliste::Setzen(const Berichtsauswahl& angekreuzt) {
    offen_ = angekreuzt;
    return offen_.Anzahl();
}

std::optional<Berichtsart> Druckliste::Naechste() {
    for (const Berichtsartzeile& zeile : Berichtsarten()) {
        if (offen_.Enthaelt(zeile.Art)) {
            // Cleared before returning, so that the next call, which scans from the top again,
            // finds the next pending kind.
            offen_.Setzen(zeile.Art, false);
            return zeile.Art;
        }
    }
    return std::nullopt;
}
