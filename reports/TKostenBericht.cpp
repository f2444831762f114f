// The rows of the cost type report.
#include "reports/TKostenBericht.h"

namespace {

// Overhead cost types repeat their amount two fields on (column 3), direct
// cost types three fields on (column 4).
std::string Gemeinkostenart(float x) {
    // The amount is formatted once and used twice, so both columns show the same digits. One tab
    // leads to column 1, and two more skip column 2 and reach column 3.
    const std::string betrag = Betrag(x, 3, 6);
    return "\t" + betrag + "\t\t" + betrag;
}
std::string Einzelkostenart(float x) {
    // Three tabs after the first amount pass the empty columns 2 and 3, so that the repeat stands
    // in column 4.
    const std::string betrag = Betrag(x, 3, 6);
    return "\t" + betrag + "\t\t\t" + betrag;
}

}  // namespace

// The choice of helper alone decides whether a cost type appears as overhead or as direct cost.
// The totals are read from the record, so moving a type to the other helper changes its column but
// not the sums at the bottom.
TKostenBericht::TKostenBericht(const TUNParameter& un, const TPeriodenData& daten) : TKostenblattBericht(un, daten) {
    const TUNParameter& u = un;
    // The order of the list is the order of the rows. The size 39 has to follow the list: more
    // entries than that do not compile, while fewer leave blank rows at the end of the array.
    Fuellen(std::array<Zeilentext, 39>{{
        {Titelrahmen, ""},
        {Titel("Kostenartenrechnung"), ""},
        {Titelrahmen, ""},
        {Leerzeile, ""},
        {"Kostenarten", "\tMio. DM\t\tGemeink.\tEinzelk."},
        {Strich, ""},
        {"Materialkosten\t", ""},
        {"    Roh-,Hilfs-u.Betriebsstoffe", Einzelkostenart(u.KostenRHB)},
        {"+  Fertigprodukte", Einzelkostenart(u.KostenFertigprodukte)},
        {Leerzeile, ""},
        {"Personalkosten\t", ""},
        {T("+   Löhne"), Einzelkostenart(u.KostenLoehne) + "\t"},
        {T("+   Gehälter"), Gemeinkostenart(u.KostenGehaelter)},
        {"+   freiw. Sozialleistungen", Einzelkostenart(u.KostenSozialleistungen)},
        {"+   sonst. Personalkosten", Gemeinkostenart(u.KostenSonstPersonal)},
        {Leerzeile, ""},
        {"Kapitalkosten\t", ""},
        {"Kalk. Abschreibungen\t", ""},
        {T("+  Gebäude"), Gemeinkostenart(u.KalkAfaGebaeude)},
        {"+  Maschinen", Gemeinkostenart(u.KalkAfaMaschinen)},
        {"+  Kalk. Zinskosten", Gemeinkostenart(u.KalkZinsen)},
        {Leerzeile, ""},
        {"Sonstige Fertigungskosten", ""},
        {"(Zettelbaum bespulen, schlichten etc.)", ""},
        {"+  sonst. fixe Kosten", Gemeinkostenart(u.KostenSonstFix)},
        {"+  sonst. var. Kosten", Einzelkostenart(u.KostenSonstVariabel)},
        {Leerzeile, ""},
        {T("+  Sachkosten für Werbung"), Gemeinkostenart(u.SachkostenWerbung)},
        {Leerzeile, ""},
        {T("+  Sachkosten für F & E"), Gemeinkostenart(u.SachkostenFuE)},
        {"(Forschung und Entwicklung)", ""},
        {Leerzeile, ""},
        {T("+   sonst. Geschäftskosten"), Gemeinkostenart(u.SonstGeschaeftskosten)},
        {T("(Porto, Tel., Büromaterial etc.)"), ""},
        {Leerzeile, ""},
        {"+   Steuern", Gemeinkostenart(u.KostenSteuern)},
        {Strich, ""},
        {"Gesamtkosten", "\t" + Mio(u.Gesamtkosten) + "\t\t" + Mio(u.Gemeinkosten) + "\t" + Mio(u.Einzelkosten)},
        {Doppelstrich, ""},
    }});
}
