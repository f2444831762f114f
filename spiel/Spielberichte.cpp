// The game's reports for the windows, printing and the handout.
#include "spiel/Spielberichte.h"

#include "spiel/Unternehmensname.h"

Spielberichte::Spielberichte(Spiel& spiel) : spiel_(spiel), slot_(spiel.Berichtsslot()) {}

// The report of a period is headed by the start data of the slot after it,
// as the report slot was right after the computation.
Spielberichte::Spielberichte(Spiel& spiel, int periode) : spiel_(spiel), slot_(periode + 1), periode_(periode) {}

std::unique_ptr<TBericht> Spielberichte::BerichtBauen(Berichtsart art, int unternehmen) {
    if (periode_) return spiel_.BerichtDerPeriode(art, unternehmen, *periode_);
    return spiel_.BerichtErzeugen(art, unternehmen, slot_);
}

bool Spielberichte::MarktforschungBestellt(int unternehmen) {
    return spiel_.MarktforschungBestellt(spiel_.PeriodeDerBerichte(slot_), unternehmen);
}

Handoutangaben Spielberichte::Angaben() const {
    Handoutangaben angaben;
    angaben.Kurs = Kursname(spiel_.Ordner());
    angaben.Geschaeftsjahr = 1998 + spiel_.Startdaten(slot_).Periodennummer;
    angaben.AnzahlUnternehmen = spiel_.AnzahlUnternehmen();
    return angaben;
}
