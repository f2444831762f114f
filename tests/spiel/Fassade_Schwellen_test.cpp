// The thresholds of the period computation that a game leader reaches with the
// inputs alone: each just below, at and just above its limit, typed into the
// initial situation of a new game and computed through the façade. Where a
// limit depends on a computed demand, the market volume and the price make
// that demand a binary fraction (worked out in the comments), so that the
// limits fall on values the inputs can hit exactly.
#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Fassadenhilfen.h"
#include "support/TempOrdner.h"

namespace {

inline float f(double x) { return static_cast<float>(x); }
inline double D(float x) { return static_cast<double>(x); }
inline double round6(double x) { return std::floor(x * 1000000.0 + 0.5) / 1000000.0; }

// An input as typed: the company (-1 the game leader), the field, the text.
struct Eingabe {
    int Firma;
    std::string Feld;
    std::string Text;
};

// A new game of n companies whose initial situation stays open, in a folder
// with the INI files given; each row types its inputs and computes period 0
// again (from the opening state, with the inputs as they are now).
class Schwellenspiel {
public:
    explicit Schwellenspiel(int n, const std::vector<std::pair<std::string, std::string>>& ini = {}) {
        for (const auto& [name, inhalt] : ini) ordner_.Schreiben(name, inhalt);
        partie_ = std::make_unique<Partie>(ordner_.Pfad());
        EXPECT_TRUE(partie_->S.Neu(Angaben(n, false)));
        EXPECT_EQ(partie_->S.AktuellePhase(), Phase::PeriodeOffen);
        Eroeffnung = partie_->S.UNParameter(0, 0);
        Spielleitung = partie_->S.SLParameter(0);
    }

    void Rechnen(const std::vector<Eingabe>& eingaben) {
        for (const Eingabe& e : eingaben) {
            // With the decimal comma, which reads one way whatever the digits
            // ("3.031" could also be 3031).
            std::string text = e.Text;
            std::replace(text.begin(), text.end(), '.', ',');
            const std::vector<Texteingabe> t = {{e.Feld, text}};
            const Ergebnis r = e.Firma < 0 ? partie_->S.SLEingabenSetzen(t) : partie_->S.UNEingabenSetzen(e.Firma, t);
            ASSERT_TRUE(r) << e.Feld << ": " << r.Text;
        }
        ASSERT_TRUE(partie_->S.Berechnen());
        EXPECT_TRUE(partie_->Meldungen.Liste.empty());
    }

    const TUNParameter& Firma(int i) const { return partie_->S.UNParameter(0, i); }
    const TSLParameter& Leitung() const { return partie_->S.SLParameter(0); }

    // The opening records of company 0 and of the game leader.
    TUNParameter Eroeffnung{LeerFuerLeser{}};
    TSLParameter Spielleitung{LeerFuerLeser{}};

private:
    TempOrdner ordner_;
    std::unique_ptr<Partie> partie_;
};

// Where a row lies against its limit.
enum Lage { Darunter = -1, Genau = 0, Darueber = 1 };

void LageIst(double wert, double grenze, Lage lage) {
    if (lage == Darunter) {
        EXPECT_LT(wert, grenze);
    } else if (lage == Genau) {
        EXPECT_EQ(wert, grenze);
    } else {
        EXPECT_GT(wert, grenze);
    }
}

}  // namespace

