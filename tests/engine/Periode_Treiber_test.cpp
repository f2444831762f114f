// The period driver: the game leader's tables after the companies' accounts,
// and a repeated computation from the same opening state.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Markt_Slot.h"
#include "engine/Periodenrechnung.h"
#include "support/Meldungsrekorder.h"

using markttest::Startdaten;
using markttest::Testperiode;

TEST(Periodenrechnung, SchreibtPeriodenverlaufUndFirmendaten) {
    // The third slot of a game of four companies with the built-in defaults.
    const IniOrte orte;
    Testperiode slot(Startdaten(4, 3), orte);
    // Companies 1 to 3 each get a different decision and company 0 keeps the defaults, so that the
    // columns differ and a mix-up between companies can show.
    slot.Firmen[1]->Parameter.Preis = 6.0f;
    slot.Firmen[2]->Parameter.Einstellung = 7;
    slot.Firmen[3]->Parameter.Entlassung = 2;
    Meldungsrekorder meldungen;
    PeriodeRechnen(slot, meldungen);

    const TSLParameter& sl = slot.Spielleitung->Parameter;
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const TUNParameter& u = slot.Firmen[i]->Parameter;
        const auto& v = sl.Periodenverlauf[2];
        // Expected rows 0 to 11 in table order. The 0.0f at position 10 is a placeholder, because
        // that row is a sum and is checked separately below.
        const float verlauf[12] = {u.Preis,
                                   u.Absatz,
                                   u.MarktanteilMenge,
                                   u.Umsatzerloese,
                                   u.MarktanteilWert,
                                   slot.Note[i],
                                   u.Zinsaufwand,
                                   u.DividendenVorjahr,
                                   u.Steuern,
                                   u.KaufMaschinen,
                                   0.0f,
                                   u.JahresueberschussNachSteuern};
        for (int zeile = 0; zeile < 12; ++zeile) {
            SCOPED_TRACE(zeile);
            // Row 10 is the sum of the four personnel cost fields. It gets the few-ulp tolerance
            // of EXPECT_FLOAT_EQ because adding floats may round differently depending on order
            // and precision; the other rows are plain copies and must be equal exactly.
            if (zeile == 10) {
                EXPECT_FLOAT_EQ(v[10][i], static_cast<float>(double(u.KostenLoehne) + u.KostenGehaelter +
                                                             u.KostenSonstPersonal + u.KostenSozialleistungen));
            } else {
                EXPECT_EQ(v[zeile][i], verlauf[zeile]);
            }
        }
        // Other slots' history is left alone.
        EXPECT_EQ(sl.Periodenverlauf[1][0][i], 0.0f);
        // Indices 1 and 3 are the neighbours of the computed index 2. Both start out as zeros in a
        // new record, so a write one slot too early or too late in these rows would show.
        EXPECT_EQ(sl.Periodenverlauf[3][1][i], 0.0f);

        const uint32_t anzahl[6] = {u.VorhandeneMaschinen, u.Fertigungspersonal, u.Einstellung,
                                    u.Entlassung,          u.Fluktuation,        u.Vertrieb};
        // Rows 7 to 12 hold whole numbers and are read through Anzahl. The offset of 7 maps row 9,
        // for example, to anzahl[2], the Einstellung.
        for (int zeile = 7; zeile <= 12; ++zeile) EXPECT_EQ(sl.Firmendaten[zeile][i].Anzahl, anzahl[zeile - 7]);
        // Rows read through Gleitkomma, each paired with its source field. Rows 0 to 6 and 13 to
        // 30 here, together with the six counts above, cover rows 0 to 30 without a gap.
        const std::pair<int, float> gleitkomma[] = {
            {0, u.HerstellkostenZugang},
            {1, u.Werbung},
            {2, u.Vertriebsaufwand},
            {3, u.Oekologie},
            {4, u.Technologie},
            {5, u.Vorraete},
            {6, u.Fertigungsmenge},
            {13, u.Zusatzkosten},
            {14, u.Gesamtleistung},
            {15, u.Betriebsergebnis},
            {16, u.Zinsergebnis},
            {17, u.ErgebnisGewGeschaeft},
            {18, u.AoErgebnis},
            {19, u.JahresueberschussNachSteuern},
            {20, u.EinstellungRuecklagenVorjahr},
            {21, u.Bilanzgewinn},
            {22, u.GewinnvortragVorjahr},
            {23, u.Gebaeude},
            {24, u.Maschinen},
            {25, u.BilanzWertpapiere},
            {26, u.Kasse},
            {27, u.Bilanzsumme},
            {28, u.KKredit},
            {29, u.HerstellkostenProM},
            {30, u.SelbstkostenProM},
        };
        for (const auto& [zeile, wert] : gleitkomma) {
            SCOPED_TRACE(zeile);
            EXPECT_EQ(sl.Firmendaten[zeile][i].Gleitkomma, wert);
        }
    }
    EXPECT_EQ(sl.Firmendaten[7][1].Anzahl, slot.Firmen[1]->Parameter.VorhandeneMaschinen);
    // Companies beyond n are not written.
    EXPECT_EQ(sl.Firmendaten[0][4].Anzahl, 0u);
    // With four companies the columns 4 and 5 are unused and have to keep their initial zeros.
    EXPECT_EQ(sl.Periodenverlauf[2][0][5], 0.0f);
}

