// The manual pages (roff, section 1) of both programs, made from their own
// help texts: "Aufruf:" becomes the synopsis, the overview's blocks headed
// "Befehle:", "Optionen:" or "Exit-Status: ..." become sections, each command
// gets a subsection with its whole help, lines of the form "  BEGRIFF   text"
// (options, commands, table rows) become tagged paragraphs and the rest
// filled text. No word of a help text is dropped or added, so that the page
// reads as the program's help does.
#pragma once

#include <string>

#include "Programmtexte.h"

struct Seitenkopf {
    std::string Version;  // "0.1.0"
    std::string Datum;    // "2027-01-04"
};

std::string CliHandbuchseite(const Programmtexte& texte, const Seitenkopf& kopf);
std::string DesktopHandbuchseite(const Programmtexte& texte, const Seitenkopf& kopf);
