// Common frame of the two game-leader reports that set the companies side by
// side in one text column: the column, its window text and its printout.
#pragma once

#include <array>
#include <string>

#include "reports/TBericht.h"

// The report text is one column of rows whose fields are separated by tabs.
// The window shows rows 0 .. Zeilenzahl-1; the extra slot lets the look-ahead
// of a title box on the last row stay inside the column. On paper every row
// that is not a marker row is set right-aligned field by field at ten fixed
// positions, measured from the right page edge.
class TSLZeilenbericht : public TSLBerichte {
public:
    static constexpr std::size_t Zeilenzahl = 57;

    TSLZeilenbericht(const TSLParameter& sl, const TPeriodenData& daten);

    std::string GetText() const override;
    void Print(Zeichenflaeche& dc) override;

    std::array<std::string, Zeilenzahl + 1> Zeile;

protected:
    // Appends a row at the fill position.
    void Anfuegen(std::string zeile) { Zeile.at(naechsteZeile_++) = std::move(zeile); }
    // The four title rows every report opens with.
    void TitelAnfuegen(std::string_view titelUtf8);
    // Companies and period slot, kept inside what the tables hold.
    static int Firmenzahl(int m);

private:
    std::size_t naechsteZeile_ = 0;
};

// Running single-precision sum of one column over the companies, and its
// average: each addition is stored as a 32-bit float, the average is the sum
// divided by the number of companies, stored as a float.
class Spaltensumme {
public:
    void Addieren(float wert);
    float Summe() const { return summe_; }
    float Durchschnitt(int anzahl) const;

private:
    float summe_ = 0;
};

// A whole-number column value (a count, or its sum or average held as a
// float) cut toward zero and padded to n digits.
std::string GanzzahlGekuerzt(float wert, int n);