TEST(Periodenrechnung, ZweimalVomSelbenAnfangGibtDieselbenBits) {
    // With one company, index 0 and index n - 1 are the same record, which then receives all three
    // decisions; with six they are the first and the last company.
    for (int n : {1, 6}) {
        SCOPED_TRACE(n);
        const IniOrte orte;
        Testperiode slot(Startdaten(n, 2), orte);
        slot.Firmen[0]->Parameter.Preis = 5.2f;
        slot.Firmen[0]->Parameter.Investitionen = 3;
        slot.Firmen[n - 1]->Parameter.Desinvestitionen = 4;
        // The opening state: every record of the slot.
        const TSLParameter sl0 = slot.Spielleitung->Parameter;
        // These are copies by value and must be taken before the first computation, which
        // overwrites the records in place.
        std::vector<TUNParameter> un0;
        for (int i = 0; i < n; ++i) un0.push_back(slot.Firmen[i]->Parameter);

        StilleMeldungen meldungen;
        PeriodeRechnen(slot, meldungen);
        const TSLParameter sl1 = slot.Spielleitung->Parameter;
        std::vector<TUNParameter> un1;
        for (int i = 0; i < n; ++i) un1.push_back(slot.Firmen[i]->Parameter);

        // Only the parameter records go back to the opening state. The accounting objects and the
        // slot's market working values still hold what the first run left, so equal results also
        // show that nothing of that leaks into the second run.
        slot.Spielleitung->Parameter = sl0;
        for (int i = 0; i < n; ++i) slot.Firmen[i]->Parameter = un0[i];
        PeriodeRechnen(slot, meldungen);

        const TSLParameter& sl2 = slot.Spielleitung->Parameter;
        // Comparing bytes is stricter than comparing floats: 0 and minus 0 count as different
        // here. The history and the company table lie outside TSLBlock and are compared separately
        // below.
        EXPECT_EQ(std::memcmp(static_cast<const TSLBlock*>(&sl1), static_cast<const TSLBlock*>(&sl2), sizeof(TSLBlock)),
                  0);
        EXPECT_EQ(std::memcmp(sl1.Periodenverlauf, sl2.Periodenverlauf, sizeof sl1.Periodenverlauf), 0);
        EXPECT_EQ(std::memcmp(sl1.Firmendaten, sl2.Firmendaten, sizeof sl1.Firmendaten), 0);
        for (int i = 0; i < n; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(std::memcmp(static_cast<const TUNWerte*>(&un1[i]),
                                  static_cast<const TUNWerte*>(&slot.Firmen[i]->Parameter), sizeof(TUNWerte)),
                      0);
            // The computation changed the record at all.
            EXPECT_NE(std::memcmp(static_cast<const TUNWerte*>(&un0[i]), static_cast<const TUNWerte*>(&un1[i]),
                                  sizeof(TUNWerte)),
                      0);
        }
        // The market volume is the one the game leader entered.
        EXPECT_EQ(sl2.Marktvolumen, sl0.Marktvolumen);
    }
}

namespace {

// Notes each call the driver makes, with the period index and the number of
// companies it hands over.
class Rechnungsspion : public TRechnungswesen {
public:
    // All spies append to one log held by reference, which is what makes the order across the four
    // objects visible. The log must outlive the spies, so the test declares it first.
    Rechnungsspion(std::string name, std::vector<std::string>& protokoll)
        : name_(std::move(name)), protokoll_(protokoll) {}
    // The records are left untouched. A call for index 2 with two companies adds an entry such as
    // "fibu0 2 2".
    void Berechnen(TUNParameter&, const TSLParameter&, int periode, int anzahl, Meldungen&) override {
        protokoll_.push_back(name_ + " " + std::to_string(periode) + " " + std::to_string(anzahl));
    }

private:
    std::string name_;
    std::vector<std::string>& protokoll_;
};

}  // namespace

TEST(Periodenrechnung, JedeFirmaErstFinanzDannKostenrechnungMitDemPeriodenindex) {
    Testperiode slot(Startdaten(2, 3), IniOrte());
    std::vector<std::string> protokoll;
    Rechnungsspion fibu0("fibu0", protokoll), kore0("kore0", protokoll), fibu1("fibu1", protokoll),
        kore1("kore1", protokoll);
    // The view is built once and kept, so that its accounting pointers can be exchanged; the
    // slot's own accountings are not affected.
    Periodensicht sicht = slot;
    sicht.Firmen[0].Finanzbuchhaltung = &fibu0;
    sicht.Firmen[0].Kostenrechnung = &kore0;
    sicht.Firmen[1].Finanzbuchhaltung = &fibu1;
    sicht.Firmen[1].Kostenrechnung = &kore1;
    StilleMeldungen meldungen;
    // The view has to be passed, not the slot: the slot would convert itself anew and hand over
    // its real accountings instead of the spies.
    PeriodeRechnen(sicht, meldungen);
    // Periodennummer 3 is period index 2.
    EXPECT_EQ(protokoll, (std::vector<std::string>{"fibu0 2 2", "kore0 2 2", "fibu1 2 2", "kore1 2 2"}));
}
