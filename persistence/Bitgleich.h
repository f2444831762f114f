// Whether two records hold the same stored values bit for bit (NaN payloads
// included), as a round trip through a data file must leave them.
#pragma once

#include "model/TPeriodenData.h"
#include "model/TSLParameter.h"
#include "model/TUNParameter.h"

bool Bitgleich(const TSLParameter& a, const TSLParameter& b);
bool Bitgleich(const TUNParameter& a, const TUNParameter& b);
bool Bitgleich(const TPeriodenData& a, const TPeriodenData& b);
