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

Ergebnis Ablehnen(std::string_view text, const std::string& erwartet) {
    return Ergebnis::Abgelehnt("'" + std::string(text) + "' ist nicht zulässig: " + erwartet);
}

bool IstZiffer(char c) { return c >= '0' && c <= '9'; }

bool NurZiffern(std::string_view text) { return !text.empty() && std::all_of(text.begin(), text.end(), IstZiffer); }

// Digits with at most one decimal point and at least one digit.
bool IstDezimaltext(std::string_view text) {
    std::size_t punkte = 0, ziffern = 0;
    for (char c : text) {
        if (c == '.') ++punkte;
        else if (IstZiffer(c)) ++ziffern;
        else return false;
    }
    return punkte <= 1 && ziffern >= 1;
}

// What a dialog's edit may hold for a decimal: digits and points (the filter
// admits several; the conversion reads up to the second), then an exponent as
// the elasticity's edit shows 0.00001 and as a huge value is shown.
bool IstDialogdezimaltext(std::string_view text) {
    const std::size_t e = text.find_first_of("eE");
    const std::string_view mantisse = text.substr(0, e);
    if (!std::all_of(mantisse.begin(), mantisse.end(), [](char c) { return IstZiffer(c) || c == '.'; }) ||
        std::none_of(mantisse.begin(), mantisse.end(), IstZiffer))
        return false;
    if (e == std::string_view::npos) return true;
    std::string_view exponent = text.substr(e + 1);
    if (!exponent.empty() && (exponent.front() == '+' || exponent.front() == '-')) exponent.remove_prefix(1);
    return NurZiffern(exponent);
}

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

Ergebnis VorzeichenPruefen(std::string_view text, bool anzahl, std::string_view gezeigt) {
    if (text.front() == '-')
        return Ablehnen(gezeigt, anzahl
                                     ? "eine Anzahl kann nicht negativ sein (erwartet nur Ziffern 0-9)"
                                     : "negative Werte sind nicht möglich (das Eingabefeld nimmt kein Vorzeichen an)");
    if (text.front() == '+') return Ablehnen(gezeigt, "ohne Vorzeichen angeben (das Eingabefeld nimmt keines an)");
    return Ergebnis::Ok();
}

Ergebnis LaengePruefen(std::string_view text, std::string_view gezeigt) {
    if (text.size() > textgrenze)
        return Ablehnen(gezeigt,
                        "höchstens " + std::to_string(textgrenze) + " Zeichen (mehr nimmt das Eingabefeld nicht auf)");
    return Ergebnis::Ok();
}

const char* const schalterErwartet = "erwartet 1 (Bericht bestellt) oder 0 (nicht bestellt)";

// gezeigt is the text as the user wrote it, for the refusal (a sheet's cell
// with its decimal comma).
Wertergebnis<uint32_t> AusBefehlszeile(const Eingabefeld& feld, std::string_view text, std::string_view gezeigt) {
    if (text.empty()) return Ablehnen(gezeigt, "ein Wert fehlt, erwartet eine Zahl");
    switch (feld.Art) {
        case Eingabeart::Schalter:
            if (text != "0" && text != "1") return Ablehnen(gezeigt, schalterErwartet);
            return text == "1" ? 1u : 0u;
        case Eingabeart::Anzahl: {
            if (Ergebnis e = VorzeichenPruefen(text, true, gezeigt); !e) return e;
            if (!NurZiffern(text)) {
                std::string mitPunkt(text);
                std::replace(mitPunkt.begin(), mitPunkt.end(), ',', '.');
                return Ablehnen(gezeigt, IstDezimaltext(mitPunkt)
                                             ? "eine Anzahl hat keine Nachkommastellen (erwartet nur Ziffern 0-9)"
                                             : "keine ganze Zahl, erwartet nur Ziffern 0-9");
            }
            if (Ergebnis e = LaengePruefen(text, gezeigt); !e) return e;
            return static_cast<uint32_t>(GanzzahlWert(text));
        }
        case Eingabeart::Dezimal: {
            if (Ergebnis e = VorzeichenPruefen(text, false, gezeigt); !e) return e;
            if (!IstDezimaltext(text)) {
                const bool komma = text.find(',') != std::string_view::npos;
                return Ablehnen(gezeigt,
                                std::string("keine Zahl, erwartet Ziffern 0-9 und höchstens einen Dezimalpunkt") +
                                    (komma ? " (Punkt statt Komma)" : ""));
            }
            if (Ergebnis e = LaengePruefen(text, gezeigt); !e) return e;
            return Bits(DezimalWert(text));
        }
        case Eingabeart::Elastizitaet: {
            // The scroll bar offers five values and stores the one shown.
            static constexpr const char* liste[] = {"0.1", "0.01", "0.001", "0.0001", "0.00001"};
            // Written as the edit beside the bar shows it: digits and a point,
            // so neither a sign nor an exponent ("1e-3") counts.
            if (IstDezimaltext(text) && text.size() <= textgrenze)
                for (const char* w : liste)
                    if (DezimalWert(text) == DezimalWert(w)) {
                        return Bits(DezimalWert(w));
                    }
            return Ablehnen(gezeigt, "erwartet einen der Werte 0.1, 0.01, 0.001, 0.0001, 0.00001");
        }
    }
    return Ablehnen(gezeigt, "unbekannte Eingabeart");
}

