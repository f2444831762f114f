// A whole game played through the command line, call by call: the files must
// be the same as when the same steps run in one program, and the export must
// show what the files hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>

#include "CliAufruf.h"
#include "JsonLeser.h"
#include "model/Feldtabelle.h"
#include "spiel/Berichtsfabrik.h"
#include "spiel/Simulation.h"
#include "support/Meldungsrekorder.h"
#include "support/TempOrdner.h"

namespace {

// One team sheet per period, each saved the way another spreadsheet would.
const char* const bogen[7] = {
    nullptr,
    // record names, commas, LF
    "Unternehmen,Preis,Werbung,Vertrieb,Marktforschung,Menge,Investitionen,Einstellung\n"
    "1,5.9,1.2,30,1,4.2,2,3\n"
    "2,5.5,0.9,32,0,4.4,0,5\n"
    "3,6.1,1.5,28,1,3.9,1,0\n",
    // German labels with colons, byte order mark, CRLF, semicolons, decimal commas, quotes, rows out of order
    "\xEF\xBB\xBF\"Unternehmen\";\"Preis:\";\"Werbung:\";\"Geplante Menge:\";\"Geplante "
    "Dividende\";\"\xC3\x96kologie\";Technologie\r\n"
    "3;\"6,05\";1,1;4;0,25;0,2;0,5\r\n"
    "1;5,95;1,3;4,3;0,2;0,1;0,4\r\n"
    "2;5,6;1;4,5;0,1;0,15;0,45\r\n",
    // quoted labels, company column not first, a blank line at the end
    "\"Kauf von Wertpapieren\",Unternehmen,\"Einstellungen (Personal)\",\"Entlassungen (Personal)\",\"freiwil. "
    "Sozialleistungen\"\n"
    "1.0,1,2,0,5\n"
    "0.5,2,0,3,6\n"
    "2,3,4,0,4.5\n"
    "\n",
    "Unternehmen;Preis;Menge;Desinvestitionen;Marktforschung\n"
    "1;6,2;4,4;1;0\n"
    "2;5,8;4,6;0;1\n"
    "3;6;4,1;0;1\n",
    "Unternehmen,Preis,Werbung,Menge,GeplanteDivid\n"
    "1,6.3,1.4,4.5,0.3\n"
    "2,5.9,1.1,4.7,0.2\n"
    "3,6.15,1.6,4.2,0.35\n",
    "Unternehmen,Preis,Vertrieb,Menge,Wertpapiere\n"
    "1,6.4,31,4.6,0\n"
    "2,6,33,4.8,1.5\n"
    "3,6.2,30,4.3,0.5\n",
};

// The price of company 2 changed between the two computations of each period.
const char* const zweiterPreis[7] = {nullptr, "5.45", "5.65", "5.7", "5.75", "5.85", "5.95"};

// Game-leader inputs of some periods.
const std::vector<std::string> leitung[7] = {
    {},
    {},
    {"Marktvolumen=182.5", "aoErtraege[2]=0.3"},
    {"aoAufwendungen[3]=0.25", "LuG_P=57000"},
    {},
    {"Elastizitaet=0.01"},
    {"TageProJahr=222"},
};

// Uses EXPECT rather than ASSERT, so a failed call is reported with its step name and stderr while
// the game plays on. One early failure can therefore be followed by several later ones; the first
// one reported within a game is the one to look at.
void Erfolgreich(const CliErgebnis& e, const std::string& schritt) {
    EXPECT_EQ(e.Status, 0) << schritt << "\nstderr: " << e.Fehler;
}

// The sheets of the six periods, as Spielen reads them.
void BoegenSchreiben(const TempOrdner& bogenordner) {
    // Starts at 1 because bogen[0] is a null pointer and must not be read. The sheets lie in a
    // folder of their own, so the later comparisons of game folders see only what the program
    // itself wrote, and both games can read the same sheets.
    for (int p = 1; p <= 6; ++p) bogenordner.Schreiben("periode" + std::to_string(p) + ".csv", bogen[p]);
}

// The reports of every kind and company by period: "guv 2 3" is the profit
// and loss statement of company 2 for period 3.
using Berichte = std::map<std::string, std::string>;

const char* const berichtsarten[] = {"lager",      "guv",           "finanz",          "mafo",
                                     "kosten",     "kostenstellen", "deckungsbeitrag", "spielleitung",
                                     "auswertung", "kennzahlen"};

std::string Berichtsname(const char* art, int unternehmen, int periode) {
    return std::string(art) + " " + std::to_string(unternehmen) + " " + std::to_string(periode);
}

// How Spielen plays: this period is first closed by mistake before its sheet
// is read, then taken back with restore.
struct Spielweise {
    int Irrtum = 0;
};

// Plays the six periods in ordner with the sheets of bogenordner.
void Spielen(const std::filesystem::path& ordner, const TempOrdner& bogenordner, Spielweise weise = {}) {
    Erfolgreich(Cli(ordner, {"new", "--companies", "3", "--dozent", "Dr. M\xC3\xBCller", "--ort", "K\xC3\xB6ln"}),
                "new");
    for (int p = 1; p <= 6; ++p) {
        const std::string name = "periode" + std::to_string(p) + ".csv";
        const std::string wo = "period " + std::to_string(p);
        if (p == weise.Irrtum) {
            // Closed with last period's decisions, the teams' sheet not yet read.
            Erfolgreich(Cli(ordner, {"compute"}), wo + " compute too early");
            Erfolgreich(Cli(ordner, {"close"}), wo + " close too early");
            Erfolgreich(Cli(ordner, {"restore", "vor-Abschluss-Periode-" + std::to_string(p)}), wo + " restore");
        }
        Erfolgreich(Cli(ordner, {"import", (bogenordner / name).string()}), wo + " import");
        if (!leitung[p].empty()) {
            std::vector<std::string> args{"set", "--leader"};
            args.insert(args.end(), leitung[p].begin(), leitung[p].end());
            Erfolgreich(Cli(ordner, args), wo + " set --leader");
        }
        Erfolgreich(Cli(ordner, {"compute"}), wo + " compute");
        Erfolgreich(Cli(ordner, {"set", "--company", "2", std::string("Preis=") + zweiterPreis[p]}), wo + " set");
        Erfolgreich(Cli(ordner, {"compute"}), wo + " compute again");
        const CliErgebnis geschlossen = Cli(ordner, {"close"});
        Erfolgreich(geschlossen, wo + " close");
        // After the last close: what the game still offers, the handout and
        // the export among it.
        if (p == 6) {
            EXPECT_NE(geschlossen.Aus.find("Periode 6 abgeschlossen; das Spiel ist beendet; möglich sind noch "
                                           "status, report, export, dump, handout,"),
                      std::string::npos)
                << geschlossen.Aus;
        }
    }
}

// Goes from decimal text to double to float. The folders are compared byte for byte, so even the
// last bit of a value counts, and the program run starts from the same decimal values as the
// sheets instead of from rounded ones.
float Dezimal(const char* text) { return static_cast<float>(std::strtod(text, nullptr)); }

// The same steps in one program run, through the core. With berichte, the
// reports the main dialog shows right after each period's computation (from
// its report slot) are kept.
void ImProgrammSpielen(const std::filesystem::path& ordner, Berichte* berichte = nullptr) {
    Meldungsrekorder meldungen;
    Simulation sim(ordner, IniOrte({ordner}), meldungen);
    TPeriodenData daten;
    daten.AnzahlUnternehmen = 3;
    daten.Dozent = "Dr. M\xFCller";
    daten.Veranstaltungsort = "K\xF6ln";
    sim.NeueSimulation(daten, true);
    auto berichteHalten = [&](int periode) {
        if (!berichte) return;
        for (const char* art : berichtsarten)
            for (int u = 1; u <= 3; ++u)
                (*berichte)[Berichtsname(art, u, periode)] =
                    BerichtErzeugen(BerichtsartSuchen(art).value(), sim.Slots, sim.Berichtsslot(), u - 1)->GetText();
    };
    berichteHalten(0);
    struct Wert {
        const char* Feld;
        int Unternehmen;
        const char* Text;
    };
    const std::vector<Wert> werte[7] = {
        {},
        {{"Preis", 1, "5.9"},       {"Werbung", 1, "1.2"},      {"Vertrieb", 1, "30"},      {"Marktforschung", 1, "1"},
         {"Menge", 1, "4.2"},       {"Investitionen", 1, "2"},  {"Einstellung", 1, "3"},    {"Preis", 2, "5.5"},
         {"Werbung", 2, "0.9"},     {"Vertrieb", 2, "32"},      {"Marktforschung", 2, "0"}, {"Menge", 2, "4.4"},
         {"Investitionen", 2, "0"}, {"Einstellung", 2, "5"},    {"Preis", 3, "6.1"},        {"Werbung", 3, "1.5"},
         {"Vertrieb", 3, "28"},     {"Marktforschung", 3, "1"}, {"Menge", 3, "3.9"},        {"Investitionen", 3, "1"},
         {"Einstellung", 3, "0"}},
        {{"Preis", 3, "6.05"},
         {"Werbung", 3, "1.1"},
         {"Menge", 3, "4"},
         {"GeplanteDivid", 3, "0.25"},
         {"Oekologie", 3, "0.2"},
         {"Technologie", 3, "0.5"},
         {"Preis", 1, "5.95"},
         {"Werbung", 1, "1.3"},
         {"Menge", 1, "4.3"},
         {"GeplanteDivid", 1, "0.2"},
         {"Oekologie", 1, "0.1"},
         {"Technologie", 1, "0.4"},
         {"Preis", 2, "5.6"},
         {"Werbung", 2, "1"},
         {"Menge", 2, "4.5"},
         {"GeplanteDivid", 2, "0.1"},
         {"Oekologie", 2, "0.15"},
         {"Technologie", 2, "0.45"}},
        {{"Wertpapiere", 1, "1.0"},
         {"Einstellung", 1, "2"},
         {"Entlassung", 1, "0"},
         {"Zusatzkosten", 1, "5"},
         {"Wertpapiere", 2, "0.5"},
         {"Einstellung", 2, "0"},
         {"Entlassung", 2, "3"},
         {"Zusatzkosten", 2, "6"},
         {"Wertpapiere", 3, "2"},
         {"Einstellung", 3, "4"},
         {"Entlassung", 3, "0"},
         {"Zusatzkosten", 3, "4.5"}},
        {{"Preis", 1, "6.2"},
         {"Menge", 1, "4.4"},
         {"Desinvestitionen", 1, "1"},
         {"Marktforschung", 1, "0"},
         {"Preis", 2, "5.8"},
         {"Menge", 2, "4.6"},
         {"Desinvestitionen", 2, "0"},
         {"Marktforschung", 2, "1"},
         {"Preis", 3, "6"},
         {"Menge", 3, "4.1"},
         {"Desinvestitionen", 3, "0"},
         {"Marktforschung", 3, "1"}},
        {{"Preis", 1, "6.3"},
         {"Werbung", 1, "1.4"},
         {"Menge", 1, "4.5"},
         {"GeplanteDivid", 1, "0.3"},
         {"Preis", 2, "5.9"},
         {"Werbung", 2, "1.1"},
         {"Menge", 2, "4.7"},
         {"GeplanteDivid", 2, "0.2"},
         {"Preis", 3, "6.15"},
         {"Werbung", 3, "1.6"},
         {"Menge", 3, "4.2"},
         {"GeplanteDivid", 3, "0.35"}},
        {{"Preis", 1, "6.4"},
         {"Vertrieb", 1, "31"},
         {"Menge", 1, "4.6"},
         {"Wertpapiere", 1, "0"},
         {"Preis", 2, "6"},
         {"Vertrieb", 2, "33"},
         {"Menge", 2, "4.8"},
         {"Wertpapiere", 2, "1.5"},
         {"Preis", 3, "6.2"},
         {"Vertrieb", 3, "30"},
         {"Menge", 3, "4.3"},
         {"Wertpapiere", 3, "0.5"}},
    };
    auto setzen = [&](TPerioden& slot, const char* feld, int unternehmen, const char* text) {
        TUNParameter& un = slot.GetUNParameter(unternehmen - 1);
        const Feldbeschreibung& f = *UNFeld(feld);
        unsigned char* p = FeldZeiger(static_cast<TUNWerte&>(un), f);
        if (f.Typ == Feldtyp::Gleitkomma) {
            const float x = Dezimal(text);
            std::memcpy(p, &x, 4);
        } else {
            const uint32_t n = static_cast<uint32_t>(std::strtoul(text, nullptr, 10));
            std::memcpy(p, &n, 4);
        }
    };
    for (int p = 1; p <= 6; ++p) {
        TPerioden& slot = *sim.Slots[sim.AktuellePeriode];
        ASSERT_EQ(sim.AktuellePeriode, p);
        for (const Wert& w : werte[p]) setzen(slot, w.Feld, w.Unternehmen, w.Text);
        TSLParameter& sl = slot.GetSLParameter();
        if (p == 2) {
            sl.Marktvolumen = Dezimal("182.5");
            sl.aoErtraege[1] = Dezimal("0.3");
        }
        if (p == 3) {
            sl.aoAufwendungen[2] = Dezimal("0.25");
            sl.LuG_P = 57000;
        }
        if (p == 5) sl.Elastizitaet = Dezimal("0.01");
        if (p == 6) sl.TageProJahr = Dezimal("222");
        sim.PeriodeBerechnen();
        setzen(slot, "Preis", 2, zweiterPreis[p]);
        sim.PeriodeBerechnen();
        berichteHalten(p);
        sim.PeriodeAbschliessen();
    }
    sim.Speichern();
    EXPECT_TRUE(meldungen.Liste.empty()) << meldungen.Liste.front().Titel << ": " << meldungen.Liste.front().Text;
}

TEST(Spielablauf, SechsPeriodenGebenDieDateienEinesProgrammlaufs) {
    TempOrdner a, b, einLauf, boegen;
    BoegenSchreiben(boegen);
    // The two games of calls and the program run use folders of their own.
    Gleichzeitig({[&] { Spielen(a.Pfad(), boegen); }, [&] { Spielen(b.Pfad(), boegen); },
                  [&] { ImProgrammSpielen(einLauf.Pfad()); }});
    const auto dateien = Ordnerinhalt(a.Pfad());
    for (int p = 0; p <= 6; ++p) {
        EXPECT_TRUE(dateien.count("leitung" + std::to_string(p) + ".dat")) << p;
        for (int u = 0; u < 3; ++u)
            EXPECT_TRUE(dateien.count("untern" + std::to_string(u) + std::to_string(p) + ".dat"));
    }
    EXPECT_FALSE(dateien.count("untern30.dat")) << "only the companies of the game are written";

    // The same calls in a fresh folder give the same bytes.
    EXPECT_TRUE(Ordnerinhalt(b.Pfad()) == dateien) << "a repeated game differs";
    EXPECT_EQ(dateien.at("teams.txt"),
              "# Die Teams dieses Spiels: Unternehmen=Name; Bögen=Periode:eingegangene "
              "Bögen\nBögen=6:1,2,3\n");

    // And so do the same steps in one program run, but for the teams file,
    // which records the sheets the calls imported (and the check record,
    // which names it).
    auto einLaufDateien = Ordnerinhalt(einLauf.Pfad());
    auto nachAufrufen = dateien;
    for (auto* d : {&nachAufrufen, &einLaufDateien})
        for (const char* name : {"teams.txt", "pruefsummen.sha256"}) d->erase(name);
    for (const auto& [name, inhalt] : einLaufDateien) {
        ASSERT_TRUE(nachAufrufen.count(name)) << name << " missing after the calls";
        EXPECT_TRUE(nachAufrufen.at(name) == inhalt) << name << " differs from one program run";
    }
    // The calls save after every computation, the single run did not; saving
    // a computed period 6 writes slot 7 as well, and closing it removes those
    // files again, so both leave the same files.
    for (const auto& [name, inhalt] : nachAufrufen)
        EXPECT_TRUE(einLaufDateien.count(name)) << name << " only after the calls";

    // After period 6 only reading is possible.
    const CliErgebnis status = Cli(a.Pfad(), {"status"});
    EXPECT_EQ(status.Status, 0);
    EXPECT_NE(status.Aus.find("beendet"), std::string::npos) << status.Aus;
    EXPECT_NE(status.Aus.find("Dozent: Dr. M\xC3\xBCller\n"), std::string::npos) << status.Aus;
    EXPECT_NE(status.Aus.find("Veranstaltungsort: K\xC3\xB6ln\n"), std::string::npos) << status.Aus;
    for (const std::vector<std::string>& befehl :
         {std::vector<std::string>{"compute"}, {"close"}, {"set", "--company", "1", "Preis=6"}}) {
        const CliErgebnis e = Cli(a.Pfad(), befehl);
        EXPECT_EQ(e.Status, 2) << befehl.front();
        EXPECT_NE(e.Fehler.find("beendet"), std::string::npos) << e.Fehler;
    }
    EXPECT_TRUE(Ordnerinhalt(a.Pfad()) == dateien);

    // The report slot of a finished game is slot 7, as in the program run.
    const CliErgebnis dump = Cli(a.Pfad(), {"dump"});
    ASSERT_EQ(dump.Status, 0) << dump.Fehler;
    const JsonWert j = JsonLeser::Lesen(dump.Aus);
    EXPECT_EQ(j["slot"].AlsGanzzahl(), 7);
    EXPECT_EQ(j["Daten"]["Dozent"].Inhalt, "Dr. M\xC3\xBCller");
    // Every slot's start data as the run left them: slots 1 to 7 were filled
    // by closing the period before, slot 0 never; no slot carries the saved mark.
    std::vector<std::function<void()>> slots;
    for (int k = 0; k < 8; ++k)
        slots.push_back([&a, k] {
            SCOPED_TRACE("slot " + std::to_string(k));
            const CliErgebnis d = Cli(a.Pfad(), {"dump", "--slot", std::to_string(k)});
            ASSERT_EQ(d.Status, 0) << d.Fehler;
            const JsonWert s = JsonLeser::Lesen(d.Aus);
            EXPECT_EQ(s["Daten"]["Periodennummer"].AlsGanzzahl(), k + 1);
            EXPECT_EQ(s["Daten"]["Reserviert"].AlsGanzzahl(), 0);
            EXPECT_EQ(s["Daten"]["Abgeschlossen"].Inhalt, k >= 1 ? "true" : "false");
            EXPECT_EQ(s["Daten"]["Veranstaltungsort"].Inhalt, "K\xC3\xB6ln");
            EXPECT_EQ(s["Unternehmen"][2]["Periode"].AlsGanzzahl(), k);
            EXPECT_EQ(s["Unternehmen"][2]["Unternehmen"].AlsGanzzahl(), 2);
        });
    Gleichzeitig(slots);
    EXPECT_TRUE(Ordnerinhalt(a.Pfad()) == dateien) << "dump must not write";
}

TEST(Spielablauf, EinIrrtuemlicherAbschlussZurueckgeholtGibtDieDateienDesRichtigenSpiels) {
    TempOrdner richtig, irrtum, boegen;
    BoegenSchreiben(boegen);
    Gleichzeitig({[&] { Spielen(richtig.Pfad(), boegen); }, [&] { Spielen(irrtum.Pfad(), boegen, {3}); }});
    const auto dateien = Ordnerinhalt(richtig.Pfad());
    ASSERT_TRUE(dateien.count("leitung6.dat"));
    EXPECT_TRUE(Ordnerinhalt(irrtum.Pfad()) == dateien) << "the game replayed after the restore differs";
    // The mistaken close and the restore left their backups beside the game.
    const CliErgebnis liste = Cli(irrtum.Pfad(), {"backups"});
    for (const char* name : {"vor-Abschluss-Periode-3 ", "vor-Wiederherstellung ", "vor-Abschluss-Periode-3-2 "})
        EXPECT_NE(liste.Aus.find(name), std::string::npos) << name << " in " << liste.Aus;
}

TEST(Spielablauf, JederBerichtJederPeriodeNachDemSpielWieNachDerBerechnung) {
    TempOrdner o, einLauf, boegen;
    BoegenSchreiben(boegen);
    Berichte nachDerBerechnung;
    Gleichzeitig({[&] { Spielen(o.Pfad(), boegen); }, [&] { ImProgrammSpielen(einLauf.Pfad(), &nachDerBerechnung); }});
    // After the game every report of every period, asked for by period.
    std::vector<Berichte> spaeter(7);
    std::vector<std::function<void()>> aufgaben;
    for (int p = 0; p <= 6; ++p)
        aufgaben.push_back([&, p] {
            for (const char* art : berichtsarten)
                for (int u = 1; u <= 3; ++u) {
                    const CliErgebnis e = Cli(o.Pfad(), {"report", art, "--company", std::to_string(u), "--period",
                                                         std::to_string(p), "--raw"});
                    EXPECT_EQ(e.Status, 0) << art << " " << p << ": " << e.Fehler;
                    spaeter[p][Berichtsname(art, u, p)] = e.Aus;
                }
        });
    Gleichzeitig(aufgaben);
    Berichte alle;
    for (const Berichte& b : spaeter) alle.insert(b.begin(), b.end());
    ASSERT_EQ(alle.size(), nachDerBerechnung.size());
    for (const auto& [wer, text] : nachDerBerechnung) EXPECT_TRUE(alle.at(wer) == text) << wer;
    // Different periods read differently.
    EXPECT_NE(alle.at("spielleitung 1 1"), alle.at("spielleitung 1 6"));
    EXPECT_NE(alle.at("guv 2 0"), alle.at("guv 2 1"));
}

// Four bytes of a data file as a float or a word.
float FloatBei(const std::string& datei, std::size_t versatz) {
    // Copied with memcpy because the offsets are not multiples of four (the values start at byte
    // 34), so the bytes must not be read through a float pointer. The size is not checked: versatz
    // + 4 has to lie within datei.
    float f;
    std::memcpy(&f, datei.data() + versatz, 4);
    return f;
}
uint32_t WortBei(const std::string& datei, std::size_t versatz) {
    uint32_t u;
    std::memcpy(&u, datei.data() + versatz, 4);
    return u;
}
// Signed 16-bit counterpart, for the two short numbers that stand between the header and the
// values.
int16_t KurzBei(const std::string& datei, std::size_t versatz) {
    int16_t k;
    std::memcpy(&k, datei.data() + versatz, 2);
    return k;
}

// Header (5), "[", name length (4), the twelve letters, class version, base version.
constexpr std::size_t periodeVersatz = 5 + 1 + 4 + 12 + 4 + 4;
// Two 16-bit numbers come before the values: period and company index in a company file, period
// and IniNummer in a leader file. With 30 bytes ahead of them, the values start at byte 34.
constexpr std::size_t werteVersatz = periodeVersatz + 4;

// Takes the raw bytes of the files as the expected values and looks them up at hand-computed
// offsets, so the export is checked against the file layout and not against the program's own
// reading code. A change of a record's layout means changing the offsets here.
TEST(Spielablauf, DumpNachDerBerechnungZeigtWasDieDateienHalten) {
    TempOrdner o, boegen;
    ASSERT_EQ(Cli(o.Pfad(), {"new", "--companies", "3"}).Status, 0);
    boegen.Schreiben("p1.csv", bogen[1]);
    ASSERT_EQ(Cli(o.Pfad(), {"import", (boegen / "p1.csv").string()}).Status, 0);
    ASSERT_EQ(Cli(o.Pfad(), {"compute"}).Status, 0);
    const auto vorher = Ordnerinhalt(o.Pfad());

    // Without --slot: the report slot, that is period 1's results carried into slot 2.
    for (const auto& [args, slot] : {std::pair{std::vector<std::string>{"dump"}, 2},
                                     std::pair{std::vector<std::string>{"dump", "--slot", "1"}, 1}}) {
        SCOPED_TRACE("slot " + std::to_string(slot));
        const CliErgebnis e = Cli(o.Pfad(), args);
        ASSERT_EQ(e.Status, 0) << e.Fehler;
        const JsonWert j = JsonLeser::Lesen(e.Aus);
        EXPECT_EQ(j["format"].Inhalt, "spindora-dump/1");
        EXPECT_EQ(j["slot"].AlsGanzzahl(), slot);
        EXPECT_EQ(j["Daten"]["AnzahlUnternehmen"].AlsGanzzahl(), 3);
        // ASSERT, because the loops below index three companies.
        ASSERT_EQ(j["Unternehmen"].Elemente.size(), 3u);

        for (int u = 0; u < 3; ++u) {
            const std::string datei = vorher.at("untern" + std::to_string(u) + std::to_string(slot) + ".dat");
            const JsonWert& un = j["Unternehmen"][u];
            EXPECT_EQ(un["Periode"].AlsGanzzahl(), KurzBei(datei, periodeVersatz));
            EXPECT_EQ(un["Unternehmen"].AlsGanzzahl(), u);
            EXPECT_EQ(KurzBei(datei, periodeVersatz + 2), u);
            // The decisions and the market figures stand first in the file, in record order.
            const char* const floats[] = {"Preis",  "Werbung",          "Menge",          "Fertigungsmenge",
                                          "Absatz", "MarktanteilMenge", "MarktanteilWert"};
            // Positions in four-byte steps, in parallel with floats. Menge is at position 6, so
            // its bytes start at 34 + 4 * 6 = 58; Vertrieb, a whole number at position 2, is read
            // below at 34 + 8 = 42.
            const int stelle[] = {0, 1, 6, 17, 18, 21, 22};
            for (int k = 0; k < 7; ++k)
                EXPECT_EQ(un[floats[k]].AlsFloat(), FloatBei(datei, werteVersatz + 4 * stelle[k])) << floats[k];
            EXPECT_EQ(un["Vertrieb"].AlsGanzzahl(), WortBei(datei, werteVersatz + 8));
            EXPECT_EQ(un["NeueMaschinen"].Elemente.size(), 8u);
        }
        // Holds for both slots, since slot 2 takes over the decisions of period 1. It ties the
        // export to the sheet itself and not just to the files.
        EXPECT_EQ(j["Unternehmen"][1]["Preis"].AlsFloat(), 5.5f);
        EXPECT_EQ(j["Unternehmen"][2]["Investitionen"].AlsGanzzahl(), 1);
        // Without this, the comparisons above would also pass if file and export both held nothing
        // but zeros.
        EXPECT_GT(j["Unternehmen"][0]["Absatz"].AlsFloat(), 0.0f) << "period 1 was computed";

        // Game leader: the period block, then Periodenverlauf by slot, company, row.
        const std::string leitung = vorher.at("leitung" + std::to_string(slot) + ".dat");
        const JsonWert& sl = j["Spielleitung"];
        EXPECT_EQ(sl["Marktvolumen"].AlsFloat(), FloatBei(leitung, werteVersatz));
        EXPECT_EQ(sl["IniNummer"].AlsGanzzahl(), KurzBei(leitung, periodeVersatz + 2));
        ASSERT_EQ(sl["Periodenverlauf"].Elemente.size(), 8u);
        ASSERT_EQ(sl["Firmendaten"].Elemente.size(), 31u);
        // The period block is 59 values of four bytes, so Periodenverlauf starts at 34 + 236 =
        // 270.
        const std::size_t verlauf = werteVersatz + 59 * 4;
        // The export nests slot, row, company, but the file runs slot, company, row, with room for
        // six companies in each slot. For slot 1, company index 2, row 5 the position is (6 + 2) *
        // 12 + 5 = 101, which is byte 270 + 404 = 674.
        for (int u = 0; u < 3; ++u)
            for (int reihe = 0; reihe < 12; ++reihe)
                EXPECT_EQ(sl["Periodenverlauf"][1][reihe][u].AlsFloat(),
                          FloatBei(leitung, verlauf + ((1 * 6 + u) * 12 + reihe) * 4))
                    << "row " << reihe << " company " << u;
        // Rows 7 to 12 of Firmendaten are counts: machines, staff, hirings, dismissals, turnover, sales force.
        const std::size_t firmendaten = verlauf + 576 * 4;
        // Here too the file runs by company and then by row, 31 rows each, while the export gives
        // the row first. The block starts at 270 + 576 * 4 = 2574, where 576 is 8 slots * 6
        // companies * 12 rows. Row 12 is read as a whole number and row 0 as a float, so both
        // kinds of row are covered.
        for (int u = 0; u < 3; ++u) {
            EXPECT_EQ(sl["Firmendaten"][12][u].AlsGanzzahl(), WortBei(leitung, firmendaten + (u * 31 + 12) * 4));
            EXPECT_EQ(sl["Firmendaten"][0][u].AlsFloat(), FloatBei(leitung, firmendaten + (u * 31 + 0) * 4));
        }
        EXPECT_EQ(sl["Firmendaten"][12][1].AlsGanzzahl(), 32) << "company 2's sales force";
        EXPECT_EQ(sl["Altanlagenblock"]["nFertAnschaffungsKosten"].AlsGanzzahl(), 100000) << "aMaschinen";
        EXPECT_EQ(sl["aoErtraege"].Elemente.size(), 6u);
        EXPECT_EQ(sl["Reserve"].Elemente.size(), 6u);

        // The old-plant block is named by the period block: the same keys, the
        // 59 values, umlauts as in the record.
        const JsonWert& alt = sl["Altanlagenblock"];
        // Collects the key names on both sides. Those skipped on the leader's side are not part of
        // the period block: the two leading numbers, the tables after it, the old-plant block
        // itself and Reserve.
        std::vector<std::string> blockSchluessel, altSchluessel;
        for (const auto& [name, wert] : sl.Felder)
            if (name != "Periode" && name != "IniNummer" && name != "Periodenverlauf" && name != "Firmendaten" &&
                name != "Altanlagenblock" && name != "Reserve")
                blockSchluessel.push_back(name);
        // Counts values, not keys: a list adds the number of its elements, anything else adds one.
        // The sum must be the same 59 that the offset of Periodenverlauf is built on.
        std::size_t werte = 0;
        for (const auto& [name, wert] : alt.Felder) {
            altSchluessel.push_back(name);
            werte += wert.Typ == JsonWert::Art::Liste ? wert.Elemente.size() : 1;
        }
        std::sort(blockSchluessel.begin(), blockSchluessel.end());
        std::sort(altSchluessel.begin(), altSchluessel.end());
        EXPECT_EQ(blockSchluessel, altSchluessel);
        EXPECT_EQ(werte, 59u);
        EXPECT_EQ(alt["AkLageranbauten"].AlsGanzzahl(), 1000000) << "aLagerGebaeude";
        EXPECT_EQ(alt["AkFertigungsgeb\xC3\xA4ude"].AlsGanzzahl(), 3000000) << "aFertGebauede";
        EXPECT_TRUE(sl.Hat("ZeitVerwaltungsgeb\xC3\xA4ude"));
        EXPECT_TRUE(j["Unternehmen"][0].Hat("Aussch\xC3\xBCttung"));
    }
    EXPECT_TRUE(Ordnerinhalt(o.Pfad()) == vorher) << "dump must not write";
}

TEST(Spielablauf, ZweiteBerechnungGleichtEinerEinzigenMitDerNeuenEntscheidung) {
    TempOrdner zweimal, einmal, boegen;
    boegen.Schreiben("p1.csv", bogen[1]);
    for (const auto* o : {&zweimal, &einmal}) ASSERT_EQ(Cli(o->Pfad(), {"new", "--companies", "3"}).Status, 0);
    ASSERT_EQ(Cli(zweimal.Pfad(), {"import", (boegen / "p1.csv").string()}).Status, 0);
    ASSERT_EQ(Cli(zweimal.Pfad(), {"compute"}).Status, 0);
    ASSERT_EQ(Cli(zweimal.Pfad(), {"set", "--company", "3", "Menge=4.6", "Werbung=2"}).Status, 0);
    ASSERT_EQ(Cli(zweimal.Pfad(), {"compute"}).Status, 0);

    ASSERT_EQ(Cli(einmal.Pfad(), {"import", (boegen / "p1.csv").string()}).Status, 0);
    ASSERT_EQ(Cli(einmal.Pfad(), {"set", "--company", "3", "Menge=4.6", "Werbung=2"}).Status, 0);
    ASSERT_EQ(Cli(einmal.Pfad(), {"compute"}).Status, 0);

    // The snapshot differs (it holds the inputs of the first computation),
    // and with it its line in the check record; nothing else may.
    auto a = Ordnerinhalt(zweimal.Pfad()), b = Ordnerinhalt(einmal.Pfad());
    for (auto* inhalt : {&a, &b}) {
        inhalt->erase("temp.dat");
        std::string& liste = (*inhalt)["pruefsummen.sha256"];
        const std::size_t zeile = liste.find("  temp.dat\n");
        ASSERT_NE(zeile, std::string::npos);
        liste.erase(zeile - 64, 64 + 12);
    }
    for (const auto& [name, inhalt] : b) EXPECT_TRUE(a.count(name) && a.at(name) == inhalt) << name;
    EXPECT_EQ(a.size(), b.size());
}

}  // namespace

