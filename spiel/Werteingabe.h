// Values as text: checked as the dialog's control would let them through,
// converted as its OK converts them, and shown as the dialog shows them.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/Meldungen.h"
#include "model/TSLParameter.h"
#include "model/TUNParameter.h"
#include "spiel/Eingabefelder.h"

// How a text is judged.
enum class Eingabeform {
    // The command line and the team sheets: every value must be written out
    // as the dialog's filter admits it; an empty text is refused.
    Befehlszeile,
    // The dialogs' OK: an empty edit stores 0, and a text is converted as
    // the dialog converts it (the leading number counts).
    Dialog,
};

// One input as typed: the field (record name or dialog label) and its text.
struct Texteingabe {
    std::string Feld;
    std::string Text;
};

// A converted value for one input field.
struct Zuweisung {
    const Eingabefeld* Feld;
    uint32_t Bits;
};

// Checks text for the input field and sets bits to the four bytes its record
// field receives. A refusal's text reads "'<text>' ist nicht zulässig: " and
// what was expected; the caller puts where the text stood in front.
//
// On the command line refused are: an empty text; a sign; anything but
// digits and one decimal point for a decimal; anything but digits for a count
// (so no fraction); more than the 9 characters the edit control holds; for
// the market research flag anything but 0 and 1; for the elasticity anything
// but the five values of the scroll bar written with digits and a point.
// From a dialog: a text of more than 9 characters, a sign, for a count
// anything but digits, for a decimal or the elasticity anything but digits,
// points and an exponent ("1e-05", as the elasticity's edit shows its
// smallest value), for the flag anything but "0", "1" and the empty text.
// A decimal is stored as the decimal conversion of the text, a count as its
// leading-integer conversion.
Ergebnis WertUmwandeln(const Eingabefeld& feld, std::string_view text, Eingabeform form, uint32_t& bits);

// Looks the inputs up (UNEingabe, SLEingabe) and converts them. A refusal
// names the field: "Feld Preis: " and the refusal of WertUmwandeln, an
// unknown field with the names allowed, or a field given twice; zuweisungen
// then stays empty.
Ergebnis UNZuweisungenLesen(std::span<const Texteingabe> eingaben, Eingabeform form,
                            std::vector<Zuweisung>& zuweisungen);
Ergebnis SLZuweisungenLesen(std::span<const Texteingabe> eingaben, Eingabeform form,
                            std::vector<Zuweisung>& zuweisungen);

// Stores converted bytes into the record; returns whether they differ from
// the bytes stored before.
bool WertSetzen(TUNWerte& werte, const Eingabefeld& feld, uint32_t bits);
bool WertSetzen(TSLBlock& block, const Eingabefeld& feld, uint32_t bits);

// The text the dialog's control shows for the stored bytes: a count in
// decimal ("%u"), the flag as "1" (checked) or "0", the elasticity in
// general notation with up to 7 significant digits, a decimal in the
// three-digit form: cut to three decimals (times 1000 as a float, floored,
// times 0.001 as a float), then at most three significant digits in general
// notation, written without an exponent up to nine digits ("124", "5.75",
// "0.001", "1230"). Every such text reads back to the value it shows, but a
// count beyond nine digits (only a foreign file holds one) does not fit the
// edit, and its OK refuses it.
std::string Anzeigetext(const Eingabefeld& feld, uint32_t bits);
std::string Anzeigetext(const TUNWerte& werte, const Eingabefeld& feld);
std::string Anzeigetext(const TSLBlock& block, const Eingabefeld& feld);

// A number typed as text (company, slot, number of companies): digits only,
// at most 9, between von and bis. The refusal reads "<was> '<text>' ist
// nicht zulässig: erwartet eine Zahl von <von> bis <bis>".
Ergebnis NummerPruefen(std::string_view text, int von, int bis, std::string_view was, int& zahl);
