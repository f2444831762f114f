// The cache of report windows.
#include "Berichtsfenstercache.h"

#include <stdexcept>
#include <utility>

namespace {

template <std::size_t... K>
std::unique_ptr<PlanorBerichtDlg> Erzeugen(int art, std::index_sequence<K...>) {
    std::unique_ptr<PlanorBerichtDlg> fenster;
    ((art == static_cast<int>(K) ? (fenster = std::make_unique<Berichtsfensterklasse<K>>(), 0) : 0), ...);
    return fenster;
}

std::size_t Index(int wert, int anzahl, const char* was) {
    if (wert < 0 || wert >= anzahl) throw std::out_of_range(was);
    return static_cast<std::size_t>(wert);
}

}  // namespace

std::unique_ptr<PlanorBerichtDlg> BerichtsfensterErzeugen(int art) {
    auto fenster = Erzeugen(art, std::make_index_sequence<kBerichtsartzahl>{});
    if (!fenster) throw std::out_of_range("report window kind");
    return fenster;
}

Berichtsfenstercache::Berichtsfenstercache() {
    firmen_.reserve(kBerichtsslots * kHoechstzahlFirmen * kFirmenberichtsarten);
    for (int slot = 0; slot < kBerichtsslots; ++slot)
        for (int firma = 0; firma < kHoechstzahlFirmen; ++firma)
            for (int art = 0; art < kFirmenberichtsarten; ++art) firmen_.push_back(BerichtsfensterErzeugen(art));
    spielleitung_.reserve(kBerichtsslots * kSpielleitungsberichtsarten);
    for (int slot = 0; slot < kBerichtsslots; ++slot)
        for (int art = 0; art < kSpielleitungsberichtsarten; ++art)
            spielleitung_.push_back(BerichtsfensterErzeugen(kFirmenberichtsarten + art));
}

PlanorBerichtDlg& Berichtsfenstercache::Firmenfenster(int slot, int firma, int art) {
    return *firmen_[Index(slot, kBerichtsslots, "slot") * kHoechstzahlFirmen * kFirmenberichtsarten +
                    Index(firma, kHoechstzahlFirmen, "company") * kFirmenberichtsarten +
                    Index(art, kFirmenberichtsarten, "company report kind")];
}

PlanorBerichtDlg& Berichtsfenstercache::Spielleitungsfenster(int slot, int art) {
    return *spielleitung_[Index(slot, kBerichtsslots, "slot") * kSpielleitungsberichtsarten +
                          Index(art, kSpielleitungsberichtsarten, "game-leader report kind")];
}

PlanorBerichtDlg& Berichtsfenstercache::Fenster(int slot, int firma, int art) {
    if (art < kFirmenberichtsarten) return Firmenfenster(slot, firma, art);
    return Spielleitungsfenster(slot, art - kFirmenberichtsarten);
}
