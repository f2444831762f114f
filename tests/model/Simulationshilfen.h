// Helpers of the model tests: the files in a simulation folder and
// comparisons of whole records and slots.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <set>
#include <string>

#include "model/TPerioden.h"

using Dateiliste = std::set<std::string>;

inline Dateiliste Dateien(const std::filesystem::path& ordner) {
    Dateiliste namen;
    for (const auto& e : std::filesystem::directory_iterator(ordner)) namen.insert(e.path().filename().string());
    return namen;
}

// The files of slots 0..letzter for companies 0..n-1, plus extra.
inline Dateiliste Slotdateien(int letzter, int n, Dateiliste extra) {
    for (int k = 0; k <= letzter; ++k) {
        extra.insert("leitung" + std::to_string(k) + ".dat");
        for (int i = 0; i < n; ++i) extra.insert("untern" + std::to_string(i) + std::to_string(k) + ".dat");
    }
    return extra;
}

// The 286 values alike, whatever Periode and Unternehmen say.
inline bool GleicheWerte(const TUNParameter& a, const TUNParameter& b) {
    return std::memcmp(static_cast<const TUNWerte*>(&a), static_cast<const TUNWerte*>(&b), sizeof(TUNWerte)) == 0;
}

inline bool GleichUN(const TUNParameter& a, const TUNParameter& b) {
    return GleicheWerte(a, b) && a.Periode == b.Periode && a.Unternehmen == b.Unternehmen;
}

inline bool GleichSL(const TSLParameter& a, const TSLParameter& b) {
    return std::memcmp(static_cast<const TSLBlock*>(&a), static_cast<const TSLBlock*>(&b), sizeof(TSLBlock)) == 0 &&
           std::memcmp(a.Periodenverlauf, b.Periodenverlauf, sizeof(a.Periodenverlauf)) == 0 &&
           std::memcmp(a.Firmendaten, b.Firmendaten, sizeof(a.Firmendaten)) == 0 &&
           std::memcmp(&a.Altanlagenblock, &b.Altanlagenblock, sizeof(TSLBlock)) == 0 &&
           std::memcmp(a.Reserve, b.Reserve, sizeof(a.Reserve)) == 0 && a.IniNummer == b.IniNummer &&
           a.Periode == b.Periode;
}

// Every record of slot a equals the one of slot b.
inline void GleicherSlot(TPerioden& a, TPerioden& b, const std::string& wo) {
    SCOPED_TRACE(wo);
    EXPECT_TRUE(GleichSL(a.GetSLParameter(), b.GetSLParameter()));
    ASSERT_EQ(a.Anzahl(), b.Anzahl());
    for (int i = 0; i < a.Anzahl(); ++i) EXPECT_TRUE(GleichUN(a.GetUNParameter(i), b.GetUNParameter(i))) << "company " << i;
}
