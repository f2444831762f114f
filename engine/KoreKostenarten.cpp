// Cost types: what costs arose in the period, from the figures of the financial
// accounting, with imputed depreciation and interest; direct costs and
// overheads.
#include <cstdint>

#include "FibuZahlen.h"
#include "KoreSchritte.h"

namespace kore {

namespace {

using zahlen::d;
using zahlen::feld;

// The split factor of the buildings: research and preparation each carry half
// of it of the production building, sales all of it of the administration
// building. A single-precision value; 1 - s is computed from it.
constexpr float s = 0.1f;

using fibu::tabellensumme;

// The cost accounting counts a per-period table whole, up to its last slot.
constexpr int LetzterSlot = 7;

void Material(TUNParameter& un) {
    un.KostenRHB = un.Materialaufwand;
    un.KostenFertigprodukte = un.MaterialeinkaufHalbfertig;
    un.Materialeinzelkosten = feld(d(un.KostenRHB) + d(un.KostenFertigprodukte));
}

void Personal(TUNParameter& un, const TSLParameter& sl) {
    un.KostenLoehne = un.Fertigungsloehne;
    // Headcount times salary: the product of two counts, formed so that it
    // cannot wrap (as the sales expense of the financial accounting).
    un.GehaelterVertrieb = feld(fibu::produkt(un.Vertriebspersonal, sl.LuG_V) * 0.000001);
    un.GehaelterVerwaltung = feld(fibu::produkt(un.Verwaltungspersonal, sl.LuG_V) * 0.000001);
    un.KostenGehaelter = feld(d(un.GehaelterVerwaltung) + d(un.GehaelterVertrieb));

    un.SonstPersonalkostenVerwaltung = un.PersonalnebenkostenVerwaltung;
    un.SonstPersonalkostenVertrieb = un.PersonalnebenkostenVertrieb;
    un.SonstPersonalkostenFertigung = un.PersonalnebenkostenFertigung;
    un.KostenSonstPersonal = feld(d(un.SonstPersonalkostenVerwaltung) + d(un.SonstPersonalkostenVertrieb) +
                                  d(un.SonstPersonalkostenFertigung));
    un.KostenSozialleistungen = un.FreiwSozialleistungen;
    un.Fertigungseinzelkosten = feld(d(un.KostenLoehne) + d(un.KostenSozialleistungen) + d(un.SonstVariableKosten));
}

// Imputed depreciation of machines and buildings at replacement value, and the
// capital tied up in each centre.
Kapital Abschreibungen(TUNParameter& un, const TSLParameter& sl) {
    Kapital k;
    const double anteil = d(s);
    const double rest = 1.0 - d(s);

    // Every machine, old or new, at the price of a new one; the machines sold
    // this period are already gone.
    const double M = d(uint64_t{un.Anlagen} + tabellensumme(un.NeueMaschinen, LetzterSlot));
    un.KalkAfaMaschinenWeberei = feld(Quotient(d(sl.nFertAnschaffungsKosten) * M, d(sl.nFertLaufzeitKR)) * 0.000001);
    // The preparation plant in whole DM per year (integer division); a life
    // of 0 gives no depreciation, as Quotient does.
    const int64_t vorwerk = int64_t{sl.nZettelAnschKosten} + int64_t{sl.nSchlichtAnschKosten};
    const int64_t vorwerkJahr = sl.nLaufzeitVorwerkKR != 0 ? vorwerk / int64_t{sl.nLaufzeitVorwerkKR} : 0;
    un.KalkAfaMaschinenVorwerk = feld(d(vorwerkJahr) * 0.000001);
    un.KalkAfaMaschinen = feld(d(un.KalkAfaMaschinenWeberei) + d(un.KalkAfaMaschinenVorwerk));

    // Production building at 105 % of its acquisition cost, with the
    // preparation plant and the weaving machines as capital.
    const double VF = d(sl.aFertGebauede()) * d(un.FertigungsGebaeude) * 1.05;
    un.KalkAfaGebaeudeWeberei = feld(Quotient(VF, d(sl.aFertLaufzeitKR())) * 0.000001);
    k.FuE = feld(VF * anteil * 0.5);
    k.Vorwerk = feld(VF * anteil * 0.5 + (d(sl.aZettelAnschKosten()) + d(sl.aSchlichtAnschKosten())));
    k.Weberei = feld(rest * VF);
    const double eF = d(tabellensumme(un.Fertigungsanbauten, LetzterSlot));
    un.KalkAfaGebaeudeWeberei =
        feld(d(un.KalkAfaGebaeudeWeberei) +
             Quotient(d(sl.AkFertigungsgebaeude) * eF, d(sl.ZeitFertigungsgebaeude)) * 0.000001);
    k.Weberei = feld(d(k.Weberei) + d(sl.AkFertigungsgebaeude) * eF);
    k.Weberei = feld(d(k.Weberei) + d(sl.nFertAnschaffungsKosten) * M);
    un.KalkAfaGebaeudeFuE = feld(d(un.KalkAfaGebaeudeWeberei) * anteil * 0.5);
    un.KalkAfaGebaeudeVorwerk = feld(d(un.KalkAfaGebaeudeWeberei) * anteil * 0.5);
    un.KalkAfaGebaeudeWeberei = feld(rest * d(un.KalkAfaGebaeudeWeberei));

    // Administration building; sales uses a share of it.
    const double VV = d(sl.aVerwGebaeude()) * d(un.VerwaltungsGebaeude) * 1.05;
    un.KalkAfaGebaeudeVerwaltung = feld(Quotient(VV, d(sl.aVerwLaufzeitKR())) * 0.000001);
    un.KalkAfaGebaeudeVertrieb = feld(d(un.KalkAfaGebaeudeVerwaltung) * anteil);
    un.KalkAfaGebaeudeVerwaltung = feld(rest * d(un.KalkAfaGebaeudeVerwaltung));
    k.Vertrieb = feld(VV * anteil);
    k.Verwaltung = feld(rest * VV);
    const double eV = d(tabellensumme(un.Verwaltungsanbauten, LetzterSlot));
    un.KalkAfaGebaeudeVerwaltung =
        feld(d(un.KalkAfaGebaeudeVerwaltung) +
             Quotient(d(sl.AkVerwaltungsgebaeude) * eV, d(sl.ZeitVerwaltungsgebaeude)) * 0.000001);
    k.Verwaltung = feld(d(k.Verwaltung) + d(sl.AkVerwaltungsgebaeude) * eV);

    // Storage building.
    const double VL = d(sl.aLagerGebaeude()) * d(un.LagerGebaeude) * 1.05;
    un.KalkAfaGebaeudeLager = feld(Quotient(VL, d(sl.aLagerLaufzeitKR())) * 0.000001);
    k.Lager = feld(VL);
    const double eL = d(tabellensumme(un.Lageranbauten, LetzterSlot));
    un.KalkAfaGebaeudeLager =
        feld(d(un.KalkAfaGebaeudeLager) + Quotient(d(sl.AkLageranbauten) * eL, d(sl.ZeitLageranbauten)) * 0.000001);
    k.Lager = feld(d(k.Lager) + d(sl.AkLageranbauten) * eL);

    un.KalkAfaGebaeude =
        feld(d(un.KalkAfaGebaeudeVorwerk) + d(un.KalkAfaGebaeudeFuE) + d(un.KalkAfaGebaeudeWeberei) +
             d(un.KalkAfaGebaeudeLager) + d(un.KalkAfaGebaeudeVerwaltung) + d(un.KalkAfaGebaeudeVertrieb));

    // Imputed interest at the long-term rate on the balance sheet total less
    // half of the year's profit.
    un.KalkZinsen = feld((d(un.Bilanzsumme) - d(un.JahresueberschussNachSteuern) * 0.5) * d(sl.LangfrKredite) * 0.01);
    return k;
}

void Sachkosten(TUNParameter& un) {
    un.SachkostenWerbung = un.WerbungMarktforschung;
    un.SachkostenFuE = feld(d(un.Technologieaufwand) + d(un.Oekologieaufwand));
    // The sales and administration expenses without the salaries.
    un.SonstGeschaeftskostenVertrieb = feld(d(un.Vertriebsaufwand) - d(un.GehaelterVertrieb));
    un.SonstGeschaeftskostenVerwaltung = feld(d(un.Verwaltungsaufwand) - d(un.GehaelterVerwaltung));
    un.SonstGeschaeftskosten = feld(d(un.SonstGeschaeftskostenVertrieb) + d(un.SonstGeschaeftskostenVerwaltung));
    un.KostenSteuern = un.Steuern;
    un.KostenSonstFix = un.SonstFixeKosten;
    un.SonstFixVorwerk = feld(0.2 * d(un.SonstFixeKosten));
    un.SonstFixWeberei = feld(d(un.SonstFixeKosten) - d(un.SonstFixVorwerk));
    un.KostenSonstVariabel = un.SonstVariableKosten;
}

void Summen(TUNParameter& un) {
    un.Gesamtkosten =
        feld(d(un.KostenRHB) + d(un.KostenFertigprodukte) + d(un.KostenLoehne) + d(un.KostenGehaelter) +
             d(un.KostenSonstPersonal) + d(un.KostenSozialleistungen) + d(un.KalkAfaMaschinen) + d(un.KalkAfaGebaeude) +
             d(un.SachkostenWerbung) + d(un.SachkostenFuE) + d(un.KalkZinsen) + d(un.SonstGeschaeftskosten) +
             d(un.KostenSteuern) + d(un.KostenSonstFix) + d(un.KostenSonstVariabel));
    un.Gemeinkosten = feld(d(un.KostenGehaelter) + d(un.KostenSonstPersonal) + d(un.KalkAfaMaschinen) +
                           d(un.KalkAfaGebaeude) + d(un.SachkostenWerbung) + d(un.SachkostenFuE) + d(un.KalkZinsen) +
                           d(un.SonstGeschaeftskosten) + d(un.KostenSteuern) + d(un.KostenSonstFix));
    un.Einzelkosten = feld(d(un.KostenRHB) + d(un.KostenFertigprodukte) + d(un.KostenLoehne) +
                           d(un.KostenSozialleistungen) + d(un.KostenSonstVariabel));
}

}  // namespace

Kapital Kostenarten(TUNParameter& un, const TSLParameter& sl) {
    Material(un);
    Personal(un, sl);
    const Kapital kapital = Abschreibungen(un, sl);
    Sachkosten(un);
    Summen(un);
    return kapital;
}

}  // namespace kore
