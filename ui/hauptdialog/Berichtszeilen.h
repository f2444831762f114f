// What the desktop program alone knows of each report kind: its row in the
// main dialog's group "Berichte und Bilanzen:", with the check box, the small
// button beside it that selects the report alone, and the check box's
// caption. The rows stand in the order of the group, top to bottom; the
// game's table of the kinds (spiel/Berichtsarten.h) holds everything else.
#pragma once

#include <array>

#include "spiel/Berichtsarten.h"

struct Berichtszeile {
    Berichtsart Art;
    int Kasten;        // id of the check box
    int Knopf;         // id of the small button
    const char* Text;  // the check box's caption (UTF-8)
};

inline constexpr std::array<Berichtszeile, kBerichtsartzahl> kBerichtszeilen = {{
    {Berichtsart::Lager, 302, 205, "Markt-, Personal-, Lager- und Fertigungsbericht"},
    {Berichtsart::GuV, 308, 206, "GuV / Ergebnisverwendung"},
    {Berichtsart::Finanz, 307, 207, "Finanzbericht / Bilanz"},
    {Berichtsart::Kosten, 303, 208, "Kostenartenrechnung"},
    {Berichtsart::Kostenstellen, 304, 212, "Kostenstellen- Kostenträgerrechnung"},
    {Berichtsart::Deckungsbeitrag, 305, 211, "Deckungsbeitragsrechung"},
    {Berichtsart::Mafo, 306, 209, "Marktforschungsbericht"},
    {Berichtsart::Spielleitung, 309, 210, "Spielleitungsbericht"},
    {Berichtsart::Kennzahlen, 310, 214, "Bilanzanalyse und Bilanzkritik"},
    {Berichtsart::Auswertung, 311, 702, "Auswertung ausgewählter Daten"},
}};

// The row whose check box or whose small button has the id; nullptr for any
// other id.
const Berichtszeile* ZeileMitKasten(int id);
const Berichtszeile* ZeileMitKnopf(int id);
