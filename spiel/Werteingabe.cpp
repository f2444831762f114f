// Checking, converting and showing input values.
#include "spiel/Werteingabe.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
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

bool IstDezimalfeld(const Eingabefeld& feld) {
    return feld.Art == Eingabeart::Dezimal || feld.Art == Eingabeart::Elastizitaet;
}

// The blanks a spreadsheet puts around a number and before its unit: blank,
// tab, no-break space (U+00A0) and narrow no-break space (U+202F).
std::size_t LeerraumVorne(std::string_view t) {
    if (t.empty()) return 0;
    if (t.front() == ' ' || t.front() == '\t') return 1;
    if (t.starts_with("\xC2\xA0")) return 2;
    if (t.starts_with("\xE2\x80\xAF")) return 3;
    return 0;
}

std::size_t LeerraumHinten(std::string_view t) {
    if (t.empty()) return 0;
    if (t.back() == ' ' || t.back() == '\t') return 1;
    if (t.ends_with("\xC2\xA0")) return 2;
    if (t.ends_with("\xE2\x80\xAF")) return 3;
    return 0;
}

std::string_view Beschnitten(std::string_view t) {
    while (std::size_t n = LeerraumVorne(t)) t.remove_prefix(n);
    while (std::size_t n = LeerraumHinten(t)) t.remove_suffix(n);
    return t;
}

bool EndetMitGrossKlein(std::string_view text, std::string_view ende) {
    if (ende.empty() || text.size() < ende.size()) return false;
    const std::string_view schluss = text.substr(text.size() - ende.size());
    return std::equal(schluss.begin(), schluss.end(), ende.begin(), [](char a, char b) {
        auto klein = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        return klein(a) == klein(b);
    });
}

// The number without the unit that may follow it: the field's own ("MDM"),
// and for an amount in DM the currency a spreadsheet writes after it.
std::string_view OhneEinheit(const Eingabefeld& feld, std::string_view text) {
    std::vector<std::string_view> einheiten;
    if (!feld.Einheit.empty()) einheiten.push_back(feld.Einheit);
    if (feld.Einheit == "DM" || feld.Einheit.starts_with("DM/"))
        einheiten.insert(einheiten.end(), {"\xE2\x82\xAC", "EUR", "DM"});
    for (std::string_view e : einheiten)
        if (EndetMitGrossKlein(text, e)) {
            const std::string_view zahl = Beschnitten(text.substr(0, text.size() - e.size()));
            if (!zahl.empty() && IstZiffer(zahl.back())) return zahl;
        }
    return text;
}

// Digits in groups of three after a first group of one to three, parted by
// trenner ("1.250.000").
bool IstGruppiert(std::string_view ganz, char trenner) {
    std::size_t gruppe = 0, gruppen = 0;
    for (char c : ganz) {
        if (c == trenner) {
            if (gruppe == 0 || gruppe > 3 || (gruppen > 0 && gruppe != 3)) return false;
            ++gruppen;
            gruppe = 0;
        } else if (IstZiffer(c)) {
            ++gruppe;
        } else {
            return false;
        }
    }
    return gruppen > 0 && gruppe == 3;
}

std::string Ohne(std::string_view text, char zeichen) {
    std::string aus;
    for (char c : text)
        if (c != zeichen) aus += c;
    return aus;
}

// One separator followed by exactly three digits after one to three digits
// that do not begin with 0: "1.250" is 1250 to a German reader and 1.25 to
// the dialog's point.
bool IstZweideutig(std::string_view vor, std::string_view nach) {
    return nach.size() == 3 && !vor.empty() && vor.size() <= 3 && vor.front() != '0' && NurZiffern(vor) &&
           NurZiffern(nach);
}

