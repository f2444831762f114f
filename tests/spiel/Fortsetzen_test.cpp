// Saving a simulation in each state and continuing it in a new program run;
// a continuation restores only this simulation's own snapshot.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Simulationshilfen.h"
#include "persistence/Datendateien.h"
#include "spiel/Simulation.h"
#include "support/Meldungsrekorder.h"
#include "support/TempOrdner.h"

namespace {

TPeriodenData Startdaten(int n) {
    TPeriodenData d;
    d.AnzahlUnternehmen = static_cast<int16_t>(n);
    d.Dozent = "Prof. \xC4rger";
    d.Veranstaltungsort = "M\xFCnchen";
    return d;
}

// Every file of the folder with its bytes.
std::map<std::string, std::string> Bestand(const std::filesystem::path& ordner) {
    std::map<std::string, std::string> b;
    for (const auto& e : std::filesystem::directory_iterator(ordner)) {
        std::ifstream f(e.path(), std::ios::binary);
        b[e.path().filename().string()] = std::string(std::istreambuf_iterator<char>(f), {});
    }
    return b;
}

// A distinct decision per period and company, so that slots differ.
void Entscheiden(Simulation& sim) {
    TPerioden& slot = *sim.Slots[sim.AktuellePeriode];
    for (int i = 0; i < slot.Anzahl(); ++i)
        slot.GetUNParameter(i).Preis = 5.5f + 0.1f * static_cast<float>(sim.AktuellePeriode + i);
}

struct Lauf {
    explicit Lauf(const std::filesystem::path& o) : Ordner(o) {}
    std::filesystem::path Ordner;
    Meldungsrekorder Meldungen;
    Simulation Sim{Ordner, IniOrte({Ordner}), Meldungen};
};

// The states a save can find, each reached from a new simulation of n
// companies, and what the folder and the start data hold afterwards.
struct Zustand {
    const char* Name;
    int n;
    bool Beibehalten;
    int Schliessen;      // periods closed after the new simulation
    bool Berechnet;      // the current period computed after that
    int Periode;         // AktuellePeriode when saved (and after continuing)
    int Letzter;         // the last slot saved
    int Periodennummer;  // in start.dat
    bool Abgeschlossen;  // in start.dat
};

const Zustand Zustaende[] = {
    {"Periode 0 offen, nie berechnet", 2, false, 0, false, 0, 1, 2, false},
    {"Periode 0 berechnet", 1, false, 0, true, 0, 1, 2, false},
    {"Periode 1 offen", 2, true, 0, false, 1, 1, 2, true},
    {"Periode 2 berechnet", 2, true, 1, true, 2, 3, 4, false},
    {"Periode 3 offen", 6, true, 2, false, 3, 3, 4, true},
    // A computed period 6 also saves slot 7, so that the start data can say
    // "computed, not closed" (slot 7, not closed).
    {"Periode 6 berechnet", 2, true, 5, true, 6, 7, 8, false},
    {"beendet", 3, true, 6, false, 7, 6, 7, true},
};

void Herstellen(Simulation& sim, const Zustand& z) {
    sim.NeueSimulation(Startdaten(z.n), z.Beibehalten);
    for (int p = 0; p < z.Schliessen; ++p) {
        Entscheiden(sim);
        sim.PeriodeBerechnen();
        sim.PeriodeAbschliessen();
    }
    if (z.Berechnet) {
        Entscheiden(sim);
        sim.PeriodeBerechnen();
    }
}

}  // namespace

