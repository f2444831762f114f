// The pages a team sees, as HTML: German, readable on a phone, complete in
// themselves (no font, script, style or picture from anywhere else) and
// working as plain forms with JavaScript off. Every text that comes from the
// game or from a team is escaped where it is written into a page.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "abgabe/Abgabestelle.h"

// text for an HTML text or an attribute in double quotes: & < > " ' as
// entities, control characters and invalid UTF-8 as U+FFFD.
std::string Html(std::string_view text);

// The page that asks for the team's code, with a message (wrong code, wait).
std::string Anmeldeseite(int periode, std::string_view meldung);

struct Teamseite {
    int Unternehmen = 0;  // 0-based
    std::string Teamname;
    int Periode = 0;  // being handed in
    int Ergebnisperiode = 0;
    std::vector<Kennzahlzeile> Kennzahlen;
    bool BerichteDa = false;
    std::vector<Formularfeld> Felder;        // with the texts to show
    std::vector<Feldfehler> Fehler;          // beside their fields; those without one above the form
    std::string Marke;                       // the form's token
    std::optional<std::string> Geschlossen;  // the hand-in is closed: why (no form then)
    std::string Bestaetigung;                // after a stored submission
};
std::string Teamseitentext(const Teamseite& seite);

// A page with a title and one paragraph, and a link back to the start.
std::string Hinweisseite(std::string_view titel, std::string_view text);
