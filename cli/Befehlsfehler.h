// The one way a command ends early: the outcome for standard error and the
// exit status of the call.
#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "model/Ergebnis.h"

// Exit statuses of the program.
inline constexpr int StatusErfolg = 0;
inline constexpr int StatusKernfehler = 1;     // the core reported a failure (a file that cannot be written)
inline constexpr int StatusEingabefehler = 2;  // the call itself was wrong; nothing on disk was changed
// The step landed (the game stands as after it), but something after it
// failed: its finish (a file that could not be put in place, which the next
// call finishes) or its confirmation on standard output. The message says what.
inline constexpr int StatusGelandet = 3;

// Thrown before anything on disk is changed (a wrong call, a refusal of the
// game), or when the core failed. Its outcome is never a success: a refusal
// or failure whose text names what was wrong and what was expected, or one
// the core has shown already (Ergebnis::Gemeldet), to which nothing is added.
class Befehlsfehler : public std::exception {
public:
    explicit Befehlsfehler(std::string text, int status = StatusEingabefehler)
        : Ausgang(Ergebnis::Abgelehnt(std::move(text))), Status(status) {}
    Befehlsfehler(Ergebnis ausgang, int status) : Ausgang(std::move(ausgang)), Status(status) {}
    const char* what() const noexcept override { return Ausgang.Text.c_str(); }

    Ergebnis Ausgang;
    int Status;
};

// Ends the command unless ausgang is a success: a refusal or failure with
// "BEFEHL: " and its text and the status given, one the core has shown
// already with status 1 and nothing more.
inline void Verlangen(const Ergebnis& ausgang, std::string_view befehl, int status = StatusEingabefehler) {
    if (ausgang) return;
    if (ausgang.SchonGemeldet) throw Befehlsfehler(ausgang, StatusKernfehler);
    throw Befehlsfehler(std::string(befehl) + ": " + ausgang.Text, status);
}
