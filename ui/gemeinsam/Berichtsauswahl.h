// Which report kinds are selected: one flag per kind of the game's table, as
// the main dialog's check boxes give them to the report windows and the
// print job.
#pragma once

#include <array>
#include <initializer_list>

#include "spiel/Berichtsarten.h"

class Berichtsauswahl {
public:
    Berichtsauswahl() = default;
    Berichtsauswahl(std::initializer_list<Berichtsart> arten) {
        for (Berichtsart art : arten) Setzen(art, true);
    }

    bool Enthaelt(Berichtsart art) const { return flaggen_[Stelle(art)]; }
    void Setzen(Berichtsart art, bool an) { flaggen_[Stelle(art)] = an; }
    int Anzahl() const {
        int anzahl = 0;
        for (bool f : flaggen_) anzahl += f ? 1 : 0;
        return anzahl;
    }
    bool operator==(const Berichtsauswahl&) const = default;

private:
    static std::size_t Stelle(Berichtsart art) { return static_cast<std::size_t>(art); }
    std::array<bool, kBerichtsartzahl> flaggen_{};
};
