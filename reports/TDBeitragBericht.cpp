// The split of the cost types, the contribution margin and the rows of its
// report.
#include "reports/TDBeitragBericht.h"

#include <optional>
#include <vector>

#include "model/Zahlen.h"

namespace {

using zahlen::alsFloat;
using zahlen::d;

// One cost type in the split: its label, the split text and the two parts (a
// part the cost type does not have is left out of its column).
struct Kostenanteil {
    const char* Beschriftung;  // UTF-8
    const char* Aufteilung;
    std::optional<float> Variabel;
    std::optional<float> Fix;
};

// A part of a cost type as the report holds it: the share in double, stored
// as a float.
float Anteil(float kosten, double faktor) { return alsFloat(d(kosten) * faktor); }

std::array<Kostenanteil, 14> Aufteilen(const TUNParameter& u) {
    const auto geteilt = [](const char* beschriftung, const char* aufteilung, float kosten, double variabel,
                            double fix) {
        return Kostenanteil{beschriftung, aufteilung, Anteil(kosten, variabel), Anteil(kosten, fix)};
    };
    return {{
        {"Materialaufwendungen", "", u.KostenRHB, std::nullopt},
        {"Fertigprodukte", "", u.KostenFertigprodukte, std::nullopt},
        geteilt("Löhne", "60% / 40%", u.KostenLoehne, 0.6, 0.4),
        {"Gehälter", "", std::nullopt, u.KostenGehaelter},
        geteilt("freiw. Sozialleistungen", "30% / 70%", u.KostenSozialleistungen, 0.3, 0.7),
        geteilt("Sonst. Personalkosten", "30% / 70%", u.KostenSonstPersonal, 0.3, 0.7),
        {"Kalk. Abschreibungen", "", std::nullopt, alsFloat(d(u.KalkAfaGebaeude) + d(u.KalkAfaMaschinen))},
        geteilt("Sonst. Geschäftskosten", "40% / 60%", u.SonstGeschaeftskosten, 0.4, 0.6),
        geteilt("Sachkosten für Werbung", "40% / 60%", u.SachkostenWerbung, 0.4, 0.6),
        geteilt("Sachkosten für F & E", "40% / 60%", u.SachkostenFuE, 0.4, 0.6),
        geteilt("Steuern", "60% / 40%", u.KostenSteuern, 0.6, 0.4),
        {"Kalk. Zinsen", "", std::nullopt, u.KalkZinsen},
        {"sonst. fixe Kosten", "", std::nullopt, u.KostenSonstFix},
        {"sonst. var. Kosten", "", u.KostenSonstVariabel, std::nullopt},
    }};
}

// The quotient as a float, or 0 where the divisor reads as zero with the
// stellen decimals the report shows it with.
float Quotient(float zaehler, float nenner, int stellen) {
    if (ZeigtNull(nenner, stellen)) return 0.0f;
    return alsFloat(d(zaehler) / d(nenner));
}

Deckungsbeitrag Rechnen(const TUNParameter& u, const std::array<Kostenanteil, 14>& anteile) {
    Deckungsbeitrag db;
    // Summed in the order of the rows.
    for (const Kostenanteil& a : anteile) {
        if (a.Variabel) db.VariableKosten = alsFloat(d(db.VariableKosten) + d(*a.Variabel));
        if (a.Fix) db.FixeKosten = alsFloat(d(db.FixeKosten) + d(*a.Fix));
    }
    db.Beitrag = alsFloat(d(u.Umsatzerloese) - d(db.VariableKosten));
    // The quantity is shown in million metres with three decimals, the
    // margin per metre in DM with two.
    db.VariableKostenProM = Quotient(db.VariableKosten, u.Fertigungsmenge, 3);
    db.BeitragProM = Quotient(db.Beitrag, u.Fertigungsmenge, 3);
    db.Betriebsgewinn = alsFloat(d(db.Beitrag) - d(db.FixeKosten));
    db.Gewinnschwelle = Quotient(db.FixeKosten, db.BeitragProM, 2);
    return db;
}

// Every number of the report is padded to 6 digits.
std::string Zahl(float x, int stellen) { return Betrag(x, stellen, 6); }

}  // namespace

