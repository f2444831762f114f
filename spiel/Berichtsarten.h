// The ten kinds of report, in the order in which the main dialog shows the
// checked ones, with their names on the command line, their check boxes and
// their report windows.
#pragma once

#include <array>
#include <optional>
#include <span>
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

// The kind a user means by name: its name or one of its German other names
// ("bilanz" for the finance report, "markt" for the market, personnel and
// stock report), whatever the letter case; nothing for any other text.
std::optional<Berichtsart> BerichtsartSuchen(std::string_view name);
// The other names of the kind, in the order help lists them.
std::span<const std::string_view> Beinamen(Berichtsart art);

// The report window of a kind: its class, its caption, the tab stops of its
// text field (dialog units, four to an average character), the characters
// the field was made to take (every report stays below; the longest company
// report has about 4000), the id of the field, the size of the window's
// template and the height of its text field (dialog units).
struct Berichtsfenster {
    std::string_view Klasse;  // "LagerBeriDlg"
    std::string_view Titel;
    std::span<const int> Tabstopps;
    int Textgrenze;
    int Textfeld;
    int Breite;
    int Hoehe;
    int Texthoehe;
};
const Berichtsfenster& Fenster(Berichtsart art);

// The seven kinds of the main dialog's company group ("Unt. Berichte"), the
// market research report among them, are shown per company; the other three
// are the game leader's.
inline bool IstUnternehmensbericht(Berichtsart art) {
    return art != Berichtsart::Spielleitung && art != Berichtsart::Auswertung && art != Berichtsart::Kennzahlen;
}
