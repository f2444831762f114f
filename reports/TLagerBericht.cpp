// Rows, window text and printout of the market, personnel, stock and
// production report.
#include "reports/TLagerBericht.h"

#include "model/Zahlen.h"

using zahlen::d;

namespace {
// Stock value in million DM: unit value times quantity.
float Lagerwert(float stueckwert, float menge) { return zahlen::alsFloat(d(stueckwert) * d(menge)); }
}  // namespace

// Fills the row arrays once from top to bottom; GetText and Print only read them afterwards. The
// calls below take 57 rows (0 to 56) of the 61, and their order is the order on the sheet, so
// inserting a call shifts all later rows.
TLagerBericht::TLagerBericht(const TUNParameter& un, const TPeriodenData& daten) : TUNBerichte(un, daten) {
    MarkerSetzen(105, 60, 1, 70);
    const TUNParameter& p = un;

    // The rows in order: z is the next row.
    std::size_t z = 0;
    // Stores the label and moves on to the next row. Nothing checks z against the array size, so
    // added rows must fit into kZeilen.
    auto neu = [&](std::string text) { Zeile[z++] = std::move(text); };
    auto einzeln = [&](std::string_view label, std::string wert) {
        // The value goes in before neu, because neu advances z; the other way round it would land
        // one row below its label.
        Spalte3[z] = std::move(wert);
        neu(T(label));
    };
    // Spalte1 is the first department (production) or the quantity.
    auto drei = [&](std::string_view label, std::string s1, std::string s2, std::string s3) {
        Spalte1[z] = std::move(s1);
        Spalte2[z] = std::move(s2);
        Spalte3[z] = std::move(s3);
        neu(T(label));
    };
    // Three-digit padding makes up for narrow blanks: 45 is 1112 units wide and gets two blanks of
    // 278 to reach 1668.
    auto personen = [&](std::string_view label, uint32_t fertigung, uint32_t vertrieb, uint32_t verwaltung) {
        drei(label, GanzzahlText(fertigung, 3), GanzzahlText(vertrieb, 3), GanzzahlText(verwaltung, 3));
    };
    // The value is computed from the unrounded floats, so it can differ from the product of the
    // printed figures: 1.234 times 2.344 shows 1,23 and 2,34 but 2,892, not 2,878.
    auto lager = [&](std::string_view label, float menge, float stueckwert) {
        drei(label, Betrag(menge, 2, 7), Betrag(stueckwert, 2, 7), Betrag(Lagerwert(stueckwert, menge), 3, 7));
    };
    auto titel = [&](std::string_view text) {
        neu(Titelrahmen);
        neu(T(text));
        neu(Titelrahmen);
    };

    titel("\t\tMarktbericht");
    neu(Leerzeile);
    einzeln("Preis (DM/m)\t\t", Betrag(p.Preis, 2, 7));
    neu(Strich);
    einzeln("Absatz (Mio. m)\t\t", Betrag(p.Absatz, 2, 7));
    neu(Strich);
    einzeln("Marktanteil (%)\t\t", Betrag(p.MarktanteilMenge, 2, 7));

    titel("\t\tPersonalbericht");
    neu(Leerzeile);
    drei("\t\t", "Fertigung", "Vertrieb", "Verwaltung");
    neu(Strich);
    personen("Personalanfangsbestand\t", p.FertigungspersonalAnfang, p.VertriebspersonalAnfang,
             p.VerwaltungspersonalAnfang);
    personen("+\tEinstellungen\t", p.Einstellung, p.VertriebEinstellungen, p.VerwaltungEinstellungen);
    personen("-\tEntlassungen\t", p.Entlassung, p.VertriebEntlassungen, p.VerwaltungEntlassungen);
    // Only the production staff has turnover.
    drei("-\tFluktuation\t", GanzzahlText(p.Fluktuation, 3), Auffuellen("0", 3), Auffuellen("0", 3));
    neu(Strich);
    personen("=\tPersonalendbestand\t", p.Fertigungspersonal, p.Vertriebspersonal, p.Verwaltungspersonal);
    neu(Doppelstrich);
    // The rate is given for production only; the other two columns hold a blank.
    drei("freiw. Sozialleistungen (%)\t", Betrag(p.Zusatzkosten, 2, 6), " ", " ");

    titel("\t\tLagerbericht");
    neu(Leerzeile);
    drei("1. MATERIAL\t", "Menge", "Einkaufspreis", "Lagerwert");
    drei("\t\t", "(Mio.X-Spulen)", "(DM/Spule)", "(Mio. DM)");
    neu(Strich);
    lager("Lageranfangsbestand\t", p.MaterialAnfang, p.MaterialpreisAnfang);
    lager("+\tEinkauf\t", p.MaterialEinkauf, p.MaterialpreisEinkauf);
    lager("-\tVerbrauch\t", p.MaterialVerbrauch, p.MaterialpreisVerbrauch);
    neu(Strich);
    // The closing row comes from its own fields and is not summed from the rows above, so the last
    // decimals need not add up exactly.
    lager("=\tLagerendbestand\t", p.Material, p.MaterialpreisEnde);
    neu(Doppelstrich);
    drei("2. FERTIGPRODUKTE\t", "Menge", "Herstellungs-", "Lagerwert");
    drei("\t\t", "(Mio. m)", "aufwand", "(Mio. DM)");
    drei("\t\t", "", "(DM/m)", "");
    neu(Strich);
    lager("Lageranfangsbestand\t", p.FertigprodukteAnfang, p.HerstellkostenAnfang);
    lager("+\tFertigung / Zukauf\t", p.FertigprodukteZugang, p.HerstellkostenZugang);
    lager("-\tAbsatz\t", p.FertigprodukteAbgang, p.HerstellkostenAbgang);
    neu(Strich);
    lager("=\tLagerendbestand\t", p.Vorraete, p.Herstella_pro_Stck);

    titel("\t\tFertigungsbericht");
    neu(Leerzeile);
    einzeln("Fertigung (Mio. m)\t\t", Betrag(p.Fertigungsmenge, 2, 8));
    neu(Strich);
    einzeln("Vorhandene Maschinen\t\t", GanzzahlText(p.VorhandeneMaschinen, 5));
    // The same field as the production staff's closing figure in the personnel table, so the two
    // always agree.
    einzeln("Vorhandenes Personal\t\t", GanzzahlText(p.Fertigungspersonal, 5));
    neu(Strich);
    einzeln("Maschinenauslastung (%)\t\t", Betrag(p.Maschinenauslastung, 2, 8));
    einzeln("Personalauslastung (%)\t\t", Betrag(p.Personalauslastung, 2, 8));
    neu(Strich);
}

