// Helpers of the tests of the cost, contribution margin and market research
// reports: the expected window text from its rows, a row-by-row comparison,
// and the painted texts of one content.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/Uhr.h"
#include "support/Zeichenrekorder.h"

namespace berichtstest {

// A run of n characters c: the marker rows.
inline std::string Lauf(char c, std::size_t n) { return std::string(n, c); }

// The expected rows, followed by leer empty rows.
inline std::vector<std::string> MitLeerzeilen(std::vector<std::string> zeilen, std::size_t leer) {
    zeilen.insert(zeilen.end(), leer, std::string());
    return zeilen;
}

// The rows of a "\r\n"-terminated text (text after the last "\r\n" is left out).
inline std::vector<std::string> Zeilen(const std::string& text) {
    std::vector<std::string> zeilen;
    for (std::size_t a = 0, e; (e = text.find("\r\n", a)) != std::string::npos; a = e + 2)
        zeilen.push_back(text.substr(a, e - a));
    return zeilen;
}

// Row index of a text; empty if the text has fewer rows.
inline std::string Zeile(const std::string& text, std::size_t index) {
    const std::vector<std::string> zeilen = Zeilen(text);
    return index < zeilen.size() ? zeilen[index] : std::string();
}

// The window text must be exactly the rows, each ending in "\r\n"; on a
// difference the first differing row is named.
inline void TextVergleichen(const std::string& ist, const std::vector<std::string>& soll) {
    std::string erwartet;
    for (const std::string& z : soll) erwartet += z + "\r\n";
    if (ist == erwartet) return;
    const std::vector<std::string> zeilen = Zeilen(ist);
    for (std::size_t i = 0; i < soll.size(); ++i) {
        if (i >= zeilen.size() || zeilen[i] != soll[i]) {
            ADD_FAILURE() << "row " << i << ": is \"" << (i < zeilen.size() ? zeilen[i] : "<missing>")
                          << "\", expected \"" << soll[i] << "\"";
            return;
        }
    }
    ADD_FAILURE() << "rows beyond " << soll.size() << " or text after the last \"\\r\\n\": "
                  << ist.substr(erwartet.size() <= ist.size() ? erwartet.size() : 0);
}

// Every plain text call with this text, in painting order.
inline std::vector<Zeichenaufruf> Texte(const Zeichenrekorder& dc, const std::string& text) {
    std::vector<Zeichenaufruf> treffer;
    for (const Zeichenaufruf& a : dc.Nur(Zeichenaufruf::Art::Text))
        if (a.text == text) treffer.push_back(a);
    return treffer;
}

// A painted text expected at (x, y) with an alignment.
struct Gemalt {
    std::string text;
    int x, y;
    Ausrichtung ausrichtung;
};

// Each expected text must be painted once at its place (a text that occurs
// several times is looked for among all its calls).
inline void GemaltPruefen(const Zeichenrekorder& dc, const std::vector<Gemalt>& soll) {
    for (const Gemalt& g : soll) {
        SCOPED_TRACE("\"" + g.text + "\" at " + std::to_string(g.x) + "," + std::to_string(g.y));
        bool gefunden = false;
        for (const Zeichenaufruf& a : Texte(dc, g.text))
            gefunden = gefunden || (a.x == g.x && a.y == g.y && a.ausrichtung == g.ausrichtung);
        EXPECT_TRUE(gefunden);
    }
}

// The y of every line, in painting order (rules at the row's y + 3, a double
// rule also at y + 5).
inline std::vector<int> LinienHoehen(const Zeichenrekorder& dc) {
    std::vector<int> ys;
    for (const Zeichenaufruf& a : dc.Nur(Zeichenaufruf::Art::Linie)) ys.push_back(a.y);
    return ys;
}

inline Zeitpunkt FesteZeit() { return {7, 3, 2001, 9, 5}; }

}  // namespace berichtstest
