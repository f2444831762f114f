// The ids of the main window, whose frame and main dialog are one window on
// the screen: the program's commands (the main dialog's buttons and radio
// buttons, which the menu, the toolbar and the help topics share), the
// frame's own controls, and for each command its status-bar hint and its
// toolbar picture. The report rows' check boxes and buttons have the ids of
// their row in Berichtszeilen.h.
#pragma once

#include <QIcon>
#include <QString>
#include <optional>

namespace befehl {
enum : int {
    Ende = 1,                    // "&Ende", the main dialog's default button; the file menu's last item
    Speichern = 213,             // "&Speichern"
    UnternehmenBerichte = 300,   // check box "Unt. Berichte" under "Alle": checks or clears the company reports
    SpielleitungBerichte = 301,  // check box "Spl. Berichte": the same for the game leader's reports
    Periode0 = 312,              // radio button "0" under "Anfangssituation:"; 313 to 318 are the periods 1 to 6
    Unternehmen1Knopf = 319,     // radio button "1" of "Unternehmen:"; 320 to 324 are the companies 2 to 6
    Drucken = 500,               // "&Drucken...": the checked reports of the selected company
    Anzeigen = 501,              // "&Anzeigen...": the checked reports in their windows
    Spielleitungsdaten = 502,    // "&Spielleitungsdaten...": the game-leader dialog
    Unternehmensdaten = 503,     // "&Unternehmensdaten...": the selected company's decision dialog
    Berechnen = 505,             // "Periode &berechnen"
    Abschliessen = 506,          // "Periode &abschließen"
    Start = 507,                 // "S&tart ...": the setup dialog
    AlleDrucken = 512,           // "Ausgewählte Berichte sämtlicher Unternehmen drucken": one job per company
    BerichteAlsPdf = 515,        // "&Berichte als PDF..." in the file menu: the handout for the teams
    AbgabeImKursraum = 516,      // "&Abgabe im Kursraum..." in the file menu: the teams' web server
    Nachbesprechung = 517,       // "&Nachbesprechung..." in the file menu and the toolbar: the debrief window
    Korrigieren = 518,           // "Frühere Periode &korrigieren..." in the file menu: a closed period's inputs
    WasWaereWenn = 519,          // "Was wäre &wenn..." in the file menu: the same as a copy in another folder
    BoegenSchreiben = 520,       // "&Entscheidungsbögen schreiben..." in the file menu: a sheet per team
    BoegenEinlesen = 521,        // "Bögen &einlesen..." in the file menu: the teams' sheets taken in
    Info = 2009,                 // the toolbar's last button: the about dialog
    Unternehmen1 = 20001,        // toolbar: the decisions of company 1; 20002 to 20006 are companies 2 to 6
};

// Radio buttons "0" to "6" of "Periode:".
inline constexpr int Periodenknoepfe = 7;

// The radio button of period k (0 to 6), the radio button of company index i
// (0 to 5) and the toolbar command of its decisions.
constexpr int Periodenknopf(int k) { return Periode0 + k; }
constexpr int Unternehmensknopf(int i) { return Unternehmen1Knopf + i; }
constexpr int Unternehmensbefehl(int i) { return Unternehmen1 + i; }
// The period of a period radio button, the company index of a company radio
// button or of a toolbar command; nothing for any other id.
std::optional<int> PeriodeVonKnopf(int id);
std::optional<int> UnternehmenVonKnopf(int id);
std::optional<int> UnternehmenVonBefehl(int id);
}  // namespace befehl

// The frame's controls besides the commands.
namespace hauptfenster {
enum : int {
    Menue = 100,             // the menu bar with "&Datei"
    Hauptdialog = 1100,      // the main dialog, the frame's client
    Bildrahmen = 6535,       // the main dialog's picture frame
    Werkzeugleiste = 32041,  // the dockable toolbar
};
}  // namespace hauptfenster

// The status-bar hint of a command; empty for one without.
QString Befehlshinweis(int befehl);
// The toolbar's picture of a command; none for a command without one.
QIcon Befehlssymbol(int befehl);
