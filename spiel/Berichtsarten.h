// The ten kinds of report, in the order in which the main dialog shows the
// checked ones, with their names on the command line and their check boxes.
#pragma once

#include <array>
#include <optional>
#include <string_view>

enum class Berichtsart {
    Lager,            // market, personnel, stock and production report
    GuV,              // profit and loss statement, appropriation of profit
    Finanz,           // finance report and balance sheet
    Mafo,             // market research report
    Kosten,           // cost type accounting
    Kostenstellen,    // cost centre and cost unit accounting
    Deckungsbeitrag,  // contribution margin accounting
    Spielleitung,     // game-leader report
    Auswertung,       // evaluation of selected data
    Kennzahlen,       // balance analysis and key figures
};

inline constexpr std::array<std::string_view, 10> kBerichtsarten = {
    "lager",           "guv",          "finanz",     "mafo",      "kosten", "kostenstellen",
    "deckungsbeitrag", "spielleitung", "auswertung", "kennzahlen"};

// The main dialog's check box of each kind.
inline constexpr std::array<int, 10> kBerichtskaestchen = {302, 308, 307, 306, 303, 304, 305, 309, 311, 310};

inline std::string_view Berichtsname(Berichtsart art) { return kBerichtsarten[static_cast<std::size_t>(art)]; }
inline int Berichtskaestchen(Berichtsart art) { return kBerichtskaestchen[static_cast<std::size_t>(art)]; }

// The kind of the name ("guv"); nothing for an unknown name.
inline std::optional<Berichtsart> BerichtsartMitNamen(std::string_view name) {
    for (std::size_t i = 0; i < kBerichtsarten.size(); ++i)
        if (kBerichtsarten[i] == name) return static_cast<Berichtsart>(i);
    return std::nullopt;
}

// The seven kinds of the main dialog's company group ("Unt. Berichte"), the
// market research report among them, are shown per company; the other three
// are the game leader's.
inline bool IstUnternehmensbericht(Berichtsart art) {
    return art != Berichtsart::Spielleitung && art != Berichtsart::Auswertung && art != Berichtsart::Kennzahlen;
}
