// The game leader's record: default columns, INI overrides, copies.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <set>
#include <string>

#include "model/Feldtabelle.h"
#include "model/TSLParameter.h"
#include "support/TempOrdner.h"

namespace {

using Zugriff = std::function<double(const TSLParameter&)>;

// One key with the default expected of it in seven columns. Column numbers start at 1 and the
// array at 0, so column n stands in P[n - 1], and the test names call it P0 to P6. Example: RHB in
// column 4 is P[3] = 30.
struct Spalte {
    const char* Name;
    Zugriff Wert;
    double P[7];
};

// Turns a field name into a reader that widens the value to double. Floats and 32-bit integers
// both fit into a double without loss, so one table can hold both kinds and compare them exactly.
#define W(feld) [](const TSLParameter& s) { return static_cast<double>(s.feld); }
// The same for values reached by calling a method, such as aMKap(); the call brackets are the
// whole difference from W.
#define A(feld) [](const TSLParameter& s) { return static_cast<double>(s.feld()); }

// The default table of the game leader's parameters, one row per key.
const Spalte Tabelle[] = {
    {"Marktvolumen", W(Marktvolumen), {123.715f, 155, 180, 175, 165, 165, 190}},
    {"LuG_P", W(LuG_P), {50000, 51000, 53000, 56000, 58000, 60000, 61000}},
    {"LuG_V", W(LuG_V), {65000, 66000, 68500, 71000, 73500, 75000, 76500}},
    {"UeberstdZuschlag", W(UeberstdZuschlag), {30, 30, 30, 30, 30, 35, 35}},
    {"RHB", W(RHB), {26, 26.5, 27, 30, 28, 29, 30}},
    {"Tage pro Jahr", W(TageProJahr), {225, 225, 225, 225, 225, 220, 220}},
    {"KurzfrKredite", W(KurzfrKredite), {10.5, 10, 10, 11, 11, 12, 11}},
    {"LangfrKredite", W(LangfrKredite), {8.5, 8.5, 8.5, 9.5, 9.5, 10.5, 9.5}},
    {"Wertpapiere", W(Wertpapiere), {6.5, 6, 6, 7, 7, 8, 7}},
    {"StGewinn", W(StGewinn), {50, 50, 50, 50, 50, 60, 50}},
};

// A key whose default is the same in all seven columns, so one number is enough.
struct Fest {
    const char* Name;
    Zugriff Wert;
    double Vorgabe;
};

// The rows are checked against every column by SpalteErwarten and against 0 for the missing column
// 8. A default that starts to differ between columns has to move to Tabelle with seven numbers.
// The text in front is the key as messages show it, with umlaut; the member it reads is spelled
// without.
const Fest Feste[] = {
    {"Einstellungen_P", W(Einstellungen_P), 5000},
    {"Einstellungen_V", W(Einstellungen_V), 5000},
    {"Entlassungen_k5_P", W(Entlassungen_k5_P), 8000},
    {"Entlassungen_k5_V", W(Entlassungen_k5_V), 8000},
    {"Entlassungen_g5_P", W(Entlassungen_g5_P), 15000},
    {"Entlassungen_g5_V", W(Entlassungen_g5_V), 15000},
    {"Ueberstd", W(Ueberstd), 10},
    {"Produktivitaet", W(Produktivitaet), 1000},
    {"Verwaltung", W(Verwaltung), 5},
    {"SonstKosten", W(SonstKosten), 0.1f},
    {"SprungfixeKosten", W(SprungfixeKosten), 100000},
    {"nZettelAnschKosten", W(nZettelAnschKosten), 1200000},
    {"nSchlichtAnschKosten", W(nSchlichtAnschKosten), 1800000},
    {"nLaufzeitVorwerkKR", W(nLaufzeitVorwerkKR), 20},
    {"nFertAnschaffungsKosten", W(nFertAnschaffungsKosten), 110000},
    {"nFertLaufzeit", W(nFertLaufzeit), 10},
    {"nFertLaufzeitKR", W(nFertLaufzeitKR), 15},
    {"nFertKapazitaet", W(nFertKapazitaet), 12},
    {"nFertPersonal", W(nFertPersonal), 0.5},
    {"nFertSonstFixkosten", W(nFertSonstFixkosten), 0.25},
    {"nFertResterloese", W(nFertResterloese), 30},
    {"AkLageranbauten", W(AkLageranbauten), 250000},
    {"AkFertigungsgebäude", W(AkFertigungsgebaeude), 350000},
    {"AkVerwaltungsgebäude", W(AkVerwaltungsgebaeude), 500000},
    {"ZeitLageranbauten", W(ZeitLageranbauten), 20},
    {"ZeitFertigungsgebäude", W(ZeitFertigungsgebaeude), 20},
    {"ZeitVerwaltungsgebäude", W(ZeitVerwaltungsgebaeude), 20},
    {"KaLageranbauten", W(KaLageranbauten), 1},
    {"KaFertigungsgebäude", W(KaFertigungsgebaeude), 20},
    {"KaVerwaltungsgebäude", W(KaVerwaltungsgebaeude), 10},
    {"StLohn", W(StLohn), 25},
    {"StDividende", W(StDividende), 30},
    {"aLagerGebaeude", A(aLagerGebaeude), 1000000},
    {"aLagerLaufzeit", A(aLagerLaufzeit), 20},
    {"aLagerLaufzeitKR", A(aLagerLaufzeitKR), 30},
    {"aLagerKap", A(aLagerKap), 1},
    {"aFertGebauede", A(aFertGebauede), 3000000},
    {"aFertLaufzeit", A(aFertLaufzeit), 20},
    {"aFertLaufzeitKR", A(aFertLaufzeitKR), 30},
    {"aFertKap", A(aFertKap), 110},
    {"aVerwGebaeude", A(aVerwGebaeude), 4000000},
    {"aVerwLaufzeit", A(aVerwLaufzeit), 20},
    {"aVerwLaufzeitKR", A(aVerwLaufzeitKR), 30},
    {"aVerwKap", A(aVerwKap), 30},
    {"aZettelAnschKosten", A(aZettelAnschKosten), 1200000},
    {"aSchlichtAnschKosten", A(aSchlichtAnschKosten), 1800000},
    {"aMaschinen", A(aMaschinen), 100000},
    {"aMLaufzeit", A(aMLaufzeit), 10},
    {"aMKap", A(aMKap), 7.5},
    {"aMPers", A(aMPers), 0.7f},
    {"aSonstFix", A(aSonstFix), 0.1f},
    {"aResterl", A(aResterl), 20},
};

// Field names of the period block that no key sets (besides Elastizitaet,
// which every column sets to 0.001).
const std::set<std::string> OhneSchluessel = {
    "ZukaufPreis", "ZeitKRLageranbauten", "ZeitKRFertigungsgebäude", "ZeitKRVerwaltungsgebäude",
    "aoErtraege",  "aoAufwendungen"};
// Positions of the Altanlagenblock that the existing plant uses.
const std::set<std::string> Altanlagenplaetze = {
    "nZettelAnschKosten",   "nSchlichtAnschKosten",   "nFertAnschaffungsKosten",  "nFertLaufzeit",
    "nFertKapazitaet",      "nFertPersonal",          "nFertSonstFixkosten",      "nFertResterloese",
    "AkLageranbauten",      "ZeitLageranbauten",      "ZeitKRLageranbauten",      "KaLageranbauten",
    "AkFertigungsgebäude",  "ZeitFertigungsgebäude",  "ZeitKRFertigungsgebäude",  "KaFertigungsgebäude",
    "AkVerwaltungsgebäude", "ZeitVerwaltungsgebäude", "ZeitKRVerwaltungsgebäude", "KaVerwaltungsgebäude"};

// True if the history, the company figures and the reserve hold nothing but zeros. It leaves at
// the first other value. A NaN in the history counts as not empty, since NaN != 0 holds. The two
// parameter blocks and Periode are not looked at.
bool TabellenLeer(const TSLParameter& s) {
    for (auto& a : s.Periodenverlauf)
        for (auto& b : a)
            for (float v : b)
                if (v != 0) return false;
    for (auto& a : s.Firmendaten)
        for (auto v : a)
            if (v.Anzahl != 0) return false;
    for (uint32_t r : s.Reserve)
        if (r != 0) return false;
    return true;
}

// Checks a record against default column n. n must lie in 1..7, because P[n - 1] is read without a
// check; column 8 therefore has its own test.
void SpalteErwarten(const TSLParameter& s, int n) {
    // The expected number is rounded to float first, since the record stores fractions as floats:
    // 0.1 as a double would not equal the stored 0.1f. Whole numbers survive the detour because
    // those in the tables lie below 2^24, the largest being 4000000.
    for (const Spalte& z : Tabelle)
        EXPECT_EQ(z.Wert(s), static_cast<double>(static_cast<float>(z.P[n - 1]))) << z.Name << " P" << n - 1;
    for (const Fest& f : Feste)
        EXPECT_EQ(f.Wert(s), static_cast<double>(static_cast<float>(f.Vorgabe))) << f.Name << " P" << n - 1;
    // Elastizitaet stands in neither table as no key sets it, so it is checked here for each
    // column along with the number of the column loaded.
    EXPECT_EQ(s.Elastizitaet, 0.001f);
    EXPECT_EQ(s.IniNummer, n);
}

}  // namespace

