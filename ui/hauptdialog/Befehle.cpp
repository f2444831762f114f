// Status-bar hints of the commands.
#include "Befehle.h"

QString Befehlshinweis(int id) {
    switch (id) {
        case befehl::Start: return QStringLiteral("Startet eine neue Simulation");
        case befehl::Speichern: return QStringLiteral("Die Eingabedaten der Simulation werden gesichtert");
        case befehl::Ende: return QStringLiteral("Beendet die Simulation und sichert alle Daten");
        // The button opens the game leader's data of the selected period.
        case befehl::Spielleitungsdaten:
            return QStringLiteral("Geben Sie hier die Spielleitungsdaten der gewählten Periode ein");
        case befehl::Berechnen: return QStringLiteral("Berechnet die aktuelle Periode");
        case befehl::Abschliessen: return QStringLiteral("Schließt die aktuelle Periode ab (unwiderruflich!)");
        case befehl::Anzeigen: return QStringLiteral("Zeigt ausgewählte Berichte und Bilanzen an");
        case befehl::Drucken: return QStringLiteral("Druckt ausgewählte Berichte und Bilanzen");
        case befehl::BerichteAlsPdf:
            return QStringLiteral("Schreibt die Berichte jedes Unternehmens und der Spielleitung als PDF-Dateien");
        case befehl::Info: return QStringLiteral("Info über die Anwendung Spindora");
        default: break;
    }
    if (id >= befehl::Unternehmen1 && id < befehl::Unternehmen1 + 6)
        return QStringLiteral("Geben Sie hier die Unternehmensparameter für Unternehmen %1 ein")
            .arg(id - befehl::Unternehmen1 + 1);
    return {};
}
