// The steps of a company's cost accounting, in the order in which
// TKostenrechnung::Berechnen calls them: cost types, cost centres with the
// overhead rates, cost units. Each step reads the company's record as the
// financial accounting left it and writes its results into it.
#pragma once

#include "model/TSLParameter.h"
#include "model/TUNParameter.h"

namespace kore {

// A quotient whose divisor the game leader may have entered as 0 (a life of 0
// years) or that is 0 because nothing happened (no wages, no material, nothing
// produced): 0 then, i.e. no depreciation, no overhead rate, no cost per metre.
inline double Quotient(double zaehler, double nenner) { return nenner != 0.0 ? zaehler / nenner : 0.0; }

// The capital tied up in each cost centre, by which the imputed interest is
// distributed. Working values of one computation: DM after the cost types,
// MDM after the first step of the cost centres; each value is stored as a
// float every time it changes.
struct Kapital {
    float FuE = 0;
    float Vorwerk = 0;
    float Weberei = 0;
    float Lager = 0;
    float Verwaltung = 0;
    float Vertrieb = 0;
};

// Cost types, imputed depreciation and interest, and the totals
// (KoreKostenarten.cpp). Returns the capital of the centres in DM.
Kapital Kostenarten(TUNParameter& un, const TSLParameter& sl);

// Cost centres, passing on the service centres, the base of the rates and the
// overhead rates (KoreKostenstellen.cpp).
void Kostenstellen(TUNParameter& un, Kapital kapital);

// Cost per metre of the quantity produced (KoreKostenstellen.cpp).
void Kostentraeger(TUNParameter& un);

}  // namespace kore
