// The ids of the setup dialog's controls.
#pragma once

namespace einrichten {
enum : int {
    Ok = 1,                   // "&OK": begins the new simulation after asking
    Abbrechen = 2,            // "&Abbrechen": closes at once, without asking
    Fortsetzung = 7,          // "Fortsetzung einer Simulation": continues after asking
    Dozent = 301,             // edit "des/der Dozenten:"
    Veranstaltungsort = 302,  // edit "des Veranstaltungsortes:"
    Unternehmen1 = 312,       // radio button "1" of "Anzahl der Teilnehmenden"; 313 to 317 are "2" to "6"
    Aufklappen = 403,         // "Neue Simulation beginnen >>", "Zurück <<" while the lower part shows
    Beibehalten = 405,        // radio button "Vordefinierte Ausgangslösung beibehalten?"
    Modifizieren = 406,       // radio button "Ausgangslösung modifizieren und neu berechnen?"
};

// The radio button of anzahl companies (1 to 6).
constexpr int Anzahlknopf(int anzahl) { return Unternehmen1 + anzahl - 1; }
}  // namespace einrichten
