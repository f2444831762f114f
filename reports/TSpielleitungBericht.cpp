// The game leader's overview "Spielleitungsbericht".
#include "reports/TSpielleitungBericht.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

// How a column's value is written: two or three decimals or a whole number,
// padded to a number of digits.
struct Format {
    enum Art { Zwei, Drei, Ganz } art;
    int breite;
};

std::string Zelle(float wert, Format f) {
    switch (f.art) {
        case Format::Zwei: return Betrag(wert, 2, f.breite);
        case Format::Drei: return Betrag(wert, 3, f.breite);
        case Format::Ganz: return GanzzahlGekuerzt(wert, f.breite);
    }
    return {};
}

constexpr Format D2_5{Format::Zwei, 5};
constexpr Format D2_6{Format::Zwei, 6};
constexpr Format D3_5{Format::Drei, 5};
constexpr Format D3_6{Format::Drei, 6};
constexpr Format D3_7{Format::Drei, 7};
constexpr Format I4{Format::Ganz, 4};

// Where a column's value of a company comes from.
struct Quelle {
    enum Art { Verlauf, Firma, FirmaAnzahl } art;
    int zeile;
};

// A row of the slot's Periodenverlauf.
constexpr Quelle Verlauf(int zeile) { return {Quelle::Verlauf, zeile}; }

// A row of Firmendaten, read as a count or a float as the row holds it.
constexpr Quelle Snapshot(int zeile) {
    return {Firmendatenzeile::IstAnzahl(zeile) ? Quelle::FirmaAnzahl : Quelle::Firma, zeile};
}

}  // namespace