TEST(FassadeSchwellen, FluktuationNachDenSozialleistungen) {
    // Company 0's benefits x against the average a of two companies: x = 50
    // lies exactly on the limit a x k when a = 50 / k (a x k is 50 in double
    // for each k below). Moving x by 0.01 moves a by only 0.005.
    struct Zeile {
        const char* x0;
        const char* x1;
        double k;
        Lage lage;
        double faktor;
    };
    const Zeile zeilen[] = {
        {"49.99", "90", 5.0 / 7.0, Darunter, 2.0}, {"50", "90", 5.0 / 7.0, Genau, 2.0},
        {"50.01", "90", 5.0 / 7.0, Darueber, 1.7}, {"49.99", "80", 10.0 / 13.0, Darunter, 1.7},
        {"50", "80", 10.0 / 13.0, Genau, 1.7},     {"50.01", "80", 10.0 / 13.0, Darueber, 1.5},
        {"49.99", "70", 5.0 / 6.0, Darunter, 1.5}, {"50", "70", 5.0 / 6.0, Genau, 1.5},
        {"50.01", "70", 5.0 / 6.0, Darueber, 1.3}, {"49.99", "60", 10.0 / 11.0, Darunter, 1.3},
        {"50", "60", 10.0 / 11.0, Genau, 1.3},     {"50.01", "60", 10.0 / 11.0, Darueber, 1.0},
        {"49.99", "50", 1.0, Darunter, 1.0},       {"50", "50", 1.0, Genau, 1.0},
        {"50.01", "50", 1.0, Darueber, 0.7},       {"49.99", "40", 10.0 / 9.0, Darunter, 0.7},
        {"50", "40", 10.0 / 9.0, Genau, 0.7},      {"50.01", "40", 10.0 / 9.0, Darueber, 0.6},
        {"49.99", "30", 1.25, Darunter, 0.6},      {"50", "30", 1.25, Genau, 0.6},
        {"50.01", "30", 1.25, Darueber, 0.5},      {"49.99", "20", 10.0 / 7.0, Darunter, 0.5},
        {"50", "20", 10.0 / 7.0, Genau, 0.5},      {"50.01", "20", 10.0 / 7.0, Darueber, 0.4},
    };
    Schwellenspiel spiel(2);
    for (const Zeile& z : zeilen) {
        SCOPED_TRACE(std::string(z.x0) + " against " + z.x1);
        spiel.Rechnen({{0, "Zusatzkosten", z.x0}, {1, "Zusatzkosten", z.x1}});
        const float x = spiel.Firma(0).Zusatzkosten;
        const float a = f((D(x) + D(spiel.Firma(1).Zusatzkosten)) / 2);
        LageIst(D(x), D(a) * z.k, z.lage);
        const float basis = f((100.0 - D(a)) * 0.05);
        EXPECT_EQ(spiel.Firma(0).Fluktuationsrate, f(D(basis) * z.faktor));
    }
}

TEST(FassadeSchwellen, WerbungGegenDenUmsatz) {
    // One company at 5 DM/m in a market of 75 MDM: its share 75 / 6 = 12.5
    // MDM buys 2.5 Mio. m, which it can deliver (4 planned, 0.5 in stock), a
    // revenue D of 12.5 MDM. The limits 2 % ... 12 % of it are 0.25 ... 1.5
    // MDM, in double exactly.
    struct Zeile {
        const char* werbung;
        double anteil;
        Lage lage;
        double e;
    };
    const Zeile zeilen[] = {
        {"0.24", 0.02, Darunter, -0.1},   {"0.25", 0.02, Genau, -0.1},  {"0.26", 0.02, Darueber, -0.075},
        {"0.49", 0.04, Darunter, -0.075}, {"0.5", 0.04, Genau, -0.075}, {"0.51", 0.04, Darueber, 0.0},
        {"0.74", 0.06, Darunter, 0.0},    {"0.75", 0.06, Genau, 0.0},   {"0.76", 0.06, Darueber, 0.05},
        {"0.99", 0.08, Darunter, 0.05},   {"1", 0.08, Genau, 0.05},     {"1.01", 0.08, Darueber, 0.07},
        {"1.24", 0.10, Darunter, 0.07},   {"1.25", 0.10, Genau, 0.07},  {"1.26", 0.10, Darueber, 0.085},
        {"1.49", 0.12, Darunter, 0.085},  {"1.5", 0.12, Genau, 0.085},  {"1.51", 0.12, Darueber, 0.1},
    };
    Schwellenspiel spiel(1);
    for (const Zeile& z : zeilen) {
        SCOPED_TRACE(z.werbung);
        spiel.Rechnen({{-1, "Marktvolumen", "75"}, {0, "Preis", "5"}, {0, "Werbung", z.werbung}});
        LageIst(D(spiel.Firma(0).Werbung), z.anteil * 12.5, z.lage);
        EXPECT_EQ(spiel.Firma(0).WirkungWerbungVorperiode, 0.0f);
        EXPECT_EQ(spiel.Firma(0).WirkungWerbung, f(z.e * 0.5));
    }
}

