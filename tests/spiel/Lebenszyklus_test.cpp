// The simulation's lifecycle: new simulation, compute, close, save and
// continue, with the files each state leaves in the simulation folder.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "Simulationshilfen.h"
#include "persistence/Datendateien.h"
#include "spiel/Simulation.h"
#include "support/Meldungsrekorder.h"
#include "support/TempOrdner.h"

namespace {

// Drives whole simulations in temporary folders and compares two things after each step: the state
// in memory and the files on disk. A Lauf bundles folder, message recorder and simulation, so
// tests that compare two histories hold two of them side by side. The usual path is
// NeueSimulation, then typed decisions in slot 0, then PeriodeBerechnen, which leaves its opening
// snapshot in temp.dat. The recomputation tests depend on that order: a decision typed before the
// first computation and one typed after it must lead to the same results.
TPeriodenData Startdaten(int n = 2) {
    TPeriodenData d;
    d.AnzahlUnternehmen = static_cast<int16_t>(n);
    // The umlauts are single bytes (0xFC is ü in Latin-1), not UTF-8; the test that reads
    // start.dat back expects these same bytes.
    d.Dozent = "Dr. M\xFCller";
    d.Veranstaltungsort = "K\xF6ln";
    return d;
}

// Binary mode keeps line-end bytes as they are, so two results can be compared byte for byte. A
// file that cannot be opened gives an empty string.
std::string Inhalt(const std::filesystem::path& pfad) {
    std::ifstream datei(pfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>()};
}

// Reads with its own recorder, so a message from this check does not land in the list a test
// expects to be empty. A failed read marks the test as failed but still returns the record.
TPeriodenData GespeicherteStartdaten(const TempOrdner& ordner) {
    Meldungsrekorder m;
    TPeriodenData d;
    EXPECT_TRUE(StartdatenLesen(ordner.Pfad(), d, m));
    return d;
}

// Member order matters: members are constructed top down, so folder and recorder exist when Sim's
// initialiser uses them, and Sim is destroyed first.
struct Lauf {
    TempOrdner Ordner;
    Meldungsrekorder Meldungen;
    Simulation Sim{Ordner.Pfad(), IniOrte({Ordner.Pfad()}), Meldungen};
};

}  // namespace

TEST(Lebenszyklus, FortschrittVorJedemSlot) {
    Lauf l;
    std::vector<int> prozente;
    l.Sim.NeueSimulation(Startdaten(), false, [&](int p) { prozente.push_back(p); });
    // Slot k reports k * 100 / 8 with halves rounded up: 12.5 gives 13 and 62.5 gives 63. The call
    // comes before the slot's work, so 100 is not reported.
    EXPECT_EQ(prozente, (std::vector<int>{0, 13, 25, 38, 50, 63, 75, 88}));
    for (int k = 0; k < 8; ++k) {
        ASSERT_TRUE(l.Sim.Slots[k]);
        EXPECT_EQ(l.Sim.Slots[k]->Daten.Periodennummer, k + 1);
        EXPECT_EQ(l.Sim.Slots[k]->Daten.Reserviert, 0);
        // Companies are indexed from 0, so two companies fill places 0 and 1 and leave 2 empty.
        EXPECT_TRUE(l.Sim.Slots[k]->Firmen[1]);
        EXPECT_FALSE(l.Sim.Slots[k]->Firmen[2]);
    }
}

TEST(Lebenszyklus, NeueSimulationLoeschtDieAltenDateien) {
    Lauf l;
    // The first digit is the company, the second the slot. untern57.dat thus belongs to a sixth
    // company in the last slot, which a simulation of two companies would not overwrite by itself.
    for (const char* name : {"start.dat", "leitung7.dat", "untern57.dat", "untern00.dat", "temp.dat"})
        l.Ordner.Schreiben(name, "alt");
    l.Ordner.Schreiben("notizen.txt", "bleibt");
    l.Sim.NeueSimulation(Startdaten(), false);
    // The exact list also shows that a new simulation writes no file of its own until something is
    // computed or saved.
    EXPECT_EQ(Dateien(l.Ordner.Pfad()), Dateiliste{"notizen.txt"});
    EXPECT_TRUE(l.Sim.SimulationAktiv);
    EXPECT_EQ(l.Sim.AktuellePeriode, 0);
    EXPECT_EQ(l.Sim.AnzahlUnternehmen, 2);
    EXPECT_FALSE(l.Sim.PeriodeBerechnet);
    EXPECT_FALSE(l.Sim.PeriodeAbgeschlossen);
    EXPECT_TRUE(l.Meldungen.Liste.empty());

    // Nothing is saved yet, so there is nothing to continue.
    Meldungsrekorder m;
    Simulation weiter(l.Ordner.Pfad(), IniOrte({l.Ordner.Pfad()}), m);
    EXPECT_FALSE(weiter.SimulationFortsetzen());
    ASSERT_EQ(m.Liste.size(), 1u);
    EXPECT_EQ(m.Liste[0].Text, "Startdatei 'start.dat' kann nicht geöffnet werden.");
    EXPECT_EQ(m.Liste[0].Titel, "Fehler");
    EXPECT_EQ(m.Liste[0].Icon, Symbol::Fehler);
    EXPECT_FALSE(weiter.SimulationAktiv);
    EXPECT_EQ(weiter.Berichtsslot(), 0) << "no slots, nothing to carry";
    weiter.Speichern();
    EXPECT_EQ(Dateien(l.Ordner.Pfad()), Dateiliste{"notizen.txt"}) << "no simulation, nothing saved";
}

