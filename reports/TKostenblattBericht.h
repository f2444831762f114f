// The common sheet of the two cost accounting reports (cost types; cost centres
// and cost units): one label column and one value column whose text holds the
// amounts of up to seven columns separated by tabs.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "reports/TBericht.h"

// A company report with 64 rows. The value text of a row starts with a tab; its
// k-th field after that tab (empty fields count) is value column k, printed
// right-aligned at the k-th of seven positions. The window shows each row as
// label followed directly by value text. The markers are 143 '-', 82 '=', "*"
// and 96 'x'.
class TKostenblattBericht : public TUNBerichte {
public:
    static constexpr std::size_t kZeilen = 64;

    std::string GetText() const override;
    void Print(Zeichenflaeche& dc) override;

    std::array<std::string, kZeilen + 1> Zeile;  // the extra slot lets a title box on the last row look ahead
    std::array<std::string, kZeilen> Wert;

protected:
    TKostenblattBericht(const TUNParameter& un, const TPeriodenData& daten);

    // One row of the sheet as the constructors list it: label and value text.
    struct Zeilentext {
        std::string Beschriftung;
        std::string Werte;
    };
    // Fills rows 0, 1, ... from the list; later rows stay empty.
    template <std::size_t N>
    void Fuellen(const std::array<Zeilentext, N>& zeilen) {
        static_assert(N <= kZeilen);
        for (std::size_t i = 0; i < N; ++i) {
            Zeile[i] = zeilen[i].Beschriftung;
            Wert[i] = zeilen[i].Werte;
        }
    }

    // An amount in million DM as both sheets store it.
    static std::string Mio(float x) { return Betrag(x, 3, 6); }

    // A title in its box rows: the text comes between two tabs' worth of indent
    // and the page middle.
    static std::string Titel(std::string_view utf8) { return "\t\t" + T(utf8); }
};
