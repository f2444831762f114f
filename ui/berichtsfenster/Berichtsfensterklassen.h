// The ten report window classes, one per report kind; each is its kind's row
// of the game's table of report windows (spiel/Berichtsarten.h).
#pragma once

#include <memory>

#include "PlanorBerichtDlg.h"

template <Berichtsart A>
class Berichtsfensterklasse final : public PlanorBerichtDlg {
public:
    Berichtsfensterklasse() : PlanorBerichtDlg(A) {}
};
using LagerBeriDlg = Berichtsfensterklasse<Berichtsart::Lager>;
using GundVBeriDlg = Berichtsfensterklasse<Berichtsart::GuV>;
using FinanzBeriDlg = Berichtsfensterklasse<Berichtsart::Finanz>;
using MafoBeriDlg = Berichtsfensterklasse<Berichtsart::Mafo>;
using KostenBeriDlg = Berichtsfensterklasse<Berichtsart::Kosten>;
using Kosten2BeriDlg = Berichtsfensterklasse<Berichtsart::Kostenstellen>;
using DBeitragBeriDlg = Berichtsfensterklasse<Berichtsart::Deckungsbeitrag>;
using SpielleitungBeriDlg = Berichtsfensterklasse<Berichtsart::Spielleitung>;
using AuswertungBeriDlg = Berichtsfensterklasse<Berichtsart::Auswertung>;
using KennzahlenBeriDlg = Berichtsfensterklasse<Berichtsart::Kennzahlen>;

// A window object of the class of kind art.
std::unique_ptr<PlanorBerichtDlg> BerichtsfensterErzeugen(Berichtsart art);
