// Leading numbers of value texts, as INI values and typed values are read.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/Zahltext.h"

TEST(Zahltext, DezimalWert) {
    const float groesste = std::numeric_limits<float>::max();
    const struct {
        const char* Text;
        float Erwartet;
    } faelle[] = {
        {"123.715", 123.715f},
        {"  \t26.5", 26.5f},
        {"-0.5", -0.5f},
        {"+7", 7.0f},
        {".25", 0.25f},
        {"5.", 5.0f},
        {"5,5", 5.0f},
        {"1e3", 1000.0f},
        {"2.5E-1x", 0.25f},
        {"1e", 1.0f},
        {"1e+", 1.0f},
        {"3e-x", 3.0f},
        {"", 0.0f},
        {"abc", 0.0f},
        {".", 0.0f},
        {"-", 0.0f},
        {"+.", 0.0f},
        {"e5", 0.0f},
        {"- 1", 0.0f},
        // Only the decimal form is a number.
        {"0x10", 0.0f},
        {"inf", 0.0f},
        {"nan", 0.0f},
        {"-infinity", 0.0f},
        // Beyond the double range: held at the largest float, never infinite.
        {"1e999", groesste},
        {"-1e999", -groesste},
        {"1e-999", 0.0f},
        {"0.001e-400", 0.0f},
        // Beyond the float range but within double.
        {"1e39", groesste},
        {"-3.5e38", -groesste},
        {"1e-50", 0.0f},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.Text);
        const float wert = DezimalWert(f.Text);
        EXPECT_EQ(wert, f.Erwartet);
        EXPECT_EQ(std::signbit(wert), std::signbit(f.Erwartet));
    }
    EXPECT_TRUE(std::signbit(DezimalWert("-1e-999"))) << "an underflow keeps its sign";
}

TEST(Zahltext, GanzzahlWert) {
    const struct {
        const char* Text;
        int32_t Erwartet;
    } faelle[] = {
        {"1000000.0", 1000000},
        {"12.9", 12},
        {"  \t-42x", -42},
        {"+17", 17},
        {"", 0},
        {"x1", 0},
        {"+-1", 0},
        {"- 1", 0},
        {"0x1F", 0},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        // Longer digit strings wrap modulo 2^32.
        {"2147483648", INT32_MIN},
        {"4294967295", -1},
        {"4294967296", 0},
        {"4294967297", 1},
        {"-4294967295", 1},
    };
    for (const auto& f : faelle) EXPECT_EQ(GanzzahlWert(f.Text), f.Erwartet) << f.Text;
}