// A record built without arguments must equal column 1, which is P0, and be zero wherever no
// default applies. The loop applies one field table to both blocks, as both are a TSLBlock, but
// with a different list of exceptions for each.
TEST(SLVorgaben, NeuerDatensatzHaeltSpalteP0UndSonstNullen) {
    const TSLParameter s;
    SpalteErwarten(s, 1);
    EXPECT_EQ(s.Periode, 0);
    EXPECT_TRUE(TabellenLeer(s));
    for (const auto& f : SLBlockFelder())
        for (std::size_t i = 0; i < f.Anzahl; ++i) {
            if (OhneSchluessel.count(std::string(f.Name))) {
                // Compares the bit pattern and not the number, so a negative zero would fail as
                // well and integer and float fields need no separate treatment.
                EXPECT_EQ(LeseBits(FeldZeiger(static_cast<const TSLBlock&>(s), f, i)), 0u) << f.Name;
            }
            // The test is negated: names missing from the list are the spare places. The three
            // ZeitKR names are on both lists, so they must be zero in the period block but are not
            // checked in the existing plant's.
            if (!Altanlagenplaetze.count(std::string(f.Name))) {
                EXPECT_EQ(LeseBits(FeldZeiger(s.Altanlagenblock, f, i)), 0u) << "spare " << f.Name;
            }
        }
}

