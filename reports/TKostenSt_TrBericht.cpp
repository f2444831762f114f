// The rows of the cost centre and cost unit report.
#include "reports/TKostenSt_TrBericht.h"

namespace {

// A rate of the distribution sheet and every value of the cost-unit sheet.
std::string Satz(float x) { return Betrag(x, 2, 6); }
// The cost-unit sheet also prints the overhead rates with this helper, in brackets behind the
// amounts. They are the same fields that the distribution sheet shows through Satz, with the same
// decimals but a smaller padding width.
std::string ProM(float x) { return Betrag(x, 2, 4); }

}  // namespace

// One list holds two sheets that belong together. The upper one spreads the overhead over the cost
// centres and ends in a percentage rate for weaving, store, administration and sales; the lower
// one builds up the cost per metre and quotes these four rates beside the overhead amounts. All
// figures come from the record, so a change to the distribution has to be made where those fields
// are computed, not here.
TKostenSt_TrBericht::TKostenSt_TrBericht(const TUNParameter& un, const TPeriodenData& daten)
    : TKostenblattBericht(un, daten) {
    const TUNParameter& u = un;
    // Fields of one row of the distribution sheet, each after a tab.
    const auto spalten = [](std::initializer_list<std::string> felder) {
        std::string text;
        // Every field brings its own tab, even an empty one, so an empty string keeps a column
        // free: {"a", "", "b"} becomes tab, a, tab, tab, b, with b in the third column. Empty
        // fields at the end of a row may be left out, as the row for the machines does after
        // weaving.
        for (const std::string& feld : felder) text += "\t" + feld;
        return text;
    };
    // The steps run from left to right. Research passes its costs to Vorwerk and Weberei, then
    // Vorwerk passes on everything it has: VorwerkNachUmlage is printed as its sum and again as
    // the amount weaving receives. The last sum row therefore leaves both columns empty. In the
    // lower sheet material and production costs appear twice, two tabs in as the subtotal and two
    // tabs further as the amount carried on to the production cost. The size 55 must be raised
    // together with the list.
    Fuellen(std::array<Zeilentext, 55>{{
        {Titelrahmen, ""},
        {Titel("Kostenstellenrechnung"), ""},
        {Titelrahmen, ""},
        {Leerzeile, ""},
        {"Gemeinkosten", "\tGesamt\tF & E\tVorwerk\tWeberei\tLager\tVerwaltg\tVertrieb"},
        {Strich, ""},
        // Salaries and the other business costs go to administration and sales.
        {T("Gehälter"),
         spalten({Mio(u.KostenGehaelter), "", "", "", "", Mio(u.GehaelterVerwaltung), Mio(u.GehaelterVertrieb)})},
        // The other personnel costs and the taxes go to administration only.
        {"sonst. Personalkosten",
         spalten({Mio(u.KostenSonstPersonal), "", "", "", "", Mio(u.KostenSonstPersonal), ""})},
        {T("Kalk. Abschr. Gebäude"),
         spalten({Mio(u.KalkAfaGebaeude), Mio(u.KalkAfaGebaeudeFuE), Mio(u.KalkAfaGebaeudeVorwerk),
                  Mio(u.KalkAfaGebaeudeWeberei), Mio(u.KalkAfaGebaeudeLager), Mio(u.KalkAfaGebaeudeVerwaltung),
                  Mio(u.KalkAfaGebaeudeVertrieb)})},
        {"Kalk. Abschr. Maschinen",
         spalten({Mio(u.KalkAfaMaschinen), "", Mio(u.KalkAfaMaschinenVorwerk), Mio(u.KalkAfaMaschinenWeberei)})},
        {"Kalk. Zinskosten",
         spalten({Mio(u.KalkZinsen), Mio(u.KalkZinsenFuE), Mio(u.KalkZinsenVorwerk), Mio(u.KalkZinsenWeberei),
                  Mio(u.KalkZinsenLager), Mio(u.KalkZinsenVerwaltung), Mio(u.KalkZinsenVertrieb)})},
        {"Sonstige fixe Kosten", spalten({Mio(u.KostenSonstFix), "", Mio(u.SonstFixVorwerk), Mio(u.SonstFixWeberei)})},
        {T("Sachkosten für Werbung"),
         spalten({Mio(u.SachkostenWerbung), "", "", "", "", "", Mio(u.SachkostenWerbung)})},
        {T("Sachkosten für F & E"), spalten({Mio(u.SachkostenFuE), Mio(u.SachkostenFuE)})},
        {T("Sonst. Geschäftskosten"),
         spalten({Mio(u.SonstGeschaeftskosten), "", "", "", "", Mio(u.SonstGeschaeftskostenVerwaltung),
                  Mio(u.SonstGeschaeftskostenVertrieb)})},
        {"Steuern", spalten({Mio(u.KostenSteuern), "", "", "", "", Mio(u.KostenSteuern)})},
        {Strich, ""},
        {"Summe", spalten({Mio(u.Gemeinkosten), Mio(u.FuEKosten), Mio(u.VorwerkPrimaer), Mio(u.WebereiPrimaer),
                           Mio(u.LagerPrimaer), Mio(u.VerwaltungPrimaer), Mio(u.VertriebPrimaer)})},
        {Strich, ""},
        // The arrow stands in the column of the centre that passes its costs on.
        {"Hilfskostenverteilung", spalten({"", "---->", Mio(u.FuEUmlageVorwerk), Mio(u.FuEUmlageWeberei)})},
        {Strich, ""},
        {"Summe", spalten({"", "", Mio(u.VorwerkNachUmlage)})},
        {Strich, ""},
        {"Hilfskostenverteilung", spalten({"", "", "---->", Mio(u.VorwerkNachUmlage)})},
        {Strich, ""},
        {"Summe", spalten({Mio(u.Gemeinkosten), "", "", Mio(u.WebereiNachUmlage), Mio(u.LagerNachUmlage),
                           Mio(u.VerwaltungNachUmlage), Mio(u.VertriebNachUmlage)})},
        {Doppelstrich, ""},
        // Weaving on the direct production costs, the store on the direct
        // material costs, administration and sales both on the production cost.
        {"Bezugsgrundlage", spalten({"", "", "", Mio(u.Fertigungseinzelkosten), Mio(u.Materialeinzelkosten),
                                     Mio(u.HerstellkostenGesamt), Mio(u.HerstellkostenGesamt)})},
        {Strich, ""},
        {"Prozentsatz", spalten({"", "", "", Satz(u.ZuschlagFertigung), Satz(u.ZuschlagMaterial),
                                 Satz(u.ZuschlagVerwaltung), Satz(u.ZuschlagVertrieb)})},
        {Doppelstrich, ""},
        {Leerzeile, ""},
        {Titelrahmen, ""},
        {Titel("Kostenträgerrechnung (Kostenträger = Rohware)"), ""},
        {Titelrahmen, ""},
        {Leerzeile, ""},
        {"  Kosten pro m", "\t\t DM\t\t  DM"},
        {Strich, ""},
        {"    Materialeinzelkosten", "\t\t" + ProM(u.MaterialeinzelkostenProM)},
        {"+  Materialgemeinkosten",
         "\t\t" + ProM(u.MaterialgemeinkostenProM) + "\t(" + ProM(u.ZuschlagMaterial) + "%)"},
        {Strich, ""},
        {"=  Materialkosten", "\t\t" + ProM(u.MaterialkostenProM) + "\t\t" + ProM(u.MaterialkostenProM)},
        {Doppelstrich, ""},
        {"    Fertigungseinzelkosten", "\t\t" + ProM(u.FertigungseinzelkostenProM)},
        {"+  Fertigungsgemeinkosten",
         "\t\t" + ProM(u.FertigungsgemeinkostenProM) + "\t(" + ProM(u.ZuschlagFertigung) + "%)"},
        {Strich, ""},
        {"=  Fertigungskosten", "\t\t" + ProM(u.FertigungskostenProM) + "\t\t" + ProM(u.FertigungskostenProM)},
        {Doppelstrich, ""},
        {"=  Herstellkosten", "\t\t\t\t" + ProM(u.HerstellkostenProM)},
        {Doppelstrich, ""},
        {"+  Verwaltungsgemeinkosten",
         "\t\t\t\t" + ProM(u.VerwaltungsgemeinkostenProM) + "\t (" + ProM(u.ZuschlagVerwaltung) + "%)"},
        {"+  Vertriebsgemeinkosten",
         "\t\t\t\t" + ProM(u.VertriebsgemeinkostenProM) + "\t (" + ProM(u.ZuschlagVertrieb) + "%)"},
        {Doppelstrich, ""},
        {"=  Selbstkosten", "\t\t\t\t" + ProM(u.SelbstkostenProM)},
        {Doppelstrich, ""},
    }});
}