TEST(FassadeSchwellen, ForschungsnoteGegenNeunzigProzentDesMittels) {
    // Two companies' technology and ecology research: q = 0.7 technology +
    // 0.3 ecology against b = 90 % of the mean q and the limits b x 1.46875,
    // b x 1.234375, b and b x 0.78125 (each a float). The rows at a limit were
    // found by working the formulas through for typed inputs of three
    // decimals; 0.001 of technology less or more moves q across it.
    struct Zeile {
        const char *t0, *o0, *t1, *o1;
        double k;
        Lage lage;
        int note;
    };
    const Zeile zeilen[] = {
        {"3.031", "0.629", "1.239", "1.061", 1.46875, Darunter, 2},
        {"3.032", "0.629", "1.239", "1.061", 1.46875, Genau, 1},
        {"3.033", "0.629", "1.239", "1.061", 1.46875, Darueber, 1},
        {"2.517", "0.759", "2.137", "0.323", 1.234375, Darunter, 3},
        {"2.518", "0.759", "2.137", "0.323", 1.234375, Genau, 2},
        {"2.519", "0.759", "2.137", "0.323", 1.234375, Darueber, 2},
        {"2.126", "1.037", "2.881", "0.611", 1.0, Darunter, 4},
        {"2.127", "1.037", "2.881", "0.611", 1.0, Genau, 3},
        {"2.128", "1.037", "2.881", "0.611", 1.0, Darueber, 3},
        {"1.526", "1.942", "4.319", "0.076", 0.78125, Darunter, 5},
        {"1.527", "1.942", "4.319", "0.076", 0.78125, Genau, 4},
        {"1.528", "1.942", "4.319", "0.076", 0.78125, Darueber, 4},
    };
    const double effekt[6] = {0.0, 0.04, 0.02, 0.0, -0.02, -0.04};
    Schwellenspiel spiel(2);
    for (const Zeile& z : zeilen) {
        SCOPED_TRACE(std::string(z.t0) + " / " + z.o0);
        spiel.Rechnen(
            {{0, "Technologie", z.t0}, {0, "Oekologie", z.o0}, {1, "Technologie", z.t1}, {1, "Oekologie", z.o1}});
        const TUNParameter& a = spiel.Firma(0);
        const TUNParameter& b = spiel.Firma(1);
        const float q0 = f(0.7 * D(a.Technologie) + 0.3 * D(a.Oekologie));
        const float q1 = f(0.7 * D(b.Technologie) + 0.3 * D(b.Oekologie));
        const float basis = f((D(q0) + D(q1)) / 2 * 0.9);
        LageIst(D(q0), D(z.k == 1.0 ? basis : f(D(basis) * z.k)), z.lage);
        EXPECT_EQ(a.WirkungFuE, f(effekt[z.note] * 0.5));
    }
}

