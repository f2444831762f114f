// The text of the what-changed list.
#include "spiel/Korrekturbericht.h"

#include <algorithm>
#include <cstddef>

namespace {

// Characters, not bytes, so that labels with umlauts line up.
std::size_t Zeichen(const std::string& text) {
    // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted, so the two bytes
    // of "ü" count as one.
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Companies count from 0 in the report but from 1 in the text: 0 becomes "Unternehmen 1".
std::string Wer(int unternehmen) {
    return unternehmen < 0 ? std::string("Spielleitung") : "Unternehmen " + std::to_string(unternehmen + 1);
}

// "  Absatz           4,12 → 3,98 Mio. m", the labels and the values before
// the arrow in columns of the group's width.
std::string Zeilen(const std::vector<Wertaenderung>& werte) {
    // The widths need a pass of their own, since the first line already depends on the longest
    // entry.
    std::size_t links = 0, vorher = 0;
    for (const Wertaenderung& w : werte) {
        links = std::max(links, Zeichen(w.Bezeichnung));
        vorher = std::max(vorher, Zeichen(w.Vorher));
    }
    std::string text;
    for (const Wertaenderung& w : werte) {
        // Labels are filled up on the right, old values on the left. With "Absatz" as longest
        // label, "Preis" gets 6 - 5 + 2 = 3 blanks. The unsigned differences cannot wrap, because
        // links and vorher are the maxima.
        std::string zeile = "  " + w.Bezeichnung + std::string(links - Zeichen(w.Bezeichnung) + 2, ' ') +
                            std::string(vorher - Zeichen(w.Vorher), ' ') + w.Vorher + " → " + w.Nachher;
        if (!w.Einheit.empty()) zeile += " " + w.Einheit;
        text += zeile + "\n";
    }
    return text;
}

}  // namespace

// Eingabewarnungen and Sicherung do not appear in this text.
std::string Korrekturtext(const Korrekturbericht& b) {
    std::string text;
    for (const Aenderungsgruppe& g : b.Eingaben)
        text +=
            "Korrektur der Periode " + std::to_string(g.Periode) + ", " + Wer(g.Unternehmen) + ":\n" + Zeilen(g.Werte);
    // Decided by the count of stored values, and only after the corrected inputs are listed, so
    // those show even when nothing moved.
    if (b.AendertNichts()) return text + "Die Korrektur ändert keinen gespeicherten Wert.\n";
    const std::string perioden = b.LetztePeriode > b.Periode ? "den Perioden " + std::to_string(b.Periode) + " bis " +
                                                                   std::to_string(b.LetztePeriode)
                                                             : "der Periode " + std::to_string(b.Periode);
    // Stored values can move without any listed figure moving; the closing count still follows.
    if (b.Ergebnisse.empty()) text += "Keine der aufgeführten Kennzahlen in " + perioden + " ändert sich.\n";
    for (const Aenderungsgruppe& g : b.Ergebnisse)
        text += "Periode " + std::to_string(g.Periode) + ", " + Wer(g.Unternehmen) + ":\n" + Zeilen(g.Werte);
    if (!b.Warnungen.empty()) {
        text += "Warnungen (die Berechnung nimmt die Entscheidungen, wie sie sind):\n";
        for (const std::string& w : b.Warnungen) text += "  " + w + "\n";
    }
    text += "Geändert: " + std::to_string(b.GeaenderteWerte) +
            (b.GeaenderteWerte == 1 ? " gespeicherter Wert in " : " gespeicherte Werte in ") + perioden + ".\n";
    return text;
}
