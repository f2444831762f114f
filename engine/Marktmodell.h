// The market model: splits the market among the companies of one period slot
// and decides how much each company produces and sells.
#pragma once

class TPerioden;

// Runs the steps of the market model over the slot's companies, in index
// order: previous sales, staff turnover, price, quantities, what can be
// delivered, advertising, research, sales force, the second pass and the
// market shares. Results go into the companies' records and the slot's working
// values (Nachfragewert ... Gesamtabsatz); Marktvolumen of the game leader's
// record is scaled for the duration of the model and put back at the end.
//
// Rounding: every result is stored into its 32-bit float before a later step
// reads it; inside one formula the arithmetic is double. No errors are
// reported; every degenerate input (a price of 0, no sales representatives,
// more machines sold than owned, no staff) leads to finite values, see the
// steps in Marktmodell.cpp.
void MarktmodellRechnen(TPerioden& slot);