TEST(Lebenszyklus, AusgangsloesungBeibehalten) {
    Lauf l;
    l.Sim.NeueSimulation(Startdaten(), true);
    EXPECT_EQ(l.Sim.AktuellePeriode, 1);
    EXPECT_TRUE(l.Sim.PeriodeAbgeschlossen);
    // The flag speaks of the current period, now 1; the computation that took place was for period
    // 0.
    EXPECT_FALSE(l.Sim.PeriodeBerechnet);
    EXPECT_FALSE(l.Sim.Geaendert);  // the close saved everything
    EXPECT_EQ(Dateien(l.Ordner.Pfad()), Slotdateien(1, 2, {"start.dat", "temp.dat"}, 1));
    const TPeriodenData start = GespeicherteStartdaten(l.Ordner);
    // Stored period numbers count from 1, so current period 1 is stored as 2.
    EXPECT_EQ(start.Periodennummer, 2);
    EXPECT_EQ(start.Reserviert, 1);
    EXPECT_TRUE(start.Abgeschlossen);
    EXPECT_EQ(start.Dozent, "Dr. M\xFCller");
    // Slot 1 starts from the computed initial situation, with the second
    // default column for the game leader.
    TPerioden& s0 = *l.Sim.Slots[0];
    TPerioden& s1 = *l.Sim.Slots[1];
    for (int i = 0; i < 2; ++i) EXPECT_TRUE(GleicheWerte(s0.GetUNParameter(i), s1.GetUNParameter(i)));
    EXPECT_EQ(s1.GetSLParameter().IniNummer, 2);
    // A new record has RHB 26.0, so 26.5 can only come from loading the second column.
    EXPECT_EQ(s1.GetSLParameter().RHB, 26.5f);
    EXPECT_EQ(s1.GetSLParameter().Marktvolumen, 155.0f);
    EXPECT_TRUE(s1.Daten.Abgeschlossen);
    EXPECT_EQ(l.Sim.Berichtsslot(), 1);
    EXPECT_TRUE(l.Meldungen.Liste.empty());
}

TEST(Lebenszyklus, ZweimalBerechnenBeginntBeimSchnappschuss) {
    // Reference: one computation with the final decisions.
    Lauf einmal;
    einmal.Sim.NeueSimulation(Startdaten(), false);
    einmal.Sim.Slots[0]->GetUNParameter(1).Preis = 6.2f;
    einmal.Sim.PeriodeBerechnen();

    Lauf l;
    l.Sim.NeueSimulation(Startdaten(), false);
    l.Sim.PeriodeBerechnen();
    EXPECT_TRUE(l.Sim.PeriodeBerechnet);
    EXPECT_TRUE(l.Sim.Geaendert);
    EXPECT_EQ(Dateien(l.Ordner.Pfad()), (Dateiliste{"pruefsummen.sha256", "temp.dat"}));
    // A copy, not a reference: the next computation overwrites the record in the slot.
    const TUNParameter ersteRechnung = l.Sim.Slots[0]->GetUNParameter(0);
    l.Sim.PeriodeBerechnen();
    EXPECT_TRUE(Bitgleich(l.Sim.Slots[0]->GetUNParameter(0), ersteRechnung)) << "unchanged inputs, same results";

    // A changed decision counts; a changed carried value is taken back.
    l.Sim.Slots[0]->GetUNParameter(1).Preis = 6.2f;
    // The reference run never sets this value, so the slots can match only if the computation
    // restores it from the opening state while keeping the new price.
    l.Sim.Slots[0]->GetUNParameter(1).Fertigungspersonal = 999;
    l.Sim.PeriodeBerechnen();
    GleicherSlot(*l.Sim.Slots[0], *einmal.Sim.Slots[0], "after the second computation");
    EXPECT_TRUE(l.Meldungen.Liste.empty());

    // The report slot after a computation is the next slot with a copy.
    EXPECT_EQ(l.Sim.Berichtsslot(), 1);
    EXPECT_TRUE(GleicheWerte(l.Sim.Slots[1]->GetUNParameter(1), l.Sim.Slots[0]->GetUNParameter(1)));
    // Unlike after a close, the next slot holds only a preview of the carried values and is not
    // marked closed.
    EXPECT_FALSE(l.Sim.Slots[1]->Daten.Abgeschlossen);
}

