// The period driver: the market model over all companies, then each company's
// accounts, then the game leader's tables Periodenverlauf and Firmendaten.
#include "Periodenrechnung.h"

#include <algorithm>
#include <cstdint>

#include "Marktmodell.h"
#include "model/Tabellenzeilen.h"
#include "model/Zahlen.h"

namespace {

// The history of the company in the slot's own set of rows.
void VerlaufSchreiben(float (&verlauf)[Verlaufszeile::Zeilenzahl][6], int i, const TUNParameter& u, float note) {
    // Each row is chosen by its constant and each column by the company index, so i must be 0..5.
    // The table is passed by reference with its dimensions in the type: a table with another row
    // count or width does not compile.
    verlauf[Verlaufszeile::Preis][i] = u.Preis;
    verlauf[Verlaufszeile::Absatz][i] = u.Absatz;
    verlauf[Verlaufszeile::MarktanteilMenge][i] = u.MarktanteilMenge;
    verlauf[Verlaufszeile::Umsatzerloese][i] = u.Umsatzerloese;
    verlauf[Verlaufszeile::MarktanteilWert][i] = u.MarktanteilWert;
    // The grade comes in as an argument because it is kept in the market model's working values,
    // not in the company's record.
    verlauf[Verlaufszeile::Note][i] = note;
    verlauf[Verlaufszeile::Zinsaufwand][i] = u.Zinsaufwand;
    verlauf[Verlaufszeile::DividendenVorjahr][i] = u.DividendenVorjahr;
    verlauf[Verlaufszeile::Steuern][i] = u.Steuern;
    verlauf[Verlaufszeile::KaufMaschinen][i] = u.KaufMaschinen;
    // The one row that is computed here, not copied. The four cost items are added as doubles and
    // rounded once on storing, so no rounding of partial sums builds up.
    verlauf[Verlaufszeile::Personalkosten][i] =
        zahlen::feld(zahlen::d(u.KostenLoehne) + zahlen::d(u.KostenGehaelter) + zahlen::d(u.KostenSonstPersonal) +
                     zahlen::d(u.KostenSozialleistungen));
    verlauf[Verlaufszeile::JahresueberschussNachSteuern][i] = u.JahresueberschussNachSteuern;
}

// The company's figures of the current period, every row written: the counts
// as whole numbers, all others as floats.
void FirmendatenSchreiben(TFirmenwert (&daten)[Firmendatenzeile::Zeilenzahl][6], int i, const TUNParameter& u) {
    // The lambda chosen decides which member of the element is written, so whoever reads a row
    // must use the same member.
    const auto gleitkomma = [&](int zeile, float wert) { daten[zeile][i].Gleitkomma = wert; };
    const auto anzahl = [&](int zeile, uint32_t wert) { daten[zeile][i].Anzahl = wert; };
    gleitkomma(Firmendatenzeile::HerstellkostenZugang, u.HerstellkostenZugang);
    gleitkomma(Firmendatenzeile::Werbung, u.Werbung);
    gleitkomma(Firmendatenzeile::Vertriebsaufwand, u.Vertriebsaufwand);
    gleitkomma(Firmendatenzeile::Oekologie, u.Oekologie);
    gleitkomma(Firmendatenzeile::Technologie, u.Technologie);
    gleitkomma(Firmendatenzeile::Vorraete, u.Vorraete);
    gleitkomma(Firmendatenzeile::Fertigungsmenge, u.Fertigungsmenge);
    // A count handed to gleitkomma by mistake would still compile, converted to float and exact
    // only up to 16777216.
    anzahl(Firmendatenzeile::VorhandeneMaschinen, u.VorhandeneMaschinen);
    anzahl(Firmendatenzeile::Fertigungspersonal, u.Fertigungspersonal);
    anzahl(Firmendatenzeile::Einstellung, u.Einstellung);
    anzahl(Firmendatenzeile::Entlassung, u.Entlassung);
    anzahl(Firmendatenzeile::Fluktuation, u.Fluktuation);
    anzahl(Firmendatenzeile::Vertrieb, u.Vertrieb);
    gleitkomma(Firmendatenzeile::Zusatzkosten, u.Zusatzkosten);
    gleitkomma(Firmendatenzeile::Gesamtleistung, u.Gesamtleistung);
    gleitkomma(Firmendatenzeile::Betriebsergebnis, u.Betriebsergebnis);
    gleitkomma(Firmendatenzeile::Zinsergebnis, u.Zinsergebnis);
    gleitkomma(Firmendatenzeile::ErgebnisGewGeschaeft, u.ErgebnisGewGeschaeft);
    gleitkomma(Firmendatenzeile::AoErgebnis, u.AoErgebnis);
    gleitkomma(Firmendatenzeile::JahresueberschussNachSteuern, u.JahresueberschussNachSteuern);
    gleitkomma(Firmendatenzeile::EinstellungRuecklagenVorjahr, u.EinstellungRuecklagenVorjahr);
    gleitkomma(Firmendatenzeile::Bilanzgewinn, u.Bilanzgewinn);
    gleitkomma(Firmendatenzeile::GewinnvortragVorjahr, u.GewinnvortragVorjahr);
    gleitkomma(Firmendatenzeile::Gebaeude, u.Gebaeude);
    gleitkomma(Firmendatenzeile::Maschinen, u.Maschinen);
    gleitkomma(Firmendatenzeile::BilanzWertpapiere, u.BilanzWertpapiere);
    gleitkomma(Firmendatenzeile::Kasse, u.Kasse);
    gleitkomma(Firmendatenzeile::Bilanzsumme, u.Bilanzsumme);
    gleitkomma(Firmendatenzeile::KKredit, u.KKredit);
    gleitkomma(Firmendatenzeile::HerstellkostenProM, u.HerstellkostenProM);
    gleitkomma(Firmendatenzeile::SelbstkostenProM, u.SelbstkostenProM);
}

}  // namespace

