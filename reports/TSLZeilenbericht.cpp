// Common frame of the game-leader report and the evaluation report.
#include "reports/TSLZeilenbericht.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Runden.h"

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

    // The painter paints a row's label at the left and its values at the
    // value positions. Here the whole row is the value, so the label it sees
    // is only the marker text (for the rules and boxes) and the title that a
    // title box looks ahead to; all other rows pass an empty label.
    std::vector<bool> titelzeile(Zeile.size(), false);
    for (std::size_t i = 0; i < Zeilenzahl;) {
        if (Zeile[i] == Titelrahmen) {
            titelzeile[i + 1] = true;
            i += 3;  // the box paints the title row and skips the closing marker
        } else {
            ++i;
        }
    }
    const auto istMarker = [this](const std::string& z) {
        return z == Strich || z == Doppelstrich || z == Balken || z == Titelrahmen;
    };
    std::array<std::string, Zeilenzahl> felder;
    for (std::size_t i = 0; i < Zeilenzahl; ++i)
        if (!Zeile[i].empty()) felder[i] = "\t" + Zeile[i];

    Zeilenlayout layout;
    layout.y0 = 80;
    layout.Wertpositionen = {{1770, 1590, 1410, 1230, 1050, 870, 690, 510, 330, 150}};
    ZeilenMalen(
        dc, layout, Zeilenzahl,
        [&](std::size_t i) { return titelzeile[i] || istMarker(Zeile[i]) ? Zeile[i] : std::string(); },
        [&](std::size_t i) {
            if (felder[i].empty()) return std::vector<std::string_view>{};
            return std::vector<std::string_view>{felder[i]};
        });
}

void Spaltensumme::Addieren(float wert) { summe_ = runden::alsFloat(double(summe_) + double(wert)); }

float Spaltensumme::Durchschnitt(int anzahl) const {
    // No company, no average (the game has at least one).
    if (anzahl < 1) return 0;
    return runden::alsFloat(double(summe_) / double(anzahl));
}

std::string GanzzahlGekuerzt(float wert, int n) {
    // Counts are never negative; the bound only keeps a damaged value inside
    // the conversion.
    const double gekuerzt = std::clamp(std::trunc(double(wert)), 0.0, 1e19);
    return Auffuellen(std::to_string(static_cast<unsigned long long>(gekuerzt)), n);
}
