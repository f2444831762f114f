// A company's record: defaults of the initial situation, planor.ini, copies.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>

#include "model/Feldtabelle.h"
#include "model/TUNParameter.h"
#include "support/TempOrdner.h"

namespace {

// The built-in defaults by field name; every other field starts at 0.
const std::map<std::string, double> Vorgaben = {
    {"Preis", 5.70f},
    {"Werbung", 1},
    {"Vertrieb", 30},
    {"Marktforschung", 1},
    {"Technologie", 0.4f},
    {"Oekologie", 0.1f},
    {"Menge", 4},
    {"ZukaufMenge", 0},
    {"Einstellung", 3},
    {"Entlassung", 0},
    {"Zusatzkosten", 5},
    {"StundenProTag", 24},
    {"GeplanteDivid", 0.2f},
    {"Wertpapiere", 1.5},
    {"Absatz", 4},
    {"Herstellaufwand", 9},
    {"Vorraete", 0.5},
    {"Material", 0},
    {"Fertigungspersonal", 70},
    {"Vertriebspersonal", 28},
    {"Verwaltungspersonal", 15},
    {"FertigungsGebaeude", 1},
    {"VerwaltungsGebaeude", 1},
    {"LagerGebaeude", 1},
    {"Anlagen", 100},
    {"SummeDividende", 0},
    {"Herstella_pro_Stck", 4.24f},
    {"WirkungWerbung", 0},
    {"WirkungFuE", 0},
    {"Ausschüttung", 0.3f},
    {"Gebaeude", 7.2f},
    {"Maschinen", 10.4f},
    {"BilanzVorraete", 2.12f},
    {"BilanzWertpapiere", 0},
    {"Kasse", 0.03f},
    {"GezeichnetesKapital", 4},
    {"Kapitalruecklage", 2},
    {"Gewinnruecklagen", 1.25},
    {"Gewinnvortrag", 0},
    {"Jahresueberschuss", 0.5},
    {"EinstellungInDieRcklagen", 0.2f},
    {"LKredit", 12},
    {"KKredit", 0},
    {"Bilanzsumme", 19.75},
};

// Reads element i of a field as its raw 32 bits and returns the number they stand for under the
// field's Typ. A double holds each float and each 32-bit integer exactly, so callers can compare
// with EXPECT_EQ and need no tolerance. Float expectations must carry the f suffix: 5.70f widened
// matches a stored float, the double 5.70 would not.
double Wert(const TUNWerte& w, const Feldbeschreibung& f, std::size_t i = 0) {
    const uint32_t bits = LeseBits(FeldZeiger(w, f, i));
    switch (f.Typ) {
        case Feldtyp::Gleitkomma: {
            float v;
            // Copies the bit pattern instead of converting the integer: 0x40400000 becomes 3.0,
            // not 1077936128.
            std::memcpy(&v, &bits, 4);
            return v;
        }
        case Feldtyp::Vorzeichenlos: return bits;
        // The cast restores the sign: 0xFFFFFFFF gives -1 here, but 4294967295 in the
        // Vorzeichenlos case.
        default: return static_cast<int32_t>(bits);
    }
}

// Every field holds its default, except those named in geaendert.
void VorgabenErwarten(const TUNParameter& p, const std::map<std::string, double>& geaendert = {}) {
    for (const auto& f : UNFelder())
        for (std::size_t i = 0; i < f.Anzahl; ++i) {
            const std::string name(f.Name);
            double erwartet = 0;
            // The first match wins: geaendert, then Vorgaben, then 0. With "Vorraete=1" the
            // expected value is 1 although Vorgaben says 0.5. Each element of an array field is
            // held to the same value.
            if (auto g = geaendert.find(name); g != geaendert.end()) erwartet = g->second;
            else if (auto v = Vorgaben.find(name); v != Vorgaben.end()) erwartet = v->second;
            EXPECT_EQ(Wert(p, f, i), erwartet) << name << "[" << i << "]";
        }
}

}  // namespace

TEST(UNVorgaben, OhnePlanorIni) {
    const TUNParameter p;
    VorgabenErwarten(p);
    EXPECT_EQ(p.Unternehmen, 0);
    EXPECT_EQ(p.Periode, 0);
}

