// The core's one way of talking to the user: a message with text, caption,
// icon and buttons that returns the button chosen; and the outcome of an
// operation, which the front ends act on without reading any message.
#pragma once

#include <string>
#include <utility>

// Icons of a message box. A stop sign and an error icon are the same symbol.
enum class Symbol { Fehler, Ausrufezeichen, Information, Frage };

enum class Knoepfe { Ok, OkAbbrechen, JaNein, JaNeinAbbrechen };

enum class Antwort { Ok, Abbrechen, Ja, Nein };

// Whether an operation succeeded, and a text for the front end to show: why an
// input or a command was refused. A failure the core has already shown
// through Meldungen (a file that cannot be written) comes with an empty text.
struct Ergebnis {
    bool Erfolg = true;
    std::string Text;

    static Ergebnis Ok() { return {}; }
    static Ergebnis Abgelehnt(std::string grund) { return {false, std::move(grund)}; }
    static Ergebnis Fehlgeschlagen() { return {false, {}}; }
    explicit operator bool() const { return Erfolg; }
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
