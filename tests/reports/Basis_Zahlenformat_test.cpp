// Amount texts and padding of the reports.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "reports/Zahlenformat.h"

namespace {

// The padding expectation builds on the formatted text, not on x: Auffuellen receives what
// FormatZahl returned, so a wrong number text usually fails both checks of its row.
struct Fall {
    const char* name;
    float x;
    // Only 2 and 3 are taken as given; the rows with 5 and 0 expect three decimals.
    int stellen;
    const char* text;  // FormatZahl
    // A digit counts 556 and a blank 278, so " 12,346" measures 3336; seven digits are 3892, and
    // the gap of 556 takes two more blanks.
    int n;             // padding width in digits
    const char* gepolstert;
};

const float kInf = std::numeric_limits<float>::infinity();

// The minus follows x < 0, before rounding: -0.0004f keeps it on "-0,000", while -0.0f gets the
// blank. 0.125f is held exactly, so it is a true tie; rounding halves to even would give 0,12.
// Where the gap is no multiple of a blank, the text ends slightly too wide: "-1,000" measures 2835
// against 3336 and gets two blanks, 55 too many.
const Fall kFaelle[] = {
    {"drei Stellen", 12.3456f, 3, " 12,346", 7, "   12,346"},
    {"negativ zwei Stellen", -0.5f, 2, "-0,50", 3, "-0,50"},
    {"Uebertrag ins Ganze", 4.9999f, 3, " 5,000", 6, "   5,000"},
    {"fuehrende Null im Bruch", 0.07f, 3, " 0,070", 6, "   0,070"},
    {"negativ gerundet auf null", -0.0004f, 3, "-0,000", 6, "  -0,000"},
    {"null", 0.0f, 3, " 0,000", 6, "   0,000"},
    {"minus null ist nicht negativ", -0.0f, 3, " 0,000", 6, "   0,000"},
    {"knapp ueber der Haelfte", 0.99951f, 3, " 1,000", 6, "   1,000"},
    {"unter der Haelfte", 0.9994f, 3, " 0,999", 6, "   0,999"},
    {"zwei Stellen aufgerundet", 2.996f, 2, " 3,00", 6, "     3,00"},
    {"2.995f liegt unter 2.995", 2.995f, 2, " 2,99", 6, "     2,99"},
    {"0.9995f liegt unter 0.9995", 0.9995f, 3, " 0,999", 6, "   0,999"},
    {"exakte Haelfte rundet auf", 0.125f, 2, " 0,13", 6, "     0,13"},
    {"exakte Haelfte negativ", -0.375f, 2, "-0,38", 6, "    -0,38"},
    {"vierstellig voll", 1234.5f, 3, " 1234,500", 6, " 1234,500"},
    {"andere Stellenzahl heisst drei", 1.5f, 5, " 1,500", 6, "   1,500"},
    {"null Stellen heisst drei", 1.5f, 0, " 1,500", 6, "   1,500"},
    {"ganze Zahl 2^24", 16777216.0f, 3, " 16777216,000", 6, " 16777216,000"},
    {"groesster Wert", std::numeric_limits<float>::max(), 2, " 340282346638528859811704183484516925440,00", 3,
     " 340282346638528859811704183484516925440,00"},
    {"kleinster subnormaler Wert", std::numeric_limits<float>::denorm_min(), 3, " 0,000", 6, "   0,000"},
    {"NaN", std::numeric_limits<float>::quiet_NaN(), 3, " n.def.", 6, "  n.def."},
    {"unendlich", kInf, 3, " n.def.", 6, "  n.def."},
    {"minus unendlich", -kInf, 2, "-n.def.", 6, " -n.def."},
    {"negative Breite: Minus ist schmaler als Blank+Ziffer", -1.0f, 3, "-1,000", 6, "  -1,000"},
};

}  // namespace

TEST(Zahlenformat, FormatZahlUndAuffuellen) {
    for (const Fall& f : kFaelle) {
        SCOPED_TRACE(f.name);
        const std::string text = FormatZahl(f.x, f.stellen);
        EXPECT_EQ(text, f.text);
        EXPECT_EQ(Auffuellen(text, f.n), f.gepolstert);
    }
}

TEST(Zahlenformat, GanzeZahlenUndBreiten) {
    // Whole numbers carry no sign column, so 123 fills three digits exactly, and 12345 comes back
    // uncut although it is wider than n.
    struct Ganz {
        uint32_t wert;
        int n;
        const char* text;
    };
    const Ganz faelle[] = {
        {0, 3, "    0"}, {12, 3, "  12"}, {123, 3, "123"}, {12345, 3, "12345"}, {7, 5, "        7"},
    };
    for (const Ganz& g : faelle) {
        SCOPED_TRACE(g.text);
        EXPECT_EQ(GanzzahlText(g.wert, g.n), g.text);
    }
    // The width table: digit 556, blank/comma/period 278, hyphen 333, rest 556.
    EXPECT_EQ(Textbreite1000("0123456789"), 5560);
    EXPECT_EQ(Textbreite1000(" ,.-"), 278 * 3 + 333);
    // \xE4 is a single byte, negative where char is signed, and must still get the default width.
    EXPECT_EQ(Textbreite1000("Mx\xE4"), 3 * 556);
    // Empty text has width 0: 3 * 556 = 1668 is six blanks of 278.
    EXPECT_EQ(Auffuellen("", 3), std::string(6, ' '));
}

// The divisor guard reads a value as the report would show it: 0.0005f is
// held a little above 0.0005 and shows 0,001; 0.005f is held below 0.005 and
// shows 0,00.
TEST(Zahlenformat, ZeigtNullWieDerBerichtRundet) {
    struct Nullfall {
        float x;
        int stellen;
        // The sign is ignored, so a value shown as "-0,000" counts as zero; NaN shows "n.def." and
        // does not.
        bool null;
    };
    for (const Nullfall& f : {Nullfall{0.0f, 3, true}, Nullfall{1.25e-6f, 3, true}, Nullfall{-0.0004999f, 3, true},
                              Nullfall{0.0005f, 3, false}, Nullfall{-0.0005f, 3, false}, Nullfall{0.005f, 2, true},
                              Nullfall{0.0051f, 2, false}, Nullfall{0.0004f, 2, true},
                              Nullfall{std::numeric_limits<float>::quiet_NaN(), 3, false}}) {
        SCOPED_TRACE(std::to_string(f.x) + " with " + std::to_string(f.stellen));
        EXPECT_EQ(ZeigtNull(f.x, f.stellen), f.null);
    }
}
