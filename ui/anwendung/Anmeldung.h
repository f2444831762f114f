// The program's entry in the desktop's application menus: a desktop entry
// and its icon under the user's data folder ($XDG_DATA_HOME, by default
// ~/.local/share), written at every start and removed by "unregister". A
// program installed with its entry in a system-wide data folder (the Debian
// package's /usr/share) writes none: the system's entry is the menus' own,
// and one of the user's with the same name would only hide it, so an
// installed start also removes the one a start from a build left there.
#pragma once

#include <QString>
#include <QStringList>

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

// Whether one of the system's data folders ($XDG_DATA_DIRS) holds the entry
// of this very program: applications/spindora.desktop starting programm.
bool SystemweitAngemeldet(const QStringList& systemordner, const QString& programm);

// Whether the entry in datenordner is one Anmelden wrote, for whichever
// program file (a start from a build); an entry the user wrote or changed is
// none.
bool VonEinemBauAngemeldet(const QString& datenordner);