// Both readings of a two-way text, and each written so that it reads one way
// only here: the thousands reading without a separator, the decimal one with
// a comma (or, where the sheet writes decimal points, with a point and a
// fourth digit).
std::string BeideLesarten(std::string_view vor, std::string_view nach, char trenner, const Zahlumfeld& umfeld) {
    std::string bruch(nach);
    while (!bruch.empty() && bruch.back() == '0') bruch.pop_back();
    const std::string gelesen = std::string(vor) + (bruch.empty() ? "" : "," + bruch);
    std::string eindeutig = gelesen;
    if (umfeld.Dezimalpunkt && !bruch.empty())
        eindeutig = std::string(vor) + "." + bruch + (bruch.size() == 3 ? "0" : "");
    const std::string tausend = std::string(vor) + std::string(nach);
    const std::string zeichen = trenner == '.' ? "Punkt" : "Komma";
    const std::string alsTausend = tausend + " (" + zeichen + " als Tausendertrennzeichen)";
    const std::string alsDezimal = gelesen + " (" + zeichen + " als Dezimaltrennzeichen)";
    return "das lässt sich als " +
           (trenner == '.' ? alsTausend + " oder " + alsDezimal : alsDezimal + " oder " + alsTausend) +
           " lesen; eindeutig ist " +
           (trenner == '.' ? tausend + " oder " + eindeutig : eindeutig + " oder " + tausend);
}

const char* const keineZahl = "keine Zahl, erwartet Ziffern 0-9 mit Dezimalkomma oder -punkt";

// The number of a text as the one rule reads it: digits, at most one decimal
// point and an exponent, ready for the decimal conversion ("1250.5",
// "1e-05"). gezeigt is the text as the user wrote it, for the refusal.
Wertergebnis<std::string> Zahlform(std::string_view t, std::string_view gezeigt, const Zahlumfeld& umfeld) {
    if (t.empty()) return Ablehnen(gezeigt, "ein Wert fehlt, erwartet eine Zahl");
    if (t.front() == '-')
        return Ablehnen(gezeigt, "negative Werte sind nicht möglich (das Eingabefeld nimmt kein Vorzeichen an)");
    if (t.front() == '+') return Ablehnen(gezeigt, "ohne Vorzeichen angeben (das Eingabefeld nimmt keines an)");
    std::string_view mantisse = t, exponent;
    if (const std::size_t e = t.find_first_of("eE"); e != std::string_view::npos) {
        mantisse = t.substr(0, e);
        exponent = t.substr(e + 1);
        std::string_view ziffern = exponent;
        if (!ziffern.empty() && (ziffern.front() == '+' || ziffern.front() == '-')) ziffern.remove_prefix(1);
        if (!NurZiffern(ziffern)) return Ablehnen(gezeigt, keineZahl);
    }
    if (!std::all_of(mantisse.begin(), mantisse.end(), [](char c) { return IstZiffer(c) || c == '.' || c == ','; }) ||
        std::none_of(mantisse.begin(), mantisse.end(), IstZiffer))
        return Ablehnen(gezeigt, keineZahl);

    const auto punkte = std::count(mantisse.begin(), mantisse.end(), '.');
    const auto kommas = std::count(mantisse.begin(), mantisse.end(), ',');
    const char* const zuVieleTrenner =
        "mehr als ein Dezimaltrennzeichen; Tausendertrennzeichen stehen nur zwischen Dreiergruppen von Ziffern";
    std::string zahl;
    if (punkte && kommas) {
        // "1.250,5" or "1,250.5": the last one is the decimal separator.
        const std::size_t letzte = mantisse.find_last_of(".,");
        const char dezimal = mantisse[letzte], gruppe = dezimal == '.' ? ',' : '.';
        if ((dezimal == '.' ? punkte : kommas) != 1 || !exponent.empty() ||
            !IstGruppiert(mantisse.substr(0, letzte), gruppe))
            return Ablehnen(gezeigt, zuVieleTrenner);
        zahl = Ohne(mantisse.substr(0, letzte), gruppe) + "." + std::string(mantisse.substr(letzte + 1));
    } else if (punkte + kommas >= 2) {
        // Points between groups of three are thousands separators, as a
        // German writes them; commas only where the sheet writes decimal
        // points, as an English one does.
        const char gruppe = punkte ? '.' : ',';
        const bool englisch = umfeld.Dezimalpunkt && !umfeld.Dezimalkomma;
        if (!exponent.empty() || !IstGruppiert(mantisse, gruppe) || (gruppe == ',' && !englisch))
            return Ablehnen(gezeigt, zuVieleTrenner);
        zahl = Ohne(mantisse, gruppe);
    } else if (punkte + kommas == 1) {
        const std::size_t p = mantisse.find_first_of(".,");
        const char trenner = mantisse[p];
        const std::string_view vor = mantisse.substr(0, p), nach = mantisse.substr(p + 1);
        bool tausender = false;
        if (exponent.empty() && IstZweideutig(vor, nach)) {
            // A comma is the decimal separator unless the sheet writes
            // decimal points elsewhere; a point is one only where nothing says
            // otherwise, and nothing does but a sheet of decimal commas, where
            // it separates thousands.
            if (trenner == ',' ? umfeld.Dezimalpunkt : !umfeld.Dezimalkomma || umfeld.Dezimalpunkt)
                return Ablehnen(gezeigt, BeideLesarten(vor, nach, trenner, umfeld));
            tausender = trenner == '.';
        }
        zahl = std::string(vor) + (tausender ? "" : ".") + std::string(nach);
    } else {
        zahl = std::string(mantisse);
    }
    if (!exponent.empty()) zahl += "e" + std::string(exponent);
    if (zahl.size() > textgrenze)
        return Ablehnen(gezeigt,
                        "höchstens " + std::to_string(textgrenze) + " Zeichen (mehr nimmt das Eingabefeld nicht auf)");
    return zahl;
}

