// The program's commands: their numbers (shared by the main dialog's buttons,
// the menu, the toolbar and the help topics) and the hints the status bar
// shows for them.
#pragma once

#include <QString>

namespace befehl {
constexpr int Ende = 1;
constexpr int Speichern = 213;
constexpr int UnternehmenBerichte = 300;
constexpr int SpielleitungBerichte = 301;
constexpr int Drucken = 500;
constexpr int Anzeigen = 501;
constexpr int Spielleitungsdaten = 502;
constexpr int Unternehmensdaten = 503;
constexpr int Berechnen = 505;
constexpr int Abschliessen = 506;
constexpr int Start = 507;
constexpr int AlleDrucken = 512;
// "&Berichte als PDF..." in the file menu: the handout for the teams.
constexpr int BerichteAlsPdf = 515;
constexpr int Info = 2009;
constexpr int Unternehmen1 = 20001;  // to 20006: decisions of company 1 to 6
}  // namespace befehl

// The status-bar hint of a command; empty for one without.
QString Befehlshinweis(int befehl);
