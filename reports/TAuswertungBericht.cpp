// The game leader's report "Auswertung ausgewählter Daten".
#include "reports/TAuswertungBericht.h"

#include <algorithm>
#include <array>
#include <string>

#include "model/Zahlen.h"

using zahlen::d;

namespace {

// The Periodenverlauf rows of the eight columns, in column order.
constexpr std::array<int, 8> Verlaufszeilen = {Verlaufszeile::Zinsaufwand,
                                               Verlaufszeile::Steuern,
                                               Verlaufszeile::DividendenVorjahr,
                                               Verlaufszeile::Personalkosten,
                                               Verlaufszeile::Umsatzerloese,
                                               Verlaufszeile::Absatz,
                                               Verlaufszeile::JahresueberschussNachSteuern,
                                               Verlaufszeile::KaufMaschinen};

// Company rows, averages and sums all format through here, so a column keeps one number format
// from top to bottom.
std::string Zelle(float wert) { return Betrag(wert, 3, 5); }

}  // namespace

TAuswertungBericht::TAuswertungBericht(const TSLParameter& sl, const TPeriodenData& daten, int m, int n)
    : TSLZeilenbericht(sl, daten) {
    const int firmen = Firmenzahl(m);
    // The played periods are the slots 1 .. n-1 (the table has slots up to 7).
    const int letzterSlot = std::min(n - 1, 7);
    // With n = 4 the slots 1 to 3 are summed and the divisor is 3. With n = 1 the slot loop below
    // never runs, the sums stay 0, and the lower bound of 1 keeps the division from becoming 0/0.
    const int gespielt = std::max(n - 1, 1);

    // Indexed by company, then by column in the order of Verlaufszeilen; the six rows are why m
    // may not exceed 6.
    std::array<std::array<float, 8>, 6> kumuliert{};
    std::array<Spaltensumme, 8> summen{};
    for (int c = 0; c < firmen; ++c) {
        for (std::size_t s = 0; s < Verlaufszeilen.size(); ++s) {
            Spaltensumme periodenSumme;
            for (int k = 1; k <= letzterSlot; ++k) periodenSumme.Addieren(sl.Periodenverlauf[k][Verlaufszeilen[s]][c]);
            kumuliert[c][s] = periodenSumme.Summe();
            // The column total adds the company's finished float sum, not the single periods, so
            // it is built from the same values the company rows print.
            summen[s].Addieren(kumuliert[c][s]);
        }
    }

    TitelAnfuegen("Auswertung ausgewählter Daten");
    Anfuegen("\t\t\t\tKumulierte Daten aller gespielten Perioden:");
    Anfuegen(T("\t\t\tAuszahlungen an:\t\t\tAusgewählte Kennzahlen:"));
    Anfuegen("\tBanken:\tFinanz-\tAktio-\tMitar-");
    Anfuegen(T("\t\tamt:\tnäre:\tbeiter:"));
    Anfuegen(Leerzeile);
    // The eight headings after the company number must keep the order of Verlaufszeilen, since
    // values are matched to them by position alone.
    Anfuegen("Untern.\tZinsen\tSteuern\tDividende\tPersonal\t Umsatz\tAbsatz\tGewinn\tInvesti.");
    Anfuegen("(Nr.)\t(Mio.DM)\t(Mio.DM)\t(Mio.DM)\t(Mio.DM)\t (Mio.DM)\t(Mio.m)\t(Mio.DM)\t(Mio.DM)");
    Anfuegen(Strich);

    // Builds one row for both blocks: the number counted from 1, then a tab before each of the
    // eight values. The callable wert supplies the value of column s, so the blocks differ only in
    // that.
    const auto firmenzeile = [&](int c, auto&& wert) {
        std::string zeile = std::to_string(c + 1);
        for (std::size_t s = 0; s < Verlaufszeilen.size(); ++s) zeile += "\t" + Zelle(wert(s));
        Anfuegen(std::move(zeile));
    };
    for (int c = 0; c < firmen; ++c) firmenzeile(c, [&](std::size_t s) { return kumuliert[c][s]; });
    Anfuegen(Strich);

    // Here the tab follows the label and each value, so the values still land in fields 1 to 8 as
    // in the company rows, and the row ends with an empty field.
    std::string durchschnitt = "Durchs.:\t";
    std::string summe = "Summe:\t";
    for (const Spaltensumme& s : summen) {
        durchschnitt += Zelle(s.Durchschnitt(firmen)) + "\t";
        summe += Zelle(s.Summe()) + "\t";
    }
    Anfuegen(std::move(durchschnitt));
    Anfuegen(std::move(summe));

    Anfuegen(Leerzeile);
    Anfuegen("\t\t\tDurchschnittliche Daten pro Periode:");
    // A cumulated 7.5 over 3 played periods gives 2.5; this divides by periods, whereas the
    // average row above divides by companies.
    for (int c = 0; c < firmen; ++c)
        firmenzeile(c, [&](std::size_t s) { return zahlen::alsFloat(d(kumuliert[c][s]) / d(gespielt)); });
    Anfuegen(Leerzeile);
    Anfuegen(Doppelstrich);
}
