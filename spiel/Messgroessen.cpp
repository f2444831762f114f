// The table of the debrief's measures.
#include "spiel/Messgroessen.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "model/Tabellenzeilen.h"
#include "model/Zeichensatz.h"
#include "reports/Kennzahlen.h"
#include "reports/TSLZeilenbericht.h"
#include "reports/Zahlenformat.h"

namespace {

using Akten = Spielakten;

const TUNParameter& F(const Akten& a, int k, int c) { return a.Firma(k, c); }

// The balance analysis's key figures and grades, as its report computes them.
double Tilgungsdauer(const Akten& a, int k, int c) {
    bool nettoschuldNegativ = false;
    return kennzahlen::Schuldentilgungsdauer(F(a, k, c), nettoschuldNegativ);
}
double NoteEK(const Akten& a, int k, int c) {
    return Notenwert(kennzahlen::NoteEigenkapitalquote(kennzahlen::Eigenkapitalquote(F(a, k, c))));
}
double NoteTilgung(const Akten& a, int k, int c) {
    bool nettoschuldNegativ = false;
    const float y = kennzahlen::Schuldentilgungsdauer(F(a, k, c), nettoschuldNegativ);
    return Notenwert(kennzahlen::NoteSchuldentilgungsdauer(y, nettoschuldNegativ));
}
double NoteCF(const Akten& a, int k, int c) {
    return Notenwert(kennzahlen::NoteCashflowRate(kennzahlen::CashflowRate(F(a, k, c))));
}
double NoteGK(const Akten& a, int k, int c) {
    return Notenwert(kennzahlen::NoteGesamtkapitalrentabilitaet(kennzahlen::Gesamtkapitalrentabilitaet(F(a, k, c))));
}

// The price at which the period was computed, as the game leader's and the
// market research reports show it: the company record holds the price typed
// for it, which may have changed since the computation.
float Preis(const Akten& a, int k, int c) { return a.Spielleitung(k).Periodenverlauf[k][Verlaufszeile::Preis][c]; }

// A figure summed over the companies in single precision, as the game
// leader's report sums its columns.
template <typename Wert>
Spaltensumme Marktsumme(const Akten& a, Wert wert) {
    Spaltensumme summe;
    for (int c = 0; c < a.AnzahlUnternehmen; ++c) summe.Addieren(wert(c));
    return summe;
}

constexpr auto U = Messbereich::Unternehmen;
constexpr auto M = Messbereich::Markt;
constexpr auto B = Wertart::Betrag;
constexpr auto A = Wertart::Anzahl;
constexpr auto N = Wertart::Note;
constexpr auto Hoeher = Wertung::HoeherBesser;
constexpr auto Niedriger = Wertung::NiedrigerBesser;
constexpr auto Keine = Wertung::Keine;

// The decimals of each figure are those of the report it comes from: the
// amounts in Mio. DM three, as the profit and loss account, the finance
// report and the evaluation print them; price, sales, shares and the
// balance analysis' ratios two.
const Messgroesse tabelle[] = {
    {"Preis", "Preis", "DM/m", "Preis, zu dem die Periode berechnet wurde (Spielleitungsbericht)", U, B, 2, Keine,
     [](const Akten& a, int k, int c) -> double { return Preis(a, k, c); }},
    {"Absatz", "Absatz", "Mio. m", "Absatz (Markt-, Personal-, Lager- und Fertigungsbericht)", U, B, 2, Hoeher,
     [](const Akten& a, int k, int c) -> double { return F(a, k, c).Absatz; }},
    {"MarktanteilMenge", "Marktanteil Menge", "%", "Anteil am Absatz aller Unternehmen (Spielleitungsbericht)", U, B, 2,
     Hoeher, [](const Akten& a, int k, int c) -> double { return F(a, k, c).MarktanteilMenge; }},
    {"MarktanteilWert", "Marktanteil Wert", "%", "Anteil an der Nachfrage aller Unternehmen nach Wert (Marktmodell)", U,
     B, 2, Hoeher, [](const Akten& a, int k, int c) -> double { return F(a, k, c).MarktanteilWert; }},
    {"Umsatz", "Umsatz", "Mio. DM", "Umsatzerlöse (GuV)", U, B, 3, Hoeher,
     [](const Akten& a, int k, int c) -> double { return F(a, k, c).Umsatzerloese; }},
    {"JahresueberschussVorSteuern", "Jahresüberschuss vor Steuern", "Mio. DM", "GuV", U, B, 3, Hoeher,
     [](const Akten& a, int k, int c) -> double { return F(a, k, c).JahresueberschussVorSteuern; }},
    {"JahresueberschussNachSteuern", "Jahresüberschuss nach Steuern", "Mio. DM", "GuV", U, B, 3, Hoeher,
     [](const Akten& a, int k, int c) -> double { return F(a, k, c).JahresueberschussNachSteuern; }},
    // As the evaluation of selected data cumulates the profit: the played
    // periods 1 to k, summed in single precision; 0 for the initial situation.
    {"GewinnKumuliert", "Jahresüberschuss nach Steuern, kumuliert", "Mio. DM",
     "Summe der Jahresüberschüsse nach Steuern der gespielten Perioden 1 bis K (Auswertung ausgewählter Daten)", U, B,
     3, Hoeher,
     [](const Akten& a, int k, int c) -> double {
         Spaltensumme summe;
         for (int j = 1; j <= k; ++j) summe.Addieren(F(a, j, c).JahresueberschussNachSteuern);
         return summe.Summe();
     }},
    {"Kasse", "Kasse", "Mio. DM", "Kassenendbestand (Finanzbericht)", U, B, 3, Hoeher,
     [](const Akten& a, int k, int c) -> double { return F(a, k, c).Kasse; }},
    {"Eigenkapital", "Eigenkapital", "Mio. DM", "Bilanz (Finanzbericht)", U, B, 3, Hoeher,
     [](const Akten& a, int k, int c) -> double { return F(a, k, c).Eigenkapital; }},
    {"Bilanzsumme", "Bilanzsumme", "Mio. DM", "Bilanz (Finanzbericht)", U, B, 3, Hoeher,
     [](const Akten& a, int k, int c) -> double { return F(a, k, c).Bilanzsumme; }},
    {"Eigenkapitalquote", "Eigenkapitalquote", "%", "Bilanzanalyse und Bilanzkritik", U, B, 2, Hoeher,
     [](const Akten& a, int k, int c) -> double { return kennzahlen::Eigenkapitalquote(F(a, k, c)); }},
    {"NoteEigenkapitalquote", "Note Eigenkapitalquote", "", "Bilanzanalyse und Bilanzkritik", U, N, 1, Niedriger,
     NoteEK},
    // The period alone says nothing about better or worse: a negative one is
    // the best (more cash than debt) or the worst (net debt, negative cash
    // flow); its grade says which.
    {"Schuldentilgungsdauer", "Schuldentilgungsdauer", "Jahre", "Bilanzanalyse und Bilanzkritik", U, B, 2, Keine,
     Tilgungsdauer},
    {"NoteSchuldentilgungsdauer", "Note Schuldentilgungsdauer", "", "Bilanzanalyse und Bilanzkritik", U, N, 1,
     Niedriger, NoteTilgung},
    {"CashflowRate", "Cash-flow-Rate", "%", "Bilanzanalyse und Bilanzkritik", U, B, 2, Hoeher,
     [](const Akten& a, int k, int c) -> double { return kennzahlen::CashflowRate(F(a, k, c)); }},
    {"NoteCashflowRate", "Note Cash-flow-Rate", "", "Bilanzanalyse und Bilanzkritik", U, N, 1, Niedriger, NoteCF},
    {"Gesamtkapitalrentabilitaet", "Gesamtkapitalrentabilität", "%", "Bilanzanalyse und Bilanzkritik", U, B, 2, Hoeher,
     [](const Akten& a, int k, int c) -> double { return kennzahlen::Gesamtkapitalrentabilitaet(F(a, k, c)); }},
    {"NoteGesamtkapitalrentabilitaet", "Note Gesamtkapitalrentabilität", "", "Bilanzanalyse und Bilanzkritik", U, N, 1,
     Niedriger, NoteGK},
    // The mean of the four grades, exact: a sum of tenths divided by 40.
    {"Durchschnittsnote", "Durchschnittsnote der Bilanzanalyse", "",
     "Mittel der vier Noten der Bilanzanalyse (1,3 für 1-, 1,7 für 2+)", U, B, 3, Niedriger,
     [](const Akten& a, int k, int c) -> double {
         const double zehntel = std::lround(10 * NoteEK(a, k, c)) + std::lround(10 * NoteTilgung(a, k, c)) +
                                std::lround(10 * NoteCF(a, k, c)) + std::lround(10 * NoteGK(a, k, c));
         return zehntel / 40.0;
     }},
    {"Fertigungspersonal", "Fertigungspersonal", "", "Personalbericht", U, A, 0, Keine,
     [](const Akten& a, int k, int c) -> double { return F(a, k, c).Fertigungspersonal; }},
    {"Vertriebspersonal", "Vertriebspersonal", "", "Personalbericht", U, A, 0, Keine,
     [](const Akten& a, int k, int c) -> double { return F(a, k, c).Vertriebspersonal; }},
    {"Verwaltungspersonal", "Verwaltungspersonal", "", "Personalbericht", U, A, 0, Keine,
     [](const Akten& a, int k, int c) -> double { return F(a, k, c).Verwaltungspersonal; }},
    {"Maschinen", "Maschinen", "", "Vorhandene Maschinen (Fertigungsbericht)", U, A, 0, Keine,
     [](const Akten& a, int k, int c) -> double { return F(a, k, c).VorhandeneMaschinen; }},

    // The market's volume as it was realised: what the companies sold, by
    // value. The volume the game leader sets for a period is not kept in
    // its records: closing the period overwrites it with the next period's
    // default. Name and label say so, as the class knows "Marktvolumen" as
    // the figure the game leader sets, which this is not.
    {"MarktvolumenRealisiert", "Realisiertes Marktvolumen", "Mio. DM",
     "Summe der Umsatzerlöse aller Unternehmen: der Markt nach Wert, wie er sich ergab; nicht das Marktvolumen, das "
     "die Spielleitung vorgibt",
     M, B, 3, Keine,
     [](const Akten& a, int k, int) -> double {
         return Marktsumme(a, [&](int c) { return F(a, k, c).Umsatzerloese; }).Summe();
     }},
    {"Durchschnittspreis", "Durchschnittspreis", "DM/m",
     "Mittel der Preise aller Unternehmen (Spielleitungsbericht, Zeile Durchs.)", M, B, 2, Keine,
     [](const Akten& a, int k, int) -> double {
         return Marktsumme(a, [&](int c) { return Preis(a, k, c); }).Durchschnitt(a.AnzahlUnternehmen);
     }},
    {"Gesamtabsatz", "Gesamtabsatz", "Mio. m",
     "Summe der Absätze aller Unternehmen (Spielleitungsbericht, Zeile Summe)", M, B, 2, Keine,
     [](const Akten& a, int k, int) -> double {
         return Marktsumme(a, [&](int c) { return F(a, k, c).Absatz; }).Summe();
     }},
};

// Thousands dots into the integer part of a number text with a decimal
// comma; a sign or blank in front stays in front.
std::string MitTausenderpunkten(std::string text) {
    const std::size_t anfang = text.find_first_of("0123456789");
    if (anfang == std::string::npos) return text;
    std::size_t ende = text.find(',', anfang);
    if (ende == std::string::npos) ende = text.size();
    for (std::size_t i = ende; i > anfang + 3; i -= 3) text.insert(i - 3, 1, '.');
    return text;
}

std::string OhneRandblanks(std::string text) {
    const std::size_t a = text.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    return text.substr(a, text.find_last_not_of(' ') - a + 1);
}

}  // namespace

