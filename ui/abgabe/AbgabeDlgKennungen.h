// The ids of the window "Abgabe im Kursraum": the teams' web server, their
// codes and what they handed in.
#pragma once

namespace abgabedlg {
enum : int {
    Adresse = 2101,        // the address the teams open, in large type
    Qrcode = 2102,         // the address as a QR code
    Periode = 2103,        // "Abgabe für Periode q"
    Adresswahl = 2104,     // the address to listen on: this machine's addresses in its networks
    Port = 2105,           // the port (1 to 65535; 0 "frei": any free one)
    Starten = 2106,        // "&Starten" / "&Anhalten": the server
    Liste = 2107,          // the companies: a check box each, where each stands, the values that differ
    Uebernehmen = 2108,    // "&Übernehmen": the ticked companies' submissions (all waiting ones when none is ticked)
    Schliessen = 2109,     // "Abgabe &schließen" / "Abgabe &öffnen": submissions taken or not
    CodesErneuern = 2110,  // "&Codes erneuern": the old codes stop at once
    Zettel = 2111,         // "&Zettel als PDF...": the teams' slips
    Protokoll = 2112,      // "&Protokoll...": the audit log of the period
    Hinweis = 2113,        // plain HTTP, the closed classroom network
};
}  // namespace abgabedlg
