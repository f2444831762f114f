// The period driver: the market model over all companies, then each company's
// accounts, then the game leader's tables Periodenverlauf and Firmendaten.
#include "Periodenrechnung.h"

#include <algorithm>

#include "FibuZahlen.h"
#include "Marktmodell.h"

namespace {

// The history of the company in the slot's own set of rows.
void VerlaufSchreiben(float (&verlauf)[12][6], int i, const TUNParameter& u, float note) {
    verlauf[0][i] = u.Preis;
    verlauf[1][i] = u.Absatz;
    verlauf[2][i] = u.MarktanteilMenge;
    verlauf[3][i] = u.Umsatzerloese;
    verlauf[4][i] = u.MarktanteilWert;
    verlauf[5][i] = note;
    verlauf[6][i] = u.Zinsaufwand;
    verlauf[7][i] = u.DividendenVorjahr;
    verlauf[8][i] = u.Steuern;
    verlauf[9][i] = u.KaufMaschinen;
    verlauf[10][i] = zahlen::feld(zahlen::d(u.KostenLoehne) + zahlen::d(u.KostenGehaelter) +
                                  zahlen::d(u.KostenSonstPersonal) + zahlen::d(u.KostenSozialleistungen));
    verlauf[11][i] = u.JahresueberschussNachSteuern;
}

// The company's figures of the current period; rows 7 to 12 are counts.
void FirmendatenSchreiben(TFirmenwert (&daten)[31][6], int i, const TUNParameter& u) {
    const float gleitkomma[31] = {
        u.HerstellkostenZugang,
        u.Werbung,
        u.Vertriebsaufwand,
        u.Oekologie,
        u.Technologie,
        u.Vorraete,
        u.Fertigungsmenge,
        0,
        0,
        0,
        0,
        0,
        0,
        u.Zusatzkosten,
        u.Gesamtleistung,
        u.Betriebsergebnis,
        u.Zinsergebnis,
        u.ErgebnisGewGeschaeft,
        u.AoErgebnis,
        u.JahresueberschussNachSteuern,
        u.EinstellungRuecklagenVorjahr,
        u.Bilanzgewinn,
        u.GewinnvortragVorjahr,
        u.Gebaeude,
        u.Maschinen,
        u.BilanzWertpapiere,
        u.Kasse,
        u.Bilanzsumme,
        u.KKredit,
        u.HerstellkostenProM,
        u.SelbstkostenProM,
    };
    const uint32_t anzahl[6] = {u.VorhandeneMaschinen, u.Fertigungspersonal, u.Einstellung,
                                u.Entlassung,          u.Fluktuation,        u.Vertrieb};
    for (int zeile = 0; zeile < 31; ++zeile) {
        if (zeile >= 7 && zeile <= 12) {
            daten[zeile][i].Anzahl = anzahl[zeile - 7];
        } else {
            daten[zeile][i].Gleitkomma = gleitkomma[zeile];
        }
    }
}

}  // namespace

void UnternehmenRechnen(const Firmensicht& firma, const TSLParameter& sl, int periodennummer, int anzahl,
                        Meldungen& meldungen) {
    const int periodenindex = periodennummer - 1;
    firma.Finanzbuchhaltung->Berechnen(*firma.Parameter, sl, periodenindex, anzahl, meldungen);
    firma.Kostenrechnung->Berechnen(*firma.Parameter, sl, periodenindex, anzahl, meldungen);
}

void PeriodeRechnen(const Periodensicht& periode, Meldungen& meldungen) {
    const int n = std::clamp(periode.Anzahl, 0, 6);
    if (n == 0) return;
    MarktmodellRechnen(periode);

    const int periodennummer = periode.Periodennummer;
    // The history row set of this slot (Periodennummer 1..8 is slot 0..7).
    const int verlaufsslot = std::clamp(periodennummer - 1, 0, 7);
    TSLParameter& sl = *periode.Spielleitung;
    for (int i = 0; i < n; ++i) {
        const Firmensicht& firma = periode.Firmen[static_cast<std::size_t>(i)];
        UnternehmenRechnen(firma, sl, periodennummer, n, meldungen);
        VerlaufSchreiben(sl.Periodenverlauf[verlaufsslot], i, *firma.Parameter, periode.Markt->Note[i]);
        FirmendatenSchreiben(sl.Firmendaten, i, *firma.Parameter);
    }
}