// A new record for each column, so that a value the load forgot would still show column 1 and not
// the column before.
TEST(SLVorgaben, JedeSpalteOhneIniDatei) {
    for (int n = 1; n <= 7; ++n) {
        TSLParameter s;
        s.DefaultsLaden(static_cast<int16_t>(n));
        SpalteErwarten(s, n);
    }
}

// Number 8 has no column. The keys must then become 0 and not keep what the constructor loaded
// from column 1, while Elastizitaet and IniNummer are set as for any other number.
TEST(SLVorgaben, OhneSpalteWerdenAlleSchluesselwerteNull) {
    TempOrdner ordner;
    // A planor8.ini is never consulted.
    ordner.Schreiben("planor8.ini", "[Spielleitungsparameter default]\nRHB=31\n");
    TSLParameter s;
    // Figures other than zero are planted before the load, so that afterwards a cleared field can
    // be told from one left alone.
    s.Periode = 3;
    s.Periodenverlauf[2][3][4] = 7.0f;
    s.Firmendaten[5][1].Gleitkomma = 2.0f;
    s.aoErtraege[2] = 1.5f;
    s.aoAufwendungen[5] = 0.5f;
    s.ZukaufPreis = 4.0f;
    s.Reserve[1] = 9;
    s.DefaultsLaden(8, IniOrte({ordner.Pfad()}));
    for (const Spalte& z : Tabelle) EXPECT_EQ(z.Wert(s), 0.0) << z.Name;
    for (const Fest& f : Feste) EXPECT_EQ(f.Wert(s), 0.0) << f.Name;
    EXPECT_EQ(s.Elastizitaet, 0.001f);
    EXPECT_EQ(s.IniNummer, 8);
    // The sum cannot hide a leftover: 1.5 was planted at index 2 and 0.5 at index 5, each with a
    // zero beside it, so nothing cancels out.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(s.aoErtraege[i] + s.aoAufwendungen[i], 0.0f);
    // Untouched by the defaults.
    EXPECT_EQ(s.Periode, 3);
    EXPECT_EQ(s.Periodenverlauf[2][3][4], 7.0f);
    EXPECT_EQ(s.Firmendaten[5][1].Gleitkomma, 2.0f);
    EXPECT_EQ(s.ZukaufPreis, 4.0f);
    EXPECT_EQ(s.Reserve[1], 9u);
}

