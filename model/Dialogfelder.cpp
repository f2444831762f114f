// The tables of the values the input dialogs edit.
#include "Dialogfelder.h"

#include <array>

namespace {

// Read in this order by the dialog's OK; labels as the dialog shows them
// (without the colon). ZukaufMenge and StundenProTag are shown in disabled
// edits, read and stored like the others.
constexpr Dialogfeld unFelder[] = {
    {"Preis", 0, "Preis", 403},
    {"Werbung", 0, "Werbung", 401},
    {"Vertrieb", 0, "Vertrieb", 402},
    {"Marktforschung", 0, "Marktforschungsbericht", 306},
    {"Technologie", 0, "Technologie", 404},
    {"Oekologie", 0, "Ökologie", 405},
    {"Menge", 0, "Geplante Menge", 414},
    {"ZukaufMenge", 0, "Zukauf von Fertigprodukten", 413},
    {"Investitionen", 0, "Investitionen (Maschinen)", 412},
    {"Desinvestitionen", 0, "Desinvestitionen (Maschinen)", 411},
    {"Einstellung", 0, "Einstellungen (Personal)", 410},
    {"Entlassung", 0, "Entlassungen (Personal)", 409},
    {"Zusatzkosten", 0, "freiwil. Sozialleistungen", 408},
    {"StundenProTag", 0, "Arbeitszeit", 222},
    {"Wertpapiere", 0, "Kauf von Wertpapieren", 407},
    {"GeplanteDivid", 0, "Geplante Dividende", 406},
};
static_assert(std::size(unFelder) == 16, "the decision dialog edits sixteen values");

// The game-leader dialog's rows are labelled by group and column ("Laufzeit:"
// stands under each building kind), so its values go by their record names.
// The elasticity is set with scroll bar 101.
constexpr Dialogfeld slFelder[] = {
    {"Marktvolumen", 0, {}, 207},
    {"Elastizitaet", 0, {}, 101},
    {"LuG_P", 0, {}, 215},
    {"LuG_V", 0, {}, 203},
    {"Einstellungen_P", 0, {}, 214},
    {"Einstellungen_V", 0, {}, 202},
    {"Entlassungen_k5_P", 0, {}, 209},
    {"Entlassungen_k5_V", 0, {}, 208},
    {"Entlassungen_g5_P", 0, {}, 213},
    {"Entlassungen_g5_V", 0, {}, 201},
    {"UeberstdZuschlag", 0, {}, 212},
    {"Ueberstd", 0, {}, 238},
    {"Verwaltung", 0, {}, 210},
    {"RHB", 0, {}, 206},
    {"TageProJahr", 0, {}, 219},
    {"nFertAnschaffungsKosten", 0, {}, 236},
    {"nFertLaufzeit", 0, {}, 235},
    {"nFertKapazitaet", 0, {}, 234},
    {"nFertPersonal", 0, {}, 239},
    {"nFertResterloese", 0, {}, 232},
    {"AkLageranbauten", 0, {}, 229},
    {"ZeitLageranbauten", 0, {}, 216},
    {"KaLageranbauten", 0, {}, 231},
    {"AkFertigungsgebäude", 0, {}, 226},
    {"ZeitFertigungsgebäude", 0, {}, 218},
    {"KaFertigungsgebäude", 0, {}, 227},
    {"AkVerwaltungsgebäude", 0, {}, 230},
    {"ZeitVerwaltungsgebäude", 0, {}, 217},
    {"KaVerwaltungsgebäude", 0, {}, 228},
    {"KurzfrKredite", 0, {}, 223},
    {"LangfrKredite", 0, {}, 225},
    {"Wertpapiere", 0, {}, 224},
    {"StGewinn", 0, {}, 222},
    {"StLohn", 0, {}, 221},
    {"StDividende", 0, {}, 406},
    // The dialog of the extraordinary items: a row of edits per kind, one
    // column per company.
    {"aoErtraege", 0, {}, 106},
    {"aoErtraege", 1, {}, 107},
    {"aoErtraege", 2, {}, 108},
    {"aoErtraege", 3, {}, 109},
    {"aoErtraege", 4, {}, 110},
    {"aoErtraege", 5, {}, 111},
    {"aoAufwendungen", 0, {}, 100},
    {"aoAufwendungen", 1, {}, 101},
    {"aoAufwendungen", 2, {}, 102},
    {"aoAufwendungen", 3, {}, 103},
    {"aoAufwendungen", 4, {}, 104},
    {"aoAufwendungen", 5, {}, 105},
};
static_assert(std::size(slFelder) == 47, "the game leader's dialogs edit 47 values");

}  // namespace

std::span<const Dialogfeld> UNDialogfelder() { return unFelder; }
std::span<const Dialogfeld> SLDialogfelder() { return slFelder; }