TEST(UNVorgaben, PlanorIni) {
    struct Fall {
        const char* Name;
        std::string Zeilen;
        std::map<std::string, double> Erwartet;
    };
    // Erwartet lists just the fields that leave their default; VorgabenErwarten checks that the
    // others keep theirs. A key that feeds two fields therefore needs both entries: "Vorraete=1"
    // moves Vorraete from 0.5 and BilanzVorraete from 2.12f to 1.
    const Fall faelle[] = {
        {"ein Schluessel fuer zwei Felder", "Vorraete=1\n", {{"Vorraete", 1}, {"BilanzVorraete", 1}}},
        {"Wertpapiere fuer zwei Felder", "Wertpapiere=2.5\n", {{"Wertpapiere", 2.5}, {"BilanzWertpapiere", 2.5}}},
        {"leerer Wert gibt 0", "Preis=\n", {{"Preis", 0}}},
        {"Ganzzahl aus Dezimaltext", "Anlagen=1.9\n", {{"Anlagen", 1}}},
        {"Schluessel mit Leerzeichen und Punkt",
         "stunden PRO tag = 16\nGeplante Divid.=0.5\n",
         {{"StundenProTag", 16}, {"GeplanteDivid", 0.5}}},
        {"Umlaut Windows-1252", "Aussch\xFCttung=0.7\n", {{"Ausschüttung", 0.7f}}},
        {"Umlaut UTF-8, Grossbuchstaben", "AUSSCH\xC3\x9CTTUNG=0.8\r\n", {{"Ausschüttung", 0.8f}}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.Name);
        // A new folder per case, so the planor.ini read belongs to this case alone.
        TempOrdner ordner;
        ordner.Schreiben("planor.ini", "[Unternehmenparameter default]\n" + f.Zeilen);
        VorgabenErwarten(TUNParameter(IniOrte({ordner.Pfad()})), f.Erwartet);
        // The locations returned by FuerEinenSchritt must lead to the same record as the plain
        // ones.
        VorgabenErwarten(TUNParameter(IniOrte({ordner.Pfad()}).FuerEinenSchritt()), f.Erwartet);
    }
}

TEST(UNParameter, EingabenKopierenNimmtNurDieSechzehnEntscheidungen) {
    TUNParameter quelle, ziel;
    // Gives every source element one recognisable pattern, whatever its type. In a float field it
    // reads as 3.0, so a copied Preis shows as 3.0 instead of 5.70f.
    for (const auto& f : UNFelder())
        for (std::size_t i = 0; i < f.Anzahl; ++i) SchreibeBits(FeldZeiger(quelle, f, i), 0x40400000u);
    // Nonzero on purpose: the target starts at 0 for both, so the checks at the end would notice
    // if the copy took them along.
    quelle.Unternehmen = 3;
    quelle.Periode = 2;
    // Snapshot taken before the call, as ziel itself is changed by it.
    const TUNParameter vorher = ziel;
    ziel.EingabenKopieren(quelle);
    const std::set<std::string> entscheidungen = {"Preis",         "Werbung",          "Vertrieb",    "Marktforschung",
                                                  "Technologie",   "Oekologie",        "Menge",       "ZukaufMenge",
                                                  "Investitionen", "Desinvestitionen", "Einstellung", "Entlassung",
                                                  "Zusatzkosten",  "StundenProTag",    "Wertpapiere", "GeplanteDivid"};
    for (const auto& f : UNFelder())
        for (std::size_t i = 0; i < f.Anzahl; ++i) {
            // Checks both directions: a listed field must now match the source, any other must
            // still match the snapshot. Comparing bits avoids interpreting the type. A field that
            // becomes a decision has to be added to the set as well.
            const TUNWerte& von = entscheidungen.count(std::string(f.Name)) ? quelle : vorher;
            EXPECT_EQ(LeseBits(FeldZeiger(ziel, f, i)), LeseBits(FeldZeiger(von, f, i))) << f.Name;
        }
    EXPECT_EQ(ziel.Unternehmen, 0);
    EXPECT_EQ(ziel.Periode, 0);
}

TEST(UNParameter, KopieUebernimmtAlles) {
    TUNParameter quelle;
    quelle.Unternehmen = 5;
    quelle.Periode = 7;
    // Both fields default to 0, so an assignment that skipped them would fail the memcmp below.
    quelle.AfaVerwaltungsanbauten[7] = 3.5f;
    quelle.ZuschlagVertrieb = 1.5f;
    TUNParameter ziel;
    // A separate statement, so that the assignment operator runs; an initialisation would use the
    // copy constructor.
    ziel = quelle;
    // The casts limit the comparison to the TUNWerte part; Unternehmen and Periode are checked on
    // their own.
    EXPECT_EQ(std::memcmp(static_cast<const TUNWerte*>(&ziel), static_cast<const TUNWerte*>(&quelle), sizeof(TUNWerte)),
              0);
    EXPECT_EQ(ziel.Unternehmen, 5);
    EXPECT_EQ(ziel.Periode, 7);
}
