// The cache of report windows.
#include "Berichtsfenstercache.h"

#include <stdexcept>

#include "Berichtsfensterklassen.h"
#include "spiel/Startangaben.h"

namespace {

// The period slots 0 to 7.
constexpr int kBerichtsslots = 8;

// Checks before the cast: a negative value would otherwise turn into a huge index.
std::size_t Index(int wert, int anzahl, const char* was) {
    if (wert < 0 || wert >= anzahl) throw std::out_of_range(was);
    return static_cast<std::size_t>(wert);
}

}  // namespace

Berichtsfenstercache::Berichtsfenstercache() {
    // Each kind takes its group's counter as its place and then raises it, so the places run from
    // 0 and the counters end as the group sizes used below.
    for (const Berichtsartzeile& zeile : Berichtsarten())
        stelle_[static_cast<std::size_t>(zeile.Art)] =
            IstUnternehmensbericht(zeile.Art) ? firmenarten_++ : spielleitungsarten_++;
    const auto firmen = static_cast<std::size_t>(HoechstzahlUnternehmen);
    firmen_.reserve(kBerichtsslots * firmen * firmenarten_);
    spielleitung_.reserve(kBerichtsslots * spielleitungsarten_);
    for (int slot = 0; slot < kBerichtsslots; ++slot) {
        // The nesting slot, company, kind fixes each window's position; Fenster computes the same
        // order, so the two must change together.
        for (int firma = 0; firma < HoechstzahlUnternehmen; ++firma)
            for (const Berichtsartzeile& zeile : Berichtsarten())
                if (IstUnternehmensbericht(zeile.Art)) firmen_.push_back(BerichtsfensterErzeugen(zeile.Art));
        for (const Berichtsartzeile& zeile : Berichtsarten())
            if (!IstUnternehmensbericht(zeile.Art)) spielleitung_.push_back(BerichtsfensterErzeugen(zeile.Art));
    }
}

PlanorBerichtDlg& Berichtsfenstercache::Fenster(int slot, int firma, Berichtsart art) {
    const std::size_t s = Index(slot, kBerichtsslots, "slot");
    const std::size_t stelle = stelle_.at(static_cast<std::size_t>(art));
    if (!IstUnternehmensbericht(art)) return *spielleitung_[s * spielleitungsarten_ + stelle];
    const auto firmen = static_cast<std::size_t>(HoechstzahlUnternehmen);
    // Slot 2, company 3, place 4 gives (2 * 6 + 3) * 7 + 4 = 109. A company outside 0 to 5 throws;
    // for the game leader's kinds it is not even checked.
    return *firmen_[(s * firmen + Index(firma, HoechstzahlUnternehmen, "company")) * firmenarten_ + stelle];
}

void Berichtsfenstercache::AlleSchliessen() {
    for (auto& f : firmen_) f->Schliessen();
    for (auto& f : spielleitung_) f->Schliessen();
}
