// Common frame of the game-leader report and the evaluation report.
#include "reports/TSLZeilenbericht.h"

#include <algorithm>
#include <cmath>

#include "model/Zahlen.h"

using zahlen::d;

TSLZeilenbericht::TSLZeilenbericht(const TSLParameter& sl, const TPeriodenData& daten) : TSLBerichte(sl, daten) {
    MarkerSetzen(145, 83, 1, 96);
}

void TSLZeilenbericht::TitelAnfuegen(std::string_view titelUtf8) {
    Anfuegen(Titelrahmen);
    Anfuegen("\t\t" + T(titelUtf8));
    Anfuegen(Titelrahmen);
    Anfuegen(Leerzeile);
}

int TSLZeilenbericht::Firmenzahl(int m) { return std::clamp(m, 0, 6); }

std::string TSLZeilenbericht::GetText() const { return TextAusSpalten(Zeilenzahl, "", Zeile); }

void TSLZeilenbericht::Print(Zeichenflaeche& dc) {
    TSLBerichte::Print(dc);
    // Ten fields end 180 design units apart, the last at the right margin.
    FeldzeilenMalen(dc, Zeile, 80, {1770, 1590, 1410, 1230, 1050, 870, 690, 510, 330, 150});
}

void Spaltensumme::Addieren(float wert) { summe_ = zahlen::alsFloat(d(summe_) + d(wert)); }

float Spaltensumme::Durchschnitt(int anzahl) const {
    // No company, no average (the game has at least one).
    if (anzahl < 1) return 0;
    return zahlen::alsFloat(d(summe_) / d(anzahl));
}

std::string GanzzahlGekuerzt(float wert, int n) {
    // Counts are never negative; the bound only keeps a damaged value inside
    // the conversion.
    const double gekuerzt = std::clamp(zahlen::trunc(d(wert)), 0.0, 1e19);
    return Auffuellen(std::to_string(static_cast<unsigned long long>(gekuerzt)), n);
}
