// Ranges, status-bar hints and toolbar pictures of the commands.
#include "Befehle.h"

#include "spiel/Startangaben.h"
#include "ui/gemeinsam/Bilder.h"

namespace befehl {

namespace {

// Shared by the three lookups below: turns an id from the run of anzahl consecutive ids starting
// at erste into its place in that run, 0 to anzahl - 1.
std::optional<int> Stelle(int id, int erste, int anzahl) {
    // The upper end is exclusive: for the period buttons (erste 312, anzahl 7) the ids 312 to 318
    // give 0 to 6, while 319 gives nothing, since it is already the first company button.
    if (id < erste || id >= erste + anzahl) return std::nullopt;
    return id - erste;
}

}  // namespace

std::optional<int> PeriodeVonKnopf(int id) { return Stelle(id, Periode0, Periodenknoepfe); }
// The result is an index from 0, one less than the number on the button: id 320, the button "2",
// gives 1.
std::optional<int> UnternehmenVonKnopf(int id) { return Stelle(id, Unternehmen1Knopf, HoechstzahlUnternehmen); }
std::optional<int> UnternehmenVonBefehl(int id) { return Stelle(id, Unternehmen1, HoechstzahlUnternehmen); }

}  // namespace befehl

// Commands with an id of their own are answered in the switch; the company commands form a range
// and are looked up after it. An id that neither of them knows, such as Unternehmensdaten or a
// radio button, ends with an empty string.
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
        case befehl::AbgabeImKursraum:
            return QStringLiteral("Die Teams geben ihre Entscheidungen über das Netz des Kursraums ab");
        case befehl::Nachbesprechung:
            return QStringLiteral("Zeigt den Verlauf des Kurses als Diagramme und die Rangfolge der Unternehmen");
        case befehl::Korrigieren:
            return QStringLiteral(
                "Korrigiert Eingaben einer abgeschlossenen Periode und rechnet das Spiel von dort neu");
        case befehl::WasWaereWenn:
            return QStringLiteral(
                "Rechnet eine Änderung einer abgeschlossenen Periode in einer Kopie des Spiels durch");
        case befehl::BoegenSchreiben:
            return QStringLiteral(
                "Schreibt für jedes Team seinen Entscheidungsbogen der Periode als Tabelle (xlsx, ods oder CSV)");
        case befehl::BoegenEinlesen:
            return QStringLiteral("Übernimmt die ausgefüllten Bögen der Teams (CSV, xlsx, ods)");
        case befehl::Info: return QStringLiteral("Info über die Anwendung Spindora");
        default: break;
    }
    // The index counts from 0 but the text names the company from 1: id 20002 gives index 1 and
    // "Unternehmen 2".
    if (const auto i = befehl::UnternehmenVonBefehl(id))
        return QStringLiteral("Geben Sie hier die Unternehmensparameter für Unternehmen %1 ein").arg(*i + 1);
    return {};
}

QIcon Befehlssymbol(int id) {
    // Picture names in the order of the company index. The index found below can reach
    // HoechstzahlUnternehmen - 1, so raising that number needs a further name here, or the access
    // reads past the end of the array.
    static const char* const unternehmen[] = {"unternehmen1", "unternehmen2", "unternehmen3",
                                              "unternehmen4", "unternehmen5", "unternehmen6"};
    if (const auto i = befehl::UnternehmenVonBefehl(id)) return Bild(unternehmen[*i]);
    switch (id) {
        case befehl::Start: return Themensymbol("document-new", "start");
        case befehl::Speichern: return Themensymbol("document-save", "speichern");
        case befehl::Ende: return Themensymbol("application-exit", "ende");
        case befehl::Spielleitungsdaten: return Bild("spielleitung");
        case befehl::Berechnen: return Bild("berechnen");
        case befehl::Abschliessen: return Bild("abschliessen");
        case befehl::Anzeigen: return Themensymbol("document-print-preview", "anzeigen");
        case befehl::Drucken: return Themensymbol("document-print", "drucken");
        case befehl::Nachbesprechung: return Bild("nachbesprechung");
        case befehl::Info: return Themensymbol("help-about", "info");
        // An empty icon for commands without a picture, for example BerichteAlsPdf or Korrigieren.
        default: return {};
    }
}