// Every case loads column 3, which is P2, over a planor3.ini of its own. A key the file does not
// give keeps the column's number, for instance RHB 27, Marktvolumen 180 and LuG_P 53000.
TEST(SLVorgaben, IniDateiUeberschreibtEinzelneWerte) {
    struct Fall {
        const char* Name;
        std::string Inhalt;  // bytes of planor3.ini
        std::function<void(const TSLParameter&)> Pruefen;
    };
    const std::string kopf = "[Spielleitungsparameter default]\n";
    // Two cases pin the cut after 16 characters. LuG_P keeps "1234567890123456", which modulo 2^32
    // leaves 1015724736. For RHB the two leading blanks do not count: the 16 digits remain and
    // "e-15" falls away, giving 1e15; with the blanks counted, 14 digits would give 1e13.
    const Fall faelle[] = {
        {"nur RHB", kopf + "RHB=31\n",
         [](const TSLParameter& s) {
             EXPECT_EQ(s.RHB, 31.0f);
             EXPECT_EQ(s.Marktvolumen, 180.0f);
         }},
        {"leerer Wert gibt 0", kopf + "RHB=\n", [](const TSLParameter& s) { EXPECT_EQ(s.RHB, 0.0f); }},
        {"Ganzzahl endet am Punkt", kopf + "Ueberstd=7.5\n", [](const TSLParameter& s) { EXPECT_EQ(s.Ueberstd, 7u); }},
        {"Komma beendet die Zahl", kopf + "Verwaltung=5,5\n",
         [](const TSLParameter& s) { EXPECT_EQ(s.Verwaltung, 5.0f); }},
        {"nach 16 Zeichen abgeschnitten", kopf + "LuG_P=12345678901234567890\n",
         // "1234567890123456" wraps modulo 2^32.
         [](const TSLParameter& s) { EXPECT_EQ(s.LuG_P, static_cast<uint32_t>(1234567890123456ull % 4294967296ull)); }},
        {"Exponent hinter dem 16. Zeichen", kopf + "RHB=  1000000000000000e-15\n",
         [](const TSLParameter& s) { EXPECT_EQ(s.RHB, 1e15f); }},
        {"negativ in vorzeichenlos", kopf + "LuG_V=-1\n",
         [](const TSLParameter& s) { EXPECT_EQ(s.LuG_V, 0xFFFFFFFFu); }},
        {"Blanks und Gross-Kleinschreibung", "  [ spielleitungsPARAMETER DEFAULT ]  \r\n  rhb   =   31.25   \r\n",
         [](const TSLParameter& s) { EXPECT_EQ(s.RHB, 31.25f); }},
        {"Schluessel mit Leerzeichen", kopf + "tage PRO jahr=200\n",
         [](const TSLParameter& s) { EXPECT_EQ(s.TageProJahr, 200.0f); }},
        {"Umlaut Windows-1252", kopf + "AkFertigungsgeb\xE4ude=123\nZEITVERWALTUNGSGEB\xC4UDE=7\n",
         [](const TSLParameter& s) {
             // The bytes E4 and C4 are ä and Ä in Windows-1252. The second key is in capitals, so
             // ignoring case has to cover the umlaut too.
             EXPECT_EQ(s.AkFertigungsgebaeude, 123u);
             EXPECT_EQ(s.ZeitVerwaltungsgebaeude, 7u);
         }},
        {"Umlaut UTF-8 mit BOM",
         "\xEF\xBB\xBF" + kopf + "AkVerwaltungsgeb\xC3\xA4ude=456\nKaFertigungsGEB\xC3\x84UDE=3\n",
         [](const TSLParameter& s) {
             // The same letters as two bytes in UTF-8. The byte order mark stands directly before
             // the section header and must not keep it from being recognised.
             EXPECT_EQ(s.AkVerwaltungsgebaeude, 456u);
             EXPECT_EQ(s.KaFertigungsgebaeude, 3u);
         }},
        {"Muell und Kommentare", kopf + "; Kommentar\nohne Gleichheitszeichen\n\x01\xFF\xFE\x80=\x81\n\nRHB=32\n",
         [](const TSLParameter& s) {
             EXPECT_EQ(s.RHB, 32.0f);
             EXPECT_EQ(s.LuG_P, 53000u);
         }},
        {"Kopf ohne Klammer", kopf + "[Anderer\nRHB=33\n", [](const TSLParameter& s) { EXPECT_EQ(s.RHB, 33.0f); }},
        {"anderer Abschnitt", "[Anderer]\nRHB=34\n" + kopf + "LuG_P=1\n[Noch einer]\nRHB=35\n",
         [](const TSLParameter& s) {
             // RHB appears in a section before and in one after the right one. Neither counts, so
             // the column's 27 stays.
             EXPECT_EQ(s.RHB, 27.0f);
             EXPECT_EQ(s.LuG_P, 1u);
         }},
        {"erster Eintrag zaehlt, Wert nach erstem =", kopf + "RHB=36=1\nRHB=37\n",
         [](const TSLParameter& s) { EXPECT_EQ(s.RHB, 36.0f); }},
        {"Text ohne Zahl", kopf + "RHB=abc\nLuG_P=x12\nLuG_V=+12\nMarktvolumen=-.5e1x\n",
         [](const TSLParameter& s) {
             // A key that is present but holds no number gives 0, not the column's default of 27.
             // A sign is accepted, and reading stops at the first character that does not fit:
             // "-.5e1x" is -0.5 times 10, so -5.
             EXPECT_EQ(s.RHB, 0.0f);
             EXPECT_EQ(s.LuG_P, 0u);
             EXPECT_EQ(s.LuG_V, 12u);
             EXPECT_EQ(s.Marktvolumen, -5.0f);
         }},
        {"Anfuehrungszeichen um den Wert", kopf + "RHB=\"31.5\"\nLuG_P='7'\nLuG_V=\"8'\n",
         [](const TSLParameter& s) {
             EXPECT_EQ(s.RHB, 31.5f);
             EXPECT_EQ(s.LuG_P, 7u);
             // The quotes around 8 do not match and are not removed, so the value starts with a
             // quote and reads as 0.
             EXPECT_EQ(s.LuG_V, 0u);
         }},
        {"Elastizitaet bleibt 0.001", kopf + "Elastizitaet=0.1\n",
         [](const TSLParameter& s) { EXPECT_EQ(s.Elastizitaet, 0.001f); }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.Name);
        TempOrdner ordner;
        ordner.Schreiben("planor3.ini", f.Inhalt);
        TSLParameter s;
        // Planted so that the check below shows the load clearing the extraordinary income even
        // when a file is read.
        s.aoErtraege[0] = 3.0f;
        s.DefaultsLaden(3, IniOrte({ordner.Pfad()}));
        f.Pruefen(s);
        EXPECT_EQ(s.aoErtraege[0], 0.0f);
        EXPECT_EQ(s.IniNummer, 3);
        // A step reads the file once and must find the same values.
        TSLParameter t;
        t.DefaultsLaden(3, IniOrte({ordner.Pfad()}).FuerEinenSchritt());
        // The cast narrows the comparison to the period block, the base part of the record. The
        // planted aoErtraege[0] does not disturb it, since the load has set it back to 0, as it is
        // in t.
        EXPECT_EQ(std::memcmp(static_cast<const TSLBlock*>(&s), static_cast<const TSLBlock*>(&t), sizeof(TSLBlock)), 0);
        EXPECT_EQ(std::memcmp(&s.Altanlagenblock, &t.Altanlagenblock, sizeof(TSLBlock)), 0);
    }
}

