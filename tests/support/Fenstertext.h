// Builds an expected report window text from its lines written as UTF-8 (each
// line converted to Windows-1252 and ended with "\r\n"), and compares window
// texts row by row so that a failure names the row.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "reports/Zeichensatz.h"

inline std::string Fenstertext(std::initializer_list<std::string> zeilenUtf8) {
    std::string text;
    for (const std::string& zeile : zeilenUtf8) {
        text += Utf8NachCp1252(zeile);
        text += "\r\n";
    }
    return text;
}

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

inline void FenstertexteVergleichen(const std::string& ist, const std::string& soll) {
    const std::vector<std::string> a = FensterZeilen(ist);
    const std::vector<std::string> b = FensterZeilen(soll);
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        EXPECT_EQ(a[i], b[i]) << "Zeile " << i;
    }
    EXPECT_EQ(a.size(), b.size());
    EXPECT_EQ(ist, soll);
}