TSpielleitungBericht::TSpielleitungBericht(const TSLParameter& sl, const TPeriodenData& daten, int m, int n)
    : TSLZeilenbericht(sl, daten) {
    const int firmen = Firmenzahl(m);
    const int slot = std::clamp(n - 1, 0, 7);

    const auto wert = [&](Quelle q, int c) -> float {
        switch (q.art) {
            case Quelle::Verlauf: return sl.Periodenverlauf[slot][q.zeile][c];
            case Quelle::Firma: return sl.Firmendaten[q.zeile][c].Gleitkomma;
            case Quelle::FirmaAnzahl: return static_cast<float>(sl.Firmendaten[q.zeile][c].Anzahl);
        }
        return 0;
    };

    // One table's columns: the source of a company's value and the formats of
    // the company lines, the average line and the sum line.
    struct Spalte {
        Quelle quelle;
        Format firma, durchschnitt, summe;
    };
    using Spalten = std::array<Spalte, 9>;
    using Summen = std::array<Spaltensumme, 9>;
    // The company lines, the rule and the average line of one table; returns
    // the column sums for the sum line.
    const auto tabelleAnfuegen = [&](const Spalten& spalten) {
        Summen summen{};
        for (int c = 0; c < firmen; ++c) {
            std::string zeile = std::to_string(c + 1);
            for (std::size_t s = 0; s < spalten.size(); ++s) {
                const float v = wert(spalten[s].quelle, c);
                summen[s].Addieren(v);
                zeile += '\t';
                // A count is written from the record's whole number itself:
                // a float holds whole numbers exactly only up to 2^24.
                if (spalten[s].quelle.art == Quelle::FirmaAnzahl)
                    zeile += GanzzahlText(sl.Firmendaten[spalten[s].quelle.zeile][c].Anzahl, spalten[s].firma.breite);
                else zeile += Zelle(v, spalten[s].firma);
            }
            Anfuegen(std::move(zeile));
        }
        Anfuegen(Strich);
        std::string zeile = "Durchs.:\t";
        for (std::size_t s = 0; s < spalten.size(); ++s) {
            zeile += Zelle(summen[s].Durchschnitt(firmen), spalten[s].durchschnitt);
            zeile += '\t';
        }
        Anfuegen(std::move(zeile));
        return summen;
    };
    // Tables 3 and 4 write every value with two decimals in six digits.
    const auto zweistellig = [](const std::array<Quelle, 9>& quellen) {
        Spalten spalten{};
        for (std::size_t s = 0; s < quellen.size(); ++s) spalten[s] = {quellen[s], D2_6, D2_6, D2_6};
        return spalten;
    };

    TitelAnfuegen("Spielleitungsbericht");

    // Table 1: market and marketing. Technology comes before ecology; the
    // average line writes market share and turnover in each other's formats.
    Anfuegen("Untern.\tPreis\tSelbstk.\tAbsatz->\tMarktan-\tUmsatz\tWerbung\tVertrieb\tTechnol.\t" + T("Ökologie"));
    Anfuegen("(Nr.)\t(DM)\t(DM/m)\t(Mio. m)\tteil(%)\t(MDM)\t(MDM)\t(MDM)\t(MDM)\t(MDM)");
    Anfuegen(Strich);
    {
        const Spalten spalten = {{
            {Verlauf(Verlaufszeile::Preis), D2_5, D2_5, D2_5},
            {Snapshot(Firmendatenzeile::SelbstkostenProM), D2_5, D2_5, D2_5},
            {Verlauf(Verlaufszeile::Absatz), D2_5, D2_5, D2_5},
            {Verlauf(Verlaufszeile::MarktanteilMenge), D2_5, D3_7, D3_7},
            {Verlauf(Verlaufszeile::Umsatzerloese), D3_7, D2_5, D2_5},
            {Snapshot(Firmendatenzeile::Werbung), D3_6, D3_6, D3_6},
            {Snapshot(Firmendatenzeile::Vertriebsaufwand), D3_6, D3_6, D3_6},
            {Snapshot(Firmendatenzeile::Technologie), D3_6, D3_6, D3_6},
            {Snapshot(Firmendatenzeile::Oekologie), D3_6, D3_6, D3_6},
        }};
        const Summen summen = tabelleAnfuegen(spalten);
        // The sum line leaves price, prime cost and turnover empty (the
        // turnover column holds two blanks).
        std::string zeile =
            "Summe:\t\t\t" + Zelle(summen[2].Summe(), D2_5) + "\t" + Zelle(summen[3].Summe(), D3_7) + "\t  \t";
        for (std::size_t s = 5; s < spalten.size(); ++s) zeile += Zelle(summen[s].Summe(), D3_6) + "\t";
        Anfuegen(std::move(zeile));
        Anfuegen(Doppelstrich);
    }

    // Table 2: stock, production and personnel.
    Anfuegen("Untern.\tLager-\tFerti-\tMaschi-\tFertig.-\tEinstel-\tEntlas-\tFluktu-\tfreiw.\tReisende");
    Anfuegen("\tbestand\tgung\tnen\tPersonal\tlung\tsung\tation\tSoz.leist.");
    Anfuegen("(Nr.)\t(Mio. m)\t(Mio. m)\t(Anzahl)\t(Anzahl)\t(Anzahl)\t(Anzahl)\t(Anzahl)\t(%)\t(Anzahl)");
    Anfuegen(Strich);
    {
        const Spalten spalten = {{
            {Snapshot(Firmendatenzeile::Vorraete), D3_5, D3_5, D3_5},
            {Snapshot(Firmendatenzeile::Fertigungsmenge), D2_5, D2_5, D2_5},
            {Snapshot(Firmendatenzeile::VorhandeneMaschinen), I4, I4, I4},
            {Snapshot(Firmendatenzeile::Fertigungspersonal), I4, I4, I4},
            {Snapshot(Firmendatenzeile::Einstellung), I4, I4, I4},
            {Snapshot(Firmendatenzeile::Entlassung), I4, I4, I4},
            {Snapshot(Firmendatenzeile::Fluktuation), I4, I4, I4},
            {Snapshot(Firmendatenzeile::Zusatzkosten), D2_5, D2_5, D2_5},
            {Snapshot(Firmendatenzeile::Vertrieb), I4, I4, I4},
        }};
        const Summen summen = tabelleAnfuegen(spalten);
        std::string zeile = "Summe:\t";
        for (std::size_t s = 0; s < spalten.size(); ++s) zeile += Zelle(summen[s].Summe(), spalten[s].summe) + "\t";
        Anfuegen(std::move(zeile));
        Anfuegen(Doppelstrich);
    }

    // Table 3: results, then production and manufacturing cost per metre.
    Anfuegen(
        T("Untern.\tGesamt-\tBetriebs-\tFinanz-\tErg.gew.\tAußeror.-\tJahres.-\tEinstell.-\tHerstell-\tHerstell-"));
    Anfuegen("\tleistung\tergebnis\tergebnis\tGesch.tkt\tErgebnis\tn. St.\t\taufwand\tkosten");
    Anfuegen("(Nr.)\t(MDM)\t(MDM)\t(MDM)\t(MDM)\t(MDM)\t(MDM)\t(MDM)\t(DM/m)\t(DM/m)");
    Anfuegen(Strich);
    tabelleAnfuegen(zweistellig(
        {{Snapshot(Firmendatenzeile::Gesamtleistung), Snapshot(Firmendatenzeile::Betriebsergebnis),
          Snapshot(Firmendatenzeile::Zinsergebnis), Snapshot(Firmendatenzeile::ErgebnisGewGeschaeft),
          Snapshot(Firmendatenzeile::AoErgebnis), Snapshot(Firmendatenzeile::JahresueberschussNachSteuern),
          Snapshot(Firmendatenzeile::EinstellungRuecklagenVorjahr), Snapshot(Firmendatenzeile::HerstellkostenZugang),
          Snapshot(Firmendatenzeile::HerstellkostenProM)}}));
    Anfuegen(Doppelstrich);

    // Table 4: balance sheet and the quality grade of the grey cloth.
    Anfuegen(T("Untern.\tBilanz-\tGewinn-\tGebäude\tMaschin.\tWertpap.\tKasse\tBilanz-\tkurzfr.\tQualität"));
    Anfuegen("\tGewinn\tvortrag\t\t\t\t\tsumme\tKredite\t(Rohware)");
    Anfuegen("(Nr.)\t(MDM)\t(MDM)\t(MDM)\t(MDM)\t(MDM)\t(MDM)\t(MDM)\t(MDM)\t(Note)");
    Anfuegen(Strich);
    tabelleAnfuegen(
        zweistellig({{Snapshot(Firmendatenzeile::Bilanzgewinn), Snapshot(Firmendatenzeile::GewinnvortragVorjahr),
                      Snapshot(Firmendatenzeile::Gebaeude), Snapshot(Firmendatenzeile::Maschinen),
                      Snapshot(Firmendatenzeile::BilanzWertpapiere), Snapshot(Firmendatenzeile::Kasse),
                      Snapshot(Firmendatenzeile::Bilanzsumme), Snapshot(Firmendatenzeile::KKredit),
                      Verlauf(Verlaufszeile::Note)}}));
    Anfuegen(Doppelstrich);
}
