// Rows, window text and printout of the profit and loss statement.
#include "reports/TGundVBericht.h"

#include "model/Zahlen.h"

using zahlen::d;

TGundVBericht::TGundVBericht(const TUNParameter& un, const TPeriodenData& daten) : TUNBerichte(un, daten) {
    MarkerSetzen(105, 60, 84, 70);
    const TUNParameter& p = un;
    const float forschung = zahlen::alsFloat(d(p.Oekologieaufwand) + d(p.Technologieaufwand));

    auto zeile = [&](std::size_t i, std::string_view label, float wert) {
        Zeile[i] = T(label);
        Wert[i] = Betrag(wert, 3, 7);
    };

    Zeile[0] = Titelrahmen;
    Zeile[1] = T("\t\tGewinn- und Verlustrechnung GKV (§275 HGB)");
    Zeile[2] = Titelrahmen;
    Zeile[3] = Leerzeile;
    zeile(4, "\t\tUmsatzerlöse\t", p.Umsatzerloese);
    zeile(5, "\t+\tBestandsveränderungen\t", p.Bestandsveraenderungen);
    Zeile[6] = Strich;
    zeile(7, "1\t=\tGesamtleistung\t", p.Gesamtleistung);
    Zeile[8] = Doppelstrich;
    zeile(9, "\t\tMaterialaufwand\t", p.Materialaufwand);
    Zeile[10] = Leerzeile;
    zeile(11, "\t+\tPersonalaufwand\t", p.Personalaufwand);
    zeile(12, "\t\tdavon Fertigungslöhne\t", p.Fertigungsloehne);
    zeile(13, "\t\t          freiwillige Sozialleistungen\t", p.FreiwSozialleistungen);
    zeile(14, "\t\t          Sonstige Personalaufwendungen\t", p.SonstPersonalaufwand);
    Zeile[15] = Leerzeile;
    Zeile[16] = T("\t+\tAbschreibungen auf");
    zeile(17, "\t\tGebäude\t", p.AbschreibungGebaeude);
    zeile(18, "\t\tMaschinen\t", p.AbschreibungMaschinen);
    Zeile[19] = Leerzeile;
    zeile(20, "\t+\tForschungs- und Entwicklungsaufwand\t", forschung);
    zeile(21, "\t\tdavon Ökologie\t", p.Oekologieaufwand);
    zeile(22, "\t\t          Technologie\t", p.Technologieaufwand);
    Zeile[23] = Leerzeile;
    zeile(24, "\t+\tsonstige betriebl. Aufwendungen\t", p.SonstBetrieblAufwand);
    Zeile[25] = Strich;
    zeile(26, "2\t=\tHerstellungsaufwand\t", p.Herstellaufwand);
    Zeile[27] = Doppelstrich;
    zeile(28, "3\t-\tWerbung und Marktforschung\t", p.WerbungMarktforschung);
    Zeile[29] = Leerzeile;
    zeile(30, "\t-\tVertriebsaufwand\t", p.Vertriebsaufwand);
    Zeile[31] = Leerzeile;
    zeile(32, "\t-\tVerwaltungsaufwand\t", p.Verwaltungsaufwand);
    Zeile[33] = Strich;
    zeile(34, "4=1-2-3\t=\tBetriebsergebnis\t", p.Betriebsergebnis);
    Zeile[35] = Doppelstrich;
    zeile(36, "\t\tZinsertrag\t", p.Zinsertrag);
    zeile(37, "\t-\tZinsaufwand\t", p.Zinsaufwand);
    Zeile[38] = Strich;
    zeile(39, "5\t=\tZinsergebnis\t", p.Zinsergebnis);
    Zeile[40] = Balken;
    zeile(41, "6=4+5\t=\tErgebnis der gewöhnlichen Geschäftstätigkeit\t", p.ErgebnisGewGeschaeft);
    Zeile[42] = Balken;
    zeile(43, "\t\taußerordentlicher Ertrag\t", p.AoErtrag);
    zeile(44, "\t-\taußerordentlicher Aufwand\t", p.AoAufwand);
    Zeile[45] = Balken;
    zeile(46, "7\t=\taußerordentliches Ergebnis\t", p.AoErgebnis);
    Zeile[47] = Balken;
    zeile(48, "8=6+7\t=\tJahresüberschuß/-fehlbetrag vor Steuern\t", p.JahresueberschussVorSteuern);
    Zeile[49] = Doppelstrich;
    zeile(50, "9\t-\tSteuern\t", p.Steuern);
    Zeile[51] = Balken;
    zeile(52, "10=8-9\t=\tJahresüberschuß/-fehlbetrag nach Steuern\t", p.JahresueberschussNachSteuern);
    Zeile[53] = Leerzeile;
    Zeile[54] = Titelrahmen;
    Zeile[55] = "\t\tErgebnisverwendung (in Mio DM)";
    Zeile[56] = Titelrahmen;
    Zeile[57] = Leerzeile;
    // The appropriation starts again from the result after taxes.
    zeile(58, "\t\tJahresüberschuß\t", p.JahresueberschussNachSteuern);
    zeile(59, "\t+\tGewinn-/Verlustvortrag des Vorjahres\t", p.GewinnvortragVorjahr);
    zeile(60, "\t-\tEinstellung in die Gewinnrücklagen\t", p.EinstellungInDieRcklagen);
    zeile(61, "11\t=\tBilanzgewinn/-verlust\t", p.Bilanzgewinn);
    Zeile[62] = Doppelstrich;
    zeile(63, "\t-\tauszuschüttender Betrag\t", p.Ausschüttung);
    zeile(64, "12\t=\tGewinn-/Verlustvortrag\t", p.GewinnVerlustvortrag);
    Zeile[65] = Doppelstrich;
}

std::string TGundVBericht::GetText() const { return TextAusSpalten(kZeilen, "", Zeile, Wert); }

void TGundVBericht::Print(Zeichenflaeche& dc) {
    TUNBerichte::Print(dc);
    // One unit less line advance than the other company reports, so that the
    // statement and the appropriation fit one page.
    const Zeilenlayout layout{80, 11, {{310}, {360}}, {{150}}};
    ZeilenMalen(
        dc, layout, kZeilen, [this](std::size_t i) { return Zeile[i]; },
        [this](std::size_t i) { return std::vector<std::string_view>{Wert[i]}; });
}
