// The start data of a simulation, copied into every period slot.
#pragma once

#include <cstdint>
#include <string>

struct TPeriodenData {
    int16_t Periodennummer = 0;     // owning slot + 1 (1..8); in start.dat: the slot play resumes at
    int16_t Reserviert = 0;         // 1 in the start data a save writes, else 0
    int16_t AnzahlUnternehmen = 0;  // n, 1..6
    bool Abgeschlossen = false;     // slot filled by closing the previous period
    std::string Dozent;             // Windows-1252 bytes, as stored in the file
    std::string Veranstaltungsort;  // Windows-1252 bytes
};
