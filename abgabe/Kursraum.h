// The hand-in as requests and answers, without the network: the code at the
// door, the team's session, its page, its reports and its submission. The
// server (Abgabeserver) turns each HTTP request into an Anfrage and writes the
// Seitenantwort back; everything a team can and cannot do is decided here.
//
// What a team cannot do: see or change another company (the company comes
// from the code alone, never from a form), reach any file but its own
// reports (there are no other paths), guess codes (at most five wrong codes a
// minute from one address, then a wait; codes compared in constant time),
// submit a form made elsewhere (every form carries a token of its session,
// good once, and for the period it asks for), or inject markup (every text escaped, and a policy that lets
// the browser load nothing but the page itself).
#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "abgabe/Abgabestelle.h"

using Parameterliste = std::vector<std::pair<std::string, std::string>>;

struct Anfrage {
    std::string Methode;             // "GET", "POST", ...
    std::string Pfad;                // "/team"
    Parameterliste Parameter;        // of the query (GET) or of the form (POST), decoded
    bool FormularUngueltig = false;  // a body that is no form this server takes
    std::string Sitzung;             // the value of the session cookie, if sent
    std::string Adresse;             // where the request came from
};

struct Seitenantwort {
    int Status = 200;
    std::string Typ = "text/html; charset=utf-8";
    std::string Koerper;
    std::vector<std::pair<std::string, std::string>> Kopf;  // further header lines
};

// Bounds of what the server keeps for the teams.
inline constexpr int FalscheCodesJeMinute = 5;
inline constexpr std::size_t GroessteSitzungszahl = 256;
inline constexpr std::size_t GroessteAdresszahl = 1024;
inline constexpr std::size_t MarkenJeSitzung = 8;
inline constexpr const char* Sitzungscookie = "spindora_sitzung";

class Kursraum {
public:
    using Uhr = std::function<std::chrono::steady_clock::time_point()>;
    explicit Kursraum(Abgabestelle& stelle, Uhr uhr = std::chrono::steady_clock::now);

    Seitenantwort Bearbeiten(const Anfrage& anfrage);

    // Called after a submission was stored, with the company (0-based).
    std::function<void(int unternehmen)> Eingegangen;

private:
    struct Sitzung {
        int Unternehmen;
        int Codestand;
        std::chrono::steady_clock::time_point Zuletzt;
        struct Marke {
            std::string Wert;
            int Periode;  // whose decisions the form asked for
        };
        std::deque<Marke> Marken;  // the tokens of the forms handed out, newest last
    };
    Abgabestelle& stelle_;
    Uhr uhr_;
    std::map<std::string, Sitzung> sitzungen_;
    std::map<std::string, std::deque<std::chrono::steady_clock::time_point>> fehlversuche_;

    Seitenantwort Anmelden(const Anfrage& a, const std::string& code);
    Seitenantwort Teamseite(Sitzung& s, std::vector<Feldfehler> fehler, const Parameterliste* eingegeben,
                            std::string bestaetigung, int status);
    Seitenantwort Abgeben(const Anfrage& a);
    Seitenantwort Berichte(const Anfrage& a);
    Sitzung* SitzungVon(const Anfrage& a);
    // Seconds to wait before adresse may try a code again; 0 when it may now.
    int Wartezeit(const std::string& adresse);
    void Fehlversuch(const std::string& adresse);
};
