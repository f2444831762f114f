// Reading FELD=WERT operands.
#include "Feldzuweisungen.h"

#include "Befehlsfehler.h"

std::vector<Texteingabe> ZuweisungenLesen(const std::vector<std::string>& operanden, bool spielleitung,
                                          std::string_view befehl) {
    const std::string b(befehl);
    if (operanden.empty())
        throw Befehlsfehler(b + ": keine Eingabe angegeben, erwartet FELD=WERT (siehe spindora-cli help " + b + ")");
    // Checks the inputs gathered so far in one call, against the leader's or the company's fields.
    auto pruefen = [&](const std::vector<Texteingabe>& eingaben) {
        Verlangen(spielleitung ? SLZuweisungenLesen(eingaben) : UNZuweisungenLesen(eingaben), befehl);
    };
    std::vector<Texteingabe> eingaben;
    for (const std::string& op : operanden) {
        // The first "=" separates, so a further one belongs to the value.
        const std::size_t gleich = op.find('=');
        if (gleich == std::string::npos) {
            pruefen(eingaben);  // a wrong value before it is named first
            throw Befehlsfehler(b + ": '" + op + "' ist keine Zuweisung, erwartet FELD=WERT");
        }
        eingaben.push_back({op.substr(0, gleich), op.substr(gleich + 1)});
    }
    // Reached when each operand had its "="; the values are returned as the text that was typed,
    // not as numbers.
    pruefen(eingaben);
    return eingaben;
}
