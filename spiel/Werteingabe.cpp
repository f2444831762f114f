// Checking, converting and showing input values.
#include "spiel/Werteingabe.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

#include "model/Zahltext.h"

namespace {

// Every edit control of the input dialogs accepts at most 9 characters.
constexpr std::size_t textgrenze = 9;

// Quotes the refused text and appends what was expected. An empty text gives "'' ist nicht
// zulässig: ...". Where the text stood is not known here: ZuweisungenLesen puts "Feld <Name>: " in
// front.
Ergebnis Ablehnen(std::string_view text, const std::string& erwartet) {
    return Ergebnis::Abgelehnt("'" + std::string(text) + "' ist nicht zulässig: " + erwartet);
}

// The plain range comparison depends on no locale and takes negative char values too, so the bytes
// of a UTF-8 umlaut are simply no digits.
bool IstZiffer(char c) { return c >= '0' && c <= '9'; }

// The test for an empty text is needed because std::all_of is true for an empty range.
// NummerPruefen relies on it: std::stoi would throw on a text without digits.
bool NurZiffern(std::string_view text) { return !text.empty() && std::all_of(text.begin(), text.end(), IstZiffer); }

// Digits with at most one decimal point and at least one digit.
bool IstDezimaltext(std::string_view text) {
    std::size_t punkte = 0, ziffern = 0;
    for (char c : text) {
        if (c == '.') ++punkte;
        else if (IstZiffer(c)) ++ziffern;
        else return false;
    }
    // "5." and ".5" pass, "." fails for want of a digit and "1.2.3" for its second point.
    return punkte <= 1 && ziffern >= 1;
}

// What a dialog's edit may hold for a decimal: digits and points (the filter
// admits several; the conversion reads up to the second), then an exponent as
// the elasticity's edit shows 0.00001 and as a huge value is shown.
bool IstDialogdezimaltext(std::string_view text) {
    // Without an exponent e is npos, and substr(0, npos) then yields the whole text as the
    // mantissa.
    const std::size_t e = text.find_first_of("eE");
    const std::string_view mantisse = text.substr(0, e);
    if (!std::all_of(mantisse.begin(), mantisse.end(), [](char c) { return IstZiffer(c) || c == '.'; }) ||
        std::none_of(mantisse.begin(), mantisse.end(), IstZiffer))
        return false;
    if (e == std::string_view::npos) return true;
    std::string_view exponent = text.substr(e + 1);
    // One sign is dropped, then digits must follow: "1e-05" leaves "05" and passes, while "1e" and
    // "1e+" leave an empty text, which NurZiffern refuses.
    if (!exponent.empty() && (exponent.front() == '+' || exponent.front() == '-')) exponent.remove_prefix(1);
    return NurZiffern(exponent);
}

// Copying the bytes keeps the exact bit pattern and avoids the undefined behaviour of reading a
// float through an integer pointer. Records and assignments carry values in this form; AlsFloat is
// the way back.
uint32_t Bits(float f) {
    uint32_t u;
    std::memcpy(&u, &f, 4);
    return u;
}

float AlsFloat(uint32_t bits) {
    float f;
    std::memcpy(&f, &bits, 4);
    return f;
}

// The text must not be empty, since front() is undefined then; both callers deal with the empty
// text first. They also call this before their digit checks, so "-5" gets the message about the
// sign and not the general one.
Ergebnis VorzeichenPruefen(std::string_view text, bool anzahl) {
    if (text.front() == '-')
        return Ablehnen(text, anzahl ? "eine Anzahl kann nicht negativ sein (erwartet nur Ziffern 0-9)"
                                     : "negative Werte sind nicht möglich (das Eingabefeld nimmt kein Vorzeichen an)");
    if (text.front() == '+') return Ablehnen(text, "ohne Vorzeichen angeben (das Eingabefeld nimmt keines an)");
    return Ergebnis::Ok();
}

// The limit also protects the conversion of counts: nine digits reach at most 999999999, which
// fits a uint32_t.
Ergebnis LaengePruefen(std::string_view text) {
    if (text.size() > textgrenze)
        return Ablehnen(text,
                        "höchstens " + std::to_string(textgrenze) + " Zeichen (mehr nimmt das Eingabefeld nicht auf)");
    return Ergebnis::Ok();
}

const char* const schalterErwartet = "erwartet 1 (Bericht bestellt) oder 0 (nicht bestellt)";

// The order of the checks decides which message a text with several mistakes gets: sign, then
// form, then length. bits is written just before an Ok, so a refusal leaves the caller's value
// alone.
Ergebnis AusBefehlszeile(const Eingabefeld& feld, std::string_view text, uint32_t& bits) {
    if (text.empty()) return Ablehnen(text, "ein Wert fehlt, erwartet eine Zahl");
    switch (feld.Art) {
        case Eingabeart::Schalter:
            if (text != "0" && text != "1") return Ablehnen(text, schalterErwartet);
            bits = text == "1" ? 1u : 0u;
            return Ergebnis::Ok();
        case Eingabeart::Anzahl: {
            if (Ergebnis e = VorzeichenPruefen(text, true); !e) return e;
            if (!NurZiffern(text)) {
                // Tells a fraction from other text to pick the message. "2,5" becomes "2.5",
                // passes IstDezimaltext and is told that a count has no decimals; "2x" gets the
                // general message.
                std::string mitPunkt(text);
                std::replace(mitPunkt.begin(), mitPunkt.end(), ',', '.');
                return Ablehnen(text, IstDezimaltext(mitPunkt)
                                          ? "eine Anzahl hat keine Nachkommastellen (erwartet nur Ziffern 0-9)"
                                          : "keine ganze Zahl, erwartet nur Ziffern 0-9");
            }
            if (Ergebnis e = LaengePruefen(text); !e) return e;
            bits = static_cast<uint32_t>(GanzzahlWert(text));
            return Ergebnis::Ok();
        }
        case Eingabeart::Dezimal: {
            if (Ergebnis e = VorzeichenPruefen(text, false); !e) return e;
            if (!IstDezimaltext(text)) {
                // A comma is the reason to add the hint: "5,7" is refused with "(Punkt statt
                // Komma)", "abc" without it.
                const bool komma = text.find(',') != std::string_view::npos;
                return Ablehnen(text, std::string("keine Zahl, erwartet Ziffern 0-9 und höchstens einen Dezimalpunkt") +
                                          (komma ? " (Punkt statt Komma)" : ""));
            }
            if (Ergebnis e = LaengePruefen(text); !e) return e;
            bits = Bits(DezimalWert(text));
            return Ergebnis::Ok();
        }
        case Eingabeart::Elastizitaet: {
            // The scroll bar offers five values and stores the one shown.
            static constexpr const char* liste[] = {"0.1", "0.01", "0.001", "0.0001", "0.00001"};
            // Written as the edit beside the bar shows it: digits and a point,
            // so neither a sign nor an exponent ("1e-3") counts.
            if (IstDezimaltext(text) && text.size() <= textgrenze)
                for (const char* w : liste)
                    if (DezimalWert(text) == DezimalWert(w)) {
                        // The match compares converted values, not spellings, and the bits stored
                        // are those of the list entry.
                        bits = Bits(DezimalWert(w));
                        return Ergebnis::Ok();
                    }
            return Ablehnen(text, "erwartet einen der Werte 0.1, 0.01, 0.001, 0.0001, 0.00001");
        }
    }
    // Each case above returns, so this is reached just for an Art outside the enumeration's
    // handled values.
    return Ablehnen(text, "unbekannte Eingabeart");
}

// Unlike on the command line, the length is checked first and for all kinds, so an overlong text
// gets the length message whatever else is wrong with it.
Ergebnis AusDialog(const Eingabefeld& feld, std::string_view text, uint32_t& bits) {
    if (Ergebnis e = LaengePruefen(text); !e) return e;
    // The read-only edit beside the scroll bar always shows a value.
    if (text.empty() && feld.Art == Eingabeart::Elastizitaet)
        return Ablehnen(text, "ein Wert fehlt, erwartet eine Zahl");
    // Must stand before the switch: VorzeichenPruefen reads the first character, and the flag's
    // comparison would refuse an empty text. The elasticity has already been refused above.
    if (text.empty()) {
        bits = 0;  // 0 and 0.0 alike
        return Ergebnis::Ok();
    }
    switch (feld.Art) {
        case Eingabeart::Schalter:
            if (text != "0" && text != "1") return Ablehnen(text, schalterErwartet);
            bits = text == "1" ? 1u : 0u;
            return Ergebnis::Ok();
        case Eingabeart::Anzahl:
            if (Ergebnis e = VorzeichenPruefen(text, true); !e) return e;
            if (!NurZiffern(text)) return Ablehnen(text, "keine ganze Zahl, erwartet nur Ziffern 0-9");
            bits = static_cast<uint32_t>(GanzzahlWert(text));
            return Ergebnis::Ok();
        case Eingabeart::Dezimal:
        // Here the elasticity shares the decimal's path and is not compared with the five list
        // values. Its edit shows the smallest one as "1e-05", a form the command line's check does
        // not take.
        case Eingabeart::Elastizitaet:
            if (Ergebnis e = VorzeichenPruefen(text, false); !e) return e;
            if (!IstDialogdezimaltext(text))
                return Ablehnen(text, "keine Zahl, erwartet Ziffern 0-9 und Dezimalpunkte");
            bits = Bits(DezimalWert(text));
            return Ergebnis::Ok();
    }
    return Ablehnen(text, "unbekannte Eingabeart");
}

// Converts all inputs for one record type. felder serves just to list the allowed names in a
// refusal; the lookup itself is suche, so the two must belong to the same record.
Ergebnis ZuweisungenLesen(std::span<const Eingabefeld> felder, const Eingabefeld* (*suche)(std::string_view),
                          std::span<const Texteingabe> eingaben, Eingabeform form,
                          std::vector<Zuweisung>& zuweisungen) {
    // Results are collected in a local vector and moved out after the last input. A refusal at the
    // third input therefore leaves zuweisungen as the caller passed it, without the first two.
    std::vector<Zuweisung> gelesen;
    for (const Texteingabe& e : eingaben) {
        const Eingabefeld* feld = suche(e.Feld);
        if (!feld) return Ergebnis::Abgelehnt("unbekanntes Feld '" + e.Feld + "'; erlaubt sind " + Namensliste(felder));
        // Compares the addresses of the entries, not the typed names, so two different spellings
        // that suche resolves to the same entry count as a duplicate.
        for (const Zuweisung& z : gelesen)
            if (z.Feld == feld) return Ergebnis::Abgelehnt("das Feld " + feld->Name + " ist doppelt angegeben");
        uint32_t bits = 0;
        if (Ergebnis w = WertUmwandeln(*feld, e.Text, form, bits); !w)
            return Ergebnis::Abgelehnt("Feld " + feld->Name + ": " + w.Text);
        gelesen.push_back({feld, bits});
    }
    zuweisungen = std::move(gelesen);
    return Ergebnis::Ok();
}

// General notation with at most stellen significant digits, in the C locale
// whatever the program's locale ("0.001", "5.76", "1e-05").
std::string Allgemein(double x, int stellen) {
    char puffer[48];
    // std::to_chars writes no terminating zero, so the string is built from the returned end
    // pointer.
    const auto ende = std::to_chars(puffer, puffer + sizeof puffer, x, std::chars_format::general, stellen).ptr;
    return std::string(puffer, ende);
}

// The three significant digits of x (at least 1000) as plain digits, when
// they fit the edit's nine characters: 1230 rather than "1.23e+03", which
// its filter would not let a user type.
std::string OhneExponent(double x, const std::string& allgemein) {
    char puffer[48];
    const auto ende = std::to_chars(puffer, puffer + sizeof puffer, x, std::chars_format::scientific, 2).ptr;
    const std::string wissenschaftlich(puffer, ende);  // "-1.23e+03"
    const std::size_t e = wissenschaftlich.find('e');
    const bool negativ = wissenschaftlich.front() == '-';
    // For 1230 the text is "1.23e+03": the exponent is 3, the digits are "123", and 3 - 2 = 1 zero
    // is appended. The exponent must be at least 2, or the count of zeros would turn negative
    // before the cast to std::size_t.
    const int exponent = std::stoi(wissenschaftlich.substr(e + 1));
    std::string ziffern = wissenschaftlich.substr(negativ ? 1 : 0, e - (negativ ? 1 : 0));
    ziffern.erase(std::remove(ziffern.begin(), ziffern.end(), '.'), ziffern.end());
    const std::string text = (negativ ? "-" : "") + ziffern + std::string(static_cast<std::size_t>(exponent - 2), '0');
    // 123456789 becomes "123000000", exactly nine characters. 1.23e+09 would need ten and keeps
    // the general notation; a minus sign counts as a character too.
    return text.size() <= textgrenze ? text : allgemein;
}

// 123.7158 becomes 123715.8, is floored to 123715, scaled back to 123.715 and shown as "124". A
// value such as 0.0004 floors to 0 and shows "0".
std::string Dreistellig(float wert) {
    // Cut to three decimals as the dialog does, each step in single precision.
    const float tausendfach = static_cast<float>(static_cast<double>(wert) * 1000.0);
    const float gekuerzt = static_cast<float>(std::floor(static_cast<double>(tausendfach)) * 0.001);
    const std::string allgemein = Allgemein(gekuerzt, 3);
    // General notation with three digits turns to an exponent once the rounded value reaches 1000,
    // so 999.9 arrives as "1e+03" and leaves OhneExponent as "1000". Values below 1 must not go
    // there, because it can only append zeros.
    if (allgemein.find('e') == std::string::npos || !std::isfinite(gekuerzt) || std::fabs(gekuerzt) < 1.0f)
        return allgemein;
    return OhneExponent(gekuerzt, allgemein);
}

}  // namespace

