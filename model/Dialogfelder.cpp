// The tables of the values the input dialogs edit.
#include "Dialogfelder.h"

#include <array>

namespace {

// The usual ranges (last column) come from the defaults and the scale of the
// game: a company of the initial situation has 100 machines making about 4
// Mio. m a year at a cost near 4.24 DM/m, 113 staff and a balance sheet of
// 19.75 Mio DM, and the market takes 124 to 190 MDM. A range reaches from 0
// (or the least a working company needs) to several times the default, so
// that only a slip of the keyboard or a unit (thousands for millions, a
// fraction for a percentage) falls outside.

// Read in this order by the dialog's OK; labels as the dialog shows them
// (without the colon). ZukaufMenge and StundenProTag are shown in disabled
// edits, read and stored like the others.
constexpr Dialogfeld unFelder[] = {
    {"Preis", 0, "Preis", 400, 403, "DM", {}, false, {1, 20}},
    {"Werbung", 0, "Werbung", 400, 401, "Mio DM", {}, false, {0, 10}},
    {"Vertrieb", 0, "Vertrieb", 400, 402, "Anzahl", {}, false, {0, 150}},
    {"Marktforschung", 0, "Marktforschungsbericht", 400, 306, "", {}, false, {}},
    {"Technologie", 0, "Technologie", 400, 404, "Mio DM", {}, false, {0, 5}},
    {"Oekologie", 0, "Ökologie", 400, 405, "Mio DM", {}, false, {0, 5}},
    {"Menge", 0, "Geplante Menge", 400, 414, "Mio. m", {}, false, {0, 20}},
    {"ZukaufMenge", 0, "Zukauf von Fertigprodukten", 400, 413, "Mio. m", {}, true, {0, 10}},
    {"Investitionen", 0, "Investitionen (Maschinen)", 400, 412, "Anzahl", {}, false, {0, 100}},
    {"Desinvestitionen", 0, "Desinvestitionen (Maschinen)", 400, 411, "Anzahl", {}, false, {0, 100}},
    {"Einstellung", 0, "Einstellungen (Personal)", 400, 410, "Anzahl", {}, false, {0, 100}},
    {"Entlassung", 0, "Entlassungen (Personal)", 400, 409, "Anzahl", {}, false, {0, 100}},
    {"Zusatzkosten", 0, "freiwil. Sozialleistungen", 400, 408, "%", {}, false, {0, 30}},
    {"StundenProTag", 0, "Arbeitszeit", 400, 222, "Std/Tag", {}, true, {8, 24}},
    {"Wertpapiere", 0, "Kauf von Wertpapieren", 400, 407, "Mio DM", {}, false, {0, 20}},
    {"GeplanteDivid", 0, "Geplante Dividende", 400, 406, "Mio DM", {}, false, {0, 5}},
};
static_assert(std::size(unFelder) == 16, "the decision dialog edits sixteen values");

// The game-leader dialog's rows are labelled by group and column ("Laufzeit:"
// stands under each building kind), so its values go by their record names;
// their designation names group, row and column. The elasticity is set with
// scroll bar 101.
constexpr Dialogfeld slFelder[] = {
    {"Marktvolumen", 0, {}, 200, 207, "MDM", "Markt: Volumen", false, {50, 500}},
    {"Elastizitaet", 0, {}, 200, 101, "", "Markt: Elastizität", false, {}},
    {"LuG_P", 0, {}, 200, 215, "DM", "Personal: Löhne und Gehälter: Löhne", false, {20000, 150000}},
    {"LuG_V", 0, {}, 200, 203, "DM", "Personal: Löhne und Gehälter: Gehälter", false, {20000, 200000}},
    {"Einstellungen_P", 0, {}, 200, 214, "DM", "Personal: Einstellungskosten: Löhne", false, {0, 50000}},
    {"Einstellungen_V", 0, {}, 200, 202, "DM", "Personal: Einstellungskosten: Gehälter", false, {0, 50000}},
    {"Entlassungen_k5_P", 0, {}, 200, 209, "DM", "Personal: Entlassungskosten < 5%: Löhne", false, {0, 80000}},
    {"Entlassungen_k5_V", 0, {}, 200, 208, "DM", "Personal: Entlassungskosten < 5%: Gehälter", false, {0, 80000}},
    {"Entlassungen_g5_P", 0, {}, 200, 213, "DM", "Personal: Entlassungskosten >= 5%: Löhne", false, {0, 150000}},
    {"Entlassungen_g5_V", 0, {}, 200, 201, "DM", "Personal: Entlassungskosten >= 5%: Gehälter", false, {0, 150000}},
    {"UeberstdZuschlag", 0, {}, 200, 212, "%", "Personal: Überstd. Zuschlag", false, {0, 100}},
    {"Ueberstd", 0, {}, 200, 238, "%", "Personal: Maximale Überstunden", false, {0, 50}},
    {"Verwaltung", 0, {}, 200, 210, "%", "Verwaltungskosten: vom Umsatz", false, {0, 25}},
    {"RHB", 0, {}, 200, 206, "DM/EH", "Fertigung: Roh- Hilfs- u. Betriebsstoffe", false, {5, 150}},
    {"TageProJahr", 0, {}, 200, 219, "Tage/Jahr", "Fertigung: Arbeitstage", false, {150, 300}},
    {"nFertAnschaffungsKosten", 0, {}, 200, 236, "DM", "Webmaschinen: Anschaffungskosten", false, {10000, 1000000}},
    {"nFertLaufzeit", 0, {}, 200, 235, "Jahre", "Webmaschinen: Laufzeit", false, {1, 40}},
    {"nFertKapazitaet", 0, {}, 200, 234, "m/Std.", "Webmaschinen: Kapazität", false, {1, 60}},
    {"nFertPersonal", 0, {}, 200, 239, "Personen", "Webmaschinen: Personalbedarf", false, {0.1, 5}},
    {"nFertResterloese", 0, {}, 200, 232, "%", "Webmaschinen: Resterlös bei Verkauf", false, {0, 100}},
    {"AkLageranbauten", 0, {}, 200, 229, "DM", "Gebäude: Anschaffungskosten: Lageranbauten", false, {10000, 2500000}},
    {"ZeitLageranbauten", 0, {}, 200, 216, "Jahre", "Gebäude: Laufzeit: Lageranbauten", false, {1, 60}},
    {"KaLageranbauten", 0, {}, 200, 231, "Eh.", "Gebäude: Kapazität: Lageranbauten", false, {0, 10}},
    {"AkFertigungsgebäude",
     0,
     {},
     200,
     226,
     "DM",
     "Gebäude: Anschaffungskosten: Fertigungsgebäude",
     false,
     {10000, 3500000}},
    {"ZeitFertigungsgebäude", 0, {}, 200, 218, "Jahre", "Gebäude: Laufzeit: Fertigungsgebäude", false, {1, 60}},
    {"KaFertigungsgebäude", 0, {}, 200, 227, "Mio. Umsatz", "Gebäude: Kapazität: Fertigungsgebäude", false, {0, 200}},
    {"AkVerwaltungsgebäude",
     0,
     {},
     200,
     230,
     "DM",
     "Gebäude: Anschaffungskosten: Verwaltungsgebäude",
     false,
     {10000, 5000000}},
    {"ZeitVerwaltungsgebäude", 0, {}, 200, 217, "Jahre", "Gebäude: Laufzeit: Verwaltungsgebäude", false, {1, 60}},
    {"KaVerwaltungsgebäude", 0, {}, 200, 228, "Anlagen", "Gebäude: Kapazität: Verwaltungsgebäude", false, {0, 100}},
    {"KurzfrKredite", 0, {}, 200, 223, "%", "Finanzen: Zinsen auf: Kurzfrst. Kredite", false, {0, 30}},
    {"LangfrKredite", 0, {}, 200, 225, "%", "Finanzen: Zinsen auf: Langfrst. Kredite", false, {0, 25}},
    {"Wertpapiere", 0, {}, 200, 224, "%", "Finanzen: Zinsen auf: Wertpapiere", false, {0, 20}},
    {"StGewinn", 0, {}, 200, 222, "%", "Finanzen: Steuern auf: Gewinn", false, {0, 90}},
    {"StLohn", 0, {}, 200, 221, "%", "Finanzen: Steuern auf: Lohn", false, {0, 90}},
    {"StDividende", 0, {}, 200, 406, "%", "Finanzen: Steuern auf: Dividende", false, {0, 90}},
    // The dialog of the extraordinary items: a row of edits per kind, one
    // column per company.
    {"aoErtraege", 0, {}, 250, 106, "MDM", "Außerordentliche Erträge: Unternehmen 1", false, {0, 10}},
    {"aoErtraege", 1, {}, 250, 107, "MDM", "Außerordentliche Erträge: Unternehmen 2", false, {0, 10}},
    {"aoErtraege", 2, {}, 250, 108, "MDM", "Außerordentliche Erträge: Unternehmen 3", false, {0, 10}},
    {"aoErtraege", 3, {}, 250, 109, "MDM", "Außerordentliche Erträge: Unternehmen 4", false, {0, 10}},
    {"aoErtraege", 4, {}, 250, 110, "MDM", "Außerordentliche Erträge: Unternehmen 5", false, {0, 10}},
    {"aoErtraege", 5, {}, 250, 111, "MDM", "Außerordentliche Erträge: Unternehmen 6", false, {0, 10}},
    {"aoAufwendungen", 0, {}, 250, 100, "MDM", "Außerordentliche Aufwendungen: Unternehmen 1", false, {0, 10}},
    {"aoAufwendungen", 1, {}, 250, 101, "MDM", "Außerordentliche Aufwendungen: Unternehmen 2", false, {0, 10}},
    {"aoAufwendungen", 2, {}, 250, 102, "MDM", "Außerordentliche Aufwendungen: Unternehmen 3", false, {0, 10}},
    {"aoAufwendungen", 3, {}, 250, 103, "MDM", "Außerordentliche Aufwendungen: Unternehmen 4", false, {0, 10}},
    {"aoAufwendungen", 4, {}, 250, 104, "MDM", "Außerordentliche Aufwendungen: Unternehmen 5", false, {0, 10}},
    {"aoAufwendungen", 5, {}, 250, 105, "MDM", "Außerordentliche Aufwendungen: Unternehmen 6", false, {0, 10}},
};
static_assert(std::size(slFelder) == 47, "the game leader's dialogs edit 47 values");

}  // namespace

std::span<const Dialogfeld> UNDialogfelder() { return unFelder; }
std::span<const Dialogfeld> SLDialogfelder() { return slFelder; }