const char* const schalterErwartet = "erwartet 1 (Bericht bestellt) oder 0 (nicht bestellt)";

// The scroll bar offers five values and stores the one shown.
constexpr float elastizitaeten[] = {0.1f, 0.01f, 0.001f, 0.0001f, 0.00001f};
const char* const elastizitaetErwartet = "erwartet einen der Werte 0,1, 0,01, 0,001, 0,0001, 0,00001";

Wertergebnis<uint32_t> Elastizitaet(float wert, std::string_view gezeigt) {
    for (float w : elastizitaeten)
        if (wert == w) return Bits(w);
    return Ablehnen(gezeigt, elastizitaetErwartet);
}

Wertergebnis<uint32_t> Lesen(const Eingabefeld& feld, std::string_view zelle, const Zahlumfeld& umfeld) {
    const std::string_view text = OhneEinheit(feld, Beschnitten(zelle));
    const Wertergebnis<std::string> form = Zahlform(text, zelle, umfeld);
    if (!form) return form;
    const std::string& zahl = form.Wert();
    switch (feld.Art) {
        case Eingabeart::Schalter:
            if (zahl != "0" && zahl != "1") return Ablehnen(zelle, schalterErwartet);
            return zahl == "1" ? 1u : 0u;
        case Eingabeart::Anzahl: {
            const std::size_t punkt = zahl.find('.');
            if (zahl.find('e') != std::string::npos)
                return Ablehnen(zelle, "keine ganze Zahl, erwartet nur Ziffern 0-9");
            // "3,00" as a spreadsheet formats a count is 3; "3,5" is no count.
            if (punkt != std::string::npos && zahl.find_first_not_of('0', punkt + 1) != std::string::npos)
                return Ablehnen(zelle, "eine Anzahl hat keine Nachkommastellen (erwartet nur Ziffern 0-9)");
            return static_cast<uint32_t>(GanzzahlWert(zahl));
        }
        case Eingabeart::Elastizitaet: return Elastizitaet(DezimalWert(zahl), zelle);
        case Eingabeart::Dezimal: return Bits(DezimalWert(zahl));
    }
    return Ablehnen(zelle, "unbekannte Eingabeart");
}

