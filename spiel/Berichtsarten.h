// The ten kinds of report, one row each: the name the command line takes and
// its German other names, whom the report goes to, its report window, and
// the function that builds it. The rows stand in the print order, which is
// the order of Berichtsart: the company reports first, the game leader's
// after them. The layers above read this table: the report factory, the
// command line's names and help, the handout, and the desktop program's
// report windows, print list and print job.
//
// Adding a kind touches these places (doc/Entwicklung.md walks through it):
// 1. reports/: the report's class (reports/TBericht.h tells how to write one);
// 2. Berichtsart below: its enumerator, at its place in the print order, and
//    kBerichtsartzahl;
// 3. spiel/Berichtsarten.cpp: its row (name, other names, whom it goes to,
//    window, and the builder: AusFirma<class>, AusSpielleitung<class> or a
//    function of its own); the file checks at compile time that the rows
//    follow the enumerators;
// 4. ui/hauptdialog/Berichtszeilen.h: the desktop program's row of the kind
//    (its check box, button and caption in the main dialog);
// and then the texts that name the kinds for people: the README's list for
// "report" and the help page of the main dialog's report group.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

class TBericht;
struct Berichtsgrundlage;  // what a builder takes: spiel/Berichtsfabrik.h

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
// One row per enumerator; spiel/Berichtsarten.cpp checks the two agree.
inline constexpr std::size_t kBerichtsartzahl = 10;

// Whom a report goes to: each company (the main dialog's "Unt. Berichte"),
// only a company that ordered it with its decisions (the market research
// report, ordered with Marktforschung; its window shows it to the game
// leader all the same), or the game leader.
enum class Berichtsempfaenger { Unternehmen, Besteller, Spielleitung };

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

struct Berichtsartzeile {
    Berichtsart Art;
    std::string_view Name;                       // "guv"
    std::span<const std::string_view> Beinamen;  // other names a user may type, in the order help lists them
    Berichtsempfaenger Empfaenger;
    Berichtsfenster Fenster;
    // Builds the report; nullptr when there is nothing to build it from (a
    // company report without the company's record).
    std::unique_ptr<TBericht> (*Bauen)(const Berichtsgrundlage&);
};

// Every row, in the print order.
std::span<const Berichtsartzeile, kBerichtsartzahl> Berichtsarten();
// The row of a kind; std::out_of_range for a value that names none.
const Berichtsartzeile& ZeileDerArt(Berichtsart art);

// The kind a user means by name: its name or one of its German other names
// ("bilanz" for the finance report, "markt" for the market, personnel and
// stock report), whatever the letter case; nothing for any other text.
std::optional<Berichtsart> BerichtsartSuchen(std::string_view name);

inline const Berichtsfenster& Fenster(Berichtsart art) { return ZeileDerArt(art).Fenster; }
// The seven kinds of the main dialog's company group ("Unt. Berichte"), the
// market research report among them, are shown per company; the other three
// are the game leader's.
inline bool IstUnternehmensbericht(Berichtsart art) {
    return ZeileDerArt(art).Empfaenger != Berichtsempfaenger::Spielleitung;
}