TEST(Fortsetzen, SpeichernUndFortsetzenInJedemZustand) {
    for (const Zustand& z : Zustaende) {
        SCOPED_TRACE(z.Name);
        TempOrdner ordner;
        Lauf a(ordner.Pfad());
        Herstellen(a.Sim, z);
        ASSERT_EQ(a.Sim.AktuellePeriode, z.Periode);
        a.Sim.Speichern();
        EXPECT_FALSE(a.Sim.Geaendert);
        const bool schnappschuss = z.Berechnet || z.Schliessen > 0 || z.Beibehalten;
        EXPECT_EQ(
            Dateien(ordner.Pfad()),
            Slotdateien(z.Letzter, z.n, schnappschuss ? Dateiliste{"start.dat", "temp.dat"} : Dateiliste{"start.dat"},
                        z.Schliessen + (z.Beibehalten ? 1 : 0)));
        TPeriodenData start;
        ASSERT_TRUE(StartdatenLesen(ordner.Pfad(), start, a.Meldungen));
        EXPECT_EQ(start.Periodennummer, z.Periodennummer);
        EXPECT_EQ(start.Abgeschlossen, z.Abgeschlossen);
        EXPECT_EQ(start.Reserviert, 1);
        EXPECT_EQ(start.AnzahlUnternehmen, z.n);
        EXPECT_EQ(start.Dozent, "Prof. \xC4rger");
        EXPECT_TRUE(a.Meldungen.Liste.empty());

        Lauf b(ordner.Pfad());
        std::vector<int> prozente;
        ASSERT_TRUE(b.Sim.SimulationFortsetzen([&](int p) { prozente.push_back(p); }));
        EXPECT_EQ(prozente, (std::vector<int>{0, 13, 25, 38, 50, 63, 75, 88}));
        EXPECT_TRUE(b.Sim.SimulationAktiv);
        EXPECT_EQ(b.Sim.AktuellePeriode, z.Periode);
        EXPECT_EQ(b.Sim.AnzahlUnternehmen, z.n);
        EXPECT_EQ(b.Sim.AktuellesUnternehmen, 0);
        EXPECT_EQ(b.Sim.PeriodeAbgeschlossen, z.Abgeschlossen);
        // A period saved before it was ever computed comes back open, as saved.
        EXPECT_EQ(b.Sim.PeriodeBerechnet, z.Berechnet);
        EXPECT_FALSE(b.Sim.Geaendert);
        EXPECT_TRUE(b.Meldungen.Liste.empty());
        // The saved slots come back as they were; the later ones keep the
        // records of a new slot.
        for (int k = 0; k <= z.Letzter; ++k)
            GleicherSlot(*b.Sim.Slots[k], *a.Sim.Slots[k], "slot " + std::to_string(k));
        Lauf neu(TempOrdner().Pfad());
        neu.Sim.PeriodenAnlegen(Startdaten(z.n));
        for (int k = z.Letzter + 1; k < 8 && k != 7; ++k)
            if (k > z.Periode) GleicherSlot(*b.Sim.Slots[k], *neu.Sim.Slots[k], "unsaved slot " + std::to_string(k));
        EXPECT_EQ(Dateien(ordner.Pfad()).count("start.dat"), 1u) << "continuing writes nothing";
    }
}

TEST(Fortsetzen, BeendetesSpielZeigtSlot7OhneSchluesselwerte) {
    TempOrdner ordner;
    Lauf a(ordner.Pfad());
    Herstellen(a.Sim, Zustaende[6]);
    TSLParameter& sl7 = a.Sim.Slots[7]->GetSLParameter();
    EXPECT_EQ(sl7.IniNummer, 8);
    EXPECT_EQ(sl7.RHB, 0.0f);
    EXPECT_EQ(sl7.LuG_P, 0u);
    EXPECT_EQ(sl7.aMaschinen(), 0u);
    EXPECT_EQ(sl7.Elastizitaet, 0.001f);
    EXPECT_EQ(a.Sim.Berichtsslot(), 7);
    EXPECT_FALSE(a.Sim.PeriodeBerechnet);
    EXPECT_EQ(Dateien(ordner.Pfad()).count("leitung7.dat"), 0u);

    Lauf b(ordner.Pfad());
    ASSERT_TRUE(b.Sim.SimulationFortsetzen());
    EXPECT_EQ(b.Sim.AktuellePeriode, 7);
    EXPECT_EQ(b.Sim.Berichtsslot(), 7);
    GleicherSlot(*b.Sim.Slots[7], *a.Sim.Slots[7], "slot 7");
}

TEST(Fortsetzen, NachFortsetzenAbgeschlossenePeriode6BleibtBeendet) {
    // Period 6 computed and saved, continued in a new run and closed there:
    // the game is finished, and a further continuation finds it finished,
    // not period 5 computed.
    TempOrdner ordner;
    {
        Lauf a(ordner.Pfad());
        Herstellen(a.Sim, Zustaende[5]);
        a.Sim.Speichern();
    }
    {
        Lauf b(ordner.Pfad());
        ASSERT_TRUE(b.Sim.SimulationFortsetzen());
        ASSERT_EQ(b.Sim.AktuellePeriode, 6);
        b.Sim.PeriodeAbschliessen();
        EXPECT_EQ(b.Sim.AktuellePeriode, 7);
    }
    TPeriodenData start;
    Meldungsrekorder m;
    ASSERT_TRUE(StartdatenLesen(ordner.Pfad(), start, m));
    EXPECT_EQ(start.Periodennummer, 7);
    EXPECT_TRUE(start.Abgeschlossen);
    Lauf c(ordner.Pfad());
    ASSERT_TRUE(c.Sim.SimulationFortsetzen());
    EXPECT_EQ(c.Sim.AktuellePeriode, 7);
    EXPECT_TRUE(c.Sim.PeriodeAbgeschlossen);
    EXPECT_FALSE(c.Sim.PeriodeBerechnet);
    EXPECT_TRUE(c.Meldungen.Liste.empty());
}

