// A company's record: defaults and copies.
#include "TUNParameter.h"

TUNParameter::TUNParameter(const IniOrte&) {}

void TUNParameter::EingabenKopieren(const TUNParameter&) {}