Ergebnis WertUmwandeln(const Eingabefeld& feld, std::string_view text, Eingabeform form, uint32_t& bits) {
    return form == Eingabeform::Dialog ? AusDialog(feld, text, bits) : AusBefehlszeile(feld, text, bits);
}

Ergebnis UNZuweisungenLesen(std::span<const Texteingabe> eingaben, Eingabeform form,
                            std::vector<Zuweisung>& zuweisungen) {
    return ZuweisungenLesen(UNEingaben(), UNEingabe, eingaben, form, zuweisungen);
}

Ergebnis SLZuweisungenLesen(std::span<const Texteingabe> eingaben, Eingabeform form,
                            std::vector<Zuweisung>& zuweisungen) {
    return ZuweisungenLesen(SLEingaben(), SLEingabe, eingaben, form, zuweisungen);
}

// The old bytes must be compared before they are overwritten. The comparison is bitwise: 0.0 and
// -0.0 count as different, two identical NaN patterns as equal.
bool WertSetzen(TUNWerte& werte, const Eingabefeld& feld, uint32_t bits) {
    unsigned char* p = FeldZeiger(werte, *feld.Feld, feld.Index);
    const bool anders = LeseBits(p) != bits;
    SchreibeBits(p, bits);
    return anders;
}

bool WertSetzen(TSLBlock& block, const Eingabefeld& feld, uint32_t bits) {
    unsigned char* p = FeldZeiger(block, *feld.Feld, feld.Index);
    const bool anders = LeseBits(p) != bits;
    SchreibeBits(p, bits);
    return anders;
}

