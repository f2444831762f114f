// Bitwise comparison of records over every value a data file stores.
#include "Bitgleich.h"

#include <cstring>

// The raw bytes are compared because == would call a NaN unequal to itself and 0.0 equal to -0.0.
// Base part and Altanlagenblock are each compared over sizeof(TSLBlock), so padding added to that
// struct would make records with equal values differ.
bool Bitgleich(const TSLParameter& a, const TSLParameter& b) {
    return a.Periode == b.Periode && a.IniNummer == b.IniNummer &&
           std::memcmp(static_cast<const TSLBlock*>(&a), static_cast<const TSLBlock*>(&b), sizeof(TSLBlock)) == 0 &&
           std::memcmp(a.Periodenverlauf, b.Periodenverlauf, sizeof a.Periodenverlauf) == 0 &&
           std::memcmp(a.Firmendaten, b.Firmendaten, sizeof a.Firmendaten) == 0 &&
           std::memcmp(&a.Altanlagenblock, &b.Altanlagenblock, sizeof(TSLBlock)) == 0 &&
           std::memcmp(a.Reserve, b.Reserve, sizeof a.Reserve) == 0;
}

bool Bitgleich(const TUNParameter& a, const TUNParameter& b) {
    return a.Periode == b.Periode && a.Unternehmen == b.Unternehmen &&
           std::memcmp(static_cast<const TUNWerte*>(&a), static_cast<const TUNWerte*>(&b), sizeof(TUNWerte)) == 0;
}

// No float takes part here, so == on the members is already exact; the two texts compare by length
// and content.
bool Bitgleich(const TPeriodenData& a, const TPeriodenData& b) {
    return a.Periodennummer == b.Periodennummer && a.Reserviert == b.Reserviert &&
           a.AnzahlUnternehmen == b.AnzahlUnternehmen && a.Abgeschlossen == b.Abgeschlossen && a.Dozent == b.Dozent &&
           a.Veranstaltungsort == b.Veranstaltungsort;
}
