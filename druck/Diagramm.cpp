// Building the chart of a measure and choosing its axis.
#include "druck/Diagramm.h"

#include <algorithm>
#include <cmath>
#include <limits>

// Turns a measure's history into a chart: one series per company, or a single one for the market,
// then a value axis with round steps around the points. DiagrammBauen makes the base chart;
// ZweigHinzufuegen appends a branch's series to it and sets the axis anew, since the new points
// may lie outside the old range.
std::vector<double> Achse::Marken() const {
    std::vector<double> marken;
    const long anzahl = std::lround((Bis - Von) / Schritt);
    // Each mark is computed from Von instead of adding up steps, so rounding errors do not
    // accumulate; at most 101 marks come out.
    for (long i = 0; i <= anzahl && i <= 100; ++i) marken.push_back(Von + static_cast<double>(i) * Schritt);
    return marken;
}

Achse AchseWaehlen(double von, double bis) {
    if (!std::isfinite(von) || !std::isfinite(bis)) return {};
    if (von > bis) std::swap(von, bis);
    if (bis - von < 1e-9 * std::max(1.0, std::fabs(bis))) {
        // A flat line: room above and below, about a tenth of its value.
        const double rand = std::fabs(von) > 0 ? std::fabs(von) * 0.1 : 1.0;
        von -= rand;
        bis += rand;
    }
    // Aims at about five intervals. For 0 to 42 the raw step is 8.4 and the power 1; no factor up
    // to 5 suffices, so the step is 10 and the axis runs from 0 to 50.
    const double grob = (bis - von) / 5;
    const double zehnerpotenz = std::pow(10.0, std::floor(std::log10(grob)));
    double faktor = 10;
    for (double f : {1.0, 2.0, 2.5, 5.0})
        if (grob <= f * zehnerpotenz * (1 + 1e-9)) {
            faktor = f;
            break;
        }
    Achse a;
    a.Schritt = faktor * zehnerpotenz;
    // The small tolerance keeps a limit that already lies on a mark: 0.3 / 0.1 comes out just
    // below 3 and would otherwise be floored to 2.
    a.Von = std::floor(von / a.Schritt + 1e-9) * a.Schritt;
    a.Bis = std::ceil(bis / a.Schritt - 1e-9) * a.Schritt;
    // As many decimals as the step needs: 2.5 one, 0.25 two, 50 none.
    const int stellen = -static_cast<int>(std::floor(std::log10(a.Schritt) + 1e-9)) + (faktor == 2.5 ? 1 : 0);
    // Steps of 10 and more give a negative count, raised to 0 here.
    a.Stellen = std::clamp(stellen, 0, 6);
    return a;
}

namespace {

// The series of m in the game's figures: one per company, or the market's.
void ReihenAnhaengen(Diagramm& d, const Verlauf& verlauf, const Messgroesse& m, int bis, int stil,
                     const std::string& zusatz) {
    const int reihen = m.Bereich == Messbereich::Markt ? 1 : verlauf.AnzahlUnternehmen();
    for (int c = 0; c < reihen; ++c) {
        Diagrammreihe r;
        r.Name = (m.Bereich == Messbereich::Markt ? std::string("Markt") : verlauf.Unternehmen(c)) + zusatz;
        r.Stil = stil + (m.Bereich == Messbereich::Markt ? Marktstil : c);
        for (int k = d.ErstePeriode; k <= bis; ++k) r.Punkte.push_back({k, verlauf.Wert(m, k, c)});
        d.Reihen.push_back(std::move(r));
    }
}

// The value axis over every point of the chart.
void AchseSetzen(Diagramm& d, const Messgroesse& m) {
    double kleinster = std::numeric_limits<double>::infinity(), groesster = -kleinster;
    for (const Diagrammreihe& r : d.Reihen)
        for (const Diagrammpunkt& p : r.Punkte)
            if (std::isfinite(p.Wert)) {
                kleinster = std::min(kleinster, p.Wert);
                groesster = std::max(groesster, p.Wert);
            }
    // Grades get a fixed axis whatever the points hold; without any finite value the other
    // measures keep the axis they had.
    if (m.Art == Wertart::Note) d.Werteachse = {1, 6, 1, 0};
    else if (std::isfinite(kleinster)) d.Werteachse = AchseWaehlen(kleinster, groesster);
    if (m.Art == Wertart::Anzahl) {
        // Counts are whole: no mark between two of them.
        d.Werteachse.Schritt = std::max(1.0, std::round(d.Werteachse.Schritt));
        // The limits must follow the rounded step: counts from 0 to 12 first give step 2.5 and end
        // 12.5, then step 3 and end 15.
        d.Werteachse.Von = std::floor(d.Werteachse.Von / d.Werteachse.Schritt) * d.Werteachse.Schritt;
        d.Werteachse.Bis = std::ceil(d.Werteachse.Bis / d.Werteachse.Schritt) * d.Werteachse.Schritt;
        d.Werteachse.Stellen = 0;
    }
}

}  // namespace

Diagramm DiagrammBauen(const Verlauf& verlauf, const Messgroesse& m) {
    Diagramm d;
    // The chart keeps a pointer to m, so the caller's measure must outlive it.
    d.Groesse = &m;
    d.Titel = std::string(m.Bezeichnung);
    d.Einheit = std::string(m.Einheit);
    d.LetztePeriode = verlauf.LetztePeriode();
    ReihenAnhaengen(d, verlauf, m, d.LetztePeriode, 0, {});
    AchseSetzen(d, m);
    return d;
}

void ZweigHinzufuegen(Diagramm& d, const Verlauf& zweig, const Messgroesse& m, const std::string& name) {
    // The branch is cut at the chart's last period.
    ReihenAnhaengen(d, zweig, m, std::min(d.LetztePeriode, zweig.LetztePeriode()), Zweigstil, " (" + name + ")");
    AchseSetzen(d, m);
}