std::span<const Messgroesse> Messgroessen() { return tabelle; }

std::size_t Messindex(const Messgroesse& m) { return static_cast<std::size_t>(&m - tabelle); }

const Messgroesse* MessgroesseSuchen(std::string_view name) {
    const std::string gesucht = Kleinschreibung(name);
    for (const Messgroesse& m : tabelle)
        if (Kleinschreibung(m.Name) == gesucht) return &m;
    return nullptr;
}

std::string Spaltenkopf(const Messgroesse& m) {
    std::string kopf(m.Bezeichnung);
    if (!m.Einheit.empty()) kopf += " (" + std::string(m.Einheit) + ")";
    return kopf;
}

std::string Anzeigetext(const Messgroesse& m, double wert) {
    switch (m.Art) {
        case Wertart::Note: return Notentext(wert);
        case Wertart::Anzahl: return Zahltext(wert, 0);
        case Wertart::Betrag: break;
    }
    // The reports' own rounding, so that a table beside a chart shows the
    // digits the report of the period shows.
    return MitTausenderpunkten(OhneRandblanks(FormatZahl(static_cast<float>(wert), m.Stellen)));
}

std::string Exporttext(const Messgroesse& m, double wert) {
    if (m.Art == Wertart::Note) return Notentext(wert);
    if (m.Art == Wertart::Anzahl) return std::to_string(std::llround(wert));
    const float f = static_cast<float>(wert);
    if (!std::isfinite(f)) return "n.def.";
    char puffer[128];
    std::string text(puffer, std::to_chars(puffer, puffer + sizeof puffer, f, std::chars_format::fixed).ptr);
    for (char& z : text)
        if (z == '.') z = ',';
    return text;
}