TEST(FassadeSchwellen, VertriebVerschiebtDieNote) {
    // Two companies alike but for their sales representatives V0 and V1, each
    // selling A = Marktvolumen / 6 / price in the first pass. s = round6(V x
    // v / 6) x A with v = 2 A / (V0 + V1), against c = 95 % of the mean s and
    // the limits c x 18/13, c x 14/13, c and c x 10/13 (floats). The rows at a
    // limit were found by working the formulas through; one representative
    // more for company 1 moves company 0 below it, one fewer above. Both have
    // research grade 3, which the sales force shifts.
    struct Zeile {
        const char *marktvolumen, *preis;
        int v0, v1;
        double k;
        Lage lage;
        double schritt;
    };
    const Zeile zeilen[] = {
        {"92.67", "5.64", 171, 90, 18.0 / 13.0, Darunter, -0.3},
        {"92.67", "5.64", 171, 89, 18.0 / 13.0, Genau, -0.7},
        {"92.67", "5.64", 171, 88, 18.0 / 13.0, Darueber, -0.7},
        {"75.60", "4.62", 133, 128, 14.0 / 13.0, Darunter, 0.0},
        {"75.60", "4.62", 133, 127, 14.0 / 13.0, Genau, -0.3},
        {"75.60", "4.62", 133, 126, 14.0 / 13.0, Darueber, -0.3},
        {"68.03", "4.02", 76, 85, 1.0, Darunter, 0.3},
        {"68.03", "4.02", 76, 84, 1.0, Genau, 0.0},
        {"68.03", "4.02", 76, 83, 1.0, Darueber, 0.0},
        {"98.75", "5.56", 57, 100, 10.0 / 13.0, Darunter, 0.7},
        {"98.75", "5.56", 57, 99, 10.0 / 13.0, Genau, 0.3},
        {"98.75", "5.56", 57, 98, 10.0 / 13.0, Darueber, 0.3},
    };
    Schwellenspiel spiel(2);
    for (const Zeile& z : zeilen) {
        SCOPED_TRACE(std::string(z.marktvolumen) + ", " + std::to_string(z.v1));
        spiel.Rechnen({{-1, "Marktvolumen", z.marktvolumen},
                       {0, "Preis", z.preis},
                       {1, "Preis", z.preis},
                       {0, "Vertrieb", std::to_string(z.v0)},
                       {1, "Vertrieb", std::to_string(z.v1)}});
        // The first pass, by hand: equal prices, so each company's demand
        // value is half of Marktvolumen x 2 / 6.
        const TSLParameter& sl = spiel.Leitung();
        const float nachfrage = f(D(f(D(sl.Marktvolumen) * 2 * (1.0 / 6.0))) / 2);
        const float absatz = f(D(nachfrage) / D(spiel.Firma(0).Preis));
        const double v = D(f(D(absatz) + D(absatz))) / (z.v0 + z.v1);
        const float s0 = f(round6(z.v0 * v / 6.0) * D(absatz));
        const float s1 = f(round6(z.v1 * v / 6.0) * D(absatz));
        const float c = f((D(s0) + D(s1)) / 2 * 0.95);
        LageIst(D(s0), D(z.k == 1.0 ? c : f(D(c) * z.k)), z.lage);
        EXPECT_EQ(sl.Periodenverlauf[0][Verlaufszeile::Note][0], f(3.0 + z.schritt));
    }
}

TEST(FassadeSchwellen, UeberstundenBisZumHoechstwert) {
    // The initial situation's plant: 100 machines of 7.5 m/h on 225 days of
    // 24 hours, 4.05 Mio. m; 69 of the 73 workers stay after a turnover of
    // 4.75 %, just the 69 the machines need (100 x 0.7 is 69.99999 in
    // double). Planned output above that capacity L uses whole percents of
    // overtime, up to the maximum: less than 1 % is no overtime, the output
    // is cut down to L.
    struct Zeile {
        const char* menge;
        const char* ueberstd;
        double ueberstunden;
    };
    const Zeile zeilen[] = {
        {"3.9", "10", 0},      // below the capacity
        {"4.07", "10", 0},     // 0.49 % above
        {"4.091", "10", 1},    // 1.01 %
        {"4.4", "10", 8},      // 8.6 %
        {"4.4551", "10", 10},  // 10.002 %, the maximum
        {"4.6", "10", 10},     // 13.6 %, cut to the maximum
        {"4.5", "12", 11},     // 11.1 %
        {"4.6", "12", 12},
    };
    Schwellenspiel spiel(1);
    // The capacity by hand from the opening records.
    const TUNParameter& u0 = spiel.Eroeffnung;
    const TSLParameter& sl0 = spiel.Spielleitung;
    const double C = D(u0.Anlagen) * D(sl0.aMKap()) * D(sl0.TageProJahr) * D(u0.StundenProTag);
    const double N = std::trunc(D(u0.Anlagen) * D(sl0.aMPers()));
    const float rate = f(D(f((100.0 - D(u0.Zusatzkosten)) * 0.05)) * 1.0);
    const double A = std::trunc((1.0 - D(rate) * 0.01) * (D(u0.Fertigungspersonal) + D(u0.Einstellung)));
    ASSERT_EQ(N, 69.0);
    ASSERT_EQ(A, 69.0);
    const double L = std::min(C / N * A, C) * 0.000001;
    for (const Zeile& z : zeilen) {
        SCOPED_TRACE(std::string(z.menge) + " with " + z.ueberstd);
        spiel.Rechnen({{0, "Menge", z.menge}, {-1, "Ueberstd", z.ueberstd}});
        const double geplant = D(spiel.Firma(0).Menge);
        EXPECT_EQ(spiel.Firma(0).Ueberstunden, f(z.ueberstunden));
        EXPECT_EQ(spiel.Firma(0).Fertigungsmenge, f(geplant > L ? (1.0 + z.ueberstunden * 0.01) * L : geplant));
        // Whole percents above the capacity, at most the maximum.
        if (geplant > L) {
            EXPECT_EQ(z.ueberstunden, std::min(std::trunc((geplant / L - 1.0) * 100.0), D(spiel.Leitung().Ueberstd)));
        }
    }
}

