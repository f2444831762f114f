// Names for the rows of the game leader's two tables, which the period
// computation fills from the company records and the game-leader reports,
// the data files and the export read: Periodenverlauf[slot][row][company] and
// Firmendaten[row][company]. Each row is named after the company field it
// holds.
#pragma once

// The twelve figures of a company in one period, one set of rows per slot.
struct Verlaufszeile {
    enum : int {
        Preis,
        Absatz,
        MarktanteilMenge,
        Umsatzerloese,
        MarktanteilWert,
        Note,  // the quality grade of the market model
        Zinsaufwand,
        DividendenVorjahr,
        Steuern,
        KaufMaschinen,
        Personalkosten,  // KostenLoehne + KostenGehaelter + KostenSonstPersonal + KostenSozialleistungen
        JahresueberschussNachSteuern,
        Zeilenzahl
    };
};

// The company's current figures, rewritten at every computation.
struct Firmendatenzeile {
    enum : int {
        HerstellkostenZugang,
        Werbung,
        Vertriebsaufwand,
        Oekologie,
        Technologie,
        Vorraete,
        Fertigungsmenge,
        VorhandeneMaschinen,
        Fertigungspersonal,
        Einstellung,
        Entlassung,
        Fluktuation,
        Vertrieb,
        Zusatzkosten,
        Gesamtleistung,
        Betriebsergebnis,
        Zinsergebnis,
        ErgebnisGewGeschaeft,
        AoErgebnis,
        JahresueberschussNachSteuern,
        EinstellungRuecklagenVorjahr,
        Bilanzgewinn,
        GewinnvortragVorjahr,
        Gebaeude,
        Maschinen,
        BilanzWertpapiere,
        Kasse,
        Bilanzsumme,
        KKredit,
        HerstellkostenProM,
        SelbstkostenProM,
        Zeilenzahl
    };

    // The rows VorhandeneMaschinen to Vertrieb (7 to 12) hold counts
    // (TFirmenwert::Anzahl), all others floats (TFirmenwert::Gleitkomma).
    static constexpr bool IstAnzahl(int zeile) { return zeile >= VorhandeneMaschinen && zeile <= Vertrieb; }
};

static_assert(Verlaufszeile::Zeilenzahl == 12 && Firmendatenzeile::Zeilenzahl == 31);
static_assert(Firmendatenzeile::VorhandeneMaschinen == 7 && Firmendatenzeile::Vertrieb == 12);
