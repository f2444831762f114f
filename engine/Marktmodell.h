// The market model: splits the market among the companies of one period slot
// and decides how much each company produces and sells.
#pragma once

#include "Periodensicht.h"

// Runs the steps of the market model over the slot's companies, in index
// order: previous sales, staff turnover, price, quantities, what can be
// delivered, advertising, research, sales force, the second pass and the
// market shares. Results go into the companies' records and the working values
// of periode.Markt (Nachfragewert ... Gesamtabsatz); Marktvolumen of the game leader's
// record is scaled for the duration of the model and put back at the end.
//
// Rounding: every result is stored into its 32-bit float before a later step
// reads it; inside one formula the arithmetic is double. No errors are
// reported; every degenerate input (a price of 0, no sales representatives,
// more machines sold than owned, no staff) leads to finite values, see the
// steps in Marktmodell.cpp.
void MarktmodellRechnen(const Periodensicht& periode);

// The steps of the market model, in the order MarktmodellRechnen calls them.
namespace markt {

// The companies of one computation with the records they work on.
struct Markt {
    Marktwerte& werte;
    TSLParameter& sl;
    int n;               // companies 0..6
    int periodennummer;  // 1..8
    TUNParameter* un[6];
};

// Takes the records and working values of the view.
Markt Erfassen(const Periodensicht& periode);

void Vorperiode(Markt& m);  // AbsatzVorperiode
// Marktvolumen x n / 6 for the duration of the model; returns the value to
// put back.
float MarktvolumenSkalieren(Markt& m);
void Fluktuation(Markt& m);   // Fluktuationsrate
void Preise(Markt& m);        // Nachfragewert by price
void Mengen(Markt& m);        // Absatz, Gesamtabsatz
void Liefermengen(Markt& m);  // Fertigungsmenge, Ueberstunden, sales limit, Nachfragewert
void Werbung(Markt& m);       // WirkungWerbung..., Werbeeffekt
void Qualitaet(Markt& m);     // WirkungFuE..., Note, Qualitaetseffekt
void Vertrieb(Markt& m);      // Vertriebseffekt, Note shifted
void Effekte(Markt& m);       // Nachfragewert with the effects
void Marktanteile(Markt& m);  // Gesamtabsatz, MarktanteilMenge, MarktanteilWert

}  // namespace markt
