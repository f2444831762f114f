// Computing the ranking.
#include "spiel/Rangfolge.h"

#include <algorithm>
#include <cmath>

#include "spiel/Periodennamen.h"

namespace {

// -1, 0 or 1: a is worse than, level with, or better than b under m.
// Values the breakdown shows alike are level, so that a class checking the
// points by hand never finds two equal figures with different points; the
// rounding keeps the order of the others.
int Vergleich(const Messgroesse& m, double a, double b) {
    const bool ea = std::isfinite(a), eb = std::isfinite(b);
    // Settled before the comparison below, since NaN is neither equal to nor greater than
    // anything: two non-finite values are level, and a finite one beats a non-finite one.
    if (!ea || !eb) return ea == eb ? 0 : ea ? 1 : -1;
    if (a == b || Anzeigetext(m, a) == Anzeigetext(m, b)) return 0;
    const bool hoeher = a > b;
    // Better means higher where higher is better, and lower otherwise. With a = 2 and b = 3 under
    // a measure where lower is better, both sides are false, hence equal, and a wins with 1.
    return (m.Besser == Wertung::HoeherBesser) == hoeher ? 1 : -1;
}

}  // namespace

Rangfolge RangfolgeBerechnen(const Verlauf& verlauf, int periode, const Rangfolgegewichte& gewichte) {
    Rangfolge r{periode, gewichte, {}};
    const int n = verlauf.AnzahlUnternehmen();
    // Says who takes part in the comparison. Platz cannot serve for this, as it is still 0 for all
    // companies while the points are counted.
    std::vector<bool> gereiht(static_cast<std::size_t>(n));
    for (int c = 0; c < n; ++c) {
        Rangeintrag e;
        e.Unternehmen = c;
        e.Name = verlauf.Unternehmen(c);
        e.NegativesEigenkapital = verlauf.NegativesEigenkapital(periode, c);
        gereiht[static_cast<std::size_t>(c)] =
            !(e.NegativesEigenkapital && gewichte.NegativesEigenkapitalAusschliessen);
        // The entries follow the order of the weights for each company, so index p means the same
        // measure throughout. The pointer is dereferenced, so a weight must name a measure.
        for (const Gewicht& g : gewichte.Gewichte)
            e.Posten.push_back({g.Groesse, g.Tausendstel, verlauf.Wert(*g.Groesse, periode, c)});
        // Added by company number: until the sort at the end, Eintraege[c] is company c, and the
        // loops below rely on that.
        r.Eintraege.push_back(std::move(e));
    }

    // Points per measure among the ranked companies, and the weighted sum of
    // the half points in whole numbers, so that equal scores are equal.
    long long gewichtssumme = 0;
    for (const Gewicht& g : gewichte.Gewichte) gewichtssumme += g.Tausendstel;
    std::vector<long long> zaehler(static_cast<std::size_t>(n));
    for (std::size_t p = 0; p < gewichte.Gewichte.size(); ++p)
        for (int c = 0; c < n; ++c) {
            if (!gereiht[static_cast<std::size_t>(c)]) continue;
            Rangposten& posten = r.Eintraege[static_cast<std::size_t>(c)].Posten[p];
            for (int d = 0; d < n; ++d) {
                if (d == c || !gereiht[static_cast<std::size_t>(d)]) continue;
                const int v =
                    Vergleich(*posten.Groesse, posten.Wert, r.Eintraege[static_cast<std::size_t>(d)].Posten[p].Wert);
                // Each pair is looked at from both sides, and together they get 2 half points. A
                // company that beats one rival, is level with a second and loses to a third has 3
                // half points, that is 1.5 points.
                posten.Halbpunkte += v > 0 ? 2 : v == 0 ? 1 : 0;
            }
            zaehler[static_cast<std::size_t>(c)] += static_cast<long long>(posten.Halbpunkte) * posten.Tausendstel;
        }
    for (int c = 0; c < n; ++c) {
        Rangeintrag& e = r.Eintraege[static_cast<std::size_t>(c)];
        if (!gereiht[static_cast<std::size_t>(c)]) continue;
        // The factor 2 turns half points into points. With weights 1000 and 500 and half points 4
        // and 2, the counter is 5000 and the score 5000 / 3000, about 1.67.
        e.Punktzahl = gewichtssumme > 0 ? static_cast<double>(zaehler[static_cast<std::size_t>(c)]) /
                                              (2.0 * static_cast<double>(gewichtssumme))
                                        : 0.0;
        // The place is 1 plus the number of ranked companies with a larger counter: 5000, 3000,
        // 3000 and 1000 give 1, 2, 2, 4. The whole numbers are compared, not the divided scores.
        e.Platz = 1;
        for (int d = 0; d < n; ++d)
            if (gereiht[static_cast<std::size_t>(d)] &&
                zaehler[static_cast<std::size_t>(d)] > zaehler[static_cast<std::size_t>(c)])
                ++e.Platz;
    }
    // The sort must be stable: it compares places only, and companies sharing one keep the order
    // by number in which they were added.
    std::stable_sort(r.Eintraege.begin(), r.Eintraege.end(), [](const Rangeintrag& a, const Rangeintrag& b) {
        // Those without a place (0) come last.
        const int pa = a.Platz == 0 ? 1 << 20 : a.Platz, pb = b.Platz == 0 ? 1 << 20 : b.Platz;
        return pa < pb;
    });
    return r;
}

std::string Rangfolgetitel(int periode) {
    return "Rangfolge nach Periode " + std::to_string(periode) + " (Geschäftsjahr " +
           std::to_string(GeschaeftsjahrDerPeriode(periode)) + ")";
}

// Works in whole numbers: 5 gives "2,5" and 4 gives "2".
std::string Punktetext(int halbpunkte) { return std::to_string(halbpunkte / 2) + (halbpunkte % 2 ? ",5" : ""); }

std::string Punktzahltext(double punktzahl) { return Zahltext(punktzahl, 2); }

std::vector<std::string> Rangfolgeregeln() {
    // These sentences describe what Vergleich and RangfolgeBerechnen do; a change to the points,
    // ties or places there has to be made here as well.
    return {
        "Punkte: In jeder gewichteten Messgröße erhält ein Unternehmen einen Punkt für jedes Unternehmen der "
        "Rangfolge, das es übertrifft, und einen halben für jedes, mit dem es gleichauf liegt (denselben Wert hat, "
        "wie die Aufschlüsselung ihn zeigt); das beste von n erhält n - 1 Punkte, das schlechteste 0.",
        "Punktzahl: das mit den Gewichten gewogene Mittel der Punkte. Gleiche Punktzahl, gleicher Platz; der "
        "folgende Platz entfällt (1, 2, 2, 4).",
        "Negatives Eigenkapital: Das Unternehmen wird markiert. Wird es ausgeschlossen, steht es ohne Platz am "
        "Ende und nimmt den anderen keine Punkte.",
    };
}
