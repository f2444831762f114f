// The façade's weights of the ranking: the lecturer's, kept in the folder
// beside the data files and landing with a step like them.
#include "persistence/Datendateien.h"
#include "spiel/FassadeInnen.h"

GespeicherteGewichte Spiel::RangfolgeGewichte() const { return GewichteLaden(Ordner()); }

Erlaubnis Spiel::DarfGewichteSetzen() const { return Aenderbar(); }

Ergebnis Spiel::GewichteSetzen(const std::optional<Rangfolgegewichte>& gewichte) {
    if (Erlaubnis e = DarfGewichteSetzen(); !e) return e;
    if (gewichte)
        if (Ergebnis e = GewichtePruefen(*gewichte); !e) return e;
    return InEinemSchritt([&] {
        Aenderungssatz& satz = innen_->Sim.LaufenderSatz();
        if (gewichte)
            satz.Schreiben(
                Gewichtsdatei, Gewichtsdateitext(*gewichte),
                {"Die Gewichte der Rangfolge können nicht gesichert werden.", "Dateifehler", Symbol::Fehler});
        else satz.Entfernen(Gewichtsdatei);
        return Ergebnis::Ok();
    });
}
