// The checks of a new simulation's names.
#include "spiel/Startangaben.h"

#include "model/Zeichensatz.h"

Wertergebnis<std::string> NamenstextPruefen(std::string_view utf8) {
    const Wertergebnis<std::string> text = Cp1252Verlustfrei(utf8);
    if (!text) return Ergebnis::Abgelehnt(text.Text + " (die Dateien halten nur Windows-1252-Zeichen)");
    for (char c : text.Wert()) {
        // The C0 controls, DEL, and the five bytes Windows-1252 leaves unassigned.
        const unsigned char b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7F || b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D)
            return Ergebnis::Abgelehnt("Steuerzeichen (etwa Zeilenumbrüche) sind nicht möglich");
    }
    if (text.Wert().size() > Namensgrenze)
        return Ergebnis::Abgelehnt("höchstens " + std::to_string(Namensgrenze) + " Zeichen, nicht " +
                                   std::to_string(text.Wert().size()));
    return text;
}
