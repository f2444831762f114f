// The core's one way of talking to the user: a message with text, caption,
// icon and buttons that returns the button chosen. (The outcome of an
// operation, which the front ends act on without reading any message, is
// model/Ergebnis.h.)
#pragma once

#include <string>

// Icons of a message box. A stop sign and an error icon are the same symbol.
enum class Symbol { Fehler, Ausrufezeichen, Information, Frage };

enum class Knoepfe { Ok, OkAbbrechen, JaNein, JaNeinAbbrechen };

enum class Antwort { Ok, Abbrechen, Ja, Nein };

// A message as Meldungen shows it: text, caption and icon (UTF-8).
struct Fehlermeldung {
    std::string Text;
    std::string Titel;
    Symbol Icon = Symbol::Fehler;
};

// Implemented by each front end: message boxes in the desktop program, a line
// on standard error in the command line, a recorder in the tests. Texts and
// captions are UTF-8. The core never prints; it only calls Zeigen.
class Meldungen {
public:
    virtual ~Meldungen() = default;
    virtual Antwort Zeigen(const std::string& text, const std::string& titel, Symbol symbol,
                           Knoepfe knoepfe = Knoepfe::Ok) = 0;
};

// Swallows every message and answers with the first button; for callers that
// have nobody to ask (benchmarks, fuzzing).
class StilleMeldungen final : public Meldungen {
public:
    Antwort Zeigen(const std::string&, const std::string&, Symbol, Knoepfe knoepfe) override {
        return knoepfe == Knoepfe::JaNein || knoepfe == Knoepfe::JaNeinAbbrechen ? Antwort::Ja : Antwort::Ok;
    }
};
