// Staff of production, sales and administration and the personnel expense.
#include <gtest/gtest.h>

#include "Fibu_Vorlage.h"
#include "engine/FibuSchritte.h"

namespace {

// Tests staffing and its cost. The first half calls the personnel step, which derives headcounts,
// hirings, dismissals and staff utilisation from the decisions and the market model's results. The
// second half calls the booking step, which prices them as wages, social benefits and hiring or
// dismissal costs. The booking tests write the headcounts and utilisation into the record
// themselves, so they don't depend on the first step. Tables cover limits such as zero staff, zero
// salary and nine-digit inputs.
struct FertigungFall {
    const char* Name;
    uint32_t Personal, Einstellung, Entlassung;
    float Rate;
    uint32_t Fluktuation, Danach;
};

const FertigungFall fertigungsfaelle[] = {
    // Turnover on the new headcount 73, cut to a whole person.
    {"Fluktuation nach Einstellungen", 70, 3, 0, 5.0f, 3, 70},
    {"Fluktuation nach Entlassungen", 100, 0, 10, 10.0f, 9, 81},
    {"mehr entlassen als vorhanden", 10, 2, 999999999, 5.0f, 0, 0},
    {"alle entlassen", 10, 0, 10, 5.0f, 0, 0},
    {"negative Fluktuationsrate", 70, 0, 0, -5.0f, 0, 70},
    {"Fluktuationsrate ueber 100", 70, 0, 0, 150.0f, 70, 0},
    {"sehr viele Einstellungen", 70, 999999999, 0, 0.0f, 0, 1000000069},
};

// Hirings and dismissals come first, then turnover on the result: 100 - 10 = 90, of which 10 % is
// 9, leaves 81. The counts are unsigned, so dismissing more than are there must stop at 0 rather
// than wrap round, and the rate is held between 0 and 100 %.
TEST(FibuPersonal, Fertigungspersonal) {
    const TSLParameter sl = fibutest::Spielleitung();
    for (const auto& f : fertigungsfaelle) {
        SCOPED_TRACE(f.Name);
        TUNParameter un = fibutest::Unternehmen();
        un.Fertigungspersonal = f.Personal;
        un.Einstellung = f.Einstellung;
        un.Entlassung = f.Entlassung;
        un.Fluktuationsrate = f.Rate;
        fibu::Personal(un, sl);
        EXPECT_EQ(un.FertigungspersonalAnfang, f.Personal);
        EXPECT_EQ(un.Fluktuation, f.Fluktuation);
        EXPECT_EQ(un.Fertigungspersonal, f.Danach);
    }
}

// Machines beyond the old ones count as new: 120 present with 100 old makes 20 new, needing 70 +
// 10 = 80 people at full use. At 50 % that is 40, so a staff of 40 is fully used. Without any
// staff the result is 0 instead of a division by zero.
struct AuslastungFall {
    const char* Name;
    uint32_t Anlagen, Vorhanden, Personal;
    float Maschinenauslastung;
    float Personalauslastung;
};

// Staff needed at full use: 0.7 per old machine, 0.5 per new one.
const AuslastungFall auslastungsfaelle[] = {
    // 0.01 * 93.5 * 69.99999... / 70 * 100 = 93.4999..., rounded up.
    {"alte Maschinen", 100, 100, 70, 93.5f, 94.0f},
    // 100 * 0.7 is a little below 70 in double: exactly 100 %.
    {"voll ausgelastet", 100, 100, 70, 100.0f, 100.0f},
    {"mit neuen Maschinen", 100, 120, 40, 50.0f, 100.0f},
    {"Ueberstunden", 100, 100, 63, 100.0f, 112.0f},
    // 10 * 0.7 as double is 6.99999988...: 118.99999... is 119. The single
    // precision product 7 (or 7 times the double 0.01) would give 120.
    {"0,7 Personen je Maschine doppelt genau", 10, 10, 2, 34.0f, 119.0f},
    {"ohne Fertigungspersonal", 100, 100, 0, 98.0f, 0.0f},
};

TEST(FibuPersonal, Personalauslastung) {
    const TSLParameter sl = fibutest::Spielleitung();
    for (const auto& f : auslastungsfaelle) {
        SCOPED_TRACE(f.Name);
        TUNParameter un = fibutest::Unternehmen();
        un.Anlagen = f.Anlagen;
        un.VorhandeneMaschinen = f.Vorhanden;
        un.Fertigungspersonal = f.Personal;
        // Hirings and turnover are switched off to keep the headcount at the case's figure. The
        // template's 3 hirings and 5 % turnover would turn 40 people into 43 - 2 = 41.
        un.Einstellung = 0;
        un.Fluktuationsrate = 0.0f;
        un.Maschinenauslastung = f.Maschinenauslastung;
        fibu::Personal(un, sl);
        EXPECT_EQ(un.Personalauslastung, f.Personalauslastung);
    }
}

// The number of sales staff is a decision, and hirings or dismissals are its difference from the
// old 28. Administration follows revenue: 22.8 million x 5 % x 90 % / 65000 is 15.8, cut to 15. A
// salary of 0 gives no administration staff, so all 15 leave.
struct AngestelltenFall {
    const char* Name;
    uint32_t Vertrieb;
    float Umsatz;
    uint32_t LuG_V;
    uint32_t VertriebEin, VertriebAus, Verwaltung, VerwaltungEin, VerwaltungAus;
};

// 28 sales and 15 administration staff at the start; administration staff is
// 90 % of 5 % of the revenue, paid at LuG_V.
const AngestelltenFall angestelltenfaelle[] = {
    {"unveraendert", 28, 22.8f, 65000, 0, 0, 15, 0, 0},
    {"mehr Vertrieb, mehr Umsatz", 30, 30.0f, 65000, 2, 0, 20, 5, 0},
    {"weniger Vertrieb, weniger Umsatz", 20, 10.0f, 65000, 0, 8, 6, 0, 9},
    {"kein Vertrieb", 0, 22.8f, 65000, 0, 28, 15, 0, 0},
    {"Gehalt 0", 28, 22.8f, 0, 0, 0, 0, 0, 15},
};

TEST(FibuPersonal, VertriebUndVerwaltung) {
    for (const auto& f : angestelltenfaelle) {
        SCOPED_TRACE(f.Name);
        TSLParameter sl = fibutest::Spielleitung();
        sl.LuG_V = f.LuG_V;
        TUNParameter un = fibutest::Unternehmen();
        un.Vertrieb = f.Vertrieb;
        un.Umsatzerloese = f.Umsatz;
        fibu::Personal(un, sl);
        EXPECT_EQ(un.VertriebspersonalAnfang, 28u);
        EXPECT_EQ(un.VertriebEinstellungen, f.VertriebEin);
        EXPECT_EQ(un.VertriebEntlassungen, f.VertriebAus);
        EXPECT_EQ(un.Vertriebspersonal, f.Vertrieb);
        EXPECT_EQ(un.VerwaltungspersonalAnfang, 15u);
        EXPECT_EQ(un.Verwaltungspersonal, f.Verwaltung);
        EXPECT_EQ(un.VerwaltungEinstellungen, f.VerwaltungEin);
        EXPECT_EQ(un.VerwaltungEntlassungen, f.VerwaltungAus);
    }
}

// Only the part above 100 % earns the surcharge: 10 points x 1.3 make 13 %, so 3.5 becomes 3.955.
// Below 100 % the full wage is still paid.
struct LohnFall {
    const char* Name;
    float Personalauslastung;
    float Loehne;
};

const LohnFall lohnfaelle[] = {
    {"ohne Ueberstunden", 100.0f, 3.5f},
    {"110 % mit 30 % Zuschlag: 13 % mehr", 110.0f, 3.955f},
    {"101 %", 101.0f, 3.5455f},
    {"unter 100 %", 80.0f, 3.5f},
};

TEST(FibuPersonalaufwand, LoehneMitUeberstunden) {
    const TSLParameter sl = fibutest::Spielleitung();
    for (const auto& f : lohnfaelle) {
        SCOPED_TRACE(f.Name);
        TUNParameter un = fibutest::Unternehmen();
        un.Fertigungspersonal = 70;  // at 50000 DM: 3.5 MDM
        un.Personalauslastung = f.Personalauslastung;
        fibu::PersonalaufwandBuchen(un, sl);
        EXPECT_FLOAT_EQ(un.Fertigungsloehne, f.Loehne);
        // The 5 % is the template's Zusatzkosten, applied to wages including overtime.
        EXPECT_FLOAT_EQ(un.FreiwSozialleistungen, f.Loehne * 0.05f);
    }
}

struct NebenkostenFall {
    const char* Name;
    uint32_t Anfang, Einstellung, Entlassung;
    uint32_t VerwEin, VerwAus, VertrEin, VertrAus;
    float Fertigung, Verwaltung, Vertrieb;  // MDM
};

// Hiring 5000 DM; dismissal 8000 DM below 5 % of the production department's
// opening headcount, 15000 DM from 5 % on, for all three departments.
const NebenkostenFall nebenkostenfaelle[] = {
    {"genau 5 %", 100, 0, 5, 0, 0, 0, 0, 0.075f, 0.0f, 0.0f},
    {"unter 5 %", 100, 0, 4, 0, 0, 0, 0, 0.032f, 0.0f, 0.0f},
    // 5 % of 70 is 3.5, not the whole 3 of an integer division.
    {"Grenze 3,5: 3 darunter", 70, 0, 3, 0, 0, 0, 3, 0.024f, 0.0f, 0.024f},
    {"Grenze 3,5: 4 darueber", 70, 0, 4, 0, 4, 0, 0, 0.06f, 0.06f, 0.0f},
    {"Einstellungen", 100, 2, 0, 1, 0, 3, 0, 0.01f, 0.005f, 0.015f},
    {"Angestellte an der Grenze der Fertigung", 100, 0, 0, 0, 5, 0, 4, 0.0f, 0.075f, 0.032f},
    {"grosse Fertigung, Angestellte unter 5 %", 200, 0, 0, 0, 5, 0, 9, 0.0f, 0.04f, 0.072f},
    {"mehr entlassen als vorhanden: nur die Vorhandenen", 10, 0, 999999999, 0, 0, 0, 0, 0.15f, 0.0f, 0.0f},
    {"ohne Fertigungspersonal", 0, 0, 0, 0, 1, 0, 0, 0.0f, 0.015f, 0.0f},
};

// The threshold is a fraction and reaching it already costs the higher rate: at 70 people it is
// 3.5, so 3 dismissals cost 8000 DM each and 4 cost 15000 DM. With no production staff it is 0,
// and a single dismissal is charged at the higher rate. Dismissals in production are capped at the
// opening headcount: 10 x 15000 DM = 0.15 MDM.
TEST(FibuPersonalaufwand, EinstellungenUndEntlassungen) {
    const TSLParameter sl = fibutest::Spielleitung();
    for (const auto& f : nebenkostenfaelle) {
        SCOPED_TRACE(f.Name);
        TUNParameter un = fibutest::Unternehmen();
        un.FertigungspersonalAnfang = f.Anfang;
        // No current staff means no wages or benefits; the threshold is unaffected, as it uses the
        // opening headcount.
        un.Fertigungspersonal = 0;
        un.Personalauslastung = 0.0f;
        un.Einstellung = f.Einstellung;
        un.Entlassung = f.Entlassung;
        un.VerwaltungEinstellungen = f.VerwEin;
        un.VerwaltungEntlassungen = f.VerwAus;
        un.VertriebEinstellungen = f.VertrEin;
        un.VertriebEntlassungen = f.VertrAus;
        fibu::PersonalaufwandBuchen(un, sl);
        EXPECT_FLOAT_EQ(un.PersonalnebenkostenFertigung, f.Fertigung);
        EXPECT_FLOAT_EQ(un.PersonalnebenkostenVerwaltung, f.Verwaltung);
        EXPECT_FLOAT_EQ(un.PersonalnebenkostenVertrieb, f.Vertrieb);
        EXPECT_FLOAT_EQ(un.SonstPersonalaufwand, f.Fertigung + f.Verwaltung + f.Vertrieb);
        // The template still has sales and administration staff, so this also shows that their
        // salaries are not part of this sum.
        EXPECT_FLOAT_EQ(un.Personalaufwand, un.SonstPersonalaufwand);  // no wages without staff
    }
}

}  // namespace
