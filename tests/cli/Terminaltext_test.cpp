// The terminal layout of a report's window text, on small texts whose cells
// are worked out by hand from the font's widths and the tab stops.
#include <gtest/gtest.h>

#include <vector>

#include "cli/Terminalbericht.h"

namespace {

TEST(Terminaltext, SpaltenAnDenTabstoppsZahlenRechtsbuendigRegelnUeberDieBreite) {
    // Stops at 60 and 100 dialog units: cells 15 and 25 before widening.
    // "i i i ... i" is narrow in the window (it lands at the first stop) but
    // takes 31 cells, so the first column moves to cell 32, the second to 39
    // (the 6 cells of " 12,50" and one blank after it). The amounts were
    // padded to six digits, the counts to three.
    const std::vector<int> stopps = {60, 100};
    const std::string fenster =
        "Posten\tWert\tMenge\r\n"
        "Miete\t   12,50\t    7\r\n"
        "i i i i i i i i i i i i i i i i\t     1,00\t123\r\n"
        "==========\r\n"
        "\t\tTitel\r\n"
        "\t \t\r\n"
        "\r\n"
        "\t\t\r\n";
    const std::string erwartet =
        "Posten                          Wert   Menge\n"
        "Miete                            12,50   7\n"
        "i i i i i i i i i i i i i i i i   1,00 123\n"
        "============================================\n"
        "                                       Titel\n";
    EXPECT_EQ(Terminaltext(fenster, stopps), erwartet);
}

TEST(Terminaltext, ZuBreitWirdInDenHundertZeichenEnger) {
    const struct {
        const char* Name;
        std::vector<int> Stopps;
        std::string Fenster;
        std::string Erwartet;
    } faelle[] = {
        // Cells 50 and 100 would make 101; at 99 % of the stops' cells it fits.
        {"in proportion", {200, 400}, "A\tB\tC\r\n", "A" + std::string(48, ' ') + "B" + std::string(49, ' ') + "C\n"},
        // A line that cannot fit stays whole, and so does its rule.
        {"too long",
         {40},
         std::string(120, 'M') + "\r\n----\r\n",
         std::string(120, 'M') + "\n" + std::string(120, '-') + "\n"},
        // Beyond the last stop the window has one every 32 dialog units: "xyz" passes 40, lands at 64 (cell 16).
        {"default stops", {8}, "abcdefghijk\txyz\r\n", "abcdefghijk     xyz\n"},
        // Text after a number, and a negative number padded to five digits.
        {"grade after a number", {40}, "Jahr\t  -2,32 => 6  \r\n", "Jahr      -2,32 => 6\n"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.Name);
        EXPECT_EQ(Terminaltext(f.Fenster, f.Stopps), f.Erwartet);
    }
}

}  // namespace
