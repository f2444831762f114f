// Rows, window text and printout of the finance report and balance sheet.
#include "reports/TFinanzBericht.h"

#include <optional>

#include "model/Zahlen.h"

using zahlen::d;

namespace {
std::string Mio(float x) { return Betrag(x, 3, 6); }
}  // namespace

TFinanzBericht::TFinanzBericht(const TUNParameter& un, const TPeriodenData& daten) : TUNBerichte(un, daten) {
    MarkerSetzen(119, 68, 1, 79);
    const TUNParameter& p = un;

    // Receipts and payments of the ordinary business: the credit taken up and
    // repaid is shown separately below the opening cash.
    const float einzahlungen = zahlen::alsFloat(d(p.SummeEinzahlungen) - d(p.Kreditaufnahme));
    const float auszahlungen = zahlen::alsFloat(d(p.SummeAuszahlungen) - d(p.Kreditrueckzahlung));
    // Row 10 minus all payments plus the repayment, left to right, every step
    // held as a float.
    const float ohneRueckzahlung = zahlen::alsFloat(d(einzahlungen) - d(p.SummeAuszahlungen));
    const float saldo = zahlen::alsFloat(d(ohneRueckzahlung) + d(p.Kreditrueckzahlung));

    auto rechts = [&](std::size_t i, std::string_view label, float wert) {
        Zeile[i] = T(label);
        BetragRechts[i] = Mio(wert);
    };
    // A balance-sheet row: assets label, liabilities label and the amounts
    // that the row has.
    auto bilanz = [&](std::size_t i, std::string_view links, std::string_view passiva, std::optional<float> aktiv,
                      std::optional<float> passiv) {
        Zeile[i] = T(links);
        Passiva[i] = T(passiva);
        if (aktiv) BetragLinks[i] = Mio(*aktiv);
        if (passiv) BetragRechts[i] = Mio(*passiv);
    };

    Zeile[0] = Titelrahmen;
    Zeile[1] = "\t\tFinanzbericht";
    Zeile[2] = Titelrahmen;
    Zeile[3] = Leerzeile;
    rechts(4, "\tEinzahlungen aus Umsatz\t\t", p.Umsatzerloese);
    rechts(5, "\t+\tVerkauf von Maschinen\t\t", p.VerkaufMaschinen);
    rechts(6, "\t+\tVerkauf von Wertpapieren\t\t", p.VerkaufWertpapiere);
    rechts(7, "\t+\tZinserträge\t\t\t", p.Zinsertrag);
    rechts(8, "\t+\taußerordentliche Erträge\t\t", p.AoEinzahlungen);
    Zeile[9] = Strich;
    rechts(10, "1\t=\tSumme Einzahlungen (aus laufender Geschäftstätigkeit)\t", einzahlungen);
    Zeile[11] = Doppelstrich;
    rechts(12, "\tMaterialeinkauf (RHB)\t\t", p.Materialaufwand);
    rechts(13, "\t+\tMaterialeinkauf (Halbfertigprodukte)\t", p.MaterialeinkaufHalbfertig);
    rechts(14, "\t+\tPersonalaufwand (Fertigung)\t\t", p.Personalaufwand);
    rechts(15, "\t+\tSonstige Aufwendungen\t\t", p.SonstBetrieblAufwand);
    rechts(16, "\t+\tWerbung und Marktforschung\t", p.WerbungMarktforschung);
    rechts(17, "\t+\tÖkologieentwicklung\t\t", p.Oekologieaufwand);
    rechts(18, "\t+\tTechnologieentwicklung\t\t", p.Technologieaufwand);
    rechts(19, "\t+\tVertrieb\t\t\t", p.Vertriebsaufwand);
    rechts(20, "\t+\tVerwaltung\t\t\t", p.Verwaltungsaufwand);
    rechts(21, "\t+\tKauf von Maschinen\t\t", p.KaufMaschinen);
    rechts(22, "\t+\tKauf von Gebäuden\t\t", p.KaufGebaeude);
    rechts(23, "\t+\tKauf von Wertpapieren\t\t", p.Wertpapiere);  // the decision of the period
    rechts(24, "\t+\tZinsaufwand\t\t\t", p.Zinsaufwand);
    rechts(25, "\t+\tSteuern\t\t\t", p.Steuern);
    rechts(26, "\t+\tDividenden aus dem Vorjahr\t\t", p.DividendenVorjahr);
    rechts(27, "\t+\taußerordentliche Aufwendungen\t", p.AoAuszahlungen);
    Zeile[28] = Strich;
    rechts(29, "2\t=\tSumme Auszahlungen (aus laufender Geschäftstätigkeit)\t", auszahlungen);
    Zeile[30] = Doppelstrich;
    rechts(31, "\t\tKassenanfangsbestand\t\t", p.Kassenanfangsbestand);
    rechts(32, "1-2\t+\tEinzahlungen-Auszahlungen (aus laufender Geschäftstätigkeit)\t", saldo);
    rechts(33, "\t+\tKreditaufnahme\t\t\t", p.Kreditaufnahme);
    rechts(34, "\t-\tKreditrückzahlungen\t\t", p.Kreditrueckzahlung);
    Zeile[35] = Strich;
    rechts(36, "\t=\tKassenendbestand\t\t", p.Kassenendbestand);
    Zeile[37] = Leerzeile;
    Zeile[38] = Titelrahmen;
    Zeile[39] = "\t\tBilanz";
    Zeile[40] = Titelrahmen;
    Zeile[41] = Leerzeile;
    bilanz(42, "AKTIVA\t\t\t", "PASSIVA", {}, {});
    Zeile[43] = Doppelstrich;
    Zeile[44] = Leerzeile;
    bilanz(45, "Anlagevermögen", "\tEigenkapital", p.Anlagevermoegen, p.Eigenkapital);
    Zeile[46] = Strich;
    bilanz(47, "Sachanlagen\t", "Gezeichnetes Kapital", {}, p.GezeichnetesKapital);
    bilanz(48, "  Grundstücke und Bauten", "\tKapitalrücklagen", p.Gebaeude, p.Kapitalruecklage);
    bilanz(49, "  Maschinen", "\tGewinnrücklagen", p.Maschinen, p.Gewinnruecklagen);
    bilanz(50, " ", "\t\t\tGewinn-/Verlustvortrag", {}, p.Gewinnvortrag);
    bilanz(51, " ", "\t\t\tJahresüberschuß/-fehlbetrag", {}, p.Jahresueberschuss);
    Zeile[52] = Leerzeile;
    bilanz(53, "Umlaufvermögen", "\tFremdkapital", p.Umlaufvermoegen, p.Fremdkapital);
    Zeile[54] = Strich;
    bilanz(55, "Vorräte\t\t", "\tgegenüber Kreditinstituten", p.BilanzVorraete, {});
    bilanz(56, "Wertpapiere", "\t  Restlaufzeit über 5 Jahre", p.BilanzWertpapiere, p.LKredit);
    bilanz(57, "Kassenendbestand", "\t  Restlaufzeit bis 1 Jahr", p.Kasse, p.KKredit);
    Zeile[58] = Doppelstrich;
    // Both totals show the balance sheet total.
    bilanz(59, "Bilanzsumme", "\tBilanzsumme", p.Bilanzsumme, p.Bilanzsumme);
    Zeile[60] = Doppelstrich;
}

std::string TFinanzBericht::GetText() const {
    std::string text;
    for (std::size_t i = 0; i < kZeilen; ++i) {
        text += Zeile[i];
        if (!Passiva[i].empty()) {
            text += '\t';
            text += BetragLinks[i];
            text += Passiva[i];
            text += '\t';
        }
        text += BetragRechts[i];
        text += Zeilenende;
    }
    return text;
}

void TFinanzBericht::Print(Zeichenflaeche& dc) {
    TUNBerichte::Print(dc);
    const Zeilenlayout layout{80, 12, {{310}, {360}, {1100}}, {{1150}, {150}}};
    ZeilenMalen(
        dc, layout, kZeilen, [this](std::size_t i) { return i < kZeilen ? Zeile[i] + Passiva[i] : Zeile[i]; },
        [this](std::size_t i) {
            return std::vector<std::string_view>{BetragLinks[i], BetragRechts[i]};
        });
}
