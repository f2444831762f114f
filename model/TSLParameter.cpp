// The game leader's record: defaults and copies.
#include "TSLParameter.h"

TSLParameter::TSLParameter(const IniOrte& orte) { DefaultsLaden(1, orte); }

void TSLParameter::DefaultsLaden(int16_t n, const IniOrte&) { IniNummer = n; }

void TSLParameter::EingabenKopieren(const TSLParameter&) {}