TEST(FassadeSchwellen, AbsatzHoechstensFertigungUndVorrat) {
    // One company at 3 DM/m in a market of 54 MDM, advertising 0.5 MDM: first
    // 9 MDM, 3 Mio. m; advertising 5.6 % of the revenue and research grade 3
    // add nothing, the sales force round6(3 / 6) x 3 = 1.5 MDM; so the demand
    // is 10.5 MDM, 3.5 Mio. m, against output plus the opening 0.5 Mio. m.
    struct Zeile {
        const char* menge;
        double absatz;
    };
    const Zeile zeilen[] = {
        {"2.9", D(2.9f) + 0.5},  // less than the demand: all of it is sold
        {"3", 3.5},              // just the demand
        {"3.1", 3.5},            // more: the rest stays in stock
    };
    Schwellenspiel spiel(1);
    for (const Zeile& z : zeilen) {
        SCOPED_TRACE(z.menge);
        spiel.Rechnen({{-1, "Marktvolumen", "54"}, {0, "Preis", "3"}, {0, "Werbung", "0.5"}, {0, "Menge", z.menge}});
        const TUNParameter& u = spiel.Firma(0);
        EXPECT_EQ(u.Absatz, f(z.absatz));
        EXPECT_EQ(u.Umsatzerloese, f(3.0 * z.absatz));
        EXPECT_EQ(u.Vorraete, f(D(u.Fertigungsmenge) - D(u.Absatz) + 0.5));
    }
}

TEST(FassadeSchwellen, EntlassungenAbFuenfProzent) {
    // 80 workers at the start (planor.ini), so 5 % is 4 persons, for all three
    // departments. Sales: 28 representatives at the start, the decision is the
    // new headcount. Administration: 90 % of 5 % of the revenue paid as
    // salaries, 15 persons at the start; the revenue is 10.5 MDM (as in the
    // sales limit above), so a salary of 31000 DM keeps 15 (472500 / 31000 =
    // 15.2), 39000 keeps 12, 40000 keeps 11 and 45000 keeps 10.
    struct Zeile {
        const char* name;
        const char *entlassung, *vertrieb, *gehalt;
        uint32_t fertigung, verkauf, verwaltung;  // persons dismissed
    };
    const Zeile zeilen[] = {
        {"production 3", "3", "28", "31000", 3, 0, 0},     {"production 4", "4", "28", "31000", 4, 0, 0},
        {"production 5", "5", "28", "31000", 5, 0, 0},     {"sales 3", "0", "25", "31000", 0, 3, 0},
        {"sales 4", "0", "24", "31000", 0, 4, 0},          {"sales 5", "0", "23", "31000", 0, 5, 0},
        {"administration 3", "0", "28", "39000", 0, 0, 3}, {"administration 4", "0", "28", "40000", 0, 0, 4},
        {"administration 5", "0", "28", "45000", 0, 0, 5},
    };
    Schwellenspiel spiel(1, {{"planor.ini", "[Unternehmenparameter default]\nFertigungspersonal=80\n"}});
    ASSERT_EQ(spiel.Eroeffnung.Fertigungspersonal, 80u);
    const double t = 80 * 0.05;
    ASSERT_EQ(t, 4.0);
    // Rates of the two kinds of staff, each its own.
    const auto kosten = [t](uint32_t entlassen, uint32_t unter5, uint32_t ab5) {
        return f(D(entlassen) * D(entlassen >= t ? ab5 : unter5) * 0.000001);
    };
    for (const Zeile& z : zeilen) {
        SCOPED_TRACE(z.name);
        spiel.Rechnen({{-1, "Marktvolumen", "54"},
                       {-1, "Entlassungen_k5_P", "8100"},
                       {-1, "Entlassungen_g5_P", "15300"},
                       {-1, "Entlassungen_k5_V", "7700"},
                       {-1, "Entlassungen_g5_V", "14600"},
                       {-1, "LuG_V", z.gehalt},
                       {0, "Preis", "3"},
                       {0, "Werbung", "0.5"},
                       {0, "Einstellung", "0"},
                       {0, "Entlassung", z.entlassung},
                       {0, "Vertrieb", z.vertrieb}});
        const TUNParameter& u = spiel.Firma(0);
        ASSERT_EQ(u.Umsatzerloese, 10.5f);
        EXPECT_EQ(u.FertigungspersonalAnfang, 80u);
        EXPECT_EQ(u.VertriebEntlassungen, z.verkauf);
        EXPECT_EQ(u.VerwaltungEntlassungen, z.verwaltung);
        EXPECT_EQ(u.PersonalnebenkostenFertigung, kosten(z.fertigung, 8100, 15300));
        EXPECT_EQ(u.PersonalnebenkostenVertrieb, kosten(z.verkauf, 7700, 14600));
        EXPECT_EQ(u.PersonalnebenkostenVerwaltung, kosten(z.verwaltung, 7700, 14600));
    }
}

