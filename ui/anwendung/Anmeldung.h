// The program's entry in the desktop's application menus: a desktop entry
// and its icon under the user's data folder ($XDG_DATA_HOME, by default
// ~/.local/share), written at every start and removed by "unregister".
#pragma once

#include <QString>

struct Anmeldeorte {
    QString Eintrag;  // applications/spindora.desktop
    QString Symbol;   // icons/hicolor/scalable/apps/spindora.svg
};

Anmeldeorte AnmeldeorteIn(const QString& datenordner);

// The desktop entry that starts programm. The path is quoted so that no
// character of it can add an argument or a field code.
QByteArray Desktopeintrag(const QString& programm);

// Writes (or overwrites) the entry and the icon; false with a reason when one
// of them could not be written.
bool Anmelden(const QString& datenordner, const QString& programm, QString& fehler);
// Removes both; missing files are no failure.
bool Abmelden(const QString& datenordner, QString& fehler);
