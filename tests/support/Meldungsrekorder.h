// A message interface for tests: records every message and answers with a
// preset button.
#pragma once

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
    Antwort Vorgabe = Antwort::Ok;

    Antwort Zeigen(const std::string& text, const std::string& titel, Symbol symbol, Knoepfe knoepfe) override {
        Liste.push_back({text, titel, symbol, knoepfe});
        return Vorgabe;
    }
};
