// Corrections through the command line: revise and import --period correct
// a closed period, --dry-run only lists, whatif writes a corrected copy; a
// refused call says so in one line, ends with status 2 (1 for a folder
// another program uses, as with every command) and changes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "CliAufruf.h"
#include "spiel/Spiel.h"
#include "support/Pdfwerkzeuge.h"
#include "support/TempOrdner.h"

namespace fs = std::filesystem;

namespace {

// The folder taken by another program, as the desktop program takes it.
struct Halter {
    // The test process itself holds the folder. spindora-cli runs as a child process, so to that
    // call the holder is another program.
    explicit Halter(const fs::path& ordner) : S(ordner, Stille) {
        // The name given here is the one the refusal must show in "(spindora, Prozess".
        // GoogleTest's fatal assertions cannot be used in a constructor, so a failure is only
        // recorded.
        EXPECT_TRUE(S.OrdnerSperren(Ordnernutzung::Aendern, "spindora"));
    }
    // Declared before S because members are constructed in this order: S receives it in its
    // constructor, and it is destroyed after S.
    StilleMeldungen Stille;
    Spiel S;
};

// A failed ASSERT leaves only this function, not the caller. The calls after it still run, so the
// first failure reported is the one to look at.
void Erfolgreich(const fs::path& ordner, const std::vector<std::string>& args) {
    const CliErgebnis e = Cli(ordner, args);
    ASSERT_EQ(e.Status, 0) << args.front() << ": " << e.Fehler;
}

// Three companies, periods 0 to 2 closed, period 3 computed.
void Spielen(const fs::path& ordner) {
    Erfolgreich(ordner, {"new", "--companies", "3"});
    // Company 1's price tells the periods apart: 6.1 in period 1, 6.2 in period 2, 6.3 in period
    // 3. The expected changes "6,1 → 6,3" further down rest on these numbers.
    for (int p = 1; p <= 3; ++p) {
        Erfolgreich(ordner, {"set", "--company", "1", "Preis=6." + std::to_string(p)});
        Erfolgreich(ordner, {"compute"});
        // Period 3 stays open, which gives the tests closed periods to correct and one in turn
        // whose correction must be refused.
        if (p < 3) Erfolgreich(ordner, {"close"});
    }
}

// Counts newline characters, so a message without its final newline counts as 0 lines.
std::size_t Zeilen(const std::string& text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

}  // namespace

// Two games played alike take the same correction by different ways, one by revise and one by
// import, and must end with the same bytes.
TEST(Korrektur, ReviseUndImportWieSetMitDerListe) {
    TempOrdner a, b, bogen;
    Spielen(a.Pfad());
    Spielen(b.Pfad());
    // Goes through the subfolders too, so a backup made by a call that should change nothing would
    // show. Unlike Ordnerinhalt, it does not leave out the lock file.
    const auto vorher = Ordnerbaum(a.Pfad());

    const CliErgebnis probe = Cli(a.Pfad(), {"revise", "--period", "1", "--company", "2", "Preis=5.35", "--dry-run"});
    ASSERT_EQ(probe.Status, 0) << probe.Fehler;
    EXPECT_TRUE(Ordnerbaum(a.Pfad()) == vorher) << "--dry-run changes no file";
    // rfind with position 0 can match only at the very start, so this is a test for a prefix.
    EXPECT_EQ(probe.Aus.rfind("Korrektur der Periode 1, Unternehmen 2:\n  Preis  5,7 → 5,35 DM\n", 0), 0u) << probe.Aus;
    EXPECT_NE(probe.Aus.find("\nNichts geändert (--dry-run).\n"), std::string::npos) << probe.Aus;

    const CliErgebnis echt = Cli(a.Pfad(), {"revise", "--period", "1", "--company", "2", "Preis=5.35"});
    ASSERT_EQ(echt.Status, 0) << echt.Fehler;
    EXPECT_EQ(echt.Fehler, "");
    // The same list, and where the state before went.
    const std::string liste = probe.Aus.substr(0, probe.Aus.find("Nichts geändert"));
    EXPECT_EQ(echt.Aus, liste + "Die Periode 1 und die folgenden sind neu berechnet.\n" +
                            "Der Stand davor liegt in Sicherungen/vor-Korrektur-Periode-1.\n");
    // The backup must hold the bytes from before the correction, while the check after it makes
    // sure that the game's own file did change. at() throws if the name was not in the folder.
    EXPECT_EQ(DateiInhalt(a / "Sicherungen/vor-Korrektur-Periode-1/untern11.dat"), vorher.at("untern11.dat"));
    EXPECT_NE(DateiInhalt(a / "untern11.dat"), vorher.at("untern11.dat"));

    // The same value from a sheet of the teams: the same game.
    bogen.Schreiben("periode1.csv", "Unternehmen;Preis\n2;5,35\n1;6,1\n3;5,7\n");
    // The sheet has to name all three companies, in any order. Companies 1 and 3 repeat their
    // prices of period 1 (6,1 and 5,7), so 5,35 for company 2 is the only change, as with revise.
    const CliErgebnis importiert = Cli(b.Pfad(), {"import", "--period", "1", (bogen / "periode1.csv").string()});
    ASSERT_EQ(importiert.Status, 0) << importiert.Fehler;
    for (const char* n : {"untern11.dat", "untern12.dat", "leitung3.dat", "temp.dat", "eingaben2.dat"})
        EXPECT_EQ(DateiInhalt(a / n), DateiInhalt(b / n)) << n;
}

TEST(Korrektur, ImportNimmtNurDenBogenDerPeriode) {
    // The sheet of the period in turn (3), whose title line says so, would
    // put period 3's decisions into period 1; refused as import refuses a
    // sheet of another period, unless --force. Its title line changed to
    // period 1, it is period 1's.
    TempOrdner a, bogen;
    Spielen(a.Pfad());
    const fs::path datei = bogen / "p3.csv";
    Erfolgreich(a.Pfad(), {"sheet", "-o", datei.string()});
    // Taken after the sheet was written. No call below may change the game: the first is refused
    // and the others are trial runs.
    const auto vorher = Ordnerbaum(a.Pfad());
    // The messages name the course by its folder here, as new was given no name for it.
    const std::string kurs = a.Pfad().filename().string();

    // Sheet and game are of the same course, so the period alone is the reason for the refusal.
    const CliErgebnis fremd = Cli(a.Pfad(), {"import", "--period", "1", datei.string()});
    EXPECT_EQ(fremd.Status, 2);
    EXPECT_EQ(fremd.Fehler, "spindora-cli: import: der Bogen ist für Periode 3 des Kurses '" + kurs +
                                "', korrigiert wird die Periode 1 des Kurses '" + kurs +
                                "' (--force übernimmt ihn trotzdem)\n");
    EXPECT_EQ(fremd.Aus, "");
    EXPECT_TRUE(Ordnerbaum(a.Pfad()) == vorher);

    // With --force, period 3's price of company 1 (6.3) goes into period 1.
    const CliErgebnis erzwungen = Cli(a.Pfad(), {"import", "--period", "1", "--dry-run", "--force", datei.string()});
    EXPECT_EQ(erzwungen.Status, 0) << erzwungen.Fehler;
    EXPECT_NE(erzwungen.Aus.find("Preis  6,1 → 6,3 DM"), std::string::npos) << erzwungen.Aus;

    std::string text = DateiInhalt(datei);
    const std::size_t stelle = text.find(";Periode;3;");
    ASSERT_NE(stelle, std::string::npos) << text;
    // 11 is the length of ";Periode;3;". Only the title line changes; the decisions remain those
    // of period 3, so the price listed is again 6,3, this time without --force.
    text.replace(stelle, 11, ";Periode;1;");
    bogen.Schreiben("p1.csv", text);
    const CliErgebnis eigen = Cli(a.Pfad(), {"import", "--period", "1", "--dry-run", (bogen / "p1.csv").string()});
    EXPECT_EQ(eigen.Status, 0) << eigen.Fehler;
    EXPECT_NE(eigen.Aus.find("Preis  6,1 → 6,3 DM"), std::string::npos) << eigen.Aus;
    EXPECT_TRUE(Ordnerbaum(a.Pfad()) == vorher);
}

TEST(Korrektur, AbgelehntMitEinerMeldungUndStatus2) {
    TempOrdner a;
    Spielen(a.Pfad());
    const auto vorher = Ordnerbaum(a.Pfad());
    // Meldung is compared with the start of the message. Entries that end in a newline cover it to
    // the end, the others leave its remainder open.
    const struct {
        std::vector<std::string> Aufruf;
        std::string Meldung;
    } faelle[] = {
        {{"revise", "--period", "4", "--company", "1", "Preis=6"},
         "spindora-cli: revise: die Periode 4 ist noch nicht gespielt; abgeschlossen sind die Perioden 0 bis 2\n"},
        {{"revise", "--period", "3", "--company", "1", "Preis=6"},
         "spindora-cli: revise: die Periode 3 ist an der Reihe und nicht abgeschlossen; ihre Eingaben nehmen set "
         "und import, die Dialoge der Eingabe\n"},
        {{"revise", "--period", "1", "--company", "1", "Preis=6..1"}, "spindora-cli: revise: Feld Preis: '6..1'"},
        {{"revise", "--period", "1", "--company", "4", "Preis=6"}, "spindora-cli: revise: Unternehmen '4'"},
        {{"revise", "--company", "1", "Preis=6"}, "spindora-cli: revise: erwartet --period K"},
        {{"revise", "--period", "1", "--company", "1", "--leader", "Preis=6"},
         "spindora-cli: revise: erwartet entweder --company N oder --leader\n"},
        {{"whatif", "--period", "1", "--company", "1", "Preis=6"}, "spindora-cli: whatif: erwartet -o ORDNER"},
        {{"import", "--dry-run", "bogen.csv"}, "spindora-cli: import: --dry-run gilt nur mit --period K"},
    };
    // The calls run in turn on one folder, because each must leave it as it was; a call that
    // wrongly writes would also make the cases after it fail.
    for (const auto& f : faelle) {
        // Several cases begin with "revise", so the message is added to tell them apart.
        SCOPED_TRACE(f.Aufruf.front() + " " + f.Meldung);
        const CliErgebnis e = Cli(a.Pfad(), f.Aufruf);
        EXPECT_EQ(e.Status, 2);
        EXPECT_EQ(e.Fehler.rfind(f.Meldung, 0), 0u) << e.Fehler;
        EXPECT_EQ(Zeilen(e.Fehler), 1u) << e.Fehler;
        EXPECT_EQ(e.Aus, "");
        EXPECT_TRUE(Ordnerbaum(a.Pfad()) == vorher);
    }
}

TEST(Korrektur, EinOrdnerInBenutzungIstStatus1WieBeiJedemBefehl) {
    // "Busy, try later" (1) is told apart from a wrong request (2) by a
    // script as for every other command: the game's folder, the copy's and
    // the branch's beside the debrief.
    TempOrdner a, zweige, bogen, pdf;
    Spielen(a.Pfad());
    const fs::path wenn = zweige / "billiger";
    // The copy is made before any folder is held, since whatif has to read the game and write the
    // new folder.
    Erfolgreich(a.Pfad(), {"whatif", "--period", "1", "--company", "1", "Preis=5", "-o", wenn.string()});
    bogen.Schreiben("periode1.csv", "Unternehmen;Preis\n1;5,5\n2;5,7\n3;5,7\n");
    const auto vorher = Ordnerbaum(a.Pfad()), kopie = Ordnerbaum(wenn);
    // Gehalten is the folder taken during the call. The call itself is always made on the game's
    // folder, so in the last two cases the busy folder is only named in the arguments.
    const struct {
        const char* Name;
        fs::path Gehalten;
        std::vector<std::string> Aufruf;
    } faelle[] = {
        {"revise", a.Pfad(), {"revise", "--period", "1", "--company", "1", "Preis=6"}},
        {"revise --dry-run", a.Pfad(), {"revise", "--period", "1", "--company", "1", "Preis=6", "--dry-run"}},
        {"import --period", a.Pfad(), {"import", "--period", "1", (bogen / "periode1.csv").string()}},
        {"whatif", a.Pfad(), {"whatif", "--period", "1", "--company", "1", "Preis=6", "-o", (zweige / "x").string()}},
        {"whatif, die Kopie",
         wenn,
         {"whatif", "--period", "1", "--company", "1", "Preis=6", "-o", wenn.string(), "--force"}},
        {"debrief --beside", wenn, {"debrief", "--beside", wenn.string(), "-o", (pdf / "d.pdf").string()}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.Name);
        // The lambda limits the holder's life to the one call: it is destroyed on return, before
        // the folders are compared and before the next case takes its folder.
        const CliErgebnis e = [&] {
            const Halter halter(f.Gehalten);
            return Cli(a.Pfad(), f.Aufruf);
        }();
        EXPECT_EQ(e.Status, 1);
        // The expected text stops before the process number, which differs from run to run.
        EXPECT_EQ(e.Fehler.rfind("Fehler: Der Simulationsordner '" + f.Gehalten.string() +
                                     "' wird gerade von einem anderen Programm benutzt (spindora, Prozess ",
                                 0),
                  0u)
            << e.Fehler;
        EXPECT_EQ(Zeilen(e.Fehler), 1u) << e.Fehler;
        EXPECT_EQ(e.Aus, "");
        EXPECT_TRUE(Ordnerbaum(a.Pfad()) == vorher);
        EXPECT_TRUE(Ordnerbaum(wenn) == kopie);
        // Only the whatif case names x and only the debrief case names d.pdf; neither may leave a
        // started game or document behind when it is turned away.
        EXPECT_FALSE(fs::exists(zweige / "x" / "start.dat"));
        EXPECT_FALSE(fs::exists(pdf / "d.pdf"));
    }
}

// The copy is made, closed and corrected again, and after each stage the original must still have
// the same files.
TEST(Korrektur, WasWaereWennIstEinSpielFuerSich) {
    TempOrdner a, zweige;
    Spielen(a.Pfad());
    const auto vorher = Ordnerbaum(a.Pfad());
    const fs::path wenn = zweige / "billiger";
    const CliErgebnis e =
        Cli(a.Pfad(), {"whatif", "--period", "2", "--company", "3", "Preis=4.9", "-o", wenn.string()});
    ASSERT_EQ(e.Status, 0) << e.Fehler;
    EXPECT_TRUE(Ordnerbaum(a.Pfad()) == vorher) << "the game and its backups";
    EXPECT_EQ(e.Aus.rfind("Korrektur der Periode 2, Unternehmen 3:\n", 0), 0u) << e.Aus;
    // Both paths are part of the message: where the copy lies and which game was left alone.
    EXPECT_NE(e.Aus.find("Die Kopie mit der Korrektur liegt in '" + wenn.string() + "'; das Spiel in '" +
                         a.Pfad().string() + "' ist unverändert.\n"),
              std::string::npos)
        << e.Aus;
    // Any command works on the copy.
    const CliErgebnis status = Cli(wenn, {"status"});
    // The correction is in period 2, yet the copy stands in period 3 with its figures computed,
    // just as the game did.
    EXPECT_NE(status.Aus.find("Periode: 3\nZustand: berechnet\n"), std::string::npos) << status.Aus;
    // Period 3 is closed in the copy only. The comparison after the next call shows that nothing
    // written there reaches the original.
    Erfolgreich(wenn, {"close"});
    Erfolgreich(wenn, {"revise", "--period", "2", "--company", "3", "Preis=5"});
    EXPECT_TRUE(Ordnerbaum(a.Pfad()) == vorher);

    // A game there is kept, unless --force replaces it.
    const CliErgebnis nochmal =
        Cli(a.Pfad(), {"whatif", "--period", "2", "--company", "3", "Preis=4.8", "-o", wenn.string()});
    // Refused because the folder holds the copy made above; this call comes without --force.
    EXPECT_EQ(nochmal.Status, 2);
    EXPECT_NE(nochmal.Fehler.find("liegt schon ein Spiel"), std::string::npos) << nochmal.Fehler;
    EXPECT_TRUE(Ordnerbaum(a.Pfad()) == vorher);
}

// First the debrief with a proper branch, then folders that may not stand beside the game, and
// last a branch whose files are damaged. The damage comes last because the branch cannot be used
// after it.
TEST(Korrektur, NachbesprechungMitDemZweigDaneben) {
    TempOrdner a, zweige, pdf;
    Spielen(a.Pfad());
    const fs::path wenn = zweige / "billiger";
    Erfolgreich(a.Pfad(), {"whatif", "--period", "2", "--company", "3", "Preis=4.9", "-o", wenn.string()});
    const fs::path datei = pdf / "nachbesprechung.pdf";
    const CliErgebnis e = Cli(a.Pfad(), {"debrief", "--beside", wenn.string(), "-o", datei.string()});
    ASSERT_EQ(e.Status, 0) << e.Fehler;
    // The branch is labelled by the name of its folder, "billiger", here in the note about the
    // dashed lines and below at the name of the corrected company.
    EXPECT_NE(PdfSeitentext(datei, 1).find("Daneben gestrichelt: was wäre wenn (billiger)"), std::string::npos);
    EXPECT_NE(PdfSeitentext(datei, 3).find("Unternehmen 3 (billiger)"), std::string::npos);

    // Beside it stands only a copy of this game: not the game itself, no
    // folder without a game, nor a game of another course or with other
    // companies. One message each, status 2.
    TempOrdner zwei, fremd;
    // Differs from the game in the number of companies, 2 against 3.
    Erfolgreich(zwei.Pfad(), {"new", "--companies", "2"});
    // Has three companies like the game, so that only lecturer and place can give it away as
    // another course.
    Erfolgreich(fremd.Pfad(), {"new", "--companies", "3", "--dozent", "Dr. Weber", "--ort", "Aula"});
    const std::string kopie = "; daneben steht nur eine Kopie dieses Spiels (whatif)\n";
    // zweige itself serves as the folder without a simulation: the branch lies one level below it,
    // and a game in a subfolder must not count.
    const struct {
        const char* Name;
        fs::path Ordner;
        std::string Meldung;
    } daneben[] = {
        {"das Spiel selbst", a.Pfad(), "der Ordner '" + a.Pfad().string() + "' ist der dieses Spiels" + kopie},
        {"kein Spiel", zweige.Pfad(), "im Ordner '" + zweige.Pfad().string() + "' gibt es keine Simulation"},
        {"andere Unternehmen", zwei.Pfad(),
         "im Ordner '" + zwei.Pfad().string() + "' spielen 2 Unternehmen, in diesem Spiel 3" + kopie},
        {"anderer Kurs", fremd.Pfad(),
         "das Spiel im Ordner '" + fremd.Pfad().string() +
             "' ist das eines anderen Kurses (Dozent 'Dr. Weber', Veranstaltungsort 'Aula'; dieses Spiel: Dozent "
             "'', Veranstaltungsort '')" +
             kopie},
    };
    for (const auto& f : daneben) {
        SCOPED_TRACE(f.Name);
        // All cases name the same x.pdf. As each must end without it, no case can find a document
        // left by the one before.
        const CliErgebnis e = Cli(a.Pfad(), {"debrief", "--beside", f.Ordner.string(), "-o", (pdf / "x.pdf").string()});
        EXPECT_EQ(e.Status, 2);
        EXPECT_EQ(e.Fehler.rfind("spindora-cli: debrief: --beside: " + f.Meldung, 0), 0u) << e.Fehler;
        EXPECT_EQ(Zeilen(e.Fehler), 1u) << e.Fehler;
        EXPECT_FALSE(fs::exists(pdf / "x.pdf"));
    }

    // A branch whose interrupted step cannot be put right: the core's
    // message, naming the branch, status 1 as for the game's own folder; the
    // branch stays as it is.
    std::ofstream(wenn / "aenderungssatz.txt", std::ios::binary) << "<html>\n";
    // The temporary stream is destroyed at the end of its statement, so the file is written and
    // closed before the folder is read here.
    const auto zweig = Ordnerbaum(wenn);
    const CliErgebnis kaputt = Cli(a.Pfad(), {"debrief", "--beside", wenn.string(), "-o", (pdf / "y.pdf").string()});
    // The request is right and the branch cannot be read, hence 1, unlike the refusals above.
    EXPECT_EQ(kaputt.Status, 1);
    EXPECT_EQ(kaputt.Fehler, "Dateifehler: Der Zweig im Ordner '" + wenn.string() +
                                 "' lässt sich nicht lesen. Eine unterbrochene Sicherung kann nicht abgeschlossen "
                                 "werden.\naenderungssatz.txt: die Datei ist beschädigt\n");
    // The damaged aenderungssatz.txt must be neither removed nor replaced, and nothing else in the
    // branch touched.
    EXPECT_TRUE(Ordnerbaum(wenn) == zweig);
    EXPECT_FALSE(fs::exists(pdf / "y.pdf"));
}
