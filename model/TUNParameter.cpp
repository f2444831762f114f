// A company's record: the defaults of the initial situation with planor.ini
// over them, and the copy of the decisions.
#include "TUNParameter.h"

#include <string>
#include <vector>

#include "Dialogfelder.h"
#include "Feldtabelle.h"
#include "Vorgabewerte.h"

namespace {

// Fills a new company record from a table of keys and built-in texts, and copies the decisions
// from one record to another. Both go by field name: the name yields a description with position
// and type, through which the value is written. A row here joins an INI key to its field and the
// text used when the file has no such key.
struct UNVorgabe {
    std::string_view Schluessel;
    std::string_view Feld;
    std::string_view Wert;
};

// In the order in which the keys are read. "Vorraete" and "Wertpapiere" each
// serve two fields; each field is looked up on its own with its own default.
constexpr UNVorgabe Vorgaben[] = {
    {"Preis", "Preis", "5.70"},
    {"Werbung", "Werbung", "1"},
    {"Vertrieb", "Vertrieb", "30"},
    {"Marktforschung", "Marktforschung", "1"},
    {"Technologie", "Technologie", "0.4"},
    {"Oekologie", "Oekologie", "0.1"},
    {"Menge", "Menge", "4"},
    {"ZukaufMenge", "ZukaufMenge", "0"},
    {"Einstellung", "Einstellung", "3"},
    {"Entlassung", "Entlassung", "0"},
    {"Zusatzkosten", "Zusatzkosten", "5"},
    {"Stunden pro Tag", "StundenProTag", "24"},
    {"Geplante Divid.", "GeplanteDivid", "0.2"},
    {"Wertpapiere", "Wertpapiere", "1.5"},
    {"Absatz", "Absatz", "4"},
    {"Herstellaufwand", "Herstellaufwand", "9"},
    {"Vorraete", "Vorraete", "0.5"},
    {"Material", "Material", "0"},
    {"Fertigungspersonal", "Fertigungspersonal", "70"},
    {"Vertriebspersonal", "Vertriebspersonal", "28"},
    {"Verwaltungspersonal", "Verwaltungspersonal", "15"},
    {"FertigungsGebaeude", "FertigungsGebaeude", "1"},
    {"VerwaltungsGebaeude", "VerwaltungsGebaeude", "1"},
    {"LagerGebaeude", "LagerGebaeude", "1"},
    {"Anlagen", "Anlagen", "100"},
    {"SummeDividende", "SummeDividende", "0"},
    {"Herstella_pro_Stck", "Herstella_pro_Stck", "4.24"},
    {"Wirkung Werbung", "WirkungWerbung", "0"},
    {"Wirkung FuE", "WirkungFuE", "0.00"},
    {"Ausschüttung", "Ausschüttung", "0.3"},
    {"Gebaeude", "Gebaeude", "7.2"},
    {"Maschinen", "Maschinen", "10.4"},
    {"Vorraete", "BilanzVorraete", "2.12"},
    {"Wertpapiere", "BilanzWertpapiere", "0"},
    {"Kasse", "Kasse", "0.03"},
    {"GezeichnetesKapital", "GezeichnetesKapital", "4"},
    {"Kapitalruecklage", "Kapitalruecklage", "2"},
    {"Gewinnruecklagen", "Gewinnruecklagen", "1.25"},
    {"Gewinnvortrag", "Gewinnvortrag", "0"},
    {"Jahresueberschuss", "Jahresueberschuss", "0.5"},
    {"Einstellung in die Rcklagen", "EinstellungInDieRcklagen", "0.2"},
    {"LKredit", "LKredit", "12"},
    {"KKredit", "KKredit", "0"},
    {"Bilanzsumme", "Bilanzsumme", "19.75"},
};
// Counts rows, not different keys: "Vorraete" and "Wertpapiere" are each counted twice.
static_assert(std::size(Vorgaben) == 44, "the company defaults have 44 keys");

// One file without a number, unlike the game leader's planor1.ini to planor7.ini: company defaults
// do not vary by period.
constexpr std::string_view Datei = "planor.ini";
constexpr std::string_view Abschnitt = "Unternehmenparameter default";

// Each default's field and INI key, found and formed once.
const std::vector<Vorgabeplatz>& Plaetze() {
    static const std::vector<Vorgabeplatz> plaetze = Vorgabeplaetze(Vorgaben, UNPflichtfeld);
    return plaetze;
}

}  // namespace

TUNParameter::TUNParameter(const IniOrte& orte) : TParameter(), TUNWerte() {
    // The member initialisers have cleared all 286 values, Periode and Unternehmen.
    TUNWerte& werte = *this;
    static const Ininame abschnitt(Abschnitt);
    for (std::size_t i = 0; i < std::size(Vorgaben); ++i) {
        const Vorgabeplatz& p = Plaetze()[i];
        TextInFeld(FeldZeiger(werte, *p.Feld), p.Feld->Typ,
                   orte.Wert(Datei, abschnitt, p.Schluessel, Vorgaben[i].Wert));
    }
}

// Carried state, computed results, Periode and Unternehmen of the target are left alone, so
// decisions can be taken over without disturbing the accounts.
void TUNParameter::EingabenKopieren(const TUNParameter& quelle) {
    // As in the game leader's record, positions count from the start of the plain value struct,
    // hence the references to the base.
    const TUNWerte& von = quelle;
    TUNWerte& nach = *this;
    for (const Dialogfeld& d : UNDialogfelder()) {
        const Feldbeschreibung& f = UNPflichtfeld(d.Name);
        // Bits are moved unchanged, so no decision is rounded or converted on the way.
        SchreibeBits(FeldZeiger(nach, f, d.Index), LeseBits(FeldZeiger(von, f, d.Index)));
    }
}
