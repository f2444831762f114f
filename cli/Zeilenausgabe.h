// The lines a command prints while it runs for long (serve), written to
// standard output by a thread of their own, so that the command never waits
// on its output. When nobody reads the pipe (or a terminal stands still after
// Ctrl+S), the lines wait, up to GroessteWartendeAusgabe bytes; those beyond
// are left out, and once the output moves again a line says how many. A
// reader that has gone (a closed pipe) ends the output, not the command.
#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

inline constexpr std::size_t GroessteWartendeAusgabe = 16 * 1024;  // a hundred lines of serve

class Zeilenausgabe {
public:
    Zeilenausgabe();
    // Lines still waiting are left to the thread, which the program's end
    // stops wherever it is.
    ~Zeilenausgabe();
    Zeilenausgabe(const Zeilenausgabe&) = delete;
    Zeilenausgabe& operator=(const Zeilenausgabe&) = delete;

    // text and a line end; each line is written whole.
    void Zeile(std::string text);
    // Waits until every line is written, at most frist; whether they all are.
    bool Leeren(std::chrono::milliseconds frist);

private:
    struct Zustand;
    static void Schreibfaden(std::shared_ptr<Zustand> zustand);
    std::shared_ptr<Zustand> zustand_;
};
