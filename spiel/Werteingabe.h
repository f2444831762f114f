// Values as text: the one number rule that the dialogs, the command line, the
// sheets and the classroom's web form all read a value by, the warning for a
// value outside its usual range, and the texts the dialogs and the sheets show
// for a stored value.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/Ergebnis.h"
#include "model/TSLParameter.h"
#include "model/TUNParameter.h"
#include "spiel/Eingabefelder.h"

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

// What the other cells of a sheet tell about how it writes its numbers: a
// cell that reads only with a decimal comma ("5,9", "0,125", "1.250,5") or
// only with a decimal point ("5.9"). A dialog, the command line and a web
// form know neither, so a text that reads two ways is refused there.
struct Zahlumfeld {
    bool Dezimalkomma = false;
    bool Dezimalpunkt = false;
};

// What the cells zellen tell together (ZellwertUmwandeln reads each of them
// with it). Cells that are no numbers tell nothing.
Zahlumfeld ZahlumfeldVon(std::span<const std::string> zellen);

// The one number rule. Checks text for the input field and returns the four
// bytes its record field receives. A refusal's text reads "'<text>' ist
// nicht zulässig: " and what was expected; the caller puts where the text
// stood in front.
//
// - Blanks around the text are left out, and so is the field's own unit
//   after the number ("155 MDM"), "%" for a field in % ("5,00 %" is 5), "€"
//   or "DM" for an amount in DM ("5,85 €").
// - A comma or a point is the decimal separator ("5,9" and "5.9" are 5.9),
//   and an exponent may follow ("1e-05", as the elasticity's edit shows its
//   smallest value). Points between groups of three digits are thousands
//   separators ("1.250.000", "1.250,5"; commas so only in a sheet that writes
//   decimal points). One point followed by exactly three digits after one to
//   three digits that do not begin with 0 ("1.250", "12.345") reads two ways:
//   in a sheet that writes decimal commas elsewhere (umfeld) it separates
//   thousands, anywhere else it is refused, naming both readings. Such a
//   comma ("1,250") is a decimal comma, but in a sheet that writes decimal
//   points, where it is refused the same way.
// - Refused: an empty text (no value is guessed: 0 is typed as 0), a sign,
//   two separators that are no thousands grouping ("1.2.3"), letters, more
//   than 9 characters once grouping and unit are left out (the edit's
//   room), for a count a fraction ("3,5"; "3,00" is 3), for the market
//   research order anything but 0 and 1, for the elasticity anything but the
//   five values of its scroll bar.
// A decimal is stored as the decimal conversion of the number, a count as
// its integer.
Wertergebnis<uint32_t> WertUmwandeln(const Eingabefeld& feld, std::string_view text, const Zahlumfeld& umfeld = {});

// A value in a sheet or a web form: WertUmwandeln, but the sheet's own text
// for the value stored now (Bogentext of bisher, in the decimal comma a sheet
// writes or with its point) is taken back as it stands, whatever its form, so
// that a sheet read back unchanged changes nothing even where an INI file
// gave a value the dialog could not hold. A refusal shows the cell as it
// stands in the file.
Wertergebnis<uint32_t> ZellwertUmwandeln(const Eingabefeld& feld, std::string_view zelle, uint32_t bisher,
                                         const Zahlumfeld& umfeld = {});

// A number a spreadsheet file stored as a number (no text to read, so no
// separator to guess), for the field: checked as WertUmwandeln checks the
// number it reads (a count whole and at most 9 digits, the flag 0 or 1, the
// elasticity one of its five values, nothing negative or not finite). A value
// equal to the one stored now (bisher) is taken back as it stands. In the
// refusal the number is written as text ("'3,5' ist nicht zulässig: ...").
Wertergebnis<uint32_t> ZahlwertUmwandeln(const Eingabefeld& feld, double zahl, uint32_t bisher);

// Looks the inputs up (UNEingabe, SLEingabe) and converts them, in their
// order. A refusal names the field: "Feld Preis: " and the refusal of
// WertUmwandeln, an unknown field with the names allowed, or a field given
// twice.
Wertergebnis<std::vector<Zuweisung>> UNZuweisungenLesen(std::span<const Texteingabe> eingaben);
Wertergebnis<std::vector<Zuweisung>> SLZuweisungenLesen(std::span<const Texteingabe> eingaben);

// The game leader's values for a game of anzahl companies: a value of a
// company that does not take part (BetrifftSpiel) is refused unless it is the
// one stored now (bisher), since nothing would ever read it; so a sheet or a
// dialog that hands such a value back unchanged still reads, and so do files
// that hold one. The refusal names the first: "Feld aoErtraege[5]: das
// Unternehmen 5 nimmt an diesem Spiel nicht teil (Unternehmen 1 bis 3)".
Ergebnis SLTeilnahmePruefen(std::span<const Zuweisung> zuweisungen, const TSLBlock& bisher, int anzahlUnternehmen);

// A stored value outside the usual range of its field (Eingabefeld::Ueblich):
// "Feld Werbung: 1200000 Mio DM liegt außerhalb des üblichen Bereichs (0 bis
// 10 Mio DM)". A value of a field in % between 0 and 1 whose hundredfold lies
// in the range is likely a fraction written for a percentage and is named so
// ("Feld Zusatzkosten: 0,05 % ist ungewöhnlich klein (üblich 0 bis 30 %); als
// Bruch geschrieben? 5 % wird als 5 eingegeben"). Nothing for a value in its
// range and for fields without one. Numbers in the text have the decimal
// comma.
std::optional<std::string> Plausibilitaetswarnung(const Eingabefeld& feld, uint32_t bits);
// Texts the front end shows after a value was taken (UTF-8).
using Warnungen = std::vector<std::string>;
// The warnings of the assignments, in their order; for a company's decisions
// with "Unternehmen N, " in front (unternehmen 1..n; 0 for the game leader).
Warnungen Plausibilitaetswarnungen(std::span<const Zuweisung> zuweisungen, int unternehmen = 0);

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
// The stored bytes as the number a spreadsheet cell holds: the decimal of
// Bogentext (so 123.715, not the float's 123.71499633789062), a count or the
// flag as its integer; nothing for a value that is not finite.
std::optional<double> Bogenzahl(const Eingabefeld& feld, uint32_t bits);

// A number text with a decimal point ("5.7") as a German sheet writes it
// ("5,7").
std::string MitDezimalkomma(std::string text);

// A number typed as text (company, slot, number of companies): digits only,
// at most 9, between von and bis. The refusal reads "<was> '<text>' ist
// nicht zulässig: erwartet eine Zahl von <von> bis <bis>".
Wertergebnis<int> NummerPruefen(std::string_view text, int von, int bis, std::string_view was);
