// The one way a command ends early: a message for standard error and the
// exit status of the call.
#pragma once

#include <stdexcept>
#include <string>

// Exit statuses of the program.
inline constexpr int StatusErfolg = 0;
inline constexpr int StatusKernfehler = 1;     // the core reported a failure (a file that cannot be written)
inline constexpr int StatusEingabefehler = 2;  // the call itself was wrong; nothing on disk was changed
// The step landed (the game stands as after it), but something after it
// failed: its finish (a file that could not be put in place, which the next
// call finishes) or its confirmation on standard output. The message says what.
inline constexpr int StatusGelandet = 3;

// Thrown before anything on disk is changed. The text names what was wrong
// and what was expected; it is empty when the core has already shown its own
// message.
class Befehlsfehler : public std::runtime_error {
public:
    explicit Befehlsfehler(const std::string& text, int status = StatusEingabefehler)
        : std::runtime_error(text), Status(status) {}
    int Status;
};
