// Cost centres and cost units: the overheads over the six centres, the two
// service centres passed on to production, the overhead rates and the cost per
// metre up to the full cost.
#include "FibuZahlen.h"
#include "KoreSchritte.h"

namespace kore {

namespace {

using zahlen::d;
using zahlen::feld;

// The imputed interest in proportion to the capital of each centre (MDM).
void Zinsen(TUNParameter& un, Kapital k) {
    k.FuE = feld(d(k.FuE) * 0.000001);
    k.Vorwerk = feld(d(k.Vorwerk) * 0.000001);
    k.Weberei = feld(d(k.Weberei) * 0.000001);
    k.Lager = feld(d(k.Lager) * 0.000001);
    k.Verwaltung = feld(d(k.Verwaltung) * 0.000001);
    k.Vertrieb = feld(d(k.Vertrieb) * 0.000001);
    const double c = d(k.Vorwerk) + d(k.FuE) + d(k.Weberei) + d(k.Lager) + d(k.Verwaltung) + d(k.Vertrieb);
    const double zinsen = d(un.KalkZinsen);
    if (c <= 0.0) {
        // No capital tied up in any centre (all plant entered at 0 DM): the
        // whole imputed interest is an administration cost, so that the
        // centres still carry all of it.
        un.KalkZinsenVorwerk = un.KalkZinsenFuE = un.KalkZinsenWeberei = 0.0f;
        un.KalkZinsenLager = un.KalkZinsenVertrieb = 0.0f;
        un.KalkZinsenVerwaltung = un.KalkZinsen;
        return;
    }
    un.KalkZinsenVorwerk = feld(zinsen * d(k.Vorwerk) / c);
    un.KalkZinsenFuE = feld(zinsen * d(k.FuE) / c);
    un.KalkZinsenWeberei = feld(zinsen * d(k.Weberei) / c);
    un.KalkZinsenLager = feld(zinsen * d(k.Lager) / c);
    un.KalkZinsenVerwaltung = feld(zinsen * d(k.Verwaltung) / c);
    un.KalkZinsenVertrieb = feld(zinsen * d(k.Vertrieb) / c);
}

void Primaerkosten(TUNParameter& un) {
    // The taxes are an administration cost.
    un.SteuernVerwaltung = un.KostenSteuern;
    un.FuEKosten = feld(d(un.KalkAfaGebaeudeFuE) + d(un.KalkZinsenFuE) + d(un.SachkostenFuE));
    un.VorwerkPrimaer = feld(d(un.SonstFixVorwerk) + d(un.KalkAfaGebaeudeVorwerk) + d(un.KalkAfaMaschinenVorwerk) +
                             d(un.KalkZinsenVorwerk));
    un.WebereiPrimaer = feld(d(un.SonstFixWeberei) + d(un.KalkAfaGebaeudeWeberei) + d(un.KalkAfaMaschinenWeberei) +
                             d(un.KalkZinsenWeberei));
    un.LagerPrimaer = feld(d(un.KalkAfaGebaeudeLager) + d(un.KalkZinsenLager));
    // All hiring and dismissal costs are charged to administration.
    un.VerwaltungPrimaer =
        feld(d(un.GehaelterVerwaltung) + d(un.SonstPersonalkostenVerwaltung) + d(un.SonstPersonalkostenFertigung) +
             d(un.SonstPersonalkostenVertrieb) + d(un.KalkAfaGebaeudeVerwaltung) + d(un.KalkZinsenVerwaltung) +
             d(un.SonstGeschaeftskostenVerwaltung) + d(un.SteuernVerwaltung));
    un.VertriebPrimaer = feld(d(un.GehaelterVertrieb) + d(un.KalkAfaGebaeudeVertrieb) + d(un.KalkZinsenVertrieb) +
                              d(un.SachkostenWerbung) + d(un.SonstGeschaeftskostenVertrieb));
}

// Research goes half to preparation, half to weaving; preparation goes in
// full to weaving. Store, administration and sales receive nothing.
void Umlage(TUNParameter& un) {
    un.FuEUmlageVorwerk = feld(d(un.FuEKosten) * 0.5);
    un.FuEUmlageWeberei = feld(d(un.FuEKosten) * 0.5);
    un.VorwerkNachUmlage = feld(d(un.VorwerkPrimaer) + d(un.FuEUmlageVorwerk));
    un.WebereiNachUmlage = feld(d(un.VorwerkNachUmlage) + d(un.FuEUmlageWeberei) + d(un.WebereiPrimaer));
    un.LagerNachUmlage = un.LagerPrimaer;
    un.VerwaltungNachUmlage = un.VerwaltungPrimaer;
    un.VertriebNachUmlage = un.VertriebPrimaer;
}

// The base of the administration and sales rates, and the four rates in
// percent; a rate on a base of 0 is 0.
void Zuschlaege(TUNParameter& un) {
    un.HerstellkostenGesamt =
        feld(d(un.WebereiNachUmlage) + d(un.KostenLoehne) + d(un.KostenSozialleistungen) + d(un.SonstVariableKosten) +
             d(un.LagerNachUmlage) + d(un.KostenRHB) + d(un.KostenFertigprodukte));
    un.ZuschlagFertigung = feld(Quotient(d(un.WebereiNachUmlage), d(un.KostenLoehne) + d(un.KostenSozialleistungen) +
                                                                      d(un.KostenSonstVariabel)) *
                                100.0);
    un.ZuschlagMaterial = feld(Quotient(d(un.LagerNachUmlage), d(un.KostenRHB) + d(un.KostenFertigprodukte)) * 100.0);
    un.ZuschlagVerwaltung = feld(Quotient(d(un.VerwaltungNachUmlage), d(un.HerstellkostenGesamt)) * 100.0);
    un.ZuschlagVertrieb = feld(Quotient(d(un.VertriebNachUmlage), d(un.HerstellkostenGesamt)) * 100.0);
}

}  // namespace

void Kostenstellen(TUNParameter& un, Kapital kapital) {
    Zinsen(un, kapital);
    Primaerkosten(un);
    Umlage(un);
    Zuschlaege(un);
}

void Kostentraeger(TUNParameter& un) {
    // MDM per Mio. m is DM per m. Nothing produced: no cost per metre (0).
    const double menge = d(un.Fertigungsmenge);
    un.FertigungseinzelkostenProM = feld(Quotient(d(un.Fertigungseinzelkosten), menge));
    un.FertigungsgemeinkostenProM = feld(d(un.FertigungseinzelkostenProM) * d(un.ZuschlagFertigung) * 0.01);
    un.FertigungskostenProM = feld(d(un.FertigungseinzelkostenProM) + d(un.FertigungsgemeinkostenProM));
    un.MaterialeinzelkostenProM = feld(Quotient(d(un.Materialeinzelkosten), menge));
    un.MaterialgemeinkostenProM = feld(d(un.MaterialeinzelkostenProM) * d(un.ZuschlagMaterial) * 0.01);
    un.MaterialkostenProM = feld(d(un.MaterialeinzelkostenProM) + d(un.MaterialgemeinkostenProM));
    un.HerstellkostenProM = feld(d(un.FertigungskostenProM) + d(un.MaterialkostenProM));
    un.VerwaltungsgemeinkostenProM = feld(d(un.HerstellkostenProM) * d(un.ZuschlagVerwaltung) * 0.01);
    un.VertriebsgemeinkostenProM = feld(d(un.HerstellkostenProM) * d(un.ZuschlagVertrieb) * 0.01);
    un.SelbstkostenProM =
        feld(d(un.HerstellkostenProM) + d(un.VerwaltungsgemeinkostenProM) + d(un.VertriebsgemeinkostenProM));
}

}  // namespace kore
