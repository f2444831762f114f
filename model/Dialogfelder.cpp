// The tables of the values the input dialogs edit.
#include "Dialogfelder.h"

#include <array>

namespace {

// Read in this order by the dialog's OK; labels as the dialog shows them
// (without the colon). ZukaufMenge and StundenProTag are shown in disabled
// edits, read and stored like the others.
constexpr Dialogfeld unFelder[] = {
    {"Preis", 0, "Preis", 400, 403, "DM", {}, false},
    {"Werbung", 0, "Werbung", 400, 401, "Mio DM", {}, false},
    {"Vertrieb", 0, "Vertrieb", 400, 402, "Anzahl", {}, false},
    {"Marktforschung", 0, "Marktforschungsbericht", 400, 306, "", {}, false},
    {"Technologie", 0, "Technologie", 400, 404, "Mio DM", {}, false},
    {"Oekologie", 0, "Ökologie", 400, 405, "Mio DM", {}, false},
    {"Menge", 0, "Geplante Menge", 400, 414, "Mio. m", {}, false},
    {"ZukaufMenge", 0, "Zukauf von Fertigprodukten", 400, 413, "Mio. m", {}, true},
    {"Investitionen", 0, "Investitionen (Maschinen)", 400, 412, "Anzahl", {}, false},
    {"Desinvestitionen", 0, "Desinvestitionen (Maschinen)", 400, 411, "Anzahl", {}, false},
    {"Einstellung", 0, "Einstellungen (Personal)", 400, 410, "Anzahl", {}, false},
    {"Entlassung", 0, "Entlassungen (Personal)", 400, 409, "Anzahl", {}, false},
    {"Zusatzkosten", 0, "freiwil. Sozialleistungen", 400, 408, "%", {}, false},
    {"StundenProTag", 0, "Arbeitszeit", 400, 222, "Std/Tag", {}, true},
    {"Wertpapiere", 0, "Kauf von Wertpapieren", 400, 407, "Mio DM", {}, false},
    {"GeplanteDivid", 0, "Geplante Dividende", 400, 406, "Mio DM", {}, false},
};
static_assert(std::size(unFelder) == 16, "the decision dialog edits sixteen values");

// The game-leader dialog's rows are labelled by group and column ("Laufzeit:"
// stands under each building kind), so its values go by their record names;
// their designation names group, row and column. The elasticity is set with
// scroll bar 101.
constexpr Dialogfeld slFelder[] = {
    {"Marktvolumen", 0, {}, 200, 207, "MDM", "Markt: Volumen"},
    {"Elastizitaet", 0, {}, 200, 101, "", "Markt: Elastizität"},
    {"LuG_P", 0, {}, 200, 215, "DM", "Personal: Löhne und Gehälter: Löhne"},
    {"LuG_V", 0, {}, 200, 203, "DM", "Personal: Löhne und Gehälter: Gehälter"},
    {"Einstellungen_P", 0, {}, 200, 214, "DM", "Personal: Einstellungskosten: Löhne"},
    {"Einstellungen_V", 0, {}, 200, 202, "DM", "Personal: Einstellungskosten: Gehälter"},
    {"Entlassungen_k5_P", 0, {}, 200, 209, "DM", "Personal: Entlassungskosten < 5%: Löhne"},
    {"Entlassungen_k5_V", 0, {}, 200, 208, "DM", "Personal: Entlassungskosten < 5%: Gehälter"},
    {"Entlassungen_g5_P", 0, {}, 200, 213, "DM", "Personal: Entlassungskosten >= 5%: Löhne"},
    {"Entlassungen_g5_V", 0, {}, 200, 201, "DM", "Personal: Entlassungskosten >= 5%: Gehälter"},
    {"UeberstdZuschlag", 0, {}, 200, 212, "%", "Personal: Überstd. Zuschlag"},
    {"Ueberstd", 0, {}, 200, 238, "%", "Personal: Maximale Überstunden"},
    {"Verwaltung", 0, {}, 200, 210, "%", "Verwaltungskosten: vom Umsatz"},
    {"RHB", 0, {}, 200, 206, "DM/EH", "Fertigung: Roh- Hilfs- u. Betriebsstoffe"},
    {"TageProJahr", 0, {}, 200, 219, "Tage/Jahr", "Fertigung: Arbeitstage"},
    {"nFertAnschaffungsKosten", 0, {}, 200, 236, "DM", "Webmaschinen: Anschaffungskosten"},
    {"nFertLaufzeit", 0, {}, 200, 235, "Jahre", "Webmaschinen: Laufzeit"},
    {"nFertKapazitaet", 0, {}, 200, 234, "m/Std.", "Webmaschinen: Kapazität"},
    {"nFertPersonal", 0, {}, 200, 239, "Personen", "Webmaschinen: Personalbedarf"},
    {"nFertResterloese", 0, {}, 200, 232, "%", "Webmaschinen: Resterlös bei Verkauf"},
    {"AkLageranbauten", 0, {}, 200, 229, "DM", "Gebäude: Anschaffungskosten: Lageranbauten"},
    {"ZeitLageranbauten", 0, {}, 200, 216, "Jahre", "Gebäude: Laufzeit: Lageranbauten"},
    {"KaLageranbauten", 0, {}, 200, 231, "Eh.", "Gebäude: Kapazität: Lageranbauten"},
    {"AkFertigungsgebäude", 0, {}, 200, 226, "DM", "Gebäude: Anschaffungskosten: Fertigungsgebäude"},
    {"ZeitFertigungsgebäude", 0, {}, 200, 218, "Jahre", "Gebäude: Laufzeit: Fertigungsgebäude"},
    {"KaFertigungsgebäude", 0, {}, 200, 227, "Mio. Umsatz", "Gebäude: Kapazität: Fertigungsgebäude"},
    {"AkVerwaltungsgebäude", 0, {}, 200, 230, "DM", "Gebäude: Anschaffungskosten: Verwaltungsgebäude"},
    {"ZeitVerwaltungsgebäude", 0, {}, 200, 217, "Jahre", "Gebäude: Laufzeit: Verwaltungsgebäude"},
    {"KaVerwaltungsgebäude", 0, {}, 200, 228, "Anlagen", "Gebäude: Kapazität: Verwaltungsgebäude"},
    {"KurzfrKredite", 0, {}, 200, 223, "%", "Finanzen: Zinsen auf: Kurzfrst. Kredite"},
    {"LangfrKredite", 0, {}, 200, 225, "%", "Finanzen: Zinsen auf: Langfrst. Kredite"},
    {"Wertpapiere", 0, {}, 200, 224, "%", "Finanzen: Zinsen auf: Wertpapiere"},
    {"StGewinn", 0, {}, 200, 222, "%", "Finanzen: Steuern auf: Gewinn"},
    {"StLohn", 0, {}, 200, 221, "%", "Finanzen: Steuern auf: Lohn"},
    {"StDividende", 0, {}, 200, 406, "%", "Finanzen: Steuern auf: Dividende"},
    // The dialog of the extraordinary items: a row of edits per kind, one
    // column per company.
    {"aoErtraege", 0, {}, 250, 106, "MDM", "Außerordentliche Erträge: Unternehmen 1"},
    {"aoErtraege", 1, {}, 250, 107, "MDM", "Außerordentliche Erträge: Unternehmen 2"},
    {"aoErtraege", 2, {}, 250, 108, "MDM", "Außerordentliche Erträge: Unternehmen 3"},
    {"aoErtraege", 3, {}, 250, 109, "MDM", "Außerordentliche Erträge: Unternehmen 4"},
    {"aoErtraege", 4, {}, 250, 110, "MDM", "Außerordentliche Erträge: Unternehmen 5"},
    {"aoErtraege", 5, {}, 250, 111, "MDM", "Außerordentliche Erträge: Unternehmen 6"},
    {"aoAufwendungen", 0, {}, 250, 100, "MDM", "Außerordentliche Aufwendungen: Unternehmen 1"},
    {"aoAufwendungen", 1, {}, 250, 101, "MDM", "Außerordentliche Aufwendungen: Unternehmen 2"},
    {"aoAufwendungen", 2, {}, 250, 102, "MDM", "Außerordentliche Aufwendungen: Unternehmen 3"},
    {"aoAufwendungen", 3, {}, 250, 103, "MDM", "Außerordentliche Aufwendungen: Unternehmen 4"},
    {"aoAufwendungen", 4, {}, 250, 104, "MDM", "Außerordentliche Aufwendungen: Unternehmen 5"},
    {"aoAufwendungen", 5, {}, 250, 105, "MDM", "Außerordentliche Aufwendungen: Unternehmen 6"},
};
static_assert(std::size(slFelder) == 47, "the game leader's dialogs edit 47 values");

}  // namespace

std::span<const Dialogfeld> UNDialogfelder() { return unFelder; }
std::span<const Dialogfeld> SLDialogfelder() { return slFelder; }