// The label brings its own tabs, which place Spalte3; both further tabs are written even for empty
// columns. Unused rows therefore still give two tabs and a line end.
std::string TLagerBericht::GetText() const {
    std::string text;
    for (std::size_t i = 0; i < kZeilen; ++i) {
        text += Zeile[i];
        text += Spalte3[i];
        text += '\t';
        text += Spalte2[i];
        text += '\t';
        text += Spalte1[i];
        text += Zeilenende;
    }
    return text;
}

void TLagerBericht::Print(Zeichenflaeche& dc) {
    TUNBerichte::Print(dc);
    // Stops in this order; those left of the pen are passed over, so the
    // last four only serve labels that run past the value columns.
    const Zeilenlayout layout{200,
                              12,
                              {{200}, {1050, true}, {550, true}, {150, true}, {1750}, {1751}, {1752}, {1753}},
                              {{150}, {550}, {1050}}};
    // The values must come in the order of the layout's three value positions: Spalte1 at 150,
    // Spalte2 at 550, Spalte3 at 1050. The views point into the member strings, which must stay
    // unchanged while the rows are drawn.
    ZeilenMalen(
        dc, layout, kZeilen, [this](std::size_t i) { return Zeile[i]; },
        [this](std::size_t i) {
            return std::vector<std::string_view>{Spalte1[i], Spalte2[i], Spalte3[i]};
        });
}
