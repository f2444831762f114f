// Steps of the game in one program run: a step whose files do not land leaves
// the game in memory as it was before it, and works once the cause is gone;
// commands grouped into one step land together; INI files are read afresh at
// every step.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>

#include "Fassadenhilfen.h"
#include "persistence/Bitgleich.h"
#include "spiel/Sicherungen.h"
#include "spiel/Simulation.h"
#include "support/TempOrdner.h"

namespace fs = std::filesystem;

namespace {

std::map<std::string, std::string> Dateien(const fs::path& ordner) {
    std::map<std::string, std::string> d;
    for (const auto& e : fs::directory_iterator(ordner))
        if (e.is_regular_file()) {
            std::ifstream f(e.path(), std::ios::binary);
            d[e.path().filename().string()] = std::string(std::istreambuf_iterator<char>(f), {});
        }
    return d;
}

// Every file below the folder, by its path relative to it, with its bytes.
std::map<std::string, std::string> Baum(const fs::path& ordner) {
    std::map<std::string, std::string> d;
    for (const auto& e : fs::recursive_directory_iterator(ordner))
        if (e.is_regular_file()) {
            std::ifstream f(e.path(), std::ios::binary);
            d[fs::relative(e.path(), ordner).string()] = std::string(std::istreambuf_iterator<char>(f), {});
        }
    return d;
}

// The files of the folder (or of one of its backups) that make the game.
std::map<std::string, std::string> Spieldaten(const std::map<std::string, std::string>& baum,
                                              const std::string& unter = "") {
    std::map<std::string, std::string> d;
    for (const auto& [name, inhalt] : baum)
        if (name.starts_with(unter) && name.find('/', unter.size()) == std::string::npos)
            d[name.substr(unter.size())] = inhalt;
    return d;
}

// What an interruption right after the commit of a step leaves in the
// folder ziel, which holds the state vorher: the record of the set marked
// committed, and every file of the state nachher that differs under its
// temporary name beside the old one.
void NachDemFestschreibenUnterbrochen(const fs::path& vorher, const fs::path& nachher, const fs::path& ziel) {
    fs::copy(vorher, ziel, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    const auto alt = Baum(vorher), neu = Baum(nachher);
    std::string eintraege;
    int anzahl = 0;
    for (const auto& [name, inhalt] : neu)
        if (!alt.count(name) || alt.at(name) != inhalt) {
            fs::create_directories((ziel / name).parent_path());
            std::ofstream(ziel / (name + ".neu"), std::ios::binary) << inhalt;
            eintraege += "schreiben " + name + "\n";
            ++anzahl;
        }
    for (const auto& [name, inhalt] : alt)
        if (!neu.count(name)) {
            eintraege += "entfernen " + name + "\n";
            ++anzahl;
        }
    std::ofstream(ziel / "aenderungssatz.txt", std::ios::binary)
        << "Spindora-Aenderungssatz 1\nfestgeschrieben\n" + eintraege + "ende " + std::to_string(anzahl) + "\n";
}

void Versperren(const fs::path& pfad) {
    fs::create_directory(pfad);
    std::ofstream(pfad / "drin") << "x";
}

}  // namespace

TEST(Schritt, GescheiterterAbschlussLaesstDasSpielWieVorher) {
    TempOrdner o;
    Partie p(o.Pfad());
    ASSERT_TRUE(p.S.Neu(Angaben(3)));
    ASSERT_TRUE(p.S.Berechnen());
    const auto vorher = Dateien(o.Pfad());
    const float kasse = p.S.UNParameter(2, 1).Kasse;
    Versperren(o / "untern12.dat.neu");

    EXPECT_FALSE(p.S.Abschliessen());
    ASSERT_EQ(p.Meldungen.Liste.size(), 1u);
    EXPECT_EQ(p.Meldungen.Liste[0].Text,
              "Unternehmensdaten können nicht gesichert werden.\nuntern12.dat.neu: an dieser Stelle steht ein Ordner");
    EXPECT_EQ(p.Meldungen.Liste[0].Titel, "Dateifehler");
    EXPECT_EQ(p.S.AktuellePhase(), Phase::PeriodeBerechnet);
    EXPECT_EQ(p.S.AktuellePeriode(), 1);
    EXPECT_EQ(p.S.UNParameter(2, 1).Kasse, kasse) << "slot 2 was not carried on";
    EXPECT_EQ(Dateien(o.Pfad()), vorher);

    fs::remove_all(o / "untern12.dat.neu");
    EXPECT_TRUE(p.S.Abschliessen());
    EXPECT_EQ(p.Meldungen.Liste.size(), 1u);
    EXPECT_EQ(p.S.AktuellePeriode(), 2);
    EXPECT_EQ(p.S.AktuellePhase(), Phase::PeriodeOffen);
}

TEST(Schritt, BerechnenUndSpeichernLandenZusammen) {
    TempOrdner o;
    Partie p(o.Pfad());
    ASSERT_TRUE(p.S.Neu(Angaben(2)));
    const auto vorher = Dateien(o.Pfad());
    Versperren(o / "start.dat.neu");  // the last file of the save
    const auto beides = [&] {
        return p.S.InEinemSchritt([&] {
            if (Ergebnis e = p.S.Berechnen(); !e) return e;
            return p.S.Speichern();
        });
    };
    EXPECT_FALSE(beides());
    ASSERT_EQ(p.Meldungen.Liste.size(), 1u);
    EXPECT_EQ(p.Meldungen.Liste[0].Text,
              "Startdaten können nicht gesichert werden.\nstart.dat.neu: an dieser Stelle steht ein Ordner");
    EXPECT_EQ(Dateien(o.Pfad()), vorher) << "not even the snapshot of the computation";
    EXPECT_EQ(p.S.AktuellePhase(), Phase::PeriodeOffen);
    EXPECT_FALSE(p.S.Geaendert());

    fs::remove_all(o / "start.dat.neu");
    EXPECT_TRUE(beides());
    EXPECT_EQ(p.S.AktuellePhase(), Phase::PeriodeBerechnet);
    EXPECT_FALSE(p.S.Geaendert());
    EXPECT_NE(Dateien(o.Pfad()).at("temp.dat"), vorher.at("temp.dat"));
}

TEST(Schritt, GescheiterterNeubeginnBehaeltDasAlteSpiel) {
    TempOrdner o;
    {
        Partie alt(o.Pfad());
        ASSERT_TRUE(alt.S.Neu(Angaben(2)));
        ASSERT_TRUE(alt.S.Speichern());
    }
    const auto vorher = Dateien(o.Pfad());
    Versperren(o / "leitung1.dat.neu");
    Partie p(o.Pfad());
    Startangaben ersetzen = Angaben(4);
    ersetzen.VorhandenesSpielErsetzen = true;
    EXPECT_FALSE(p.S.Neu(ersetzen));
    EXPECT_EQ(p.Meldungen.Liste.size(), 1u);
    EXPECT_EQ(Dateien(o.Pfad()), vorher) << "the old game's files are all there";
    EXPECT_EQ(p.S.AktuellePhase(), Phase::KeineSimulation);
    EXPECT_TRUE(p.S.DarfStarten()) << "the start may be tried again";
    EXPECT_FALSE(fs::exists(o / "Sicherungen/vor-Neubeginn/start.dat")) << "nor the backup of it";
    fs::remove_all(o / "leitung1.dat.neu");
    EXPECT_TRUE(p.S.Neu(ersetzen));
    EXPECT_EQ(Dateien(o / "Sicherungen/vor-Neubeginn"), vorher) << "the old game kept";
    EXPECT_NE(Dateien(o.Pfad()).at("start.dat"), vorher.at("start.dat")) << "the new game's, saved by its close";
    EXPECT_TRUE(fs::exists(o / "untern30.dat")) << "the fourth company";
}

TEST(Schritt, EigeneDateienLandenMitDemSchritt) {
    TempOrdner o;
    Meldungsrekorder m;
    Simulation sim(o.Pfad(), IniOrte(), m);
    EXPECT_THROW(sim.LaufenderSatz(), std::logic_error);
    EXPECT_TRUE(sim.Schritt([&] {
        sim.LaufenderSatz().Schreiben("Sicherungen/1/start.dat", "mit dem Schritt", {"Kopie", "Dateifehler"});
        return sim.NeueSimulation(TPeriodenData{1, 0, 2, false, "", ""}, true);
    }));
    EXPECT_TRUE(fs::is_regular_file(o / "start.dat"));
    EXPECT_TRUE(fs::is_regular_file(o / "Sicherungen" / "1" / "start.dat"));
}

// The record of an interrupted step names the files it renames and removes;
// one from elsewhere may name only the game's data files and those of its
// backups. Any other name (the lock file, the lecturer's notes, a file
// deeper in a backup) makes it a damaged record, which is never acted on.
TEST(Schritt, EinFremderSatzBetrifftNurDieDateienDesSpiels) {
    const struct {
        const char* Name;
        bool Spielname;
    } namen[] = {
        {"start.dat", true},
        {"leitung7.dat", true},
        {"untern57.dat", true},
        {"temp.dat", true},
        {"Sicherungen/vor-Abschluss-Periode-3-2/untern21.dat", true},
        {"untern67.dat", false},
        {"leitung8.dat", false},
        {".spindora-sperre", false},
        {"notizen.txt", false},
        {"planor.ini", false},
        {"Sicherungen/start.dat", false},
        {"Sicherungen/vor-Neubeginn/notizen.txt", false},
        {"Sicherungen/vor-Neubeginn/alt/start.dat", false},
        {"sicherungen/vor-Neubeginn/start.dat", false},
    };
    for (const auto& n : namen) {
        SCOPED_TRACE(n.Name);
        EXPECT_EQ(IstSpielname(n.Name), n.Spielname);
        if (n.Spielname) continue;
        TempOrdner o;
        {
            Partie p(o.Pfad());
            ASSERT_TRUE(p.S.Neu(Angaben(2)));
        }
        fs::create_directories((o / n.Name).parent_path());
        o.Schreiben(n.Name, "bleibt");
        o.Schreiben("untern01.dat.neu", "fremd");
        o.Schreiben("aenderungssatz.txt", std::string("Spindora-Aenderungssatz 1\nfestgeschrieben\nschreiben "
                                                      "untern01.dat\nentfernen ") +
                                              n.Name + "\nende 2\n");
        const auto vorher = Dateien(o.Pfad());
        Partie p(o.Pfad());
        EXPECT_FALSE(p.S.Fortsetzen());
        ASSERT_FALSE(p.Meldungen.Liste.empty());
        EXPECT_EQ(p.Meldungen.Liste[0].Text,
                  "Eine unterbrochene Sicherung kann nicht abgeschlossen werden.\naenderungssatz.txt: die Datei ist "
                  "beschädigt");
        EXPECT_EQ(Dateien(o.Pfad()), vorher);
        EXPECT_TRUE(fs::is_regular_file(o / n.Name));
    }
}

// A close cut short right after its commit has landed: whatever step comes
// next finishes it before it reads the folder, so a backup it takes holds the
// closed game, never the files from before the close.
TEST(Schritt, EinUnterbrochenerSchrittWirdVorDemNaechstenVollendet) {
    TempOrdner vorher, nachher;
    {
        Partie p(vorher.Pfad());
        ASSERT_TRUE(p.S.Neu(Angaben(2)));
        ASSERT_TRUE(p.S.Berechnen());
        ASSERT_TRUE(p.S.Abschliessen());
        ASSERT_TRUE(p.S.Berechnen());
        ASSERT_TRUE(p.S.Speichern());
    }
    fs::copy(vorher.Pfad(), nachher.Pfad(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    {
        Partie p(nachher.Pfad());
        ASSERT_TRUE(p.S.Fortsetzen());
        ASSERT_TRUE(p.S.Abschliessen());
    }
    const auto geschlossen = Baum(nachher.Pfad());
    const struct {
        const char* Name;
        std::function<Ergebnis(Spiel&)> Schritt;
        std::string Sicherung;  // the backup the step takes of the game as it stands
        std::string Danach;     // the backup whose game the folder then holds; "" for a new game
    } faelle[] = {
        {"new --force",
         [](Spiel& s) {
             Startangaben a = Angaben(3);
             a.VorhandenesSpielErsetzen = true;
             return s.Neu(a);
         },
         "vor-Neubeginn", ""},
        {"restore", [](Spiel& s) { return s.Zurueckholen("vor-Abschluss-Periode-1"); }, "vor-Wiederherstellung",
         "vor-Abschluss-Periode-1"},
        {"restore of the backup the close took", [](Spiel& s) { return s.Zurueckholen("vor-Abschluss-Periode-2"); },
         "vor-Wiederherstellung", "vor-Abschluss-Periode-2"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.Name);
        TempOrdner o;
        NachDemFestschreibenUnterbrochen(vorher.Pfad(), nachher.Pfad(), o.Pfad());
        Partie p(o.Pfad());
        const Ergebnis e = f.Schritt(p.S);
        ASSERT_TRUE(e) << e.Text;
        const auto baum = Baum(o.Pfad());
        EXPECT_EQ(Spieldaten(baum, "Sicherungen/" + f.Sicherung + "/"), Spieldaten(geschlossen));
        EXPECT_EQ(Spieldaten(baum, "Sicherungen/vor-Abschluss-Periode-2/"),
                  Spieldaten(geschlossen, "Sicherungen/vor-Abschluss-Periode-2/"));
        if (!f.Danach.empty()) {
            EXPECT_EQ(Spieldaten(baum), Spieldaten(geschlossen, "Sicherungen/" + f.Danach + "/"));
        }
        EXPECT_FALSE(baum.count("aenderungssatz.txt"));
        EXPECT_TRUE(p.Meldungen.Liste.empty());
    }
}

// An exception inside a step (memory running out, say) ends it without its
// files; the game in memory is put back as well, so that memory and folder
// agree and the step can be done again.
TEST(Schritt, EineAusnahmeLaesstSpielUndOrdnerWieVorher) {
    TempOrdner o, r;
    Meldungsrekorder m;
    Simulation sim(o.Pfad(), IniOrte(), m), vergleich(r.Pfad(), IniOrte(), m);
    for (Simulation* s : {&sim, &vergleich})
        ASSERT_TRUE(s->NeueSimulation(TPeriodenData{1, 0, 2, false, "", ""}, true));
    const auto vorher = Dateien(o.Pfad());
    const TPerioden slot1(*sim.Slots[1]);
    EXPECT_THROW(sim.Schritt([&]() -> bool {
        sim.PeriodeBerechnen();
        sim.PeriodeAbschliessen();
        throw std::runtime_error("kein Speicher");
    }),
                 std::runtime_error);
    EXPECT_EQ(Dateien(o.Pfad()), vorher);
    EXPECT_EQ(sim.AktuellePeriode, 1);
    EXPECT_FALSE(sim.PeriodeBerechnet);
    EXPECT_TRUE(sim.PeriodeAbgeschlossen);
    EXPECT_FALSE(sim.Geaendert);
    EXPECT_TRUE(Bitgleich(sim.Slots[1]->GetUNParameter(1), slot1.GetUNParameter(1)));
    // Done again, it gives what it gives in a run without the exception.
    for (Simulation* s : {&sim, &vergleich}) {
        ASSERT_TRUE(s->PeriodeBerechnen());
        ASSERT_TRUE(s->PeriodeAbschliessen());
    }
    EXPECT_EQ(Dateien(o.Pfad()), Dateien(r.Pfad()));
    EXPECT_TRUE(m.Liste.empty());
}

// The desktop program runs for hours: a default file the game leader edits
// in between is read by the next step, not kept from an earlier one.
TEST(Schritt, IniDateienJedenSchrittNeu) {
    TempOrdner o;
    Partie p(o.Pfad());
    o.Schreiben("planor2.ini", "[Spielleitungsparameter default]\nRHB=40\n");
    o.Schreiben("planor3.ini", "[Spielleitungsparameter default]\nRHB=41\n");
    ASSERT_TRUE(p.S.Neu(Angaben(2)));  // closes period 0: slot 1 takes column 2
    EXPECT_EQ(p.S.SLParameter(1).RHB, 40.0f);
    o.Schreiben("planor3.ini", "[Spielleitungsparameter default]\nRHB=42\n");
    ASSERT_TRUE(p.S.Berechnen());
    ASSERT_TRUE(p.S.Abschliessen());
    EXPECT_EQ(p.S.SLParameter(2).RHB, 42.0f);
}
