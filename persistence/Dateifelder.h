// The file order of every record: one table per record gives, value by value,
// where the value lives in the record and how it is encoded. The same table
// drives writing and reading, so the two cannot disagree. Dateiformat.md
// describes the files' bytes in prose.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "Objektstrom.h"

enum class Kodierung : uint8_t {
    Wort16,         // 16-bit word (Periode, IniNummer, Unternehmen, start-data counts)
    Wort,           // integer or unsigned field: 32-bit word, read back with "read word"
    Roh4,           // float: its four bytes as they are
    Wahrheitswert,  // boolean: 32-bit word 0 or 1, any non-zero value reads as true
    Text,           // std::string as a non-null text
};

struct Dateifeld {
    Kodierung Art;
    std::size_t Versatz;  // byte offset from the start of the record object
};

// TSLParameter after its base data: IniNummer, the period block (ao items
// pairwise per company), Periodenverlauf by slot, company, row, Firmendaten by
// company, row (rows 7 to 12 are counts), the existing-plant block, Reserve.
// Offsets from the start of a TSLParameter.
std::span<const Dateifeld> SLDateifelder();
// TUNParameter after its base data: Unternehmen and the 287 values (with the
// machine, building and cost-centre orders of the file and Fertigungsmenge
// repeated after WirkungFuE). Offsets from the start of a TUNParameter.
std::span<const Dateifeld> UNDateifelder();
// TPeriodenData: three 16-bit counts, the flag, the two names. Offsets from
// the start of a TPeriodenData.
std::span<const Dateifeld> PeriodendatenDateifelder();

// The fewest bytes the fields of a table take in any stream (version 0:
// 16-bit words, one length byte per text).
std::size_t Mindestgroesse(std::span<const Dateifeld> felder);

// Writes or reads the fields of a table. Reading stops at the first failure,
// so every field after it keeps its previous value.
void FelderSchreiben(Ausgabestrom& strom, const void* objekt, std::span<const Dateifeld> felder);
void FelderLesen(Eingabestrom& strom, void* objekt, std::span<const Dateifeld> felder);
