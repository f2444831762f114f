// Messages for automated runs of the desktop program: each one is written to
// standard output as "CAPTION: TEXT", and a question is answered by a line
// of its input, so that a script can drive the program without a screen.
#pragma once

#include <cstdio>
#include <functional>
#include <optional>
#include <string>

#include "model/Meldungen.h"

class Konsolenmeldungen final : public Meldungen {
public:
    // zeile gives the next line of the input, nullopt at its end.
    using Zeilenquelle = std::function<std::optional<std::string>()>;
    Konsolenmeldungen(std::FILE* aus, Zeilenquelle zeile) : aus_(aus), zeile_(std::move(zeile)) {}

    // A message with only OK is written and not waited for. A question lists
    // its buttons ("Antwort (Ja/Nein):") and takes the first line that names
    // one of them, in any letter case; at the end of the input the refusing
    // button is taken (No, Cancel).
    Antwort Zeigen(const std::string& text, const std::string& titel, Symbol symbol,
                   Knoepfe knoepfe = Knoepfe::Ok) override;

private:
    std::FILE* aus_;
    Zeilenquelle zeile_;
};