// The choice falls per file and not per key. planor1.ini exists in both folders, so the second
// one's RHB=40 is ignored and RHB stays at the column's 26; planor2.ini exists in the second
// folder alone and is taken from there.
TEST(SLVorgaben, ErsterOrdnerMitDerDateiEntscheidet) {
    TempOrdner erster, zweiter;
    erster.Schreiben("planor1.ini", "[Spielleitungsparameter default]\nLuG_P=1\n");
    zweiter.Schreiben("planor1.ini", "[Spielleitungsparameter default]\nRHB=40\n");
    zweiter.Schreiben("planor2.ini", "[Spielleitungsparameter default]\nRHB=41\n");
    const IniOrte orte({erster.Pfad(), zweiter.Pfad()});
    const TSLParameter s(orte);
    EXPECT_EQ(s.LuG_P, 1u);
    EXPECT_EQ(s.RHB, 26.0f);  // the second folder's planor1.ini is not read
    TSLParameter t(orte);
    t.DefaultsLaden(2, orte);
    EXPECT_EQ(t.RHB, 41.0f);
}

// Copying the inputs must move the listed fields of the period block and nothing else. The 47 are
// values, not names: 35 single fields plus aoErtraege and aoAufwendungen with six entries each.
TEST(SLParameter, EingabenKopierenNimmtNurDie47Eingaben) {
    TSLParameter quelle, ziel;
    // Make every four-byte value of the source differ from the target.
    for (const auto& f : SLBlockFelder())
        for (std::size_t i = 0; i < f.Anzahl; ++i) {
            // Adding the index gives the entries of an array different patterns, so a copy shifted
            // by one place would be noticed.
            SchreibeBits(FeldZeiger(static_cast<TSLBlock&>(quelle), f, i), 0x40000000u + static_cast<uint32_t>(i));
            SchreibeBits(FeldZeiger(quelle.Altanlagenblock, f, i), 0x41000000u);
        }
    quelle.Periodenverlauf[1][2][3] = 5.0f;
    quelle.Firmendaten[4][5].Anzahl = 6;
    quelle.IniNummer = 5;
    quelle.Periode = 4;
    // The target before the copy supplies the expected value of each field that is not an input.
    const TSLParameter vorher = ziel;
    ziel.EingabenKopieren(quelle);
    const std::set<std::string> eingaben = {"Marktvolumen",
                                            "Elastizitaet",
                                            "LuG_P",
                                            "LuG_V",
                                            "Einstellungen_P",
                                            "Einstellungen_V",
                                            "Entlassungen_k5_P",
                                            "Entlassungen_k5_V",
                                            "Entlassungen_g5_P",
                                            "Entlassungen_g5_V",
                                            "UeberstdZuschlag",
                                            "Ueberstd",
                                            "Verwaltung",
                                            "RHB",
                                            "TageProJahr",
                                            "nFertAnschaffungsKosten",
                                            "nFertLaufzeit",
                                            "nFertKapazitaet",
                                            "nFertPersonal",
                                            "nFertResterloese",
                                            "AkLageranbauten",
                                            "ZeitLageranbauten",
                                            "KaLageranbauten",
                                            "AkFertigungsgebäude",
                                            "ZeitFertigungsgebäude",
                                            "KaFertigungsgebäude",
                                            "AkVerwaltungsgebäude",
                                            "ZeitVerwaltungsgebäude",
                                            "KaVerwaltungsgebäude",
                                            "KurzfrKredite",
                                            "LangfrKredite",
                                            "Wertpapiere",
                                            "StGewinn",
                                            "StLohn",
                                            "StDividende",
                                            "aoErtraege",
                                            "aoAufwendungen"};
    // Counting also guards the list itself: a misspelled name would match no field, and the sum
    // would fall short of 47.
    std::size_t kopiert = 0;
    for (const auto& f : SLBlockFelder())
        for (std::size_t i = 0; i < f.Anzahl; ++i) {
            const bool eingabe = eingaben.count(std::string(f.Name)) > 0;
            const auto& von = eingabe ? static_cast<const TSLBlock&>(quelle) : static_cast<const TSLBlock&>(vorher);
            EXPECT_EQ(LeseBits(FeldZeiger(static_cast<const TSLBlock&>(ziel), f, i)), LeseBits(FeldZeiger(von, f, i)))
                << f.Name;
            kopiert += eingabe;
        }
    EXPECT_EQ(kopiert, 47u);
    // The source's existing-plant block was filled throughout, so equality with the earlier state
    // shows that none of it came across.
    EXPECT_EQ(std::memcmp(&ziel.Altanlagenblock, &vorher.Altanlagenblock, sizeof(TSLBlock)), 0);
    EXPECT_TRUE(TabellenLeer(ziel));
    // Still the constructor's column 1 and period 0, although the source says 5 and 4.
    EXPECT_EQ(ziel.IniNummer, 1);
    EXPECT_EQ(ziel.Periode, 0);
}

