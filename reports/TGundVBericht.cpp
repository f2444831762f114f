// Rows, window text and printout of the profit and loss statement.
#include "reports/TGundVBericht.h"

#include "model/Zahlen.h"

using zahlen::d;

// Builds the income statement and the appropriation of the result as parallel label and amount
// rows, once, in the constructor. Two local helpers append rows from a shared counter, so the
// order of the calls is the order on the page. Window text and printout later read the stored rows
// and do no arithmetic, so a new report object is needed to show changed company figures.
TGundVBericht::TGundVBericht(const TUNParameter& un, const TPeriodenData& daten) : TUNBerichte(un, daten) {
    // Run lengths of the marker rows: 105 '-', 60 '=', 84 '*' and 70 'x'.
    MarkerSetzen(105, 60, 84, 70);
    const TUNParameter& p = un;
    const float forschung = zahlen::alsFloat(d(p.Oekologieaufwand) + d(p.Technologieaufwand));

    // The rows in order: z is the next row.
    std::size_t z = 0;
    // Advances z without a bounds check. The calls below fill rows 0 to 65, so adding more than
    // one row means raising kZeilen as well.
    auto neu = [&](std::string text) { Zeile[z++] = std::move(text); };
    // The amount must be stored before neu runs, because neu advances z; the other way round, each
    // amount would land one row below its label. For 1.25 the number text " 1,250" is 2780 units
    // wide, and four blanks bring it to 7 * 556 = 3892.
    auto zeile = [&](std::string_view label, float wert) {
        Wert[z] = Betrag(wert, 3, 7);
        neu(T(label));
    };

    neu(Titelrahmen);
    neu(T("\t\tGewinn- und Verlustrechnung GKV (§275 HGB)"));
    neu(Titelrahmen);
    neu(Leerzeile);
    // Labels with an amount end in a tab, since the amount follows the label with no separator.
    zeile("\t\tUmsatzerlöse\t", p.Umsatzerloese);
    zeile("\t+\tBestandsveränderungen\t", p.Bestandsveraenderungen);
    neu(Strich);
    zeile("1\t=\tGesamtleistung\t", p.Gesamtleistung);
    neu(Doppelstrich);
    zeile("\t\tMaterialaufwand\t", p.Materialaufwand);
    neu(Leerzeile);
    zeile("\t+\tPersonalaufwand\t", p.Personalaufwand);
    zeile("\t\tdavon Fertigungslöhne\t", p.Fertigungsloehne);
    zeile("\t\t          freiwillige Sozialleistungen\t", p.FreiwSozialleistungen);
    zeile("\t\t          Sonstige Personalaufwendungen\t", p.SonstPersonalaufwand);
    neu(Leerzeile);
    // Heading only: its amount stays empty, and the two rows below carry the figures.
    neu(T("\t+\tAbschreibungen auf"));
    zeile("\t\tGebäude\t", p.AbschreibungGebaeude);
    zeile("\t\tMaschinen\t", p.AbschreibungMaschinen);
    neu(Leerzeile);
    zeile("\t+\tForschungs- und Entwicklungsaufwand\t", forschung);
    zeile("\t\tdavon Ökologie\t", p.Oekologieaufwand);
    zeile("\t\t          Technologie\t", p.Technologieaufwand);
    neu(Leerzeile);
    zeile("\t+\tsonstige betriebl. Aufwendungen\t", p.SonstBetrieblAufwand);
    neu(Strich);
    zeile("2\t=\tHerstellungsaufwand\t", p.Herstellaufwand);
    neu(Doppelstrich);
    zeile("3\t-\tWerbung und Marktforschung\t", p.WerbungMarktforschung);
    neu(Leerzeile);
    zeile("\t-\tVertriebsaufwand\t", p.Vertriebsaufwand);
    neu(Leerzeile);
    zeile("\t-\tVerwaltungsaufwand\t", p.Verwaltungsaufwand);
    neu(Strich);
    // The formula is just label text; the amount is the stored field, and nothing here checks it
    // against rows 1 to 3.
    zeile("4=1-2-3\t=\tBetriebsergebnis\t", p.Betriebsergebnis);
    neu(Doppelstrich);
    zeile("\t\tZinsertrag\t", p.Zinsertrag);
    zeile("\t-\tZinsaufwand\t", p.Zinsaufwand);
    neu(Strich);
    zeile("5\t=\tZinsergebnis\t", p.Zinsergebnis);
    neu(Balken);
    zeile("6=4+5\t=\tErgebnis der gewöhnlichen Geschäftstätigkeit\t", p.ErgebnisGewGeschaeft);
    neu(Balken);
    zeile("\t\taußerordentlicher Ertrag\t", p.AoErtrag);
    zeile("\t-\taußerordentlicher Aufwand\t", p.AoAufwand);
    neu(Balken);
    zeile("7\t=\taußerordentliches Ergebnis\t", p.AoErgebnis);
    neu(Balken);
    zeile("8=6+7\t=\tJahresüberschuß/-fehlbetrag vor Steuern\t", p.JahresueberschussVorSteuern);
    neu(Doppelstrich);
    zeile("9\t-\tSteuern\t", p.Steuern);
    neu(Balken);
    zeile("10=8-9\t=\tJahresüberschuß/-fehlbetrag nach Steuern\t", p.JahresueberschussNachSteuern);
    neu(Leerzeile);
    neu(Titelrahmen);
    neu("\t\tErgebnisverwendung (in Mio DM)");
    neu(Titelrahmen);
    neu(Leerzeile);
    // The appropriation starts again from the result after taxes.
    zeile("\t\tJahresüberschuß\t", p.JahresueberschussNachSteuern);
    zeile("\t+\tGewinn-/Verlustvortrag des Vorjahres\t", p.GewinnvortragVorjahr);
    zeile("\t-\tEinstellung in die Gewinnrücklagen\t", p.EinstellungInDieRcklagen);
    zeile("11\t=\tBilanzgewinn/-verlust\t", p.Bilanzgewinn);
    neu(Doppelstrich);
    zeile("\t-\tauszuschüttender Betrag\t", p.Ausschuettung);
    zeile("12\t=\tGewinn-/Verlustvortrag\t", p.GewinnVerlustvortrag);
    neu(Doppelstrich);
}

std::string TGundVBericht::GetText() const { return TextAusSpalten(kZeilen, "", Zeile, Wert); }

void TGundVBericht::Print(Zeichenflaeche& dc) {
    TUNBerichte::Print(dc);
    // One unit less line advance than the other company reports, so that the
    // statement and the appropriation fit one page.
    const Zeilenlayout layout{80, 11, {{310}, {360}}, {{150}}};
    // The views point into Wert, so the amounts must not change while the rows are drawn.
    ZeilenMalen(
        dc, layout, kZeilen, [this](std::size_t i) { return Zeile[i]; },
        [this](std::size_t i) { return std::vector<std::string_view>{Wert[i]}; });
}