namespace {

// Writes bit patterns straight into a saved company file and reads them back through the export,
// which shows how values without a JSON number form, and whole numbers at the edge of their range,
// are written.
TEST(Spielablauf, DumpSchreibtNichtEndlicheZahlenUndGanzeWoerterAlsSolche) {
    TempOrdner o;
    ASSERT_EQ(Cli(o.Pfad(), {"new", "--companies", "1"}).Status, 0);
    std::string datei = DateiInhalt(o / "untern01.dat");
    // Overwrites the four-byte value at a position in the file's text in memory; position 5, for
    // example, is byte 34 + 20 = 54. Nothing reaches the folder until the text is written back
    // below.
    const auto setzen = [&](int stelle, uint32_t bits) {
        std::memcpy(datei.data() + werteVersatz + 4 * stelle, &bits, 4);
    };
    setzen(0, 0x7FC00000u);  // Preis: NaN
    setzen(1, 0x7F800000u);  // Werbung: +infinity
    setzen(4, 0xFF800000u);  // Technologie: -infinity
    setzen(2, 0xFFFFFFFFu);  // Vertrieb, unsigned
    // The same bits as for Vertrieb, yet the export must show 4294967295 there and -1 here: the
    // field's type decides about the sign.
    setzen(3, 0xFFFFFFFFu);  // Marktforschung, signed
    setzen(5, 0x00000001u);  // Oekologie: the smallest subnormal float
    o.Schreiben("untern01.dat", datei);

    const CliErgebnis d = Cli(o.Pfad(), {"dump", "--slot", "1"});
    ASSERT_EQ(d.Status, 0) << d.Fehler;
    const JsonWert j = JsonLeser::Lesen(d.Aus);
    const JsonWert& u = j["Unternehmen"][0];
    // JSON has no number for NaN or infinity, so these are written as strings. The type is checked
    // as well as the text.
    EXPECT_EQ(u["Preis"].Typ, JsonWert::Art::Text);
    EXPECT_EQ(u["Preis"].Inhalt, "NaN");
    EXPECT_EQ(u["Werbung"].Inhalt, "Infinity");
    EXPECT_EQ(u["Technologie"].Inhalt, "-Infinity");
    EXPECT_EQ(u["Vertrieb"].Inhalt, "4294967295");
    EXPECT_EQ(u["Marktforschung"].Inhalt, "-1");
    // The value is about 1.4e-45, but 1e-45 is the shortest text that reads back as the same
    // float.
    EXPECT_EQ(u["Oekologie"].Inhalt, "1e-45");
    // Menge was not overwritten, so this is the value a new game starts with.
    EXPECT_EQ(u["Menge"].Inhalt, "4") << "a whole float is written without a point";
}

}  // namespace
