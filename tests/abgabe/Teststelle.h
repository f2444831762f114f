// A game for the hand-in's tests: six companies with fixed codes, their
// submissions kept in memory, checked by the game layer's rule like the real
// one, and a PDF that names its company.
#pragma once

#include <map>

#include "abgabe/Abgabestelle.h"
#include "abgabe/Kursraum.h"
#include "model/TUNParameter.h"
#include "spiel/Teamcodes.h"

// Answers the Abgabestelle interface from memory. Abgeben checks a form against the default
// parameters and, once it is accepted, replaces the company's entry in Gespeichert; Formular fills
// the fields from that entry from then on, and Bits reads it for the checks. Companies count from
// 0 here and appear as u + 1 in file names and PDF text. The public members double as switches: a
// test that changes Zu, Stand or PeriodeJetzt changes what the next call reports.
class Teststelle : public Abgabestelle {
public:
    Teamcodes Codes{{"AAA-BBB-CCC", "DDD-EEE-FFF", "GGG-HHH-JJJ", "KKK-MMM-NNN", "PPP-QQQ-RRR", "SSS-TTT-UUU"}};
    int Stand = 1;
    std::optional<std::string> Zu;
    // Indexed by Teamname without a range check, so u must be 0 to 5. The second name holds markup
    // and an ampersand, which a page has to mask.
    std::vector<std::string> Namen{"", "Die <b>Weber</b> & Co", "", "", "", ""};
    // The latest stored submission of each company and how many were stored.
    std::map<int, std::vector<Zuweisung>> Gespeichert;
    // A refused form touches neither map, so an unchanged count shows that nothing was stored.
    std::map<int, int> Anzahl;

    int PeriodeJetzt = 2;
    int Periode() const override { return PeriodeJetzt; }
    std::optional<std::string> Geschlossen() const override { return Zu; }
    int AnzahlUnternehmen() const override { return 6; }
    std::string Teamname(int u) const override { return Namen[u]; }
    std::optional<int> CodePruefen(std::string_view code) const override { return Codes.Unternehmen(code); }
    int Codestand() const override { return Stand; }
    int Ergebnisperiode() const override { return 1; }
    std::vector<Kennzahlzeile> Kennzahlen(int u) const override {
        // The price ends in the company's index, 5,70 for the first and 5,71 for the second, which
        // tells their pages apart.
        return {{"Preis", "5,7" + std::to_string(u) + " DM/m"}, {"Kasse", "0,03 Mio. DM"}};
    }
    std::vector<Formularfeld> Formular(int u) const override {
        std::vector<Formularfeld> felder;
        for (const Eingabefeld* f : Teamentscheidungen())
            felder.push_back({f, Gespeichert.count(u) ? Text(u, *f) : Bogentext(Vorgabe(), *f)});
        return felder;
    }
    std::optional<std::string> BerichtePdf(int u) override { return "%PDF-1.4 Unternehmen " + std::to_string(u + 1); }
    std::string BerichteDateiname(int u) const override { return "Berichte-U" + std::to_string(u + 1) + ".pdf"; }
    Abgabeantwort Abgeben(int u, std::span<const Texteingabe> eingaben, const std::string&) override {
        // The comparison value is always the default, even when the company has already stored
        // another one.
        const Formularpruefung p = FormularPruefen(
            eingaben, [](const Eingabefeld& f) { return LeseBits(FeldZeiger(Vorgabe(), *f.Feld, f.Index)); });
        Abgabeantwort a;
        if (!p.Angenommen()) {
            a.Fehler = p.Fehler;
            return a;
        }
        Gespeichert[u] = p.Werte;
        ++Anzahl[u];
        a.Gespeichert = true;
        a.Zeit = "10:42";
        return a;
    }

    // The stored bits of a field, for the checks.
    uint32_t Bits(int u, const std::string& feld) const {
        // Throws as well when the company has stored nothing, since at() finds no entry.
        for (const Zuweisung& z : Gespeichert.at(u))
            if (z.Feld->Name == feld) return z.Bits;
        throw std::logic_error(feld);
    }

private:
    static const TUNParameter& Vorgabe() {
        static const TUNParameter v;
        return v;
    }
    std::string Text(int u, const Eingabefeld& f) const {
        // Fields are matched by address, so the stored assignments must point to the same
        // Eingabefeld objects that Teamentscheidungen yields; a copy would give an empty text.
        for (const Zuweisung& z : Gespeichert.at(u))
            if (z.Feld == &f) return Bogentext(f, z.Bits);
        return "";
    }
};

// A whole form with the defaults, as the page sends it; extra fields after.
inline Parameterliste Vollformular(const std::string& marke, Parameterliste extra = {}) {
    Parameterliste p = {{"marke", marke},          {"Preis", "5,9"},        {"Werbung", "1"},
                        {"Vertrieb", "30"},        {"Marktforschung", "1"}, {"Technologie", "0,4"},
                        {"Oekologie", "0,1"},      {"Menge", "4"},          {"Investitionen", "0"},
                        {"Desinvestitionen", "0"}, {"Einstellung", "3"},    {"Entlassung", "0"},
                        {"Zusatzkosten", "5"},     {"Wertpapiere", "1,5"},  {"GeplanteDivid", "0,2"}};
    // An extra field overwrites the entry of the same name, so {"Preis", "viel"} takes the place
    // of "5,9"; an unknown name is appended. A name given twice in extra ends up once, with its
    // last value.
    for (auto& e : extra) {
        bool ersetzt = false;
        for (auto& q : p)
            if (q.first == e.first && !ersetzt) q.second = e.second, ersetzt = true;
        if (!ersetzt) p.push_back(e);
    }
    return p;
}
