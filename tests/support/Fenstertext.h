// Expected report window texts and their comparison: the text from its lines
// written as UTF-8 or as Windows-1252 bytes (each ended with "\r\n"), the rows
// of a text, and a row-by-row comparison whose failure names the row.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "model/Zeichensatz.h"

inline std::string Fenstertext(std::initializer_list<std::string> zeilenUtf8) {
    std::string text;
    for (const std::string& zeile : zeilenUtf8) {
        text += Utf8NachCp1252(zeile);
        text += "\r\n";
    }
    return text;
}

// The rows as they stand (Windows-1252 bytes), filled up with empty rows to
// zeilenzahl (never cut), each followed by "\r\n".
inline std::string Zeilentext(std::vector<std::string> zeilen, std::size_t zeilenzahl = 0) {
    if (zeilen.size() < zeilenzahl) zeilen.resize(zeilenzahl);
    std::string text;
    for (const std::string& zeile : zeilen) {
        text += zeile;
        text += "\r\n";
    }
    return text;
}

// A marker row: a run of n characters c.
inline std::string Lauf(char c, std::size_t n) { return std::string(n, c); }

// The rows of a window text; text after the last "\r\n" becomes a last row
// marked "<ohne Zeilenende>".
inline std::vector<std::string> FensterZeilen(const std::string& text) {
    std::vector<std::string> zeilen;
    std::size_t anfang = 0;
    while (anfang < text.size()) {
        const std::size_t ende = text.find("\r\n", anfang);
        if (ende == std::string::npos) {
            zeilen.push_back(text.substr(anfang) + "<ohne Zeilenende>");
            break;
        }
        zeilen.push_back(text.substr(anfang, ende - anfang));
        anfang = ende + 2;
    }
    return zeilen;
}

// Row index of a window text; empty if the text has fewer rows.
inline std::string FensterZeile(const std::string& text, std::size_t index) {
    const std::vector<std::string> zeilen = FensterZeilen(text);
    return index < zeilen.size() ? zeilen[index] : std::string();
}

// The texts must be equal; every differing row is named.
inline void FenstertexteVergleichen(const std::string& ist, const std::string& soll) {
    const std::vector<std::string> a = FensterZeilen(ist);
    const std::vector<std::string> b = FensterZeilen(soll);
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        EXPECT_EQ(a[i], b[i]) << "Zeile " << i;
    }
    EXPECT_EQ(a.size(), b.size());
    EXPECT_EQ(ist, soll);
}