// Both accountings work on the same record, so the second finds the results of the first in it;
// keep this order. All three pointers of firma must be set, as they are used without a check. The
// game leader's record is read-only here, so one company's accounts cannot alter the parameters of
// the next.
void UnternehmenRechnen(const Firmensicht& firma, const TSLParameter& sl, int anzahl, Meldungen& meldungen) {
    firma.Finanzbuchhaltung->Berechnen(*firma.Parameter, sl, firma.Periodenindex, anzahl, meldungen);
    firma.Kostenrechnung->Berechnen(*firma.Parameter, sl, firma.Periodenindex, anzahl, meldungen);
}

void PeriodeRechnen(const Periodensicht& periode, Meldungen& meldungen) {
    // The tables have six columns: a count of 7 is computed as 6, and -1 as 0.
    const int n = std::clamp(periode.Anzahl, 0, 6);
    // Without companies nothing is written, and the pointers of the view are not touched here.
    if (n == 0) return;
    // This must finish for all companies before the loop starts: the accounts read the quantities
    // it stores in the records, and the history takes its grades.
    MarktmodellRechnen(periode);

    // For example, period 3 writes set 2; a number of 0 or 9 would end up in set 0 or 7 instead of
    // outside the table.
    const int periodennummer = periode.Periodennummer;
    // The history row set of this slot (Periodennummer 1..8 is slot 0..7).
    const int verlaufsslot = std::clamp(periodennummer - 1, 0, 7);
    // Marktvolumen already has its unscaled value again at this point, so the accounts see the
    // game leader's own figure.
    TSLParameter& sl = *periode.Spielleitung;
    for (int i = 0; i < n; ++i) {
        const Firmensicht& firma = periode.Firmen[static_cast<std::size_t>(i)];
        // The accounts come before the two table writers, which only copy finished results out of
        // the record.
        UnternehmenRechnen(firma, sl, n, meldungen);
        VerlaufSchreiben(sl.Periodenverlauf[verlaufsslot], i, *firma.Parameter, periode.Markt->Note[i]);
        // Firmendaten has no slot index, so computing another period replaces these figures, while
        // Periodenverlauf keeps a set per slot. This loop leaves columns from n on as they were.
        FirmendatenSchreiben(sl.Firmendaten, i, *firma.Parameter);
    }
}