Wertergebnis<uint32_t> AusDialog(const Eingabefeld& feld, std::string_view text) {
    if (Ergebnis e = LaengePruefen(text, text); !e) return e;
    // The read-only edit beside the scroll bar always shows a value.
    if (text.empty() && feld.Art == Eingabeart::Elastizitaet)
        return Ablehnen(text, "ein Wert fehlt, erwartet eine Zahl");
    if (text.empty()) return 0u;  // 0 and 0.0 alike
    switch (feld.Art) {
        case Eingabeart::Schalter:
            if (text != "0" && text != "1") return Ablehnen(text, schalterErwartet);
            return text == "1" ? 1u : 0u;
        case Eingabeart::Anzahl:
            if (Ergebnis e = VorzeichenPruefen(text, true, text); !e) return e;
            if (!NurZiffern(text)) return Ablehnen(text, "keine ganze Zahl, erwartet nur Ziffern 0-9");
            return static_cast<uint32_t>(GanzzahlWert(text));
        case Eingabeart::Dezimal:
        case Eingabeart::Elastizitaet:
            if (Ergebnis e = VorzeichenPruefen(text, false, text); !e) return e;
            if (!IstDialogdezimaltext(text))
                return Ablehnen(text, "keine Zahl, erwartet Ziffern 0-9 und Dezimalpunkte");
            return Bits(DezimalWert(text));
    }
    return Ablehnen(text, "unbekannte Eingabeart");
}

Wertergebnis<std::vector<Zuweisung>> ZuweisungenLesen(std::span<const Eingabefeld> felder,
                                                      const Eingabefeld* (*suche)(std::string_view),
                                                      std::span<const Texteingabe> eingaben, Eingabeform form) {
    std::vector<Zuweisung> gelesen;
    for (const Texteingabe& e : eingaben) {
        const Eingabefeld* feld = suche(e.Feld);
        if (!feld) return Ergebnis::Abgelehnt("unbekanntes Feld '" + e.Feld + "'; erlaubt sind " + Namensliste(felder));
        for (const Zuweisung& z : gelesen)
            if (z.Feld == feld) return Ergebnis::Abgelehnt("das Feld " + feld->Name + " ist doppelt angegeben");
        const Wertergebnis<uint32_t> bits = WertUmwandeln(*feld, e.Text, form);
        if (!bits) return Ergebnis::Abgelehnt("Feld " + feld->Name + ": " + bits.Text);
        gelesen.push_back({feld, bits.Wert()});
    }
    return gelesen;
}

// General notation with at most stellen significant digits, in the C locale
// whatever the program's locale ("0.001", "5.76", "1e-05").
std::string Allgemein(double x, int stellen) {
    char puffer[48];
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
    const int exponent = std::stoi(wissenschaftlich.substr(e + 1));
    std::string ziffern = wissenschaftlich.substr(negativ ? 1 : 0, e - (negativ ? 1 : 0));
    ziffern.erase(std::remove(ziffern.begin(), ziffern.end(), '.'), ziffern.end());
    const std::string text = (negativ ? "-" : "") + ziffern + std::string(static_cast<std::size_t>(exponent - 2), '0');
    return text.size() <= textgrenze ? text : allgemein;
}

std::string Dreistellig(float wert) {
    // Cut to three decimals as the dialog does, each step in single precision.
    const float tausendfach = static_cast<float>(static_cast<double>(wert) * 1000.0);
    const float gekuerzt = static_cast<float>(std::floor(static_cast<double>(tausendfach)) * 0.001);
    const std::string allgemein = Allgemein(gekuerzt, 3);
    if (allgemein.find('e') == std::string::npos || !std::isfinite(gekuerzt) || std::fabs(gekuerzt) < 1.0f)
        return allgemein;
    return OhneExponent(gekuerzt, allgemein);
}

}  // namespace

Wertergebnis<uint32_t> WertUmwandeln(const Eingabefeld& feld, std::string_view text, Eingabeform form) {
    return form == Eingabeform::Dialog ? AusDialog(feld, text) : AusBefehlszeile(feld, text, text);
}

Wertergebnis<uint32_t> ZellwertUmwandeln(const Eingabefeld& feld, std::string_view zelle, uint32_t bisher) {
    std::string text(zelle);
    std::replace(text.begin(), text.end(), ',', '.');
    // The sheet's own text for the value stored now: the cell was left as written.
    if (text == Bogentext(feld, bisher)) return bisher;
    return AusBefehlszeile(feld, text, zelle);
}

Wertergebnis<std::vector<Zuweisung>> UNZuweisungenLesen(std::span<const Texteingabe> eingaben, Eingabeform form) {
    return ZuweisungenLesen(UNEingaben(), UNEingabe, eingaben, form);
}

Wertergebnis<std::vector<Zuweisung>> SLZuweisungenLesen(std::span<const Texteingabe> eingaben, Eingabeform form) {
    return ZuweisungenLesen(SLEingaben(), SLEingabe, eingaben, form);
}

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
