// The tables of the values the input dialogs edit.
#include "Dialogfelder.h"

#include <array>

namespace {

// Read in this order by the dialog's OK; labels as the dialog shows them
// (without the colon). ZukaufMenge and StundenProTag are shown in disabled
// edits, read and stored like the others.
constexpr Dialogfeld unFelder[] = {
    {"Preis", 0, "Preis", 400, 403},
    {"Werbung", 0, "Werbung", 400, 401},
    {"Vertrieb", 0, "Vertrieb", 400, 402},
    {"Marktforschung", 0, "Marktforschungsbericht", 400, 306},
    {"Technologie", 0, "Technologie", 400, 404},
    {"Oekologie", 0, "Ökologie", 400, 405},
    {"Menge", 0, "Geplante Menge", 400, 414},
    {"ZukaufMenge", 0, "Zukauf von Fertigprodukten", 400, 413},
    {"Investitionen", 0, "Investitionen (Maschinen)", 400, 412},
    {"Desinvestitionen", 0, "Desinvestitionen (Maschinen)", 400, 411},
    {"Einstellung", 0, "Einstellungen (Personal)", 400, 410},
    {"Entlassung", 0, "Entlassungen (Personal)", 400, 409},
    {"Zusatzkosten", 0, "freiwil. Sozialleistungen", 400, 408},
    {"StundenProTag", 0, "Arbeitszeit", 400, 222},
    {"Wertpapiere", 0, "Kauf von Wertpapieren", 400, 407},
    {"GeplanteDivid", 0, "Geplante Dividende", 400, 406},
};
static_assert(std::size(unFelder) == 16, "the decision dialog edits sixteen values");

// The game-leader dialog's rows are labelled by group and column ("Laufzeit:"
// stands under each building kind), so its values go by their record names.
// The elasticity is set with scroll bar 101.
constexpr Dialogfeld slFelder[] = {
    {"Marktvolumen", 0, {}, 200, 207},
    {"Elastizitaet", 0, {}, 200, 101},
    {"LuG_P", 0, {}, 200, 215},
    {"LuG_V", 0, {}, 200, 203},
    {"Einstellungen_P", 0, {}, 200, 214},
    {"Einstellungen_V", 0, {}, 200, 202},
    {"Entlassungen_k5_P", 0, {}, 200, 209},
    {"Entlassungen_k5_V", 0, {}, 200, 208},
    {"Entlassungen_g5_P", 0, {}, 200, 213},
    {"Entlassungen_g5_V", 0, {}, 200, 201},
    {"UeberstdZuschlag", 0, {}, 200, 212},
    {"Ueberstd", 0, {}, 200, 238},
    {"Verwaltung", 0, {}, 200, 210},
    {"RHB", 0, {}, 200, 206},
    {"TageProJahr", 0, {}, 200, 219},
    {"nFertAnschaffungsKosten", 0, {}, 200, 236},
    {"nFertLaufzeit", 0, {}, 200, 235},
    {"nFertKapazitaet", 0, {}, 200, 234},
    {"nFertPersonal", 0, {}, 200, 239},
    {"nFertResterloese", 0, {}, 200, 232},
    {"AkLageranbauten", 0, {}, 200, 229},
    {"ZeitLageranbauten", 0, {}, 200, 216},
    {"KaLageranbauten", 0, {}, 200, 231},
    {"AkFertigungsgebäude", 0, {}, 200, 226},
    {"ZeitFertigungsgebäude", 0, {}, 200, 218},
    {"KaFertigungsgebäude", 0, {}, 200, 227},
    {"AkVerwaltungsgebäude", 0, {}, 200, 230},
    {"ZeitVerwaltungsgebäude", 0, {}, 200, 217},
    {"KaVerwaltungsgebäude", 0, {}, 200, 228},
    {"KurzfrKredite", 0, {}, 200, 223},
    {"LangfrKredite", 0, {}, 200, 225},
    {"Wertpapiere", 0, {}, 200, 224},
    {"StGewinn", 0, {}, 200, 222},
    {"StLohn", 0, {}, 200, 221},
    {"StDividende", 0, {}, 200, 406},
    // The dialog of the extraordinary items: a row of edits per kind, one
    // column per company.
    {"aoErtraege", 0, {}, 250, 106},
    {"aoErtraege", 1, {}, 250, 107},
    {"aoErtraege", 2, {}, 250, 108},
    {"aoErtraege", 3, {}, 250, 109},
    {"aoErtraege", 4, {}, 250, 110},
    {"aoErtraege", 5, {}, 250, 111},
    {"aoAufwendungen", 0, {}, 250, 100},
    {"aoAufwendungen", 1, {}, 250, 101},
    {"aoAufwendungen", 2, {}, 250, 102},
    {"aoAufwendungen", 3, {}, 250, 103},
    {"aoAufwendungen", 4, {}, 250, 104},
    {"aoAufwendungen", 5, {}, 250, 105},
};
static_assert(std::size(slFelder) == 47, "the game leader's dialogs edit 47 values");

}  // namespace

std::span<const Dialogfeld> UNDialogfelder() { return unFelder; }
std::span<const Dialogfeld> SLDialogfelder() { return slFelder; }
