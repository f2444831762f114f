// Revenue and expenses, the profit and loss statement (total cost format) and
// the appropriation of profit.
#include "FibuSchritte.h"
#include "FibuZahlen.h"

namespace fibu {

using zahlen::d;
using zahlen::feld;

void UmsatzBuchen(TUNParameter& un) { un.Umsatzerloese = feld(d(un.Preis) * d(un.Absatz)); }

void MaterialaufwandBuchen(TUNParameter& un, const TSLParameter& sl) {
    un.Materialaufwand = feld(d(un.MaterialVerbrauch) * d(sl.RHB));
}

void UebrigeAufwendungen(TUNParameter& un, const TSLParameter& sl) {
    un.SonstVariableKosten = feld(d(sl.SonstKosten) * d(un.Fertigungsmenge));
    un.SonstFixeKosten = sl.nFertSonstFixkosten;
    // The record's further other operating expense is nowhere set and adds a
    // zero term (it stays in the sum for a record that carries one).
    un.SonstBetrieblAufwand = feld(d(un.SonstVariableKosten) + d(un.SonstFixeKosten) + d(un.SonstAufwandWeitere));

    // A market research report costs 0.08 MDM.
    un.WerbungMarktforschung = feld(d(un.Marktforschung) * 0.08 + d(un.Werbung));
    un.Oekologieaufwand = un.Oekologie;
    un.Technologieaufwand = un.Technologie;

    // Sales staff at the decided headcount with 5 % on top; administration at
    // its rate of the revenue.
    un.Vertriebsaufwand = feld(produkt(un.Vertrieb, sl.LuG_V) * 1.05 * 0.000001);
    un.Verwaltungsaufwand = feld(d(sl.Verwaltung) * d(un.Umsatzerloese) * 0.01);

    // Interest on the opening balance.
    un.Zinsertrag = feld(d(un.BilanzWertpapiere) * d(sl.Wertpapiere) * 0.01);
    un.Zinsaufwand = feld(d(un.KKredit) * d(sl.KurzfrKredite) * 0.01 + d(un.LKredit) * d(sl.LangfrKredite) * 0.01);

    // Extraordinary items the game leader entered for this company; the
    // extraordinary expense adds to the loss on machine sales.
    const int i = un.Unternehmen;
    const bool gueltig = i >= 0 && i < 6;
    const float ertrag = gueltig ? sl.aoErtraege[i] : 0.0f;
    const float aufwand = gueltig ? sl.aoAufwendungen[i] : 0.0f;
    un.AoErtrag = ertrag;
    un.AoEinzahlungen = ertrag;
    un.AoAufwand = feld(d(un.AoAufwand) + d(aufwand));
    un.AoAuszahlungen = aufwand;
}

void HerstellaufwandBuchen(TUNParameter& un) {
    un.Herstellaufwand = feld(d(un.Materialaufwand) + d(un.Fertigungsloehne) + d(un.FreiwSozialleistungen) +
                              d(un.SonstPersonalaufwand) + d(un.AbschreibungGebaeude) + d(un.AbschreibungMaschinen) +
                              d(un.Oekologieaufwand) + d(un.Technologieaufwand) + d(un.SonstBetrieblAufwand));
}

void ErgebnisRechnen(TUNParameter& un, const TSLParameter& sl) {
    un.Gesamtleistung = feld(d(un.Umsatzerloese) + d(un.Bestandsveraenderungen));
    un.Betriebsaufwand =
        feld(d(un.Herstellaufwand) + d(un.WerbungMarktforschung) + d(un.Vertriebsaufwand) + d(un.Verwaltungsaufwand));
    un.Betriebsergebnis = feld(d(un.Gesamtleistung) - d(un.Betriebsaufwand));
    un.Zinsergebnis = feld(d(un.Zinsertrag) - d(un.Zinsaufwand));
    un.ErgebnisGewGeschaeft = feld(d(un.Betriebsergebnis) + d(un.Zinsergebnis));
    un.AoErgebnis = feld(d(un.AoErtrag) - d(un.AoAufwand));
    un.JahresueberschussVorSteuern = feld(d(un.ErgebnisGewGeschaeft) + d(un.AoErgebnis));
    // Only a profit is taxed.
    un.Steuern =
        un.JahresueberschussVorSteuern > 0.0f ? feld(d(un.JahresueberschussVorSteuern) * d(sl.StGewinn) * 0.01) : 0.0f;
    un.JahresueberschussNachSteuern = feld(d(un.JahresueberschussVorSteuern) - d(un.Steuern));
}

void Gewinnverwendung(TUNParameter& un) {
    un.GewinnvortragVorjahr = un.GewinnVerlustvortrag;
    un.EinstellungRuecklagenVorjahr = un.EinstellungInDieRcklagen;
    un.DividendenVorjahr = un.Ausschuettung;

    // A profit that covers the dividend owed (this period's plan included) pays
    // it in full and puts the rest into the revenue reserves; a smaller profit
    // is paid out completely and the rest stays owed; a loss is carried forward
    // and nothing is paid.
    un.Bilanzgewinn = feld(d(un.JahresueberschussNachSteuern) + d(un.GewinnvortragVorjahr));
    un.SummeDividende = feld(d(un.GeplanteDivid) + d(un.SummeDividende));
    un.EinstellungInDieRcklagen = feld(d(un.Bilanzgewinn) - d(un.SummeDividende));
    float ausschuettung;
    if (un.EinstellungInDieRcklagen >= 0.0f) {
        ausschuettung = un.SummeDividende;
        un.SummeDividende = 0.0f;
        un.Bilanzgewinn = feld(d(un.Bilanzgewinn) - d(un.EinstellungInDieRcklagen));
    } else {
        un.EinstellungInDieRcklagen = 0.0f;
        if (un.Bilanzgewinn >= 0.0f) {
            ausschuettung = un.Bilanzgewinn;
            un.SummeDividende = feld(d(un.SummeDividende) - d(ausschuettung));
        } else {
            ausschuettung = 0.0f;
        }
    }
    // Paid out in the next period.
    un.Ausschuettung = ausschuettung;
    un.GewinnVerlustvortrag = feld(d(un.Bilanzgewinn) - d(un.Ausschuettung));
}

}  // namespace fibu
