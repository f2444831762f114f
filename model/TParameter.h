// Common persistent base of the game leader's and the companies' records.
#pragma once

#include <cstdint>

// Root of all classes that can be written to and read from an object stream.
class TStreamableBase {
public:
    virtual ~TStreamableBase() = default;
};

// Holds the index of the period the record belongs to: 0 is the initial
// situation, 1..6 the played periods, 7 the slot that receives the carry-over
// after period 6.
class TParameter : public TStreamableBase {
public:
    int16_t Periode = 0;

    // Takes the 1-based number of the owning slot (1..8).
    virtual void SetPeriode(int16_t nummer) { Periode = static_cast<int16_t>(nummer - 1); }
    virtual int16_t GetPeriode() const { return Periode; }
};
