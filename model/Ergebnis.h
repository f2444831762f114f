// The one shape of an outcome, from the data files up to the front ends:
// done, or not done with its German text, or not done with its message shown
// already; and the same carrying the value of what was done (Wertergebnis),
// so that no function answers through an out-parameter beside it.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "model/Meldungen.h"

// The outcome of an operation, or the answer to whether one is allowed now.
// Made by its four factories, read through its fields:
//   Ok              done.
//   Abgelehnt       not done; Text says why in words a game leader
//                   understands ("die Periode 2 ist nicht berechnet"), and
//                   the front end shows it in its own frame (the command line
//                   puts the command in front, the desktop program a box).
//   Fehlgeschlagen  not done, with a message of its own (Text, Titel, Icon):
//                   the failure of a file below the game layer, which the
//                   game layer shows through Meldungen (Zeigen).
//   Gemeldet        not done, and why has been shown through Meldungen
//                   already (a file that cannot be written): SchonGemeldet is
//                   set, Text is empty, and the front end adds nothing.
class Ergebnis {
public:
    Ergebnis() = default;  // done

    static Ergebnis Ok() { return {}; }
    static Ergebnis Abgelehnt(std::string grund) { return {false, false, std::move(grund), {}, Symbol::Fehler}; }
    static Ergebnis Fehlgeschlagen(Fehlermeldung meldung) {
        return {false, false, std::move(meldung.Text), std::move(meldung.Titel), meldung.Icon};
    }
    static Ergebnis Gemeldet() { return {false, true, {}, {}, Symbol::Fehler}; }

    explicit operator bool() const { return Erfolg; }

    // Shows a failure that has not been shown yet through meldungen, with its
    // caption and icon, and returns it as Gemeldet; success as it is.
    Ergebnis Zeigen(Meldungen& meldungen) const {
        if (Erfolg || SchonGemeldet) return *this;
        meldungen.Zeigen(Text, Titel, Icon);
        return Gemeldet();
    }

    bool Erfolg = true;
    bool SchonGemeldet = false;
    std::string Text;   // UTF-8; empty when done or Gemeldet
    std::string Titel;  // the caption of a failure's own message; empty for a refusal
    Symbol Icon = Symbol::Fehler;

private:
    Ergebnis(bool erfolg, bool gemeldet, std::string text, std::string titel, Symbol icon)
        : Erfolg(erfolg), SchonGemeldet(gemeldet), Text(std::move(text)), Titel(std::move(titel)), Icon(icon) {}
};

// Whether an action is allowed now: the same result, Ok or Abgelehnt with the
// reason ("die Periode 2 ist nicht berechnet"), never a failure. The name
// says the role, so that a refusal passes up unchanged as the outcome of the
// command that was refused.
using Erlaubnis = Ergebnis;

// An outcome that carries the value of what was done, as an expected<T,
// text>: a successful one holds its value, any other one only its outcome.
// It is an Ergebnis, so a refusal passes on by returning it, and any result
// that is not a success converts into one of another value.
template <typename T>
class Wertergebnis : public Ergebnis {
public:
    // Done, with its value.
    Wertergebnis(T wert) : wert_(std::move(wert)) {}
    // Not done; std::logic_error for a success, which would have no value.
    Wertergebnis(Ergebnis nicht) : Ergebnis(std::move(nicht)) {
        if (Erfolg) throw std::logic_error("a successful result without its value");
    }

    // The value; std::logic_error when the result is not a success.
    const T& Wert() const& {
        Pruefen();
        return *wert_;
    }
    T& Wert() & {
        Pruefen();
        return *wert_;
    }
    T&& Wert() && {
        Pruefen();
        return std::move(*wert_);
    }

private:
    std::optional<T> wert_;
    void Pruefen() const {
        if (!wert_) throw std::logic_error("the value of a result that is not a success: " + Text);
    }
};