// A further computation starts from the opening state the run holds in
// memory; temp.dat is only checked against it. Whatever happened to the file,
// the computation gives the figures of a single computation with the final
// inputs, reports what a restore from the file would have found, and puts the
// file back as it was.
TEST(Lebenszyklus, WeitereBerechnungMitVerdorbenerSchnappschussdatei) {
    const auto eingeben = [](TPerioden& slot) {
        slot.GetSLParameter().RHB = 33.0f;
        slot.GetUNParameter(1).Preis = 6.2f;
    };
    Lauf einmal;
    einmal.Sim.NeueSimulation(Startdaten(), false);
    eingeben(*einmal.Sim.Slots[0]);
    einmal.Sim.PeriodeBerechnen();
    // A well-formed snapshot, but taken after the inputs were typed; the last case below puts it
    // in place of the run's own.
    const std::string andereRechnung = Inhalt(einmal.Ordner / "temp.dat");

    struct Fall {
        const char* Name;
        std::function<void(const std::filesystem::path&)> Verderben;
        std::vector<std::string> Texte;
        std::string Titel;
    };
    // A company record takes 1179 bytes at the end of the file. Cutting 1200 removes the last one
    // and 21 bytes of the other, so neither company is readable while the game leader's record
    // survives. The last two cases stay readable and expect no message.
    const Fall faelle[] = {
        {"fehlt",
         [](const std::filesystem::path& p) { std::filesystem::remove(p); },
         {"Spielleitungsdatei kann nicht geöffnet werden."},
         "Dateifehler"},
        {"ohne lesbare Unternehmen",
         [](const std::filesystem::path& p) { std::filesystem::resize_file(p, std::filesystem::file_size(p) - 1200); },
         {"kein unpar"},
         "void  TPerioden::Restore()"},
        {"abgeschnitten im Kopf",
         [](const std::filesystem::path& p) { std::filesystem::resize_file(p, 40); },
         {"kein unpar", "kein slpar"},
         "void  TPerioden::Restore()"},
        // A continuation would take it for another simulation's.
        {"ein Unternehmen zu viel",
         [](const std::filesystem::path& p) {
             const std::string inhalt = Inhalt(p);
             // The content is read before the file is opened for appending, and the temporary
             // stream closes at the end of the statement, so the bytes are on disk before the next
             // computation.
             std::ofstream(p, std::ios::binary | std::ios::app) << inhalt.substr(inhalt.size() - 1179);
         },
         {},
         ""},
        {"der Stand einer anderen Rechnung",
         [&](const std::filesystem::path& p) {
             std::ofstream(p, std::ios::binary | std::ios::trunc) << andereRechnung;
         },
         {},
         ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.Name);
        Lauf l;
        l.Sim.NeueSimulation(Startdaten(), false);
        ASSERT_TRUE(l.Sim.PeriodeBerechnen());
        const std::string eroeffnung = Inhalt(l.Ordner / "temp.dat");
        f.Verderben(l.Ordner / "temp.dat");
        // Typed after the first computation, whereas the reference run had them before its only
        // one.
        eingeben(*l.Sim.Slots[0]);
        EXPECT_TRUE(l.Sim.PeriodeBerechnen());
        // Stops here on a wrong count, since the loop indexes both lists by the same k.
        ASSERT_EQ(l.Meldungen.Liste.size(), f.Texte.size());
        for (std::size_t k = 0; k < f.Texte.size(); ++k) {
            EXPECT_EQ(l.Meldungen.Liste[k].Text, f.Texte[k]);
            EXPECT_EQ(l.Meldungen.Liste[k].Titel, f.Titel);
            EXPECT_EQ(l.Meldungen.Liste[k].Icon, Symbol::Fehler);
        }
        GleicherSlot(*l.Sim.Slots[0], *einmal.Sim.Slots[0], "from the opening state in memory");
        // These bytes were read before the damage and before the new inputs, so the rewritten file
        // must hold the first opening state, not the present one.
        EXPECT_EQ(Inhalt(l.Ordner / "temp.dat"), eroeffnung) << "written again with the step";
    }
}
