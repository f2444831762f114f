// The game's reports for the windows, printing and the handout.
#include "spiel/Spielberichte.h"

#include <filesystem>
#include <system_error>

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
    // The course is the simulation folder, named as the class calls it.
    std::error_code fehler;
    std::filesystem::path ordner = std::filesystem::absolute(spiel_.Ordner(), fehler).lexically_normal();
    if (!ordner.has_filename()) ordner = ordner.parent_path();
    Handoutangaben angaben;
    angaben.Kurs = ordner.filename().string();
    angaben.Geschaeftsjahr = 1998 + spiel_.Startdaten(slot_).Periodennummer;
    angaben.AnzahlUnternehmen = spiel_.AnzahlUnternehmen();
    return angaben;
}
