// Helpers of the model tests: the files in a simulation folder and
// comparisons of whole records and slots.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <set>
#include <string>

#include "persistence/Bitgleich.h"
#include "spiel/TPerioden.h"

using Dateiliste = std::set<std::string>;

inline Dateiliste Dateien(const std::filesystem::path& ordner) {
    Dateiliste namen;
    for (const auto& e : std::filesystem::directory_iterator(ordner)) namen.insert(e.path().filename().string());
    return namen;
}

// The files of slots 0..letzter for companies 0..n-1, the folder's check
// record and the kept game-leader inputs of the periods 0..abgeschlossen-1
// closed, plus extra.
inline Dateiliste Slotdateien(int letzter, int n, Dateiliste extra, int abgeschlossen = 0) {
    extra.insert("pruefsummen.sha256");
    for (int k = 0; k < abgeschlossen; ++k) extra.insert("eingaben" + std::to_string(k) + ".dat");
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

// Every record of slot a equals the one of slot b.
inline void GleicherSlot(TPerioden& a, TPerioden& b, const std::string& wo) {
    SCOPED_TRACE(wo);
    EXPECT_TRUE(Bitgleich(a.GetSLParameter(), b.GetSLParameter()));
    ASSERT_EQ(a.Anzahl(), b.Anzahl());
    for (int i = 0; i < a.Anzahl(); ++i)
        EXPECT_TRUE(Bitgleich(a.GetUNParameter(i), b.GetUNParameter(i))) << "company " << i;
}