std::string Anzeigetext(const Eingabefeld& feld, uint32_t bits) {
    switch (feld.Art) {
        // Any stored pattern other than 1 shows as "0", for example 2.
        case Eingabeart::Schalter: return bits == 1 ? "1" : "0";
        case Eingabeart::Anzahl: return std::to_string(bits);
        case Eingabeart::Elastizitaet: return Allgemein(AlsFloat(bits), 7);
        case Eingabeart::Dezimal: return Dreistellig(AlsFloat(bits));
    }
    return {};
}

std::string Anzeigetext(const TUNWerte& werte, const Eingabefeld& feld) {
    return Anzeigetext(feld, LeseBits(FeldZeiger(werte, *feld.Feld, feld.Index)));
}

std::string Anzeigetext(const TSLBlock& block, const Eingabefeld& feld) {
    return Anzeigetext(feld, LeseBits(FeldZeiger(block, *feld.Feld, feld.Index)));
}

// -1 marks a text that is no number and fails the range check like any number out of range, which
// requires von to be at least 0. Nine digits fit an int, so std::stoi cannot overflow. "007" is
// read as 7, and zahl keeps its value on a refusal.
Ergebnis NummerPruefen(std::string_view text, int von, int bis, std::string_view was, int& zahl) {
    const bool ziffern = NurZiffern(text) && text.size() <= textgrenze;
    const int gelesen = ziffern ? std::stoi(std::string(text)) : -1;
    if (gelesen < von || gelesen > bis)
        return Ergebnis::Abgelehnt(std::string(was) + " '" + std::string(text) +
                                   "' ist nicht zulässig: erwartet eine Zahl von " + std::to_string(von) + " bis " +
                                   std::to_string(bis));
    zahl = gelesen;
    return Ergebnis::Ok();
}
