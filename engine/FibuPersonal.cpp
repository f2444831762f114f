// Staff of production, sales and administration, and the personnel expense.
#include <algorithm>

#include "FibuSchritte.h"
#include "FibuZahlen.h"
#include "Personalbestand.h"

namespace fibu {

using zahlen::d;
using zahlen::feld;

namespace {

// Hiring and dismissal costs of one department in MDM. Dismissing at least 5 %
// of the production department's opening headcount (limit t) costs the
// higher rate per person.
double Nebenkosten(uint32_t eingestellt, uint32_t entlassen, double t, uint32_t einstellungskosten, uint32_t unter5,
                   uint32_t ab5) {
    const uint32_t satz = d(entlassen) >= t ? ab5 : unter5;
    return (produkt(eingestellt, einstellungskosten) + produkt(entlassen, satz)) * 0.000001;
}

}  // namespace

void Personal(TUNParameter& un, const TSLParameter& sl) {
    // Production: hires and dismissals take effect first (a dismissal of more
    // workers than there are dismisses everybody), then the turnover on the
    // new headcount, cut to whole persons. A negative turnover rate
    // (benefits far above the average) loses nobody, and the turnover never
    // exceeds the staff.
    un.FertigungspersonalAnfang = un.Fertigungspersonal;
    un.Fertigungspersonal = PersonalBewegen(un.Fertigungspersonal, un.Einstellung, un.Entlassung).Bestand;
    un.Fluktuation = std::min(anzahl(d(un.Fertigungspersonal) * d(un.Fluktuationsrate) * 0.01), un.Fertigungspersonal);
    un.Fertigungspersonal -= un.Fluktuation;

    // Utilisation in whole percent, rounded up: the staff needed at full use of
    // all machines, times the machine utilisation, over the staff there is.
    // Without production staff nobody is utilised: 0 is shown.
    const double bedarf = d(un.Anlagen) * d(sl.aMPers()) + d(un.VorhandeneMaschinen - un.Anlagen) * d(sl.nFertPersonal);
    if (un.Fertigungspersonal > 0)
        un.Personalauslastung =
            feld(zahlen::ceil(0.01 * d(un.Maschinenauslastung) * bedarf / d(un.Fertigungspersonal) * 100.0));
    else un.Personalauslastung = 0.0f;
    un.Maschinenauslastung = feld(zahlen::ceil(d(un.Maschinenauslastung)));

    // Sales: the decision is the target headcount.
    un.VertriebspersonalAnfang = un.Vertriebspersonal;
    un.VertriebEinstellungen = un.Vertrieb > un.VertriebspersonalAnfang ? un.Vertrieb - un.VertriebspersonalAnfang : 0;
    un.VertriebEntlassungen = un.Vertrieb < un.VertriebspersonalAnfang ? un.VertriebspersonalAnfang - un.Vertrieb : 0;
    un.Vertriebspersonal = un.Vertrieb;

    // Administration: 90 % of the administration budget (Verwaltung percent of
    // the revenue) paid as salaries, cut to whole persons. A salary of 0 pays
    // for nobody: the staff is then 0.
    un.VerwaltungspersonalAnfang = un.Verwaltungspersonal;
    un.Verwaltungspersonal =
        sl.LuG_V != 0 ? anzahl(d(sl.Verwaltung) * d(un.Umsatzerloese) * 0.01 * 0.9 * 1000000.0 / d(sl.LuG_V)) : 0;
    un.VerwaltungEinstellungen = un.Verwaltungspersonal > un.VerwaltungspersonalAnfang
                                     ? un.Verwaltungspersonal - un.VerwaltungspersonalAnfang
                                     : 0;
    un.VerwaltungEntlassungen = un.Verwaltungspersonal < un.VerwaltungspersonalAnfang
                                    ? un.VerwaltungspersonalAnfang - un.Verwaltungspersonal
                                    : 0;
}

void PersonalaufwandBuchen(TUNParameter& un, const TSLParameter& sl) {
    // Wages, raised for the staff utilisation above 100 % by the overtime
    // premium: 110 % with a premium of 30 % adds 13 %.
    un.Fertigungsloehne = feld(produkt(un.Fertigungspersonal, sl.LuG_P) * 0.000001);
    if (un.Personalauslastung > 100.0f)
        un.Fertigungsloehne =
            feld(d(un.Fertigungsloehne) + (d(sl.UeberstdZuschlag) * 0.01 + 1.0) * (0.01 * d(un.Fertigungsloehne)) *
                                              (d(un.Personalauslastung) - 100.0));
    un.FreiwSozialleistungen = feld(d(un.Fertigungsloehne) * d(un.Zusatzkosten) * 0.01);

    // The 5 % limit of all three departments comes from the production
    // department's opening headcount. Only the workers actually dismissed are
    // paid for (a dismissal of more than there are dismisses everybody).
    const double t = d(un.FertigungspersonalAnfang) * 0.05;
    const uint32_t entlassen = PersonalBewegen(un.FertigungspersonalAnfang, un.Einstellung, un.Entlassung).Entlassene;
    un.PersonalnebenkostenFertigung =
        feld(Nebenkosten(un.Einstellung, entlassen, t, sl.Einstellungen_P, sl.Entlassungen_k5_P, sl.Entlassungen_g5_P));
    un.PersonalnebenkostenVerwaltung =
        feld(Nebenkosten(un.VerwaltungEinstellungen, un.VerwaltungEntlassungen, t, sl.Einstellungen_V,
                         sl.Entlassungen_k5_V, sl.Entlassungen_g5_V));
    un.PersonalnebenkostenVertrieb = feld(Nebenkosten(un.VertriebEinstellungen, un.VertriebEntlassungen, t,
                                                      sl.Einstellungen_V, sl.Entlassungen_k5_V, sl.Entlassungen_g5_V));
    un.SonstPersonalaufwand = feld(d(un.PersonalnebenkostenFertigung) + d(un.PersonalnebenkostenVerwaltung) +
                                   d(un.PersonalnebenkostenVertrieb));
    un.Personalaufwand = feld(d(un.Fertigungsloehne) + d(un.FreiwSozialleistungen) + d(un.SonstPersonalaufwand));
}

}  // namespace fibu
