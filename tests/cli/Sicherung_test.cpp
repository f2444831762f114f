// Backups through the command line: a copy of the game before every close,
// backups lists them, restore puts one back (and keeps the state it
// replaces), new refuses a folder that holds a game unless told to replace it.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "CliAufruf.h"
#include "support/TempOrdner.h"

namespace {

namespace fs = std::filesystem;

// Checks the backups by comparing snapshots of whole folders taken before and after close, restore
// and new --force. Ordnerinhalt serves to compare one state of the game with another or with its
// backup; these comparisons hold although Sicherungen grows in between, so they depend on its
// leaving subfolders out. Ordnerbaum includes the backups and is used where a refused call must
// change nothing at all. Snapshots have to be taken directly before the call they are meant for,
// because each successful step rewrites the game. Zeilen counts newlines, so a last line without
// one does not count.
std::size_t Zeilen(const std::string& text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

// The match may lie anywhere in the text, not just at the start of a line. Without a newline after
// it, substr cuts the oversized length down to the rest of the text.
std::string Zeile(const std::string& text, const std::string& anfang) {
    const std::size_t p = text.find(anfang);
    if (p == std::string::npos) return {};
    return text.substr(p, text.find('\n', p) - p);
}

// For steps that only prepare a test. A failed ASSERT leaves this helper, not the calling test,
// which runs on with the failure recorded. args must not be empty, as the message uses its first
// element.
void Erfolgreich(const fs::path& ordner, const std::vector<std::string>& args) {
    const CliErgebnis e = Cli(ordner, args);
    ASSERT_EQ(e.Status, 0) << args.front() << ": " << e.Fehler;
}

// The game is closed once beforehand, so it has period 2 open and one backup. The refusals can
// then be checked against both.
TEST(Sicherung, AbgelehnteAufrufeAendernNichtsAuchKeineSicherung) {
    TempOrdner sim, dateien;
    Erfolgreich(sim.Pfad(), {"new", "--companies", "3", "--dozent",
                             "Dr. M\xC3\xBC"
                             "ller"});
    Erfolgreich(sim.Pfad(), {"compute"});
    Erfolgreich(sim.Pfad(), {"close"});
    const auto vorher = Ordnerbaum(sim.Pfad());
    // Makes sure that the snapshot reaches into the backups; otherwise the comparison below would
    // say nothing about them.
    ASSERT_TRUE(vorher.count("Sicherungen/vor-Abschluss-Periode-1/start.dat"));
    dateien.Schreiben("vorhanden.csv", "ausgefuellt");
    const std::string vorhanden = (dateien / "vorhanden.csv").string();

    // Every part listed under Meldung has to occur in the error output, in any order.
    const struct {
        const char* Name;
        std::vector<std::string> Argumente;
        std::vector<std::string> Meldung;
    } faelle[] = {
        {"new over a game", {"new"}, {"3 Unternehmen", "Periode 2 offen", "Dozent: Dr. M\xC3\xBCller", "--force"}},
        {"new with other data", {"new", "--companies", "2", "--modify"}, {"liegt schon ein Spiel", "3 Unternehmen"}},
        {"restore without a name", {"restore"}, {"Namen einer Sicherung", "backups"}},
        {"restore of an unknown backup", {"restore", "nix"}, {"'nix'", "vorhanden: vor-Abschluss-Periode-1"}},
        {"restore of a path", {"restore", "../start.dat"}, {"'../start.dat'", "gibt es nicht"}},
        {"restore of two", {"restore", "vor-Abschluss-Periode-1", "x"}, {"Namen einer Sicherung"}},
        {"backups with an operand", {"backups", "x"}, {"unerwartetes Argument 'x'"}},
        {"close before compute", {"close"}, {"nicht berechnet"}},
        {"sheet over a file", {"sheet", "-o", vorhanden}, {vorhanden, "gibt es schon", "--force"}},
        {"export over a file", {"export", "-o", vorhanden}, {vorhanden, "gibt es schon", "--force"}},
        {"report by slot", {"report", "guv", "--slot", "2"}, {"--slot", "--period"}},
    };
    // Holds the folder objects until the tasks have run. The unique_ptr keeps each object at its
    // address while the vector grows.
    std::vector<std::unique_ptr<TempOrdner>> kopien;
    std::vector<std::function<void()>> aufgaben;
    for (const auto& f : faelle) {
        kopien.push_back(std::make_unique<TempOrdner>());
        const fs::path ordner = kopien.back()->Pfad();
        // Recursive, so that the backup comes along; without it the copy would differ from vorher
        // before the call even ran.
        fs::copy(sim.Pfad(), ordner, fs::copy_options::recursive);
        // The tasks run after this loop, so ordner, which ends with each pass, is captured by
        // value. faelle and vorher outlive the tasks and can be referenced.
        aufgaben.push_back([&f, ordner, &vorher] {
            SCOPED_TRACE(f.Name);
            const CliErgebnis e = Cli(ordner, f.Argumente);
            EXPECT_EQ(e.Status, 2);
            // A refusal is exactly one line, with its newline.
            EXPECT_EQ(Zeilen(e.Fehler), 1u) << e.Fehler;
            for (const std::string& teil : f.Meldung)
                EXPECT_NE(e.Fehler.find(teil), std::string::npos) << "'" << teil << "' in: " << e.Fehler;
            EXPECT_TRUE(Ordnerbaum(ordner) == vorher) << "files changed";
        });
    }
    Gleichzeitig(aufgaben);
    // This file lies outside the copied folders, so the tree comparison does not cover it. The
    // sheet and export rows both aim at it.
    EXPECT_EQ(DateiInhalt(vorhanden), "ausgefuellt");
}

// Follows one game through two closes, a restore and the restore of the state that this one
// replaced.
TEST(Sicherung, VorJedemAbschlussDerStandDavorUndRestoreMitRuecknahme) {
    TempOrdner sim;
    Erfolgreich(sim.Pfad(), {"new", "--companies", "2"});
    EXPECT_EQ(Cli(sim.Pfad(), {"backups"}).Aus,
              "Keine Sicherungen; vor jedem Abschluss einer Periode wird eine angelegt.\n");
    Erfolgreich(sim.Pfad(), {"compute"});
    // Taken between compute and close: this is the state that the backup has to hold, with period
    // 1 computed but not yet closed.
    const auto vorErstem = Ordnerinhalt(sim.Pfad());
    const CliErgebnis erster = Cli(sim.Pfad(), {"close"});
    ASSERT_EQ(erster.Status, 0) << erster.Fehler;
    EXPECT_EQ(erster.Aus,
              "Periode 1 abgeschlossen; Periode 2 ist offen.\n"
              "Der Stand davor liegt in Sicherungen/vor-Abschluss-Periode-1.\n");
    EXPECT_TRUE(Ordnerinhalt(sim / "Sicherungen/vor-Abschluss-Periode-1") == vorErstem);

    Erfolgreich(sim.Pfad(), {"compute"});
    const auto vorZweitem = Ordnerinhalt(sim.Pfad());
    Erfolgreich(sim.Pfad(), {"close"});
    // The state with period 3 open. It is needed twice below: as the content of
    // vor-Wiederherstellung, and as the result of undoing the restore.
    const auto nachZweitem = Ordnerinhalt(sim.Pfad());
    EXPECT_TRUE(Ordnerinhalt(sim / "Sicherungen/vor-Abschluss-Periode-2") == vorZweitem);

    // Oldest first, with the state each holds.
    const CliErgebnis liste = Cli(sim.Pfad(), {"backups"});
    ASSERT_EQ(liste.Status, 0) << liste.Fehler;
    ASSERT_EQ(Zeilen(liste.Aus), 2u) << liste.Aus;
    // Position 0 means that the list begins with this backup. With two lines in all, the one for
    // period 2 can only come second.
    EXPECT_EQ(liste.Aus.find("vor-Abschluss-Periode-1  "), 0u) << liste.Aus;
    EXPECT_NE(Zeile(liste.Aus, "vor-Abschluss-Periode-1").find("  Periode 1 berechnet"), std::string::npos);
    EXPECT_NE(Zeile(liste.Aus, "vor-Abschluss-Periode-2").find("  Periode 2 berechnet"), std::string::npos);

    // The second close undone: period 2 computed again, as the files stood.
    const CliErgebnis zurueck = Cli(sim.Pfad(), {"restore", "vor-Abschluss-Periode-2"});
    ASSERT_EQ(zurueck.Status, 0) << zurueck.Fehler;
    EXPECT_EQ(zurueck.Aus,
              "Sicherung vor-Abschluss-Periode-2 zurückgeholt: Periode 2 berechnet.\n"
              "Der Stand davor (Periode 3 offen) liegt in Sicherungen/vor-Wiederherstellung.\n");
    EXPECT_TRUE(Ordnerinhalt(sim.Pfad()) == vorZweitem);
    EXPECT_EQ(Zeile(Cli(sim.Pfad(), {"status"}).Aus, "Zustand:"), "Zustand: berechnet");
    // The restore saved the state it was about to replace, which is what makes it reversible.
    EXPECT_TRUE(Ordnerinhalt(sim / "Sicherungen/vor-Wiederherstellung") == nachZweitem);

    // And the restore undone in turn.
    Erfolgreich(sim.Pfad(), {"restore", "vor-Wiederherstellung"});
    // Back to the state after the second close, so status reports period 3 again.
    EXPECT_TRUE(Ordnerinhalt(sim.Pfad()) == nachZweitem);
    EXPECT_EQ(Zeile(Cli(sim.Pfad(), {"status"}).Aus, "Periode:"), "Periode: 3");
    // This restore saves the replaced state as well. The name vor-Wiederherstellung is already
    // taken by the backup being restored, so the new one gets the suffix -2 and does not overwrite
    // it.
    EXPECT_TRUE(fs::exists(sim / "Sicherungen/vor-Wiederherstellung-2/start.dat"));
}

// The new game is smaller than the old one on purpose: three companies become two, so files left
// over from the old game would show.
TEST(Sicherung, NewMitForceLegtDasSpielInDieSicherungen) {
    TempOrdner sim;
    Erfolgreich(sim.Pfad(), {"new", "--companies", "3", "--dozent", "Prof. Alt"});
    Erfolgreich(sim.Pfad(), {"compute"});
    const auto alt = Ordnerinhalt(sim.Pfad());
    const CliErgebnis neu = Cli(sim.Pfad(), {"new", "--companies", "2", "--force"});
    ASSERT_EQ(neu.Status, 0) << neu.Fehler;
    EXPECT_EQ(neu.Aus,
              "Neue Simulation mit 2 Unternehmen; Periode 1 ist offen.\n"
              "Das vorige Spiel liegt in Sicherungen/vor-Neubeginn.\n");
    // Compared with the snapshot from before the new game, so the backup must hold the old game
    // complete, its computed period included.
    EXPECT_TRUE(Ordnerinhalt(sim / "Sicherungen/vor-Neubeginn") == alt);
    const auto jetzt = Ordnerinhalt(sim.Pfad());
    EXPECT_FALSE(jetzt.count("untern20.dat")) << "the old game's third company is gone from the game";
    const CliErgebnis status = Cli(sim.Pfad(), {"status"});
    EXPECT_EQ(Zeile(status.Aus, "Unternehmen:"), "Unternehmen: 2");
    // No --dozent was given, so the old name must not carry over. The blank after the colon
    // belongs to the line that status prints.
    EXPECT_EQ(Zeile(status.Aus, "Dozent:"), "Dozent: ");

    // The old game comes back whole.
    Erfolgreich(sim.Pfad(), {"restore", "vor-Neubeginn"});
    // Equality of the whole content also proves that the third company's file has returned.
    EXPECT_TRUE(Ordnerinhalt(sim.Pfad()) == alt);
}

TEST(Sicherung, OhneSicherungKeinAbschlussUndEineKaputteWirdNichtZurueckgeholt) {
    TempOrdner sim;
    Erfolgreich(sim.Pfad(), {"new", "--companies", "1"});
    Erfolgreich(sim.Pfad(), {"compute"});
    // A file where the backups' folder belongs: no backup, so no close.
    sim.Schreiben("Sicherungen", "");
    // Taken after the blocking file was written, so that file is part of the expected content.
    const auto vorher = Ordnerinhalt(sim.Pfad());
    const CliErgebnis e = Cli(sim.Pfad(), {"close"});
    // Status 1 marks a failure with files, in contrast to the 2 of a refused call.
    EXPECT_EQ(e.Status, 1);
    EXPECT_NE(e.Fehler.find("Dateifehler: Vor dem Abschluss der Periode 1 kann der Stand nicht gesichert werden; die "
                            "Periode bleibt offen.\n"),
              std::string::npos)
        << e.Fehler;
    EXPECT_EQ(e.Aus, "");
    EXPECT_TRUE(Ordnerinhalt(sim.Pfad()) == vorher);
    // The computed results have to survive the failed close, so that it can be tried again.
    EXPECT_EQ(Zeile(Cli(sim.Pfad(), {"status"}).Aus, "Zustand:"), "Zustand: berechnet");

    // A backup whose start data cannot be read is listed as such and never put back.
    fs::remove(sim / "Sicherungen");
    // The blocking file had to be removed first, as a folder cannot be created under a name that a
    // file holds.
    fs::create_directories(sim / "Sicherungen/kaputt");
    sim.Schreiben("Sicherungen/kaputt/start.dat", "xyz");
    EXPECT_NE(Cli(sim.Pfad(), {"backups"}).Aus.find("nicht lesbar"), std::string::npos);
    // The whole tree this time: the refused restore may neither touch the unreadable backup nor
    // add a vor-Wiederherstellung next to it.
    const auto baum = Ordnerbaum(sim.Pfad());
    const CliErgebnis r = Cli(sim.Pfad(), {"restore", "kaputt"});
    EXPECT_EQ(r.Status, 2);
    EXPECT_NE(r.Fehler.find("'kaputt' lässt sich nicht als Spiel öffnen"), std::string::npos) << r.Fehler;
    EXPECT_TRUE(Ordnerbaum(sim.Pfad()) == baum);
}

}  // namespace