TEST(FassadeSchwellen, AnbautenFuerLagerUndFertigung) {
    // One company at 3 DM/m in a market of 27 MDM, advertising 0.25 MDM:
    // first 4.5 MDM, 1.5 Mio. m; advertising 5.6 % adds nothing, the sales
    // force round6(1.5 / 6) x 1.5 = 0.375 MDM, so it sells 4.875 / 3 = 1.625
    // Mio. m. The stock left is the output plus 0.5 less that, against the
    // one storage building of 1 Mio. m: a stock above it buys one extension
    // more than the shortfall in whole capacities. The machines, 100 plus the
    // ones bought, against the production building's 110 and 20 per
    // extension: a shortfall buys whole extensions, rounded up.
    struct Zeile {
        const char *menge, *investitionen;
        uint32_t lager, fertigung;
    };
    const Zeile zeilen[] = {
        {"2", "0", 0, 0},      // stock 0.875
        {"2.125", "0", 0, 0},  // stock 1, just the capacity
        {"2.375", "0", 1, 0},  // stock 1.25
        {"3.125", "0", 2, 0},  // stock 2: one capacity short, two extensions
        {"2", "9", 0, 0},      // 109 machines
        {"2", "10", 0, 0},     // 110, just the capacity
        {"2", "11", 0, 1},     // 111
        {"2", "50", 0, 2},     // 150: two extensions' worth
        {"2", "51", 0, 3},     // 151
    };
    Schwellenspiel spiel(1);
    const TSLParameter& sl = spiel.Spielleitung;
    for (const Zeile& z : zeilen) {
        SCOPED_TRACE(std::string(z.menge) + ", " + z.investitionen);
        spiel.Rechnen({{-1, "Marktvolumen", "27"},
                       {0, "Preis", "3"},
                       {0, "Werbung", "0.25"},
                       {0, "Menge", z.menge},
                       {0, "Investitionen", z.investitionen}});
        const TUNParameter& u = spiel.Firma(0);
        ASSERT_EQ(u.Absatz, 1.625f);
        EXPECT_EQ(u.Vorraete, f(D(u.Fertigungsmenge) - 1.625 + 0.5));
        EXPECT_EQ(u.Lageranbauten[0], z.lager);
        EXPECT_EQ(u.Fertigungsanbauten[0], z.fertigung);
        EXPECT_EQ(u.AfaLageranbauten[0], z.lager ? f(D(sl.AkLageranbauten / sl.ZeitLageranbauten)) : 0.0f);
        EXPECT_EQ(u.AfaFertigungsanbauten[0],
                  z.fertigung ? f(D(sl.AkFertigungsgebaeude / sl.ZeitFertigungsgebaeude)) : 0.0f);
        EXPECT_EQ(u.KaufGebaeude, f(D(f(D(sl.AkLageranbauten * z.lager) * 0.000001)) +
                                    D(sl.AkFertigungsgebaeude * z.fertigung) * 0.000001));
    }
}