// The fewest digits that give the double back, in fixed notation, with the
// decimal comma: a spreadsheet's number as the refusal shows it.
std::string Zahltext(double zahl) {
    char puffer[400];
    const auto ende = std::to_chars(puffer, puffer + sizeof puffer, zahl, std::chars_format::fixed).ptr;
    return MitDezimalkomma(std::string(puffer, ende));
}

Wertergebnis<std::vector<Zuweisung>> ZuweisungenLesen(std::span<const Eingabefeld> felder,
                                                      const Eingabefeld* (*suche)(std::string_view),
                                                      std::span<const Texteingabe> eingaben) {
    std::vector<Zuweisung> gelesen;
    for (const Texteingabe& e : eingaben) {
        const Eingabefeld* feld = suche(e.Feld);
        if (!feld) return Ergebnis::Abgelehnt("unbekanntes Feld '" + e.Feld + "'; erlaubt sind " + Namensliste(felder));
        for (const Zuweisung& z : gelesen)
            if (z.Feld == feld) return Ergebnis::Abgelehnt("das Feld " + feld->Name + " ist doppelt angegeben");
        const Wertergebnis<uint32_t> bits = WertUmwandeln(*feld, e.Text);
        if (!bits) return Ergebnis::Abgelehnt("Feld " + feld->Name + ": " + bits.Text);
        gelesen.push_back({feld, bits.Wert()});
    }
    return gelesen;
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

Zahlumfeld ZahlumfeldVon(std::span<const std::string> zellen) {
    Zahlumfeld umfeld;
    for (const std::string& zelle : zellen) {
        // The number in front of a unit ("5,00 %", "4,2 Mio. m").
        std::string_view t = Beschnitten(zelle);
        while (!t.empty() && !IstZiffer(t.back())) t.remove_suffix(1);
        if (t.empty() || !std::all_of(t.begin(), t.end(), [](char c) { return IstZiffer(c) || c == '.' || c == ','; }))
            continue;
        const auto punkte = std::count(t.begin(), t.end(), '.'), kommas = std::count(t.begin(), t.end(), ',');
        if (punkte && kommas) {
            (t[t.find_last_of(".,")] == ',' ? umfeld.Dezimalkomma : umfeld.Dezimalpunkt) = true;
        } else if (punkte + kommas == 1) {
            const std::size_t p = t.find_first_of(".,");
            if (!IstZweideutig(t.substr(0, p), t.substr(p + 1)))
                (t[p] == ',' ? umfeld.Dezimalkomma : umfeld.Dezimalpunkt) = true;
        }
    }
    return umfeld;
}

Wertergebnis<uint32_t> WertUmwandeln(const Eingabefeld& feld, std::string_view text, const Zahlumfeld& umfeld) {
    return Lesen(feld, text, umfeld);
}

Wertergebnis<uint32_t> ZellwertUmwandeln(const Eingabefeld& feld, std::string_view zelle, uint32_t bisher,
                                         const Zahlumfeld& umfeld) {
    // The sheet's own text for the value stored now, as this sheet writes
    // its numbers: the cell was left as written.
    const std::string_view text = Beschnitten(zelle);
    const std::string bogen = Bogentext(feld, bisher);
    const bool punkt = !umfeld.Dezimalkomma || umfeld.Dezimalpunkt;
    const bool komma = !umfeld.Dezimalpunkt || umfeld.Dezimalkomma;
    if ((punkt && text == bogen) || (komma && IstDezimalfeld(feld) && text == MitDezimalkomma(bogen))) return bisher;
    return Lesen(feld, zelle, umfeld);
}

Wertergebnis<uint32_t> ZahlwertUmwandeln(const Eingabefeld& feld, double zahl, uint32_t bisher) {
    if (const std::optional<double> jetzt = Bogenzahl(feld, bisher); jetzt && *jetzt == zahl) return bisher;
    const std::string gezeigt = Zahltext(zahl);
    if (!std::isfinite(zahl)) return Ablehnen("n.def.", "keine Zahl");
    if (zahl < 0)
        return Ablehnen(gezeigt, "negative Werte sind nicht möglich (das Eingabefeld nimmt kein Vorzeichen an)");
    switch (feld.Art) {
        case Eingabeart::Schalter:
            if (zahl != 0 && zahl != 1) return Ablehnen(gezeigt, schalterErwartet);
            return zahl == 1 ? 1u : 0u;
        case Eingabeart::Anzahl:
            if (zahl != std::floor(zahl))
                return Ablehnen(gezeigt, "eine Anzahl hat keine Nachkommastellen (erwartet nur Ziffern 0-9)");
            if (zahl > 999999999.0)
                return Ablehnen(gezeigt, "höchstens " + std::to_string(textgrenze) +
                                             " Ziffern (mehr nimmt das Eingabefeld nicht auf)");
            return static_cast<uint32_t>(zahl);
        case Eingabeart::Elastizitaet: return Elastizitaet(static_cast<float>(zahl), gezeigt);
        case Eingabeart::Dezimal:
            // Held at the largest float, as the decimal conversion does.
            return Bits(static_cast<float>(std::min(zahl, static_cast<double>(std::numeric_limits<float>::max()))));
    }
    return Ablehnen(gezeigt, "unbekannte Eingabeart");
}

Wertergebnis<std::vector<Zuweisung>> UNZuweisungenLesen(std::span<const Texteingabe> eingaben) {
    return ZuweisungenLesen(UNEingaben(), UNEingabe, eingaben);
}

Wertergebnis<std::vector<Zuweisung>> SLZuweisungenLesen(std::span<const Texteingabe> eingaben) {
    return ZuweisungenLesen(SLEingaben(), SLEingabe, eingaben);
}

namespace {

// A range's bound or a value as the warning writes it: the fewest digits,
// with the decimal comma.
std::string Warnzahl(double x) {
    char puffer[64];
    const auto ende = std::to_chars(puffer, puffer + sizeof puffer, x, std::chars_format::fixed).ptr;
    return MitDezimalkomma(std::string(puffer, ende));
}

std::string MitEinheit(const std::string& zahl, const Eingabefeld& feld) {
    return feld.Einheit.empty() || feld.Einheit == "Anzahl" ? zahl : zahl + " " + feld.Einheit;
}

}  // namespace

std::optional<std::string> Plausibilitaetswarnung(const Eingabefeld& feld, uint32_t bits) {
    const Ueblicherbereich& b = feld.Ueblich;
    if (!b.Vorhanden()) return std::nullopt;
    const std::optional<double> wert = Bogenzahl(feld, bits);
    const std::string name = "Feld " + feld.Name + ": ";
    if (!wert) return name + "kein Wert (n.def.)";
    const std::string bereich = Warnzahl(b.Von) + " bis " + MitEinheit(Warnzahl(b.Bis), feld);
    const std::string gezeigt = MitEinheit(MitDezimalkomma(Bogentext(feld, bits)), feld);
    // A percentage written as a fraction, as a spreadsheet stores 5 %.
    if (feld.Einheit == "%" && feld.Art == Eingabeart::Dezimal && *wert > 0 && *wert < 1 && *wert * 100 >= b.Von &&
        *wert * 100 <= b.Bis && b.Bis >= 5)
        return name + gezeigt + " ist ungewöhnlich klein (üblich " + bereich + "); als Bruch geschrieben? " +
               Warnzahl(*wert * 100) + " % wird als " + Warnzahl(*wert * 100) + " eingegeben";
    if (*wert >= b.Von && *wert <= b.Bis) return std::nullopt;
    return name + gezeigt + " liegt außerhalb des üblichen Bereichs (" + bereich + ")";
}

Warnungen Plausibilitaetswarnungen(std::span<const Zuweisung> zuweisungen, int unternehmen) {
    Warnungen warnungen;
    for (const Zuweisung& z : zuweisungen)
        if (std::optional<std::string> w = Plausibilitaetswarnung(*z.Feld, z.Bits))
            warnungen.push_back((unternehmen ? "Unternehmen " + std::to_string(unternehmen) + ", " : std::string()) +
                                *w);
    return warnungen;
}

Ergebnis SLTeilnahmePruefen(std::span<const Zuweisung> zuweisungen, const TSLBlock& bisher, int anzahlUnternehmen) {
    for (const Zuweisung& z : zuweisungen) {
        if (BetrifftSpiel(*z.Feld, anzahlUnternehmen)) continue;
        if (LeseBits(FeldZeiger(bisher, *z.Feld->Feld, z.Feld->Index)) == z.Bits) continue;
        const std::string teilnehmer =
            anzahlUnternehmen == 1 ? "nur Unternehmen 1" : "Unternehmen 1 bis " + std::to_string(anzahlUnternehmen);
        return Ergebnis::Abgelehnt("Feld " + z.Feld->Name + ": das Unternehmen " + std::to_string(z.Feld->Index + 1) +
                                   " nimmt an diesem Spiel nicht teil (" + teilnehmer + ")");
    }
    return {};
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

std::string Bogentext(const Eingabefeld& feld, uint32_t bits) {
    switch (feld.Art) {
        case Eingabeart::Schalter: return std::to_string(static_cast<int32_t>(bits));
        case Eingabeart::Anzahl: return std::to_string(bits);
        case Eingabeart::Elastizitaet:
        case Eingabeart::Dezimal: break;
    }
    const float wert = AlsFloat(bits);
    if (!std::isfinite(wert)) return "n.def.";
    // The shortest digits that give the float back through the program's own
    // decimal conversion; more where a rounding of the conversion needs them.
    char puffer[128];
    std::string text(puffer, std::to_chars(puffer, puffer + sizeof puffer, wert, std::chars_format::fixed).ptr);
    for (int stellen = 1; Bits(DezimalWert(text)) != bits && stellen <= 60; ++stellen)
        text.assign(puffer, std::to_chars(puffer, puffer + sizeof puffer, wert, std::chars_format::fixed, stellen).ptr);
    return text;
}

std::string Bogentext(const TUNWerte& werte, const Eingabefeld& feld) {
    return Bogentext(feld, LeseBits(FeldZeiger(werte, *feld.Feld, feld.Index)));
}

std::string Bogentext(const TSLBlock& block, const Eingabefeld& feld) {
    return Bogentext(feld, LeseBits(FeldZeiger(block, *feld.Feld, feld.Index)));
}

std::optional<double> Bogenzahl(const Eingabefeld& feld, uint32_t bits) {
    switch (feld.Art) {
        case Eingabeart::Schalter: return static_cast<double>(static_cast<int32_t>(bits));
        case Eingabeart::Anzahl: return static_cast<double>(bits);
        case Eingabeart::Elastizitaet:
        case Eingabeart::Dezimal: break;
    }
    if (!std::isfinite(AlsFloat(bits))) return std::nullopt;
    const std::string text = Bogentext(feld, bits);
    double zahl = 0;
    std::from_chars(text.data(), text.data() + text.size(), zahl);
    return zahl;
}

std::string MitDezimalkomma(std::string text) {
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

std::string Anzeigetext(const TUNWerte& werte, const Eingabefeld& feld) {
    return Anzeigetext(feld, LeseBits(FeldZeiger(werte, *feld.Feld, feld.Index)));
}

std::string Anzeigetext(const TSLBlock& block, const Eingabefeld& feld) {
    return Anzeigetext(feld, LeseBits(FeldZeiger(block, *feld.Feld, feld.Index)));
}

Wertergebnis<int> NummerPruefen(std::string_view text, int von, int bis, std::string_view was) {
    const bool ziffern = NurZiffern(text) && text.size() <= textgrenze;
    const int gelesen = ziffern ? std::stoi(std::string(text)) : -1;
    if (gelesen < von || gelesen > bis)
        return Ergebnis::Abgelehnt(std::string(was) + " '" + std::string(text) +
                                   "' ist nicht zulässig: erwartet eine Zahl von " + std::to_string(von) + " bis " +
                                   std::to_string(bis));
    return gelesen;
}
