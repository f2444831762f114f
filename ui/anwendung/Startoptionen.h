// The desktop program's command line: an optional simulation folder and a few
// options. "unregister" keeps its old spelling rules: introduced by "-" or
// "--" (a leading "/" is a path here), any letter case, and any beginning of
// the word counts ("-u", "--UNREG").
#pragma once

#include <QString>
#include <QStringList>

struct Startoptionen {
    QString Ordner;  // as given; empty when none
    bool Abmelden = false;
    bool OhneStartbild = false;
    bool BeendenWennGezeigt = false;
    bool Konsolenmeldungen = false;
    bool Hilfe = false;
    bool Version = false;
    QString Fehler;  // what was wrong with the command line; empty when nothing
};

// argumente without the program name.
Startoptionen StartoptionenLesen(const QStringList& argumente);

// The text of --help.
QString Aufrufhilfe();