TEST(FassadeSchwellen, AnbautenFuerDieVerwaltung) {
    // One company at 1.5 DM/m in a market of 27 MDM, advertising 0.25 MDM:
    // first 4.5 MDM, 3 Mio. m; the sales force round6(3 / 6) x 3 = 1.5 MDM,
    // so it sells 6 / 1.5 = 4 Mio. m for 6 MDM. The administration building's
    // capacity (planor1.ini) and the extensions' capacity against that
    // revenue: a shortfall buys whole extensions, rounded up.
    struct Zeile {
        const char *kapazitaet, *anbau;
        uint32_t verwaltung;
    };
    const Zeile zeilen[] = {
        {"7", "10", 0},  // capacity 7 MDM
        {"6", "10", 0},  // just the revenue
        {"5", "10", 1},  // 1 MDM short, a tenth of an extension
        {"4", "1", 2},   // 2 MDM short: two extensions' worth
        {"3", "2", 2},   // 3 MDM short, 1.5 extensions
    };
    for (const Zeile& z : zeilen) {
        SCOPED_TRACE(std::string(z.kapazitaet) + ", " + z.anbau);
        Schwellenspiel spiel(
            1, {{"planor1.ini", std::string("[Spielleitungsparameter default]\naVerwKap=") + z.kapazitaet + "\n"}});
        spiel.Rechnen({{-1, "Marktvolumen", "27"},
                       {-1, "KaVerwaltungsgebäude", z.anbau},
                       {0, "Preis", "1.5"},
                       {0, "Werbung", "0.25"}});
        const TUNParameter& u = spiel.Firma(0);
        const TSLParameter& sl = spiel.Leitung();
        ASSERT_EQ(u.Umsatzerloese, 6.0f);
        EXPECT_EQ(u.Verwaltungsanbauten[0], z.verwaltung);
        EXPECT_EQ(u.AfaVerwaltungsanbauten[0],
                  z.verwaltung ? f(D(sl.AkVerwaltungsgebaeude / sl.ZeitVerwaltungsgebaeude)) : 0.0f);
        EXPECT_EQ(u.KaufGebaeude, f(D(sl.AkVerwaltungsgebaeude * z.verwaltung) * 0.000001));
    }
}

TEST(FassadeSchwellen, LohnzuschlagUeberHundertProzentAuslastung) {
    // The initial situation's 100 machines make 4.05 Mio. m a year; the 70
    // workers left after hires and turnover (73 - trunc(73 x 4.75 %)) are
    // needed at full use, 100 x 0.7 = 69.99999 persons. The staff utilisation
    // is the machine utilisation times that need over the staff, rounded up to
    // a whole percent; above 100 % the wages rise by the overtime premium of
    // 30 % for each percent.
    struct Zeile {
        const char* menge;
        float auslastung;
    };
    const Zeile zeilen[] = {
        {"3.9", 97.0f},      // machines 96.3 % used
        {"4.0499", 100.0f},  // 99.9975 %
        {"4.05", 101.0f},    // the float 4.05 is a little more than 4.05: 100.000005 %
    };
    Schwellenspiel spiel(1);
    const TSLParameter& sl = spiel.Spielleitung;
    const double K = 100 * D(sl.aMKap()) * D(sl.TageProJahr) * 24;
    for (const Zeile& z : zeilen) {
        SCOPED_TRACE(z.menge);
        spiel.Rechnen({{0, "Menge", z.menge}});
        const TUNParameter& u = spiel.Firma(0);
        ASSERT_EQ(u.Fertigungspersonal, 70u);
        const float maschinen = f(D(u.Fertigungsmenge) * 1000000.0 / K * 100.0);
        EXPECT_EQ(f(std::ceil(0.01 * D(maschinen) * (100 * D(sl.aMPers())) / 70 * 100.0)), z.auslastung);
        EXPECT_EQ(u.Personalauslastung, z.auslastung);
        const float loehne = f(70.0 * D(sl.LuG_P) * 0.000001);
        EXPECT_EQ(u.Fertigungsloehne, z.auslastung > 100.0f
                                          ? f(D(loehne) + (D(sl.UeberstdZuschlag) * 0.01 + 1.0) * (0.01 * D(loehne)) *
                                                              (D(z.auslastung) - 100.0))
                                          : loehne);
    }
}