// Assignment, unlike EingabenKopieren, takes over the whole record. The marks sit at high indices
// of the tables, so a copy that stopped early would miss them.
TEST(SLParameter, KopieUebernimmtAlles) {
    TSLParameter quelle;
    quelle.DefaultsLaden(4);
    quelle.Periode = 6;
    quelle.Periodenverlauf[7][11][5] = 1.25f;
    quelle.Firmendaten[30][5].Gleitkomma = 2.5f;
    quelle.Reserve[5] = 77;
    // Differs from the default of 7.5, so the check cannot pass on a value the target already had.
    quelle.aMKap() = 9.0f;
    TSLParameter ziel;
    ziel = quelle;
    EXPECT_EQ(ziel.Periode, 6);
    EXPECT_EQ(ziel.IniNummer, 4);
    EXPECT_EQ(ziel.Periodenverlauf[7][11][5], 1.25f);
    EXPECT_EQ(ziel.Firmendaten[30][5].Gleitkomma, 2.5f);
    EXPECT_EQ(ziel.Reserve[5], 77u);
    EXPECT_EQ(ziel.aMKap(), 9.0f);
    EXPECT_EQ(ziel.RHB, 30.0f);  // column P3
}

// Whatever the load leaves alone gets a value other than zero first, mostly a different one per
// field, so that clearing or mixing up fields would show. Both paths are run: number 3 with a
// column and number 8 without.
TEST(SLVorgaben, UnberuehrteFelder) {
    // Neither a column nor the missing column 8 touches these.
    for (const int16_t n : {int16_t{3}, int16_t{8}}) {
        SCOPED_TRACE(n);
        TSLParameter s;
        s.Periode = 5;
        s.ZukaufPreis = 1.5f;
        s.ZeitKRLageranbauten = 11;
        s.ZeitKRFertigungsgebaeude = 12;
        s.ZeitKRVerwaltungsgebaeude = 13;
        s.Periodenverlauf[0][0][0] = 2.5f;
        s.Firmendaten[7][2].Anzahl = 14;
        s.Reserve[0] = 15;
        // Spare places of the existing-plant block.
        s.Altanlagenblock.Marktvolumen = 3.5f;
        s.Altanlagenblock.LuG_P = 16;
        s.Altanlagenblock.StGewinn = 4.5f;
        // The place of the same name in the period block is cleared by every load; this one in the
        // existing plant's block has to survive.
        s.Altanlagenblock.aoErtraege[3] = 5.5f;
        s.Altanlagenblock.nLaufzeitVorwerkKR = 17;
        s.Altanlagenblock.nFertLaufzeitKR = 18;
        s.DefaultsLaden(n);
        EXPECT_EQ(s.Periode, 5);
        EXPECT_EQ(s.ZukaufPreis, 1.5f);
        EXPECT_EQ(s.ZeitKRLageranbauten, 11u);
        EXPECT_EQ(s.ZeitKRFertigungsgebaeude, 12u);
        EXPECT_EQ(s.ZeitKRVerwaltungsgebaeude, 13u);
        EXPECT_EQ(s.Periodenverlauf[0][0][0], 2.5f);
        EXPECT_EQ(s.Firmendaten[7][2].Anzahl, 14u);
        EXPECT_EQ(s.Reserve[0], 15u);
        EXPECT_EQ(s.Altanlagenblock.Marktvolumen, 3.5f);
        EXPECT_EQ(s.Altanlagenblock.LuG_P, 16u);
        EXPECT_EQ(s.Altanlagenblock.StGewinn, 4.5f);
        EXPECT_EQ(s.Altanlagenblock.aoErtraege[3], 5.5f);
        EXPECT_EQ(s.Altanlagenblock.nLaufzeitVorwerkKR, 17u);
        EXPECT_EQ(s.Altanlagenblock.nFertLaufzeitKR, 18u);
        EXPECT_EQ(s.Altanlagenblock.Elastizitaet, 0.0f) << "only the period's elasticity is set";
    }
}
