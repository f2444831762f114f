// The market model: demand by price, advertising, quality and sales force;
// capacity, overtime and the sales limit; staff turnover; market shares.
#include "Marktmodell.h"

#include <algorithm>
#include <cstdint>

#include "FibuZahlen.h"
#include "Maschinenverkauf.h"
#include "Personalbestand.h"
#include "Restmengen.h"

namespace markt {

namespace {

// The number rules shared with the financial accounting: d() promotes an
// operand to double, feld() stores a result into its float field.
using zahlen::d;
using zahlen::feld;

}  // namespace

Markt Erfassen(const Periodensicht& periode) {
    Markt m{*periode.Markt, *periode.Spielleitung, std::clamp(periode.Anzahl, 0, 6), periode.Periodennummer, {}};
    for (int i = 0; i < m.n; ++i) m.un[i] = periode.Firmen[static_cast<std::size_t>(i)].Parameter;
    return m;
}

// Previous sales are kept before the new ones overwrite them.
void Vorperiode(Markt& m) {
    for (int i = 0; i < m.n; ++i) m.un[i]->AbsatzVorperiode = m.un[i]->Absatz;
}

// Staff turnover by the voluntary social benefits against their average.
void Fluktuation(Markt& m) {
    double summe = 0.0;
    for (int i = 0; i < m.n; ++i) summe += d(m.un[i]->Zusatzkosten);
    const float a = feld(summe / m.n);
    // Average benefits above 100 % of the wages would make the base rate
    // negative, i.e. workers joining by turnover; the base stays at 0 then (no
    // turnover at all), so the staff available never exceeds the headcount.
    const float basis = feld(std::max(0.0, (100.0 - d(a)) * 0.05));
    struct Stufe {
        double grenze;  // factor on the average, inclusive
        double f;
    };
    static constexpr Stufe stufen[] = {
        {5.0 / 7.0, 2.0}, {10.0 / 13.0, 1.7}, {5.0 / 6.0, 1.5}, {10.0 / 11.0, 1.3},
        {1.0, 1.0},       {10.0 / 9.0, 0.7},  {1.25, 0.6},      {10.0 / 7.0, 0.5},
    };
    for (int i = 0; i < m.n; ++i) {
        const double x = d(m.un[i]->Zusatzkosten);
        double f = 0.4;
        for (const Stufe& s : stufen) {
            if (x <= d(a) * s.grenze) {
                f = s.f;
                break;
            }
        }
        m.un[i]->Fluktuationsrate = feld(d(basis) * f);
    }
}

// Demand by price against the harmonic mean of the prices.
void Preise(Markt& m) {
    // A price of 0 (or below) is no offer: the company stays out of the price
    // split (the harmonic mean is taken over the companies that offer) and
    // sells nothing.
    double S = 0.0;
    int anbieter = 0;
    for (int i = 0; i < m.n; ++i) {
        if (m.un[i]->Preis > 0.0f) {
            S += 1.0 / d(m.un[i]->Preis);
            ++anbieter;
        }
    }
    const double H = anbieter > 0 ? anbieter / S : 0.0;
    for (int i = 0; i < m.n; ++i) {
        float wert = 0.0f;
        if (m.un[i]->Preis > 0.0f) {
            const double r = zahlen::round6(d(m.un[i]->Preis) / H) - 1.0;
            const double abweichung = 100.0 * r;
            // The cube keeps the sign: a price below the mean raises the demand.
            wert = feld(d(m.sl.Marktvolumen) / m.n - d(m.sl.Elastizitaet) * (abweichung * abweichung * abweichung));
        }
        m.werte.Nachfragewert[i] = wert > 0.0f ? wert : feld(0.000001);
    }
}

// Quantities demanded at the company's price.
void Mengen(Markt& m) {
    double summe = 0.0;
    for (int i = 0; i < m.n; ++i) {
        TUNParameter& u = *m.un[i];
        // Without a price nothing is sold; a negative demand sells nothing.
        const double absatz = u.Preis > 0.0f ? d(m.werte.Nachfragewert[i]) / d(u.Preis) : 0.0;
        u.Absatz = feld(std::max(0.0, absatz));
        summe += d(u.Absatz);
    }
    m.werte.Gesamtabsatz = feld(summe);
}

// Capacity by machines and staff, overtime, and the sales limit.
void Liefermengen(Markt& m) {
    const TSLParameter& sl = m.sl;
    // The machines of the new type bought in earlier periods; the entries of
    // the current slot and the later ones are still 0 here. The table ends
    // with slot index 7.
    const int bisK = std::min(m.periodennummer, 7);
    for (int i = 0; i < m.n; ++i) {
        TUNParameter& u = *m.un[i];
        const double geplant = d(u.Menge) + d(u.ZukaufMenge);

        uint64_t neu = 0;
        for (int k = 0; k <= bisK; ++k) neu += u.NeueMaschinen[k];
        // The machines sold leave the capacity as the financial accounting
        // sells them: the existing plant first, then the new type; a sale of
        // more than the company owns takes away everything and no more.
        const uint64_t neueBestand = uint64_t{u.Investitionen} + neu;
        const Maschinenverkauf verkauf = VerkaufAufteilen(u.Anlagen, neueBestand, u.Desinvestitionen);
        const double neue = d(neueBestand - verkauf.Neu);
        const double alte = d(u.Anlagen - verkauf.Alt);
        const double tage = d(sl.TageProJahr);
        const double stunden = d(u.StundenProTag);
        // Without machines of the existing plant its terms are 0.
        const double C = neue * d(sl.nFertKapazitaet) * tage * stunden + alte * d(sl.aMKap()) * tage * stunden;
        const double N = zahlen::trunc(neue * d(sl.nFertPersonal) + alte * d(sl.aMPers()));

        // Staff available after hires, dismissals (never more than there are)
        // and turnover.
        const uint32_t personal = PersonalBewegen(u.Fertigungspersonal, u.Einstellung, u.Entlassung).Bestand;
        const double A = zahlen::trunc((1.0 - d(u.Fluktuationsrate) * 0.01) * d(personal));

        double L = N > 0.0 ? C / N * A : 0.0;
        if (L > C) L = C;
        // In Mio. m; a capacity of zero becomes a tiny one so that the
        // overtime quotient stays defined.
        const bool ohneKapazitaet = !(L > 0.0);
        L = L != 0.0 ? L * 0.000001 : 0.0000001;

        double menge = geplant;
        double ueberstunden = 0.0;
        if (ohneKapazitaet) {
            // Zero capacity: nothing is produced (Restmengen.h).
            menge = 0.0;
        } else if (menge > L) {
            ueberstunden = std::min(zahlen::trunc((menge / L - 1.0) * 100.0), d(sl.Ueberstd));
            menge = (1.0 + ueberstunden * 0.01) * L;
        }
        u.Ueberstunden = feld(ueberstunden);
        u.Fertigungsmenge = feld(menge);

        // Nothing is sold beyond the output and the opening stock, and never
        // less than nothing (the rules for what is left: Restmengen.h).
        const double lieferbar = restmengen::Lieferbar(u.Fertigungsmenge, u.Vorraete);
        if (d(u.Absatz) > lieferbar) u.Absatz = feld(lieferbar);
        m.werte.Nachfragewert[i] = feld(d(u.Absatz) * d(u.Preis));
    }
}

// Advertising against the revenue, with the effect carried from last period.
void Werbung(Markt& m) {
    struct Stufe {
        double anteil;  // of the revenue, inclusive
        double e;
    };
    static constexpr Stufe stufen[] = {
        {0.02, -0.1}, {0.04, -0.075}, {0.06, 0.0}, {0.08, 0.05}, {0.10, 0.07}, {0.12, 0.085},
    };
    for (int i = 0; i < m.n; ++i) {
        TUNParameter& u = *m.un[i];
        const double D = d(m.werte.Nachfragewert[i]);
        const double w = d(u.Werbung);
        u.WirkungWerbungVorperiode = u.WirkungWerbung;
        double e = 0.1;
        for (const Stufe& s : stufen) {
            if (w <= s.anteil * D) {
                e = s.e;
                break;
            }
        }
        u.WirkungWerbung = feld(e * 0.5);
        m.werte.Werbeeffekt[i] = feld((d(u.WirkungWerbungVorperiode) + e) * D);
    }
}

// Research: a quality grade against 90 % of the average research spending.
void Qualitaet(Markt& m) {
    double summe = 0.0;
    for (int i = 0; i < m.n; ++i) {
        TUNParameter& u = *m.un[i];
        u.WirkungFuEVorperiode = u.WirkungFuE;
        m.werte.Qualitaetseffekt[i] = feld(0.7 * d(u.Technologie) + 0.3 * d(u.Oekologie));
        summe += d(m.werte.Qualitaetseffekt[i]);
    }
    const float b = feld(summe / m.n * 0.9);
    const float grenzen[4] = {feld(d(b) * 1.46875), feld(d(b) * 1.234375), b, feld(d(b) * 0.78125)};
    static constexpr double effekte[5] = {0.04, 0.02, 0.0, -0.02, -0.04};
    for (int i = 0; i < m.n; ++i) {
        TUNParameter& u = *m.un[i];
        const double q = d(m.werte.Qualitaetseffekt[i]);
        int g = 5;
        for (int k = 0; k < 4; ++k) {
            if (q >= d(grenzen[k])) {
                g = k + 1;
                break;
            }
        }
        m.werte.Note[i] = feld(g);
        const double e = effekte[g - 1];
        u.WirkungFuE = feld(e * 0.5);
        m.werte.Qualitaetseffekt[i] = feld((d(u.WirkungFuEVorperiode) + e) * d(m.werte.Nachfragewert[i]));
    }
}

// Sales force: each company's share of the representatives, weighted by its
// quantity, shifts the grade.
void Vertrieb(Markt& m) {
    uint64_t vertreter = 0;
    for (int i = 0; i < m.n; ++i) vertreter += m.un[i]->Vertrieb;
    if (vertreter == 0) {
        // No company has sales representatives: there is no sales-force effect
        // and, all being equal, no shift of the grade.
        for (int i = 0; i < m.n; ++i) m.werte.Vertriebseffekt[i] = 0.0f;
        return;
    }
    const double v = d(m.werte.Gesamtabsatz) / d(vertreter);
    double summe = 0.0;
    for (int i = 0; i < m.n; ++i) {
        const TUNParameter& u = *m.un[i];
        m.werte.Vertriebseffekt[i] = feld(zahlen::round6(d(u.Vertrieb) * v / 6.0) * d(u.Absatz));
        summe += d(m.werte.Vertriebseffekt[i]);
    }
    // When nobody sold anything every s is 0, and so are c and its limits:
    // every company then reaches the first step (s >= 0) and its grade moves
    // 0.7 towards the better end, as in the research grade, where no research
    // at all gives every company grade 1.
    const float c = feld(summe / m.n * 0.95);
    const float grenzen[4] = {feld(d(c) * (18.0 / 13.0)), feld(d(c) * (14.0 / 13.0)), c, feld(d(c) * (10.0 / 13.0))};
    static constexpr double schritte[5] = {-0.7, -0.3, 0.0, 0.3, 0.7};
    for (int i = 0; i < m.n; ++i) {
        const double s = d(m.werte.Vertriebseffekt[i]);
        int stufe = 4;
        for (int k = 0; k < 4; ++k) {
            if (s >= d(grenzen[k])) {
                stufe = k;
                break;
            }
        }
        m.werte.Note[i] = feld(d(m.werte.Note[i]) + schritte[stufe]);
    }
}

void Effekte(Markt& m) {
    for (int i = 0; i < m.n; ++i) {
        m.werte.Nachfragewert[i] = feld(d(m.werte.Werbeeffekt[i]) + d(m.werte.Qualitaetseffekt[i]) +
                                        d(m.werte.Vertriebseffekt[i]) + d(m.werte.Nachfragewert[i]));
    }
}

// Market shares by quantity and by revenue, in percent. When nobody sold
// anything (or earned anything) the shares are 0.
void Marktanteile(Markt& m) {
    double absatz = 0.0;
    double wert = 0.0;
    for (int i = 0; i < m.n; ++i) {
        absatz += d(m.un[i]->Absatz);
        wert += d(m.werte.Nachfragewert[i]);
    }
    m.werte.Gesamtabsatz = feld(absatz);
    for (int i = 0; i < m.n; ++i) {
        TUNParameter& u = *m.un[i];
        u.MarktanteilMenge = m.werte.Gesamtabsatz > 0.0f ? feld(d(u.Absatz) / d(m.werte.Gesamtabsatz) * 100.0) : 0.0f;
        u.MarktanteilWert = wert > 0.0 ? feld(d(m.werte.Nachfragewert[i]) / wert * 100.0) : 0.0f;
    }
}

float MarktvolumenSkalieren(Markt& m) {
    // The share of one company at equal prices is Marktvolumen / 6 whatever
    // the number of companies.
    const float marktvolumen = m.sl.Marktvolumen;
    m.sl.Marktvolumen = feld(d(marktvolumen) * m.n * (1.0 / 6.0));
    return marktvolumen;
}

}  // namespace markt

void MarktmodellRechnen(const Periodensicht& periode) {
    using namespace markt;
    Markt m = Erfassen(periode);
    if (m.n == 0) return;

    Vorperiode(m);
    const float marktvolumen = MarktvolumenSkalieren(m);
    Fluktuation(m);
    Preise(m);
    Mengen(m);
    Liefermengen(m);
    Werbung(m);
    Qualitaet(m);
    Vertrieb(m);
    Effekte(m);
    // Second pass with the demand including the effects; the output comes out
    // the same as in the first pass.
    Mengen(m);
    Liefermengen(m);
    Marktanteile(m);
    m.sl.Marktvolumen = marktvolumen;
}
