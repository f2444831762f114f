// Rows, window text and printout of the finance report and balance sheet.
#include "reports/TFinanzBericht.h"

#include <optional>

#include "model/Zahlen.h"

using zahlen::d;

namespace {
// Every amount of the cash flow and of the balance sheet goes through this helper, so a change of
// decimals or width here moves both parts at once.
std::string Mio(float x) { return Betrag(x, 3, 6); }
}  // namespace

// The constructor does all the formatting: it fills the four parallel arrays row by row, and one
// index addresses the same row in each of them. GetText and Print only read these strings, so a
// later change to the record does not show in a finished report.
TFinanzBericht::TFinanzBericht(const TUNParameter& un, const TPeriodenData& daten) : TUNBerichte(un, daten) {
    MarkerSetzen(119, 68, 1, 79);
    const TUNParameter& p = un;

    // Receipts and payments of the ordinary business: the credit taken up and
    // repaid is shown separately below the opening cash.
    const float einzahlungen = zahlen::alsFloat(d(p.SummeEinzahlungen) - d(p.Kreditaufnahme));
    const float auszahlungen = zahlen::alsFloat(d(p.SummeAuszahlungen) - d(p.Kreditrueckzahlung));
    // The receipts' sum minus all payments plus the repayment, left to right,
    // every step held as a float.
    const float ohneRueckzahlung = zahlen::alsFloat(d(einzahlungen) - d(p.SummeAuszahlungen));
    // With receipts of 60 and payments of 50 that contain a repayment of 5, this gives 60 - 50 =
    // 10 and 10 + 5 = 15, the same as 60 - 45. In single precision the two orders can differ in
    // the last digit, so the shorter subtraction of the two sums above is no exact replacement.
    const float saldo = zahlen::alsFloat(d(ohneRueckzahlung) + d(p.Kreditrueckzahlung));

    // The rows in order: z is the next row.
    std::size_t z = 0;
    // The row index moves on only here, after the label is stored. Nothing checks it against the
    // array size: the calls below make 61 rows, and further ones have to fit into kZeilen.
    auto neu = [&](std::string text) { Zeile[z++] = std::move(text); };
    auto rechts = [&](std::string_view label, float wert) {
        // The amount has to be stored before neu runs, because neu advances z and the amount would
        // otherwise land one row too low.
        BetragRechts[z] = Mio(wert);
        neu(T(label));
    };
    // A balance-sheet row: assets label, liabilities label and the amounts
    // that the row has.
    auto bilanz = [&](std::string_view links, std::string_view passiva, std::optional<float> aktiv,
                      std::optional<float> passiv) {
        // A liabilities label that is not empty marks the row as a balance-sheet row for GetText.
        // It must be set before neu, like the amounts.
        Passiva[z] = T(passiva);
        // An absent amount leaves the string empty, whereas an amount of 0 is printed as a
        // formatted zero. Callers pass {} where a side has no figure of its own.
        if (aktiv) BetragLinks[z] = Mio(*aktiv);
        if (passiv) BetragRechts[z] = Mio(*passiv);
        neu(T(links));
    };

    neu(Titelrahmen);
    neu("\t\tFinanzbericht");
    neu(Titelrahmen);
    neu(Leerzeile);
    rechts("\tEinzahlungen aus Umsatz\t\t", p.Umsatzerloese);
    rechts("\t+\tVerkauf von Maschinen\t\t", p.VerkaufMaschinen);
    rechts("\t+\tVerkauf von Wertpapieren\t\t", p.VerkaufWertpapiere);
    rechts("\t+\tZinserträge\t\t\t", p.Zinsertrag);
    rechts("\t+\taußerordentliche Erträge\t\t", p.AoEinzahlungen);
    neu(Strich);
    rechts("1\t=\tSumme Einzahlungen (aus laufender Geschäftstätigkeit)\t", einzahlungen);
    neu(Doppelstrich);
    rechts("\tMaterialeinkauf (RHB)\t\t", p.Materialaufwand);
    rechts("\t+\tMaterialeinkauf (Halbfertigprodukte)\t", p.MaterialeinkaufHalbfertig);
    rechts("\t+\tPersonalaufwand (Fertigung)\t\t", p.Personalaufwand);
    rechts("\t+\tSonstige Aufwendungen\t\t", p.SonstBetrieblAufwand);
    rechts("\t+\tWerbung und Marktforschung\t", p.WerbungMarktforschung);
    rechts("\t+\tÖkologieentwicklung\t\t", p.Oekologieaufwand);
    rechts("\t+\tTechnologieentwicklung\t\t", p.Technologieaufwand);
    rechts("\t+\tVertrieb\t\t\t", p.Vertriebsaufwand);
    rechts("\t+\tVerwaltung\t\t\t", p.Verwaltungsaufwand);
    rechts("\t+\tKauf von Maschinen\t\t", p.KaufMaschinen);
    rechts("\t+\tKauf von Gebäuden\t\t", p.KaufGebaeude);
    rechts("\t+\tKauf von Wertpapieren\t\t", p.Wertpapiere);  // the decision of the period
    rechts("\t+\tZinsaufwand\t\t\t", p.Zinsaufwand);
    rechts("\t+\tSteuern\t\t\t", p.Steuern);
    rechts("\t+\tDividenden aus dem Vorjahr\t\t", p.DividendenVorjahr);
    rechts("\t+\taußerordentliche Aufwendungen\t", p.AoAuszahlungen);
    neu(Strich);
    rechts("2\t=\tSumme Auszahlungen (aus laufender Geschäftstätigkeit)\t", auszahlungen);
    neu(Doppelstrich);
    rechts("\t\tKassenanfangsbestand\t\t", p.Kassenanfangsbestand);
    rechts("1-2\t+\tEinzahlungen-Auszahlungen (aus laufender Geschäftstätigkeit)\t", saldo);
    rechts("\t+\tKreditaufnahme\t\t\t", p.Kreditaufnahme);
    rechts("\t-\tKreditrückzahlungen\t\t", p.Kreditrueckzahlung);
    neu(Strich);
    rechts("\t=\tKassenendbestand\t\t", p.Kassenendbestand);
    neu(Leerzeile);
    neu(Titelrahmen);
    neu("\t\tBilanz");
    neu(Titelrahmen);
    neu(Leerzeile);
    // The column headings go through bilanz without amounts, so that they get the same tabs as the
    // rows beneath them.
    bilanz("AKTIVA\t\t\t", "PASSIVA", {}, {});
    neu(Doppelstrich);
    neu(Leerzeile);
    bilanz("Anlagevermögen", "\tEigenkapital", p.Anlagevermoegen, p.Eigenkapital);
    neu(Strich);
    bilanz("Sachanlagen\t", "Gezeichnetes Kapital", {}, p.GezeichnetesKapital);
    bilanz("  Grundstücke und Bauten", "\tKapitalrücklagen", p.Gebaeude, p.Kapitalruecklage);
    bilanz("  Maschinen", "\tGewinnrücklagen", p.Maschinen, p.Gewinnruecklagen);
    bilanz(" ", "\t\t\tGewinn-/Verlustvortrag", {}, p.Gewinnvortrag);
    bilanz(" ", "\t\t\tJahresüberschuß/-fehlbetrag", {}, p.Jahresueberschuss);
    neu(Leerzeile);
    bilanz("Umlaufvermögen", "\tFremdkapital", p.Umlaufvermoegen, p.Fremdkapital);
    neu(Strich);
    bilanz("Vorräte\t\t", "\tgegenüber Kreditinstituten", p.BilanzVorraete, {});
    bilanz("Wertpapiere", "\t  Restlaufzeit über 5 Jahre", p.BilanzWertpapiere, p.LKredit);
    bilanz("Kassenendbestand", "\t  Restlaufzeit bis 1 Jahr", p.Kasse, p.KKredit);
    neu(Doppelstrich);
    // Both totals show the balance sheet total.
    bilanz("Bilanzsumme", "\tBilanzsumme", p.Bilanzsumme, p.Bilanzsumme);
    neu(Doppelstrich);
}

std::string TFinanzBericht::GetText() const {
    std::string text;
    for (std::size_t i = 0; i < kZeilen; ++i) {
        text += Zeile[i];
        // The label decides the form of the row, not the amounts. A row without an assets amount,
        // such as the one for the subscribed capital, still gets both tabs, so its right amount
        // stays in the same column as in its neighbours.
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
    // Zeile has one slot more than Passiva. For the index kZeilen only Zeile may be read, since
    // Passiva[kZeilen] would lie outside its array.
    ZeilenMalen(
        dc, layout, kZeilen, [this](std::size_t i) { return i < kZeilen ? Zeile[i] + Passiva[i] : Zeile[i]; },
        [this](std::size_t i) {
            // The order must match the two value positions of the layout: assets amount first,
            // then the right-hand amount. The views point into the report's own strings and stay
            // valid after the vector is gone.
            return std::vector<std::string_view>{BetragLinks[i], BetragRechts[i]};
        });
}
