// The pending flags of a print job.
#include "Druckliste.h"

int Druckliste::Setzen(const Berichtsauswahl& angekreuzt) {
    offen_ = angekreuzt;
    int anzahl = 0;
    for (bool b : offen_) anzahl += b ? 1 : 0;
    return anzahl;
}

std::optional<int> Druckliste::Naechste() {
    for (int art = 0; art < kBerichtsartenzahl; ++art) {
        if (offen_[static_cast<std::size_t>(art)]) {
            offen_[static_cast<std::size_t>(art)] = false;
            return art;
        }
    }
    return std::nullopt;
}
