// The game leader's report "Bilanzanalyse und Bilanzkritik".
#include "reports/TKennzahlenBericht.h"

#include <algorithm>

#include "reports/Kennzahlen.h"

namespace {

// Stands in for a company a slot does not hold: every figure is zero.
const TUNParameter& LeereFirma() {
    // The record is built on the first call and lives until the program ends, so references to it
    // may be handed out freely.
    static const TUNParameter leer{LeerFuerLeser{}};
    return leer;
}

// A key figure as the table shows it: two decimals, the arrow and the grade.
std::string Zelle(float wert, const std::string& note) { return Betrag(wert, 2, 5) + " => " + note; }

}  // namespace

// The vector of pointers is moved into the report, but the records stay with the caller. Perioden
// is initialised before the body runs, which matters because the cells are computed in the body
// through Firma. From there on the parameter is moved from, and only the member may be used.
TKennzahlenBericht::TKennzahlenBericht(const TSLParameter& sl, std::vector<Periodenfirmen> perioden,
                                       const TPeriodenData& daten, int m, int n)
    : TSLBerichte(sl, daten), Perioden(std::move(perioden)) {
    MarkerSetzen(145, 83, 1, 96);
    // The grid holds seven periods of six companies.
    const int firmen = std::clamp(m, 0, 6);
    // The number of years is limited by the slots present as well: n = 5 with three slots lists
    // three years, and an empty vector leaves just the headings. At the maximum there are 10
    // heading lines and 7 blocks of 6 + 1 lines, 59 in all, which fits Zeilenzahl.
    const int jahre = std::clamp(n, 0, std::min(7, static_cast<int>(Perioden.size())));

    std::size_t zeile = 0;
    // Columns not given stay empty, and an empty column 1 later tells GetText that the line has no
    // cells. The checked access throws when the lines run out.
    const auto anfuegen = [&](std::array<std::string, Spaltenzahl> spalten) { Text.at(zeile++) = std::move(spalten); };

    anfuegen({Titelrahmen});
    anfuegen({"\t\tBilanzanalyse und Bilanzkritik"});
    anfuegen({Titelrahmen});
    anfuegen({Leerzeile});
    anfuegen({"\t", T("Finanzstabilität"), "", "Erfolgslage", ""});
    anfuegen({Strich});
    anfuegen({"\t", "Eigenkapital-", "Schulden-", "Cash-flow", "Gesamtkapital-"});
    anfuegen({T("Geschäfts-\tUnterneh-"), "quote", "tilgungsdauer", "Rate", T("rentabilität")});
    anfuegen({"jahr\tmen (Nr.)", "(%) / Note", "(Jahre) / Note", "(%) / Note", "(%) / Note"});
    anfuegen({Doppelstrich});

    for (int k = 0; k < jahre; ++k) {
        // The first company shares its line with the year label.
        Text.at(zeile)[0] += "Jahr 200" + std::to_string(k);
        for (int c = 0; c < firmen; ++c) {
            std::array<std::string, Spaltenzahl>& z = Text.at(zeile++);
            // The flag is only an output the call below demands; the grade function determines its
            // own, so the order in which the two arguments of Zelle are evaluated does not matter.
            bool nettoschuldNegativ = false;
            z[0] += "\t" + Auffuellen(std::to_string(c + 1), 5);
            z[1] = Zelle(Eigenkapitalquote(k, c), NoteEigenkapitalquote(k, c));
            z[2] = Zelle(Schuldentilgungsdauer(k, c, nettoschuldNegativ), NoteSchuldentilgungsdauer(k, c));
            z[3] = Zelle(CashflowRate(k, c), NoteCashflowRate(k, c));
            z[4] = Zelle(Gesamtkapitalrentabilitaet(k, c), NoteGesamtkapitalrentabilitaet(k, c));
        }
        // This assigns instead of appending. With no companies the line counter has not moved
        // since the year label was written, so the rule replaces the label.
        Text.at(zeile++)[0] = Strich;
    }
}

// Both indices count from 0, while the table prints c + 1. An index out of range and a null
// pointer both lead to the zero record, so the callers need no check of their own.
const TUNParameter& TKennzahlenBericht::Firma(int k, int c) const {
    if (k < 0 || k >= static_cast<int>(Perioden.size()) || c < 0 || c >= 6) return LeereFirma();
    const TUNParameter* firma = Perioden[static_cast<std::size_t>(k)][static_cast<std::size_t>(c)];
    return firma ? *firma : LeereFirma();
}

float TKennzahlenBericht::Cashflow(int k, int c) const { return kennzahlen::Cashflow(Firma(k, c)); }
float TKennzahlenBericht::Eigenkapitalquote(int k, int c) const { return kennzahlen::Eigenkapitalquote(Firma(k, c)); }
float TKennzahlenBericht::Schuldentilgungsdauer(int k, int c, bool& nettoschuldNegativ) const {
    return kennzahlen::Schuldentilgungsdauer(Firma(k, c), nettoschuldNegativ);
}
float TKennzahlenBericht::CashflowRate(int k, int c) const { return kennzahlen::CashflowRate(Firma(k, c)); }
float TKennzahlenBericht::Gesamtkapitalrentabilitaet(int k, int c) const {
    return kennzahlen::Gesamtkapitalrentabilitaet(Firma(k, c));
}

// The grade is taken from the full float value, not from the two decimals shown, so a figure close
// to a grade limit can look as if it had reached it.
std::string TKennzahlenBericht::NoteEigenkapitalquote(int k, int c) const {
    return kennzahlen::NoteEigenkapitalquote(Eigenkapitalquote(k, c));
}
std::string TKennzahlenBericht::NoteSchuldentilgungsdauer(int k, int c) const {
    bool nettoschuldNegativ = false;
    // The figure is computed in a statement of its own so that the flag is set before it is read.
    // Nested in the call below, the order of evaluation would be open.
    const float y = Schuldentilgungsdauer(k, c, nettoschuldNegativ);
    return kennzahlen::NoteSchuldentilgungsdauer(y, nettoschuldNegativ);
}
std::string TKennzahlenBericht::NoteCashflowRate(int k, int c) const {
    return kennzahlen::NoteCashflowRate(CashflowRate(k, c));
}
std::string TKennzahlenBericht::NoteGesamtkapitalrentabilitaet(int k, int c) const {
    return kennzahlen::NoteGesamtkapitalrentabilitaet(Gesamtkapitalrentabilitaet(k, c));
}

std::string TKennzahlenBericht::GetText() const {
    std::string text;
    for (std::size_t i = 0; i < Zeilenzahl; ++i) {
        const auto& z = Text[i];
        text += z[0];
        // Column 1 speaks for the whole line: once it is filled, all four cells are written, even
        // empty ones, which keeps the heading "Erfolgslage" above its columns.
        if (!z[1].empty())
            for (std::size_t s = 1; s < Spaltenzahl; ++s) text += "\t" + z[s];
        text += Zeilenende;
    }
    return text;
}

void TKennzahlenBericht::Print(Zeichenflaeche& dc) {
    TSLBerichte::Print(dc);
    Zeilenlayout layout;
    layout.y0 = 100;
    // Column 0 holds at most one tab, so only this stop is used.
    layout.Tabstopps = {{1750, true}};
    layout.Wertpositionen = {{1200}, {850}, {500}, {150}};
    ZeilenMalen(
        dc, layout, Zeilenzahl, [this](std::size_t i) { return Text[i][0]; },
        [this](std::size_t i) {
            const auto& z = Text[i];
            return std::vector<std::string_view>{z[1], z[2], z[3], z[4]};
        });
}
