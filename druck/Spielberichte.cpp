// The game's reports for printing and the handout.
#include "druck/Spielberichte.h"

#include <system_error>

Spielberichte::Spielberichte(Spiel& spiel) : spiel_(spiel), slot_(spiel.Berichtsslot()) {}

std::unique_ptr<TBericht> Spielberichte::BerichtBauen(int art, int unternehmen) {
    return spiel_.BerichtErzeugen(static_cast<Berichtsart>(art), unternehmen, slot_);
}

bool Spielberichte::MarktforschungBestellt(int unternehmen) {
    return spiel_.UNParameter(slot_, unternehmen).Marktforschung != 0;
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
