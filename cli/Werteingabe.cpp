// Checking and converting input values.
#include "Werteingabe.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "Befehlsfehler.h"
#include "model/Zahltext.h"

namespace {

// Every edit control of the input dialogs accepts at most 9 characters.
constexpr std::size_t textgrenze = 9;

// Never returns, so callers need no return after it and may rely on the condition they have just
// tested.
[[noreturn]] void Ablehnen(std::string_view wo, std::string_view text, const std::string& erwartet) {
    throw Befehlsfehler(std::string(wo) + ": '" + std::string(text) + "' ist nicht zulässig: " + erwartet);
}

// The empty test is needed because all_of is true for an empty range.
bool NurZiffern(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Digits with at most one decimal point and at least one digit.
bool IstDezimaltext(std::string_view text) {
    // Both counts are needed: "5." and ".5" pass, "." fails for want of a digit and "1.2.3" for
    // its second point.
    std::size_t punkte = 0, ziffern = 0;
    for (char c : text) {
        if (c == '.') ++punkte;
        else if (c >= '0' && c <= '9') ++ziffern;
        else return false;
    }
    return punkte <= 1 && ziffern >= 1;
}

// Copies the bit pattern instead of converting the value: 1.0f becomes 0x3F800000, not 1.
uint32_t Bits(float f) {
    uint32_t u;
    std::memcpy(&u, &f, 4);
    return u;
}

// Needs a non-empty text, since it reads the front character; WertUmwandeln refuses empty texts
// first. A sign further in, as in "1-2", is left to the digit checks.
void VorzeichenPruefen(std::string_view wo, std::string_view text, bool anzahl) {
    if (text.front() == '-')
        Ablehnen(wo, text,
                 anzahl ? "eine Anzahl kann nicht negativ sein (erwartet nur Ziffern 0-9)"
                        : "negative Werte sind nicht möglich (das Eingabefeld nimmt kein Vorzeichen an)");
    if (text.front() == '+') Ablehnen(wo, text, "ohne Vorzeichen angeben (das Eingabefeld nimmt keines an)");
}

// Counts bytes. The callers run it after the digit checks, when the text is pure ASCII and bytes
// equal characters.
void LaengePruefen(std::string_view wo, std::string_view text) {
    if (text.size() > textgrenze)
        Ablehnen(wo, text,
                 "höchstens " + std::to_string(textgrenze) + " Zeichen (mehr nimmt das Eingabefeld nicht auf)");
}

}  // namespace

// The checks run from the specific to the general, so that a sign or a comma gets its own message
// before the length is looked at. Conversion comes last and sees only texts that passed.
uint32_t WertUmwandeln(const Eingabefeld& feld, std::string_view text, std::string_view wo) {
    if (text.empty()) Ablehnen(wo, text, "ein Wert fehlt, erwartet eine Zahl");
    switch (feld.Art) {
        case Eingabeart::Schalter:
            if (text != "0" && text != "1") Ablehnen(wo, text, "erwartet 1 (Bericht bestellt) oder 0 (nicht bestellt)");
            return text == "1" ? 1u : 0u;
        case Eingabeart::Anzahl:
            VorzeichenPruefen(wo, text, true);
            if (!NurZiffern(text)) {
                // Only picks the message: "3,5" becomes "3.5", a decimal number, and is told that
                // a count has no fraction, while "abc" is told it is no whole number.
                std::string mitPunkt(text);
                std::replace(mitPunkt.begin(), mitPunkt.end(), ',', '.');
                Ablehnen(wo, text,
                         IstDezimaltext(mitPunkt) ? "eine Anzahl hat keine Nachkommastellen (erwartet nur Ziffern 0-9)"
                                                  : "keine ganze Zahl, erwartet nur Ziffern 0-9");
            }
            // Nine digits give at most 999999999, which fits 32 bits.
            LaengePruefen(wo, text);
            return static_cast<uint32_t>(GanzzahlWert(text));
        case Eingabeart::Dezimal:
            VorzeichenPruefen(wo, text, false);
            if (!IstDezimaltext(text)) {
                const bool komma = text.find(',') != std::string_view::npos;
                Ablehnen(wo, text,
                         std::string("keine Zahl, erwartet Ziffern 0-9 und höchstens einen Dezimalpunkt") +
                             (komma ? " (Punkt statt Komma)" : ""));
            }
            LaengePruefen(wo, text);
            return Bits(DezimalWert(text));
        case Eingabeart::Elastizitaet: {
            // The scroll bar offers five values and stores the one shown.
            static constexpr const char* liste[] = {"0.1", "0.01", "0.001", "0.0001", "0.00001"};
            // Written as the edit beside the bar shows it: digits and a point,
            // so neither a sign nor an exponent ("1e-3") counts.
            if (IstDezimaltext(text) && text.size() <= textgrenze)
                for (const char* w : liste)
                    if (DezimalWert(text) == DezimalWert(w)) return Bits(DezimalWert(w));
            // Reached when the text is malformed, too long or equal to none of the five; the
            // comparison is by converted value, not by spelling.
            Ablehnen(wo, text, "erwartet einen der Werte 0.1, 0.01, 0.001, 0.0001, 0.00001");
        }
    }
    // Catches a kind that none of the cases handles, as the switch has no default.
    Ablehnen(wo, text, "unbekannte Eingabeart");
}

// Does no checking of its own: bits should come from WertUmwandeln for the same field, and
// feld.Feld must point to a field description.
void WertSetzen(TUNWerte& werte, const Eingabefeld& feld, uint32_t bits) {
    SchreibeBits(FeldZeiger(werte, *feld.Feld, feld.Index), bits);
}

void WertSetzen(TSLBlock& block, const Eingabefeld& feld, uint32_t bits) {
    SchreibeBits(FeldZeiger(block, *feld.Feld, feld.Index), bits);
}
