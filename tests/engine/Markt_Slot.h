// A period for the tests of the market model and the period driver, built from
// plain records and the engine's view of a slot; and n companies with cleared
// records and round figures set field by field, so that the expected values
// can be worked out by hand.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/Periodensicht.h"
#include "engine/TFinanzbuchhaltung.h"
#include "engine/TKostenrechnung.h"
#include "model/IniOrte.h"
#include "model/TPeriodenData.h"
#include "support/Endlich.h"

namespace markttest {

// One company: its record with the built-in defaults and its two accountings.
struct Testfirma {
    explicit Testfirma(const IniOrte& orte) : Parameter(orte) {}
    TUNParameter Parameter;
    TFinanzbuchhaltung Finanzbuchhaltung;
    TKostenrechnung Kostenrechnung;
};

struct Testleitung {
    explicit Testleitung(const IniOrte& orte) : Parameter(orte) {}
    TSLParameter Parameter;
};

// The records of one period as a slot holds them, with the market model's
// working values; converts to the engine's view as the slot hands it over:
// each record stamped with the period and the company index.
class Testperiode : public Marktwerte {
public:
    Testperiode(const TPeriodenData& daten, const IniOrte& orte) : Daten(daten) {
        Spielleitung = std::make_unique<Testleitung>(orte);
        for (int i = 0; i < Daten.AnzahlUnternehmen; ++i) Firmen[i] = std::make_unique<Testfirma>(orte);
    }

    TPeriodenData Daten;
    std::unique_ptr<Testleitung> Spielleitung;
    std::array<std::unique_ptr<Testfirma>, 6> Firmen;

    int Anzahl() const { return Daten.AnzahlUnternehmen; }

    operator Periodensicht() {
        Periodensicht sicht;
        sicht.Periodennummer = Daten.Periodennummer;
        sicht.Anzahl = Anzahl();
        sicht.Spielleitung = &Spielleitung->Parameter;
        sicht.Spielleitung->SetPeriode(Daten.Periodennummer);
        sicht.Markt = this;
        for (int i = 0; i < Anzahl(); ++i) {
            Testfirma& f = *Firmen[i];
            f.Parameter.SetPeriode(Daten.Periodennummer);
            f.Parameter.Unternehmen = static_cast<int16_t>(i);
            sicht.Firmen[i] = {&f.Parameter, &f.Finanzbuchhaltung, &f.Kostenrechnung, Daten.Periodennummer - 1};
        }
        return sicht;
    }
};

// The start data of a slot: n companies, slot number 1..8.
inline TPeriodenData Startdaten(int n, int periodennummer) {
    TPeriodenData d;
    d.AnzahlUnternehmen = static_cast<int16_t>(n);
    d.Periodennummer = static_cast<int16_t>(periodennummer);
    return d;
}

// Closing a period: the next period starts from the computed records, the game
// leader's with the next period's defaults.
inline void Weitergeben(Testperiode& ziel, Testperiode& quelle, const IniOrte& orte) {
    for (int i = 0; i < std::min(ziel.Anzahl(), quelle.Anzahl()); ++i)
        ziel.Firmen[i]->Parameter = quelle.Firmen[i]->Parameter;
    quelle.Spielleitung->Parameter.DefaultsLaden(ziel.Daten.Periodennummer, orte);
    ziel.Spielleitung->Parameter = quelle.Spielleitung->Parameter;
}

// Every company alike: price 10 DM/m, 100 old machines of 10 m/h with one
// worker each, 8 hours a day on 250 days (capacity 2 Mio. m), 1000 workers
// (more than the machines need), planned output 2 Mio. m, no stock.
// Marktvolumen 60 makes the equal share Marktvolumen / 6 = 10 MDM.
struct Testslot {
    IniOrte orte;
    Testperiode slot;

    explicit Testslot(int n, int periodennummer = 2) : slot(Startdaten(n, periodennummer), orte) {
        TSLParameter& sl = slot.Spielleitung->Parameter;
        static_cast<TSLBlock&>(sl) = TSLBlock{};
        sl.Altanlagenblock = TSLBlock{};
        std::memset(sl.Periodenverlauf, 0, sizeof sl.Periodenverlauf);
        std::memset(sl.Firmendaten, 0, sizeof sl.Firmendaten);
        sl.Marktvolumen = 60.0f;
        sl.Elastizitaet = 0.001f;
        sl.Ueberstd = 10;
        sl.TageProJahr = 250.0f;
        sl.nFertKapazitaet = 10.0f;
        sl.nFertPersonal = 1.0f;
        sl.aMKap() = 10.0f;
        sl.aMPers() = 1.0f;
        for (int i = 0; i < n; ++i) {
            TUNParameter& u = un(i);
            static_cast<TUNWerte&>(u) = TUNWerte{};
            u.Preis = 10.0f;
            u.Werbung = 0.5f;
            u.Vertrieb = 10;
            u.Technologie = 1.0f;
            u.Oekologie = 1.0f;
            u.Menge = 2.0f;
            u.Zusatzkosten = 10.0f;
            u.StundenProTag = 8.0f;
            u.Fertigungspersonal = 1000;
            u.Anlagen = 100;
            u.Absatz = 4.0f;
        }
    }

    TSLParameter& sl() { return slot.Spielleitung->Parameter; }
    TUNParameter& un(int i) { return slot.Firmen[i]->Parameter; }
};

using ::NichtEndlich;

// The relations of the cost accounting that every computation keeps, within
// the rounding of the stored floats, whatever the figures.
inline void KostensummenPruefen(const TUNParameter& u) {
    EXPECT_NEAR(u.Gesamtkosten, double(u.Gemeinkosten) + u.Einzelkosten, 1e-6 * (std::fabs(u.Gesamtkosten) + 1.0));
    EXPECT_NEAR(u.KalkZinsen,
                double(u.KalkZinsenFuE) + u.KalkZinsenVorwerk + u.KalkZinsenWeberei + u.KalkZinsenLager +
                    u.KalkZinsenVerwaltung + u.KalkZinsenVertrieb,
                1e-6 * (std::fabs(u.KalkZinsen) + 1.0));
    EXPECT_NEAR(u.KalkAfaGebaeude,
                double(u.KalkAfaGebaeudeFuE) + u.KalkAfaGebaeudeVorwerk + u.KalkAfaGebaeudeWeberei +
                    u.KalkAfaGebaeudeLager + u.KalkAfaGebaeudeVerwaltung + u.KalkAfaGebaeudeVertrieb,
                1e-6 * (std::fabs(u.KalkAfaGebaeude) + 1.0));
    // Passing on moves costs between centres and loses none; every overhead
    // cost type lands in exactly one centre.
    const double primaer = double(u.FuEKosten) + u.VorwerkPrimaer + u.WebereiPrimaer + u.LagerPrimaer +
                           u.VerwaltungPrimaer + u.VertriebPrimaer;
    const double danach =
        double(u.WebereiNachUmlage) + u.LagerNachUmlage + u.VerwaltungNachUmlage + u.VertriebNachUmlage;
    EXPECT_NEAR(danach, primaer, 1e-6 * (std::fabs(primaer) + 1.0));
    EXPECT_NEAR(primaer, u.Gemeinkosten, 1e-6 * (std::fabs(primaer) + 1.0));
}

}  // namespace markttest
