// Making the window object of a report kind.
#include "Berichtsfensterklassen.h"

#include <stdexcept>
#include <utility>

namespace {

// The fold compares art with each index K in turn; the match builds its class, and the 0 after the
// comma gives both branches the type int.
template <std::size_t... K>
std::unique_ptr<PlanorBerichtDlg> Erzeugen(Berichtsart art, std::index_sequence<K...>) {
    std::unique_ptr<PlanorBerichtDlg> fenster;
    ((art == static_cast<Berichtsart>(K)
          ? (fenster = std::make_unique<Berichtsfensterklasse<static_cast<Berichtsart>(K)>>(), 0)
          : 0),
     ...);
    return fenster;
}

}  // namespace

std::unique_ptr<PlanorBerichtDlg> BerichtsfensterErzeugen(Berichtsart art) {
    auto fenster = Erzeugen(art, std::make_index_sequence<kBerichtsartzahl>{});
    // The pointer is null when art's value lies outside 0 to kBerichtsartzahl - 1, since no index
    // matched.
    if (!fenster) throw std::out_of_range("report window kind");
    return fenster;
}
