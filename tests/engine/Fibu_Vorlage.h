// Small records for the tests of the financial accounting: the game leader's
// figures of the first period and the initial situation of a company, set
// field by field, with the market model's results of a quiet period.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "model/TSLParameter.h"
#include "model/TUNParameter.h"
#include "support/Endlich.h"

namespace fibutest {

inline TSLParameter Spielleitung() {
    TSLParameter sl{LeerFuerLeser{}};
    sl.Marktvolumen = 123.715f;
    sl.LuG_P = 50000;
    sl.LuG_V = 65000;
    sl.Einstellungen_P = 5000;
    sl.Einstellungen_V = 5000;
    sl.Entlassungen_k5_P = 8000;
    sl.Entlassungen_k5_V = 8000;
    sl.Entlassungen_g5_P = 15000;
    sl.Entlassungen_g5_V = 15000;
    sl.UeberstdZuschlag = 30.0f;
    sl.Ueberstd = 10;
    sl.Verwaltung = 5.0f;
    sl.RHB = 26.0f;
    sl.SonstKosten = 0.1f;
    sl.TageProJahr = 225.0f;
    sl.nZettelAnschKosten = 1200000;
    sl.nSchlichtAnschKosten = 1800000;
    sl.nFertAnschaffungsKosten = 110000;
    sl.nFertLaufzeit = 10;
    sl.nFertKapazitaet = 12.0f;
    sl.nFertPersonal = 0.5f;
    sl.nFertSonstFixkosten = 0.25f;
    sl.nFertResterloese = 30;
    sl.AkLageranbauten = 250000;
    sl.ZeitLageranbauten = 20;
    sl.KaLageranbauten = 1;
    sl.AkFertigungsgebaeude = 350000;
    sl.ZeitFertigungsgebaeude = 20;
    sl.KaFertigungsgebaeude = 20;
    sl.AkVerwaltungsgebaeude = 500000;
    sl.ZeitVerwaltungsgebaeude = 20;
    sl.KaVerwaltungsgebaeude = 10;
    sl.KurzfrKredite = 10.5f;
    sl.LangfrKredite = 8.5f;
    sl.Wertpapiere = 6.5f;
    sl.StGewinn = 50.0f;
    sl.aZettelAnschKosten() = 1200000;
    sl.aSchlichtAnschKosten() = 1800000;
    sl.aMaschinen() = 100000;
    sl.aMLaufzeit() = 10;
    sl.aMKap() = 7.5f;
    sl.aMPers() = 0.7f;
    sl.aLagerGebaeude() = 1000000;
    sl.aLagerLaufzeit() = 20;
    sl.aFertGebauede() = 3000000;
    sl.aFertLaufzeit() = 20;
    sl.aFertKap() = 110;
    sl.aVerwGebaeude() = 4000000;
    sl.aVerwLaufzeit() = 20;
    sl.aVerwKap() = 30;
    return sl;
}

// The initial situation, after a market model that produced and sold 4 Mio. m
// with a turnover rate of 5 %.
inline TUNParameter Unternehmen() {
    TUNParameter un{LeerFuerLeser{}};
    un.Preis = 5.7f;
    un.Werbung = 1.0f;
    un.Vertrieb = 30;
    un.Marktforschung = 1;
    un.Technologie = 0.4f;
    un.Oekologie = 0.1f;
    un.Menge = 4.0f;
    un.Einstellung = 3;
    un.Zusatzkosten = 5.0f;
    un.StundenProTag = 24.0f;
    un.Wertpapiere = 1.5f;
    un.GeplanteDivid = 0.2f;
    un.Absatz = 4.0f;
    un.Herstellaufwand = 9.0f;
    un.Vorraete = 0.5f;
    un.Fertigungspersonal = 70;
    un.Vertriebspersonal = 28;
    un.Verwaltungspersonal = 15;
    un.FertigungsGebaeude = 1;
    un.VerwaltungsGebaeude = 1;
    un.LagerGebaeude = 1;
    un.Anlagen = 100;
    un.Herstella_pro_Stck = 4.24f;
    un.Ausschuettung = 0.3f;
    un.Gebaeude = 7.2f;
    un.Maschinen = 10.4f;
    un.BilanzVorraete = 2.12f;
    un.Kasse = 0.03f;
    un.GezeichnetesKapital = 4.0f;
    un.Kapitalruecklage = 2.0f;
    un.Gewinnruecklagen = 1.25f;
    un.Jahresueberschuss = 0.5f;
    un.EinstellungInDieRcklagen = 0.2f;
    un.LKredit = 12.0f;
    un.Bilanzsumme = 19.75f;
    // Results of the market model.
    un.Fertigungsmenge = 4.0f;
    un.Fluktuationsrate = 5.0f;
    return un;
}

// Every float field of the record is a finite number; names the first that is not.
inline ::testing::AssertionResult AlleEndlich(const TUNParameter& un) {
    const std::string feld = NichtEndlich(un);
    if (feld.empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << feld << " is not finite";
}

}  // namespace fibutest
