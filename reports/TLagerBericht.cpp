// Rows, window text and printout of the market, personnel, stock and
// production report.
#include "reports/TLagerBericht.h"

#include "model/Zahlen.h"

using zahlen::d;

namespace {
// Stock value in million DM: unit value times quantity.
float Lagerwert(float stueckwert, float menge) { return zahlen::alsFloat(d(stueckwert) * d(menge)); }
}  // namespace

TLagerBericht::TLagerBericht(const TUNParameter& un, const TPeriodenData& daten) : TUNBerichte(un, daten) {
    MarkerSetzen(105, 60, 1, 70);
    const TUNParameter& p = un;

    auto einzeln = [&](std::size_t i, std::string_view label, std::string wert) {
        Zeile[i] = T(label);
        Spalte3[i] = std::move(wert);
    };
    // Spalte1 is the first department (production) or the quantity.
    auto drei = [&](std::size_t i, std::string_view label, std::string s1, std::string s2, std::string s3) {
        Zeile[i] = T(label);
        Spalte1[i] = std::move(s1);
        Spalte2[i] = std::move(s2);
        Spalte3[i] = std::move(s3);
    };
    auto personen = [&](std::size_t i, std::string_view label, uint32_t fertigung, uint32_t vertrieb,
                        uint32_t verwaltung) {
        drei(i, label, GanzzahlText(fertigung, 3), GanzzahlText(vertrieb, 3), GanzzahlText(verwaltung, 3));
    };
    auto lager = [&](std::size_t i, std::string_view label, float menge, float stueckwert) {
        drei(i, label, Betrag(menge, 2, 7), Betrag(stueckwert, 2, 7), Betrag(Lagerwert(stueckwert, menge), 3, 7));
    };
    auto titel = [&](std::size_t i, std::string_view text) {
        Zeile[i] = Titelrahmen;
        Zeile[i + 1] = T(text);
        Zeile[i + 2] = Titelrahmen;
    };

    titel(0, "\t\tMarktbericht");
    Zeile[3] = Leerzeile;
    einzeln(4, "Preis (DM/m)\t\t", Betrag(p.Preis, 2, 7));
    Zeile[5] = Strich;
    einzeln(6, "Absatz (Mio. m)\t\t", Betrag(p.Absatz, 2, 7));
    Zeile[7] = Strich;
    einzeln(8, "Marktanteil (%)\t\t", Betrag(p.MarktanteilMenge, 2, 7));

    titel(9, "\t\tPersonalbericht");
    Zeile[12] = Leerzeile;
    drei(13, "\t\t", "Fertigung", "Vertrieb", "Verwaltung");
    Zeile[14] = Strich;
    personen(15, "Personalanfangsbestand\t", p.FertigungspersonalAnfang, p.VertriebspersonalAnfang,
             p.VerwaltungspersonalAnfang);
    personen(16, "+\tEinstellungen\t", p.Einstellung, p.VertriebEinstellungen, p.VerwaltungEinstellungen);
    personen(17, "-\tEntlassungen\t", p.Entlassung, p.VertriebEntlassungen, p.VerwaltungEntlassungen);
    // Only the production staff has turnover.
    drei(18, "-\tFluktuation\t", GanzzahlText(p.Fluktuation, 3), Auffuellen("0", 3), Auffuellen("0", 3));
    Zeile[19] = Strich;
    personen(20, "=\tPersonalendbestand\t", p.Fertigungspersonal, p.Vertriebspersonal, p.Verwaltungspersonal);
    Zeile[21] = Doppelstrich;
    drei(22, "freiw. Sozialleistungen (%)\t", Betrag(p.Zusatzkosten, 2, 6), " ", " ");

    titel(23, "\t\tLagerbericht");
    Zeile[26] = Leerzeile;
    drei(27, "1. MATERIAL\t", "Menge", "Einkaufspreis", "Lagerwert");
    drei(28, "\t\t", "(Mio.X-Spulen)", "(DM/Spule)", "(Mio. DM)");
    Zeile[29] = Strich;
    lager(30, "Lageranfangsbestand\t", p.MaterialAnfang, p.MaterialpreisAnfang);
    lager(31, "+\tEinkauf\t", p.MaterialEinkauf, p.MaterialpreisEinkauf);
    lager(32, "-\tVerbrauch\t", p.MaterialVerbrauch, p.MaterialpreisVerbrauch);
    Zeile[33] = Strich;
    lager(34, "=\tLagerendbestand\t", p.Material, p.MaterialpreisEnde);
    Zeile[35] = Doppelstrich;
    drei(36, "2. FERTIGPRODUKTE\t", "Menge", "Herstellungs-", "Lagerwert");
    drei(37, "\t\t", "(Mio. m)", "aufwand", "(Mio. DM)");
    drei(38, "\t\t", "", "(DM/m)", "");
    Zeile[39] = Strich;
    lager(40, "Lageranfangsbestand\t", p.FertigprodukteAnfang, p.HerstellkostenAnfang);
    lager(41, "+\tFertigung / Zukauf\t", p.FertigprodukteZugang, p.HerstellkostenZugang);
    lager(42, "-\tAbsatz\t", p.FertigprodukteAbgang, p.HerstellkostenAbgang);
    Zeile[43] = Strich;
    lager(44, "=\tLagerendbestand\t", p.Vorraete, p.Herstella_pro_Stck);

    titel(45, "\t\tFertigungsbericht");
    Zeile[48] = Leerzeile;
    einzeln(49, "Fertigung (Mio. m)\t\t", Betrag(p.Fertigungsmenge, 2, 8));
    Zeile[50] = Strich;
    einzeln(51, "Vorhandene Maschinen\t\t", GanzzahlText(p.VorhandeneMaschinen, 5));
    einzeln(52, "Vorhandenes Personal\t\t", GanzzahlText(p.Fertigungspersonal, 5));
    Zeile[53] = Strich;
    einzeln(54, "Maschinenauslastung (%)\t\t", Betrag(p.Maschinenauslastung, 2, 8));
    einzeln(55, "Personalauslastung (%)\t\t", Betrag(p.Personalauslastung, 2, 8));
    Zeile[56] = Strich;
}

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
    ZeilenMalen(
        dc, layout, kZeilen, [this](std::size_t i) { return Zeile[i]; },
        [this](std::size_t i) {
            return std::vector<std::string_view>{Spalte1[i], Spalte2[i], Spalte3[i]};
        });
}
