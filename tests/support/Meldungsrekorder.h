// A message interface for tests: records every message and answers with the
// buttons queued for the next ones, then with a preset button.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "model/Meldungen.h"

struct Meldung {
    std::string Text;
    std::string Titel;
    Symbol Icon;
    Knoepfe Buttons;
};

class Meldungsrekorder final : public Meldungen {
public:
    std::vector<Meldung> Liste;
    std::deque<Antwort> Antworten;  // for the next messages in turn
    Antwort Vorgabe = Antwort::Ok;  // once those are given

    Antwort Zeigen(const std::string& text, const std::string& titel, Symbol symbol, Knoepfe knoepfe) override {
        Liste.push_back({text, titel, symbol, knoepfe});
        if (Antworten.empty()) return Vorgabe;
        const Antwort antwort = Antworten.front();
        Antworten.pop_front();
        return antwort;
    }
};
