// Checks shared by the tests of the three game-leader reports: the window text
// of a row list and the painted title box, rules and texts on the recorder.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "support/Zeichenrekorder.h"

namespace spielleiterpruefung {

// The rows each followed by "\r\n", filled up with empty rows to zeilenzahl.
inline std::string Fenstertext(std::vector<std::string> zeilen, std::size_t zeilenzahl) {
    zeilen.resize(zeilenzahl);
    std::string text;
    for (const std::string& z : zeilen) text += z + "\r\n";
    return text;
}

// The one title box of the page: its frame from 37 to 495 between oben and
// unten, the title centred on the page middle (266) at titelY in the 18-unit
// font.
inline void TitelrahmenPruefen(const Zeichenrekorder& dc, const std::string& titel, int oben, int unten,
                               int titelY) {
    const auto rahmen = dc.Nur(Zeichenaufruf::Art::Rahmen);
    ASSERT_EQ(rahmen.size(), 1u);
    EXPECT_EQ(rahmen[0].x, 37);
    EXPECT_EQ(rahmen[0].y, oben);
    EXPECT_EQ(rahmen[0].x2, 495);
    EXPECT_EQ(rahmen[0].y2, unten);
    const Zeichenaufruf* t = dc.TextSuchen(titel);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->x, 266);
    EXPECT_EQ(t->y, titelY);
    EXPECT_EQ(t->ausrichtung, Ausrichtung::Mitte);
    EXPECT_EQ(t->schrift.Zeichenhoehe, 18);
}

// Every horizontal rule of the page, in order, at these heights, across the
// page from 37 to 495.
inline void LinienPruefen(const Zeichenrekorder& dc, std::initializer_list<int> hoehen) {
    const auto linien = dc.Nur(Zeichenaufruf::Art::Linie);
    ASSERT_EQ(linien.size(), hoehen.size());
    std::size_t k = 0;
    for (int y : hoehen) {
        SCOPED_TRACE("rule " + std::to_string(k));
        EXPECT_EQ(linien[k].x, 37);
        EXPECT_EQ(linien[k].x2, 495);
        EXPECT_EQ(linien[k].y, y);
        EXPECT_EQ(linien[k].y2, y);
        ++k;
    }
}

// A painted text: the first text call with this text lies at (x, y) with
// this alignment.
struct Feld {
    std::string text;
    int x, y;
    Ausrichtung ausrichtung = Ausrichtung::Rechts;
};

inline void FelderPruefen(const Zeichenrekorder& dc, std::initializer_list<Feld> felder) {
    for (const Feld& f : felder) {
        SCOPED_TRACE(f.text);
        const Zeichenaufruf* a = dc.TextSuchen(f.text);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->x, f.x);
        EXPECT_EQ(a->y, f.y);
        EXPECT_EQ(a->ausrichtung, f.ausrichtung);
    }
}

}  // namespace spielleiterpruefung
