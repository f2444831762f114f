// Helpers of the façade tests: a game in a folder with a message recorder.
#pragma once

#include <filesystem>
#include <string>

#include "spiel/Spiel.h"
#include "support/Meldungsrekorder.h"

struct Partie {
    explicit Partie(const std::filesystem::path& o) : Ordner(o) {}
    std::filesystem::path Ordner;
    Meldungsrekorder Meldungen;
    Spiel S{Ordner, IniOrte({Ordner}), Meldungen};
};

inline Startangaben Angaben(int n, bool beibehalten = true) {
    Startangaben a;
    a.AnzahlUnternehmen = n;
    a.AusgangsloesungBeibehalten = beibehalten;
    return a;
}

// "" when allowed, else the reason.
inline std::string Grund(const Erlaubnis& e) { return e ? "" : e.Text; }