TEST(Fortsetzen, BerechneterZustandRechnetVomEigenenSchnappschussWeiter) {
    // Computing again after a continuation equals computing again in the
    // same run: the continuation restores this simulation's own snapshot.
    TempOrdner ordner, vergleich;
    Lauf a(ordner.Pfad()), c(vergleich.Pfad());
    Herstellen(a.Sim, Zustaende[3]);
    Herstellen(c.Sim, Zustaende[3]);
    a.Sim.Speichern();
    Lauf b(ordner.Pfad());
    ASSERT_TRUE(b.Sim.SimulationFortsetzen());
    for (Simulation* sim : {&b.Sim, &c.Sim}) {
        sim->Slots[2]->GetUNParameter(1).Menge = 4.4f;
        sim->PeriodeBerechnen();
    }
    GleicherSlot(*b.Sim.Slots[2], *c.Sim.Slots[2], "period 2 computed again");
    EXPECT_TRUE(b.Meldungen.Liste.empty());
}

TEST(Fortsetzen, FremderSchnappschussWirdNieWiederhergestellt) {
    // The period was saved open and never computed; temp.dat is then not this
    // simulation's, and the first computation must start from the saved
    // opening state.
    struct Fremd {
        const char* Name;
        std::function<void(const std::filesystem::path&)> Anlegen;  // writes temp.dat into the folder
    };
    auto andereSimulation = [](int n, bool beibehalten, const char* ini, const char* planor) {
        return [=](const std::filesystem::path& ziel) {
            TempOrdner anders;
            if (ini) std::ofstream(anders / "planor1.ini") << ini;
            if (planor) std::ofstream(anders / "planor.ini") << planor;
            Lauf x(anders.Pfad());
            x.Sim.NeueSimulation(Startdaten(n), beibehalten);
            Entscheiden(x.Sim);
            x.Sim.PeriodeBerechnen();
            std::filesystem::copy_file(anders / "temp.dat", ziel / "temp.dat",
                                       std::filesystem::copy_options::overwrite_existing);
        };
    };
    const Fremd faelle[] = {
        {"andere Altanlagen",
         andereSimulation(2, false, "[Spielleitungsparameter default]\naMaschinen=90000\n", nullptr)},
        {"andere Unternehmenszahl", andereSimulation(3, false, nullptr, nullptr)},
        {"andere Periode", andereSimulation(2, true, nullptr, nullptr)},
        {"gleiche Spielleitung, andere Unternehmen",
         andereSimulation(2, false, "[Spielleitungsparameter default]\nIniNummer=1\n",
                          "[Unternehmenparameter default]\nAnlagen=90\n")},
    };
    for (const Fremd& f : faelle) {
        SCOPED_TRACE(f.Name);
        TempOrdner ordner, vergleich;
        {
            Lauf a(ordner.Pfad());
            a.Sim.NeueSimulation(Startdaten(2), false);
            Entscheiden(a.Sim);
            a.Sim.Speichern();
        }
        f.Anlegen(ordner.Pfad());
        Lauf b(ordner.Pfad());
        ASSERT_TRUE(b.Sim.SimulationFortsetzen());
        EXPECT_EQ(b.Sim.AktuellePeriode, 0);
        EXPECT_FALSE(b.Sim.PeriodeBerechnet) << "never computed: open, as it was saved";
        b.Sim.PeriodeBerechnen();

        Lauf c(vergleich.Pfad());
        c.Sim.NeueSimulation(Startdaten(2), false);
        Entscheiden(c.Sim);
        c.Sim.PeriodeBerechnen();
        GleicherSlot(*b.Sim.Slots[0], *c.Sim.Slots[0], "computed from the saved opening state");
        EXPECT_TRUE(b.Meldungen.Liste.empty());
    }
}

TEST(Fortsetzen, UngueltigeStartdatenWerdenAbgewiesen) {
    struct Fall {
        const char* Name;
        int16_t Periodennummer;
        int16_t Anzahl;
        bool Abgeschlossen;
    };
    const Fall faelle[] = {
        {"keine Unternehmen", 2, 0, true}, {"sieben Unternehmen", 2, 7, true}, {"Periode vor 0", 1, 2, false},
        {"Periodennummer 0", 0, 2, true},  {"Slot hinter 7", 9, 2, true},      {"offen hinter Slot 7", 9, 2, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.Name);
        TempOrdner ordner;
        TPeriodenData d = Startdaten(f.Anzahl);
        d.Periodennummer = f.Periodennummer;
        d.Abgeschlossen = f.Abgeschlossen;
        Meldungsrekorder m;
        Aenderungssatz satz(ordner.Pfad(), IstDatendatei);
        StartdatenVormerken(satz, d);
        ASSERT_TRUE(satz.Festschreiben());
        Simulation sim(ordner.Pfad(), IniOrte({ordner.Pfad()}), m);
        EXPECT_FALSE(sim.SimulationFortsetzen());
        EXPECT_FALSE(sim.SimulationAktiv);
        ASSERT_EQ(m.Liste.size(), 1u);
        EXPECT_EQ(m.Liste[0].Text, "Lesefehler in Startdatei.");
        EXPECT_EQ(m.Liste[0].Titel, "Fehler");
        EXPECT_EQ(m.Liste[0].Icon, Symbol::Fehler);
    }
}

