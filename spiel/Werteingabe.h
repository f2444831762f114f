// Values as text: checked as the dialog's control would let them through,
// converted as its OK converts them, and shown as the dialog shows them.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/Ergebnis.h"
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

// Checks text for the input field and returns the four bytes its record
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
Wertergebnis<uint32_t> WertUmwandeln(const Eingabefeld& feld, std::string_view text, Eingabeform form);

// A value in a team's or the game leader's sheet: checked as on the command
// line, with a decimal comma taken as the point (a comma within a cell is
// always a decimal comma: a sheet that separates its cells with commas
// quotes such a cell). The sheet's own text for the value stored now
// (Bogentext of bisher) is taken back as it stands, whatever its form, so
// that a sheet read back unchanged changes nothing even where an INI file
// gave a value the dialog could not hold. A refusal shows the cell as it
// stands in the file.
Wertergebnis<uint32_t> ZellwertUmwandeln(const Eingabefeld& feld, std::string_view zelle, uint32_t bisher);

// Looks the inputs up (UNEingabe, SLEingabe) and converts them, in their
// order. A refusal names the field: "Feld Preis: " and the refusal of
// WertUmwandeln, an unknown field with the names allowed, or a field given
// twice.
Wertergebnis<std::vector<Zuweisung>> UNZuweisungenLesen(std::span<const Texteingabe> eingaben, Eingabeform form);
Wertergebnis<std::vector<Zuweisung>> SLZuweisungenLesen(std::span<const Texteingabe> eingaben, Eingabeform form);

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

// The text a sheet writes for the stored bytes: exactly the value, so that
// the sheet reads back unchanged. A count in decimal, the market research
// flag as the number it holds, a decimal with the fewest digits that read
// back to the same float, with a point and without an exponent ("5.7",
// "0.00001", "123.715"); a value a damaged file left non-finite is "n.def.".
std::string Bogentext(const Eingabefeld& feld, uint32_t bits);
std::string Bogentext(const TUNWerte& werte, const Eingabefeld& feld);
std::string Bogentext(const TSLBlock& block, const Eingabefeld& feld);

// A number typed as text (company, slot, number of companies): digits only,
// at most 9, between von and bis. The refusal reads "<was> '<text>' ist
// nicht zulässig: erwartet eine Zahl von <von> bis <bis>".
Wertergebnis<int> NummerPruefen(std::string_view text, int von, int bis, std::string_view was);