std::string Zahltext(double wert, int stellen) {
    if (!std::isfinite(wert)) return "n.def.";
    stellen = std::clamp(stellen, 0, 6);
    // The shortest decimal that reads back to the value, rounded half up as
    // a person rounds it: 1.625 gives 1,63, whatever its binary neighbours.
    char puffer[400];
    std::string ziffern(puffer,
                        std::to_chars(puffer, puffer + sizeof puffer, std::fabs(wert), std::chars_format::fixed).ptr);
    std::size_t punkt = ziffern.find('.');
    if (punkt == std::string::npos) {
        punkt = ziffern.size();
        ziffern += '.';
    }
    ziffern.append(static_cast<std::size_t>(stellen) + 1, '0');
    const bool aufrunden = ziffern[punkt + 1 + static_cast<std::size_t>(stellen)] >= '5';
    ziffern.resize(punkt + 1 + static_cast<std::size_t>(stellen));
    ziffern.erase(punkt, 1);  // digits only: the integer part, then stellen decimals
    if (aufrunden) {
        std::size_t i = ziffern.size();
        while (i > 0 && ziffern[i - 1] == '9') ziffern[--i] = '0';
        if (i == 0) ziffern.insert(0, 1, '1');
        else ++ziffern[i - 1];
    }
    std::string text = ziffern.substr(0, ziffern.size() - static_cast<std::size_t>(stellen));
    if (stellen > 0) text += "," + ziffern.substr(ziffern.size() - static_cast<std::size_t>(stellen));
    // No "-0" for a value that rounds to zero.
    if (wert < 0 && text.find_first_not_of("0,") != std::string::npos) text.insert(0, 1, '-');
    return MitTausenderpunkten(text);
}

double Notenwert(std::string_view note) {
    while (!note.empty() && note.back() == ' ') note.remove_suffix(1);
    if (note.empty() || note.size() > 2 || note[0] < '1' || note[0] > '6') return 0;
    const double ziffer = note[0] - '0';
    if (note.size() == 1) return ziffer;
    if (note[1] == '+') return ziffer - 0.3;
    if (note[1] == '-') return ziffer + 0.3;
    return 0;
}

std::string Notentext(double wert) {
    const long zehntel = std::lround(wert * 10);
    const long ganz = (zehntel + 3) / 10;  // 17 -> 2, 20 -> 2, 23 -> 2
    const long rest = zehntel - 10 * ganz;
    if (ganz < 1 || ganz > 6 || (rest != 0 && rest != -3 && rest != 3)) return Zahltext(wert, 1);
    return std::to_string(ganz) + (rest < 0 ? "+" : rest > 0 ? "-" : "");
}