TEST(Fortsetzen, FremderSchnappschussEinerBerechnetenPeriode) {
    // Period 2 was computed and saved; then temp.dat was replaced. Whatever
    // the file holds, it must not be taken as period 2's opening state, and
    // neither may the computed records: the period cannot be computed again,
    // as after a lost snapshot (which is reported as such), and nothing
    // changes. Its results can still be closed.
    enum class Art { AndereSimulation, EigenerAusPeriode1, FremdeKlasse };
    struct Fremd {
        const char* Name;
        Art Herkunft;
    };
    for (const Fremd f : {Fremd{"andere Simulation, gleiche Periode", Art::AndereSimulation},
                          Fremd{"eigener von Periode 1", Art::EigenerAusPeriode1},
                          Fremd{"Objekt einer fremden Klasse", Art::FremdeKlasse}}) {
        SCOPED_TRACE(f.Name);
        TempOrdner ordner, ohneSchnappschuss, anders;
        std::string periode1;
        {
            Lauf a(ordner.Pfad());
            Herstellen(a.Sim, Zustaende[2]);  // period 1 open
            Entscheiden(a.Sim);
            a.Sim.PeriodeBerechnen();
            std::filesystem::copy_file(ordner / "temp.dat", anders / "periode1.dat");
            a.Sim.PeriodeAbschliessen();
            Entscheiden(a.Sim);
            a.Sim.PeriodeBerechnen();
            a.Sim.Speichern();
        }
        for (const auto& e : std::filesystem::directory_iterator(ordner.Pfad()))
            if (e.path().filename() != "temp.dat")
                std::filesystem::copy_file(e.path(), ohneSchnappschuss / e.path().filename().string());
        if (f.Herkunft == Art::EigenerAusPeriode1) {
            std::filesystem::copy_file(anders / "periode1.dat", ordner / "temp.dat",
                                       std::filesystem::copy_options::overwrite_existing);
        } else if (f.Herkunft == Art::FremdeKlasse) {
            // header, pointer tag 02, "[", the name "TFremd", class version 1
            const std::string fremd("\x3a\x01\x01\x00\x00\x02\x5b\x06\x00\x00\x00TFremd\x01\x00\x00\x00\x5d", 22);
            std::ofstream(ordner / "temp.dat", std::ios::binary | std::ios::trunc) << fremd;
        } else {
            std::ofstream(anders / "planor.ini") << "[Unternehmenparameter default]\nWerbung=2\n";
            Lauf x(anders.Pfad());
            Herstellen(x.Sim, Zustaende[3]);  // period 2 computed
            std::filesystem::copy_file(anders / "temp.dat", ordner / "temp.dat",
                                       std::filesystem::copy_options::overwrite_existing);
        }
        Lauf b(ordner.Pfad()), d(ohneSchnappschuss.Pfad());
        for (Lauf* l : {&b, &d}) {
            ASSERT_TRUE(l->Sim.SimulationFortsetzen());
            ASSERT_EQ(l->Sim.AktuellePeriode, 2);
            EXPECT_TRUE(l->Sim.EroeffnungFehlt());
            TPerioden geladen(*l->Sim.Slots[2]);
            const auto dateien = Bestand(l->Ordner);
            EXPECT_FALSE(l->Sim.PeriodeBerechnen());
            GleicherSlot(*l->Sim.Slots[2], geladen, "the records as they were loaded");
            EXPECT_TRUE(l->Sim.PeriodeBerechnet);
            EXPECT_EQ(Bestand(l->Ordner), dateien);
        }
        EXPECT_TRUE(b.Meldungen.Liste.empty()) << "the foreign file opens";
        ASSERT_EQ(d.Meldungen.Liste.size(), 1u);
        EXPECT_EQ(d.Meldungen.Liste[0].Text, "Spielleitungsdatei kann nicht geöffnet werden.");
        EXPECT_EQ(d.Meldungen.Liste[0].Titel, "Dateifehler");
        EXPECT_EQ(d.Meldungen.Liste[0].Icon, Symbol::Fehler);
        GleicherSlot(*b.Sim.Slots[2], *d.Sim.Slots[2], "as without a snapshot");
        for (Lauf* l : {&b, &d}) {
            EXPECT_TRUE(l->Sim.PeriodeAbschliessen());
            EXPECT_EQ(l->Sim.AktuellePeriode, 3);
        }
        GleicherSlot(*b.Sim.Slots[3], *d.Sim.Slots[3], "closed with the results it had");
    }
}