TDBeitragBericht::TDBeitragBericht(const TUNParameter& un, const TPeriodenData& daten) : TUNBerichte(un, daten) {
    MarkerSetzen(143, 82, 1, 96);
    const std::array<Kostenanteil, 14> anteile = Aufteilen(un);
    Werte = Rechnen(un, anteile);
    const Deckungsbeitrag& d = Werte;

    struct Zeilentext {
        std::string Beschriftung, Eins, Zwei, Drei;
    };
    std::vector<Zeilentext> zeilen = {
        {Titelrahmen, "", "", ""},
        {T("\t\tDeckungsbeitragsrechnung"), "", "", ""},
        {Titelrahmen, "", "", ""},
        {Leerzeile, "", "", ""},
        {"Kostenarten", "var. / fix", "var. Kosten", "fixe Kosten"},
        {Strich, "", "", ""},
    };
    for (const Kostenanteil& a : anteile) {
        zeilen.push_back(
            {T(a.Beschriftung), a.Aufteilung, a.Variabel ? Zahl(*a.Variabel, 3) : "", a.Fix ? Zahl(*a.Fix, 3) : ""});
    }
    const float menge = un.Fertigungsmenge;
    const std::vector<Zeilentext> ergebnis = {
        {Strich, "", "", ""},
        {"Summe", "", Zahl(d.VariableKosten, 3), Zahl(d.FixeKosten, 3)},
        {Doppelstrich, "", "", ""},
        {Leerzeile, "", "", ""},
        {Leerzeile, "", "", ""},
        {"", "Mio. m", "DM/m", "Mio. DM"},
        {Strich, "", "", ""},
        {T("Umsatzerlöse"), Zahl(menge, 3), Zahl(un.Preis, 2), Zahl(un.Umsatzerloese, 3)},
        {"-   var. Kosten", Zahl(menge, 3), Zahl(d.VariableKostenProM, 2), Zahl(d.VariableKosten, 3)},
        {Strich, "", "", ""},
        {"Deckungsbeitrag", "", Zahl(d.BeitragProM, 2), Zahl(d.Beitrag, 3)},
        {"-   fixe Kosten", "", "", Zahl(d.FixeKosten, 3)},
        {Strich, "", "", ""},
        {"Betriebsgewinn", "", "", ""},
        {"(umsatzbezogen)", "", "", Zahl(d.Betriebsgewinn, 3)},
        {Doppelstrich, "", "", ""},
        {Leerzeile, "", "", ""},
        {Leerzeile, "", "", ""},
        {"", "", "", "Break-even-Point"},
        {"Deckungsbeitrag", "fixe Kosten", "", "(Gewinnschwellenmenge)"},
        {"(DM/m)", "(Mio. DM)", "", "(Mio. m)"},
        {Strich, "", "", ""},
        // The contribution per metre stands in the label column.
        {Zahl(d.BeitragProM, 2), Zahl(d.FixeKosten, 3), "---->", Zahl(d.Gewinnschwelle, 3)},
        {Doppelstrich, "", "", ""},
    };
    zeilen.insert(zeilen.end(), ergebnis.begin(), ergebnis.end());

    for (std::size_t i = 0; i < zeilen.size() && i < kZeilen; ++i) {
        Zeile[i] = zeilen[i].Beschriftung;
        Spalte1[i] = zeilen[i].Eins;
        Spalte2[i] = zeilen[i].Zwei;
        Spalte3[i] = zeilen[i].Drei;
    }
}

std::string TDBeitragBericht::GetText() const {
    return TextAusSpalten(kZeilen, "\t", Zeile, Spalte1, Spalte2, Spalte3);
}

void TDBeitragBericht::Print(Zeichenflaeche& dc) {
    TUNBerichte::Print(dc);
    // One label stop of 310 that repeats; the three columns end 300 design
    // units apart.
    static const Zeilenlayout layout{280, 12, {{310, false}}, {{1200}, {900}, {600}}};
    ZeilenMalen(
        dc, layout, kZeilen, [this](std::size_t i) { return Zeile[i]; },
        [this](std::size_t i) {
            return std::vector<std::string_view>{Spalte1[i], Spalte2[i], Spalte3[i]};
        });
}
