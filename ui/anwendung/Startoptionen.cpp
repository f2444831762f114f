// Reading the desktop program's command line.
#include "Startoptionen.h"

namespace {

// Sorts the arguments, in one pass from left to right, into a folder and switches; the first error
// ends the pass and is returned in Fehler. IstAbmelden accepts each non-empty beginning of its
// word in any letter case, so "UNREG" (5 of 10 letters) counts and "unregistered" does not. The
// remaining options must match exactly, dashes and case included.
bool IstAbmelden(const QString& name) {
    static const QString wort = QStringLiteral("unregister");
    return !name.isEmpty() && name.size() <= wort.size() && wort.startsWith(name, Qt::CaseInsensitive);
}

}  // namespace

Startoptionen StartoptionenLesen(const QStringList& argumente) {
    Startoptionen optionen;
    bool nurNochOrdner = false;
    for (const QString& argument : argumente) {
        // A lone "-" counts as a folder, and so does everything after "--": "-- -x" opens the
        // folder "-x".
        if (nurNochOrdner || !argument.startsWith(QLatin1Char('-')) || argument == QLatin1String("-")) {
            // An empty argument leaves Ordner empty and so counts as no folder.
            if (!optionen.Ordner.isEmpty()) {
                optionen.Fehler = QStringLiteral("nur ein Simulationsordner kann angegeben werden");
                return optionen;
            }
            optionen.Ordner = argument;
            continue;
        }
        if (argument == QLatin1String("--")) {
            nurNochOrdner = true;
            continue;
        }
        // Neither "-" nor "--" gets this far, so the name has at least one character.
        const QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
        if (IstAbmelden(name)) optionen.Abmelden = true;
        else if (argument == QLatin1String("--no-splash")) optionen.OhneStartbild = true;
        else if (argument == QLatin1String("--quit-when-shown")) optionen.BeendenWennGezeigt = true;
        else if (argument == QLatin1String("--messages-on-stdio")) optionen.Konsolenmeldungen = true;
        else if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) optionen.Hilfe = true;
        else if (argument == QLatin1String("--version")) optionen.Version = true;
        else {
            // What was read before the error stays set. The first pass in main looks at Hilfe and
            // Version but not at Fehler, so "--help -platform x" still prints the help although
            // -platform is unknown here.
            optionen.Fehler = QStringLiteral("unbekannte Option %1").arg(argument);
            return optionen;
        }
    }
    return optionen;
}

QString Aufrufhilfe() {
    // Written by hand, not derived from the parser: a new option has to be added in both places.
    return QStringLiteral(
        "Aufruf: spindora [OPTIONEN] [ORDNER]\n"
        "\n"
        "Computergestützte Unternehmenssimulation: das Programm der Spielleitung.\n"
        "Öffnet die Simulation in ORDNER; ohne ORDNER den zuletzt benutzten Ordner,\n"
        "beim ersten Mal \"Spindora\" im Dokumente-Ordner.\n"
        "\n"
        "Optionen:\n"
        "  -unregister          entfernt den Eintrag des Programms aus den Menüs der\n"
        "                       Arbeitsfläche und schreibt keinen neuen (auch -u,\n"
        "                       --unreg ..., in beliebiger Schreibweise)\n"
        "  --no-splash          ohne Startbild\n"
        "  --quit-when-shown    beendet sich, sobald das Hauptfenster gezeigt ist\n"
        "                       (für Messungen der Startzeit)\n"
        "  --messages-on-stdio  Meldungen als Zeilen auf der Standardausgabe; von der\n"
        "                       Standardeingabe je Zeile eine Befehlsnummer (1 für \"Ende\")\n"
        "                       oder die Antwort auf eine Frage (für automatische Abläufe)\n"
        "  -h, --help           zeigt diese Hilfe\n"
        "  --version            zeigt die Version\n"
        "\n"
        "Ohne Bildschirm steht die Kommandozeile spindora-cli bereit.\n");
}
