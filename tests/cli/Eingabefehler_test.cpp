// Wrong calls: each gives one message naming what was wrong, exit status 2,
// and leaves every file of the simulation folder as it was.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <memory>

#include "CliAufruf.h"
#include "support/TempOrdner.h"

namespace {

// Runs the built spindora-cli on wrong calls and on damaged game folders, and checks its exit
// status, its messages and the bytes of the folder before and after. The table of cases drives the
// first test: its sheets are written once, each case gets its own copy of a prepared game of three
// companies, and the cases run side by side through Gleichzeitig. The remaining tests make their
// calls one after another, in folders without a simulation, with a directory in the place of a
// file, with truncated data or without the snapshot. Status 2 is expected for a refused request,
// status 1 where a file cannot be read or written.
struct Fall {
    // Only labels a failure through SCOPED_TRACE; no case is looked up by it.
    const char* Name;
    std::vector<std::string> Argumente;  // "@name" stands for the sheet of that name
    // Each part is searched on its own in the whole of standard error, so their order is not
    // checked. A part that ends in a newline also fixes how its line ends.
    std::vector<std::string> Meldung;    // parts the message must contain
};

// Sheets for import, by name.
const std::pair<const char*, const char*> boegen[] = {
    {"nurKopf", "Unternehmen,Preis\n"},
    {"doppelt", "Unternehmen,Preis\n1,5.9\n1,6\n3,6.1\n"},
    {"unbekannt", "Unternehmen,Preis,Preiss\n1,5.9,1\n2,6,1\n3,6.1,1\n"},
    {"wertfalsch", "Unternehmen;Preis;Werbung\n1;5,9;1\n2;6;x1\n3;6,1;1\n"},
    {"nummer4", "Unternehmen,Preis\n1,5.9\n2,6\n4,6.1\n"},
    {"ohneSpalte", "Preis,Werbung\n5.9,1\n6,1\n6.1,1\n"},
    {"doppelteSpalte", "Unternehmen,Preis,Preis:\n1,5.9,5.9\n2,6,6\n3,6.1,6.1\n"},
    {"anzahlBruch", "Unternehmen,Vertrieb\n1,30\n2,30.5\n3,30\n"},
    {"offen", "Unternehmen,Preis\n1,\"5.9\n2,6\n"},
    {"leererWert", "Unternehmen,Preis\n1,5.9\n2,\n3,6.1\n"},
    {"teams", "Unternehmen;Teams;Preis\n1;A;5,9\n2;B;6\n3;C;6,1\n"},
    {"kommazelle", "Unternehmen;Preis\n1;5,9\n2;5,9x\n3;6,1\n"},
    {"tausender", "Unternehmen\tVertrieb\n1\t30\n2\t1.000\n3\t30\n"},
    {"leitungFeld", "Bezeichnung;Wert;Einheit;Feld\nMarkt: Volumen;160;MDM;Marktvolumn\n"},
    {"leitungSpalte", "Bezeichnung;Wert;Einheit;Feld;Kommentar\nMarkt: Volumen;160;MDM;Marktvolumen;hoch\n"},
    {"leitungWert", "Bezeichnung;Wert;Einheit;Feld\nMarkt: Volumen;-160;MDM;Marktvolumen\n"},
    {"leitungDoppelt", "Feld;Wert\nRHB;27\nRHB;28\n"},
    // Zeros for companies 4 and 5, as stored, pass; company 6's value does not.
    {"leitungSechs", "Feld;Wert\naoErtraege[3];1\naoErtraege[4];0\naoAufwendungen[5];0\naoAufwendungen[6];0,5\n"},
};

const Fall faelle[] = {
    {"not a number", {"set", "--company", "1", "Preis=abc"}, {"Preis", "'abc'", "Ziffern"}},
    {"negative float", {"set", "--company", "1", "Preis=-5"}, {"Preis", "negativ"}},
    {"negative count", {"set", "--company", "1", "Vertrieb=-3"}, {"Vertrieb", "negativ"}},
    {"fraction of a count", {"set", "--company", "1", "Einstellung=3.5"}, {"Einstellung", "Nachkommastellen"}},
    {"sign", {"set", "--company", "2", "Werbung=+1"}, {"Werbung", "Vorzeichen"}},
    {"two readings", {"set", "--leader", "Marktvolumen=1.200"}, {"Marktvolumen", "'1.200'", "1200", "1,2"}},
    {"ten characters", {"set", "--company", "1", "Preis=5.70000001"}, {"Preis", "9 Zeichen"}},
    {"ten digits of a count", {"set", "--company", "1", "Vertrieb=1234567890"}, {"Vertrieb", "9 Zeichen"}},
    {"two decimal separators", {"set", "--company", "1", "Preis=1.2.3"}, {"Preis", "'1.2.3'", "Dezimaltrennzeichen"}},
    {"empty value", {"set", "--company", "1", "Preis="}, {"Preis", "fehlt"}},
    {"market research flag", {"set", "--company", "1", "Marktforschung=2"}, {"Marktforschung", "0"}},
    {"unknown field", {"set", "--company", "1", "Preiss=5"}, {"'Preiss'", "Preis, Werbung"}},
    {"result field", {"set", "--company", "1", "Absatz=5"}, {"'Absatz'"}},
    {"field twice", {"set", "--company", "1", "Preis=5", "Preis=6"}, {"Preis", "doppelt"}},
    {"company beyond n", {"set", "--company", "4", "Preis=5"}, {"'4'", "1 bis 3"}},
    {"company 0", {"set", "--company", "0", "Preis=5"}, {"'0'", "1 bis 3"}},
    {"neither company nor leader", {"set", "Preis=5"}, {"--company", "--leader"}},
    {"no assignment", {"set", "--company", "1", "Preis"}, {"'Preis'", "FELD=WERT"}},
    {"elasticity off the scroll bar", {"set", "--leader", "Elastizitaet=0.02"}, {"Elastizitaet", "0,00001"}},
    {"empty value", {"set", "--company", "1", "Preis="}, {"Preis", "fehlt"}},
    {"extraordinary item of company 7", {"set", "--leader", "aoErtraege[7]=1"}, {"'aoErtraege[7]'"}},
    // The record holds six, the game three: nothing would read company 5's.
    {"extraordinary item of company 5 of 3",
     {"set", "--leader", "aoErtraege[2]=1", "aoErtraege[5]=1"},
     {"set: Feld aoErtraege[5]: das Unternehmen 5 nimmt an diesem Spiel nicht teil (Unternehmen 1 bis 3)\n"}},
    {"leader count with exponent", {"set", "--leader", "LuG_P=5e4"}, {"LuG_P", "Ziffern"}},
    {"leader field not in the dialogs", {"set", "--leader", "Produktivitaet=5"}, {"'Produktivitaet'"}},
    {"close before compute", {"close"}, {"nicht berechnet", "compute"}},
    {"import: no company's row", {"import", "@nurKopf"}, {"keine Zeile eines Unternehmens"}},
    {"import: repeated company", {"import", "@doppelt"}, {"Zeile 3", "Unternehmen 1", "Zeile 2"}},
    {"import: unknown column", {"import", "@unbekannt"}, {"Spalte 3", "\"Preiss\"", "unbekannt"}},
    {"import: value not a number", {"import", "@wertfalsch"}, {"Zeile 3", "Spalte 3", "\"Werbung\"", "'x1'"}},
    {"import: company beyond n", {"import", "@nummer4"}, {"Zeile 4", "'4'", "1 bis 3"}},
    {"import: no company column", {"import", "@ohneSpalte"}, {"Unternehmen", "fehlt"}},
    {"import: a field in two columns", {"import", "@doppelteSpalte"}, {"Spalte 3", "Preis", "Spalte 2"}},
    {"import: fraction of a count", {"import", "@anzahlBruch"}, {"Zeile 3", "Vertrieb", "Nachkommastellen"}},
    {"import: quote never closed", {"import", "@offen"}, {"Zeile 2", "Anführungszeichen"}},
    {"import: empty cell", {"import", "@leererWert"}, {"Zeile 3", "Preis", "fehlt"}},
    {"import: a column like the team's", {"import", "@teams"}, {"Spalte 2", "\"Teams\"", "unbekannte Spalte"}},
    {"import: a cell shown as it stands", {"import", "@kommazelle"}, {"Zeile 3", "\"Preis\"", "'5,9x'"}},
    {"import: a count with a point", {"import", "@tausender"}, {"Zeile 3", "Vertrieb", "'1.000'", "1000"}},
    {"import: leader sheet, unknown field", {"import", "@leitungFeld"}, {"Zeile 2", "'Marktvolumn'", "Marktvolumen"}},
    {"import: leader sheet, unknown column", {"import", "@leitungSpalte"}, {"Spalte 5", "\"Kommentar\""}},
    {"import: leader sheet, a sign", {"import", "@leitungWert"}, {"Zeile 2", "Marktvolumen", "'-160'", "negativ"}},
    {"import: leader sheet, a field twice", {"import", "@leitungDoppelt"}, {"Zeile 3", "RHB", "Zeile 2"}},
    {"import: leader sheet, company 6 of 3",
     {"import", "@leitungSechs"},
     {"leitungSechs.csv: Feld aoAufwendungen[6]: das Unternehmen 6 nimmt an diesem Spiel nicht teil "
      "(Unternehmen 1 bis 3)\n"}},
    {"import: no such file", {"import", "/nonexistent/sheet.csv"}, {"/nonexistent/sheet.csv", "gelesen"}},
    {"new: seven companies", {"new", "--companies", "7"}, {"'7'", "1 bis 6"}},
    {"new: lecturer beyond 49 characters", {"new", "--dozent", std::string(50, 'x')}, {"--dozent", "49"}},
    {"new: character outside Windows-1252",
     {"new", "--ort", "Z\xC3\xBCrich \xE2\x98\x83"},
     {"--ort", "\xE2\x98\x83", "Windows-1252"}},
    {"new: invalid UTF-8", {"new", "--dozent", "M\xFCller"}, {"--dozent", "UTF-8"}},
    {"dump: slot 8", {"dump", "--slot", "8"}, {"'8'", "0 bis 7"}},
    // Beyond the game's companies and beyond six alike: the game's range.
    {"report: company 4 of 3", {"report", "guv", "--company", "4"}, {"'4'", "1 bis 3"}},
    {"report: company 7 of 3", {"report", "guv", "--company", "7"}, {"'7'", "1 bis 3"}},
    {"unknown option", {"compute", "--fast"}, {"--fast"}},
    {"unknown command", {"berechnen"}, {"'berechnen'"}},
    {"help for an unknown command", {"help", "berechnen"}, {"'berechnen'"}},
};

// Counts newline characters, not pieces of text: "a\n" gives 1, "a" without its newline gives 0. A
// message therefore has to end its line to count as one.
std::size_t Zeilen(const std::string& text) {
    // std::count returns a signed number; the cast lets the tests compare with 1u without mixing
    // signs.
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

// Prepares the game and the sheets in one thread, collects one task per row of faelle, and only
// then starts them.
TEST(Eingabefehler, JederFallEineMeldungStatus2UndKeineAenderung) {
    // The sheets lie outside the game folder, so they never enter the comparison of its files.
    // Both objects must live until Gleichzeitig has returned, because the tasks use the sheets.
    TempOrdner sim, boegenordner;
    // Fatal on purpose: without a game, every command that needs one would be refused for the
    // missing start.dat, also with status 2, and the cases would check the wrong refusal.
    ASSERT_EQ(Cli(sim.Pfad(), {"new", "--companies", "3"}).Status, 0);
    // All sheets are written before the first task starts and are only read afterwards, so the
    // tasks can share them. The file name must match the one the tasks build from "@name".
    for (const auto& [name, inhalt] : boegen) boegenordner.Schreiben(std::string(name) + ".csv", inhalt);
    // The state each copy is compared with. It leaves out the lock file, which a call leaves
    // behind even when it is refused.
    const auto vorher = Ordnerinhalt(sim.Pfad());

    // Each case gets a copy of the prepared folder, so the cases can run at
    // the same time and a case that wrongly writes is the one that fails.
    std::vector<std::unique_ptr<TempOrdner>> kopien;
    // Nothing runs while this list is filled, so making and copying the folders needs no locking.
    std::vector<std::function<void()>> aufgaben;
    for (const Fall& f : faelle) {
        // Owned by kopien rather than by the loop body, since the task that uses the folder runs
        // long after this iteration has ended.
        kopien.push_back(std::make_unique<TempOrdner>());
        const std::filesystem::path ordner = kopien.back()->Pfad();
        // The target folder exists already, so the contents of sim are copied into it, subfolders
        // included.
        std::filesystem::copy(sim.Pfad(), ordner, std::filesystem::copy_options::recursive);
        // f refers to a row of the constant table, so its reference outlives the iteration. ordner
        // is a local of the iteration and has to be captured by value.
        aufgaben.push_back([&f, ordner, &vorher, &boegenordner] {
            // GoogleTest keeps its traces per thread, so the name must be set inside the task; set
            // in the loop above, it would not appear with the failure.
            SCOPED_TRACE(f.Name);
            // A copy, because the sheet names are replaced in it and the table is shared and
            // constant.
            std::vector<std::string> args = f.Argumente;
            // "@doppelt" becomes the path of doppelt.csv in the sheet folder; other arguments,
            // such as /nonexistent/sheet.csv, go through as they stand. front() needs at least one
            // character, so a case must not hold an empty argument.
            for (std::string& a : args)
                if (a.front() == '@') a = (boegenordner / (a.substr(1) + ".csv")).string();
            const CliErgebnis e = Cli(ordner, args);
            // A program killed by a signal gives -1 and one that could not be started gives 127,
            // so neither passes for a refusal.
            EXPECT_EQ(e.Status, 2);
            // One message even where part of the call is right: with aoErtraege[2]=1 and
            // aoErtraege[5]=1 only the second assignment is at fault.
            EXPECT_EQ(Zeilen(e.Fehler), 1u) << e.Fehler;
            for (const std::string& teil : f.Meldung)
                EXPECT_NE(e.Fehler.find(teil), std::string::npos) << "'" << teil << "' in: " << e.Fehler;
            // Comparing the maps finds added and removed files as well as changed ones. EXPECT_EQ
            // would print the binary contents of both maps on a failure.
            EXPECT_TRUE(Ordnerinhalt(ordner) == vorher) << "files changed";
        });
    }
    // Returns only after all threads are joined, which keeps the locals captured by reference
    // valid for every task.
    Gleichzeitig(aufgaben);
}

// An existing but empty folder: commands that read and commands that write must both name
// start.dat, and none may begin a simulation there.
TEST(Eingabefehler, OhneSimulationNennenAlleBefehleDenFehlendenStart) {
    TempOrdner leer, boegenordner;
    // The sheet itself is well formed, so the missing simulation is all that import can object to.
    boegenordner.Schreiben("b.csv", "Unternehmen,Preis\n1,5.9\n");
    const std::vector<std::string> befehle[] = {{"status"},
                                                {"compute"},
                                                {"close"},
                                                {"dump"},
                                                {"set", "--company", "1", "Preis=5"},
                                                {"set", "--leader", "RHB=27"},
                                                {"import", (boegenordner / "b.csv").string()},
                                                {"report", "guv"}};
    // The calls share one folder in turn. The check for emptiness after each call also ensures
    // that the next one starts from the same state.
    for (const auto& args : befehle) {
        SCOPED_TRACE(args.front());
        const CliErgebnis e = Cli(leer.Pfad(), args);
        EXPECT_EQ(e.Status, 2);
        EXPECT_EQ(Zeilen(e.Fehler), 1u) << e.Fehler;
        EXPECT_NE(e.Fehler.find("start.dat"), std::string::npos) << e.Fehler;
        EXPECT_TRUE(Ordnerinhalt(leer.Pfad()).empty());
    }
    // A folder that does not exist is told apart from one without a simulation: same status, but a
    // message of its own.
    const CliErgebnis e = Cli(leer / "fehlt", {"status"});
    EXPECT_EQ(e.Status, 2);
    EXPECT_NE(e.Fehler.find("gibt es nicht"), std::string::npos) << e.Fehler;

    // A new simulation makes its folder, but only once the call is right.
    EXPECT_EQ(Cli(leer / "neu", {"new", "--companies", "7"}).Status, 2);
    // Asks for the folder itself, so even an empty one left by the refused call would fail. The
    // next call uses the same path with an allowed number.
    EXPECT_FALSE(std::filesystem::exists(leer / "neu"));
    EXPECT_EQ(Cli(leer / "neu", {"new", "--companies", "1"}).Status, 0);
    EXPECT_TRUE(std::filesystem::exists(leer / "neu" / "start.dat"));
}

// The request is right and only the saving fails, hence status 1 and not 2.
TEST(Eingabefehler, EineDateiDieNichtGeschriebenWerdenKannGibtStatus1MitDerMeldungDesKerns) {
    TempOrdner sim;
    ASSERT_EQ(Cli(sim.Pfad(), {"new", "--companies", "2"}).Status, 0);
    // Computing period 1 saves slot 2 as well; a folder in the place of a file cannot be replaced.
    std::filesystem::create_directory(sim / "untern02.dat");
    const CliErgebnis e = Cli(sim.Pfad(), {"compute"});
    EXPECT_EQ(e.Status, 1);
    EXPECT_NE(e.Fehler.find("Dateifehler: Unternehmensdaten können nicht gesichert werden.\n"), std::string::npos)
        << e.Fehler;
    EXPECT_EQ(e.Aus, "") << "a failed save is not confirmed";
}

// Here start.dat exists but cannot be read, which gives status 1; a missing start.dat gives 2, as
// the test of the empty folder expects.
TEST(Eingabefehler, UnlesbareStartdatenMeldetWieDerStartDesHauptdialogs) {
    TempOrdner sim;
    ASSERT_EQ(Cli(sim.Pfad(), {"new", "--companies", "2"}).Status, 0);
    sim.Schreiben("start.dat", "xyz");
    // Taken after the damage, so the broken start.dat is itself among the files that must stay as
    // they are.
    const auto vorher = Ordnerinhalt(sim.Pfad());
    const CliErgebnis e = Cli(sim.Pfad(), {"status"});
    EXPECT_EQ(e.Status, 1);
    // The message spans several lines, so it is searched as one piece and lines are not counted.
    // The escape \xA4 ends before the "t" because that is no hexadecimal digit; a letter from a to
    // f there would be read as part of it.
    EXPECT_NE(
        e.Fehler.find("Information: Es gab ein Problem beim laden einer alten Simulation.\nBet\xC3\xA4tigen sie den "
                      "'Start'-Schalter erneut und legen Sie eine neue Simulation an\n"),
        std::string::npos)
        << e.Fehler;
    EXPECT_TRUE(Ordnerinhalt(sim.Pfad()) == vorher);
}

TEST(Eingabefehler, EineUnlesbareDateiBrichtAbBevorEtwasGespeichertWird) {
    TempOrdner sim;
    ASSERT_EQ(Cli(sim.Pfad(), {"new", "--companies", "2"}).Status, 0);
    const std::string ganz = DateiInhalt(sim / "untern11.dat");
    // Keeps the first half of the bytes, so the file opens normally and the reading fails only on
    // the way through.
    sim.Schreiben("untern11.dat", ganz.substr(0, ganz.size() / 2));
    const auto vorher = Ordnerinhalt(sim.Pfad());
    // The first element spells out its type so that the list has one to deduce; the bare braces
    // after it follow. The three calls can share a folder because each must leave it unchanged.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"set", "--company", "1", "Preis=6"}, {"compute"}, {"status"}}) {
        SCOPED_TRACE(args.front());
        const CliErgebnis e = Cli(sim.Pfad(), args);
        EXPECT_EQ(e.Status, 1);
        EXPECT_NE(e.Fehler.find("Fehler: Lesefehler in Unternehmensdatei.\n"), std::string::npos) << e.Fehler;
        EXPECT_TRUE(Ordnerinhalt(sim.Pfad()) == vorher) << "a half-loaded simulation must not be saved";
    }
}

// A computed period whose snapshot is gone: its records hold computed
// figures, so a further computation would compute from them. It is refused
// and changes no file; the period can still be closed with its results.
TEST(Eingabefehler, OhneSchnappschussKeineWeitereBerechnung) {
    // Two games played alike: sim loses its snapshot, vergleich keeps it and shows at the end what
    // closing should have produced.
    TempOrdner sim, vergleich;
    for (const TempOrdner* o : {&sim, &vergleich}) {
        ASSERT_EQ(Cli(o->Pfad(), {"new", "--companies", "1"}).Status, 0);
        ASSERT_EQ(Cli(o->Pfad(), {"compute"}).Status, 0);
    }
    std::filesystem::remove(sim / "temp.dat");
    const auto vorher = Ordnerinhalt(sim.Pfad());
    const CliErgebnis e = Cli(sim.Pfad(), {"compute"});
    EXPECT_EQ(e.Status, 2);
    // The complete text is compared, since two lines belong here: the file that could not be
    // opened, and then the refusal with its ways out. The status is that of a refusal.
    EXPECT_EQ(e.Fehler,
              "Dateifehler: Spielleitungsdatei kann nicht geöffnet werden.\n"
              "spindora-cli: compute: der Stand der Periode 1 vor ihrer ersten Berechnung (temp.dat) fehlt, eine neue "
              "Berechnung ginge von schon berechneten Zahlen aus; die berechnete Periode lässt sich abschließen "
              "oder eine Sicherung zurückholen\n");
    EXPECT_EQ(e.Aus, "");
    EXPECT_TRUE(Ordnerinhalt(sim.Pfad()) == vorher) << "the computed figures were computed again";

    ASSERT_EQ(Cli(sim.Pfad(), {"close"}).Status, 0);
    ASSERT_EQ(Cli(vergleich.Pfad(), {"close"}).Status, 0);
    auto ohne = Ordnerinhalt(sim.Pfad()), mit = Ordnerinhalt(vergleich.Pfad());
    // Only this folder had its snapshot left. erase does nothing if the name is absent, so the
    // comparison holds whether or not close keeps the file; a temp.dat newly made in sim would
    // still fail it.
    mit.erase("temp.dat");
    EXPECT_TRUE(ohne == mit) << "closed with the results of the first computation";
}

}  // namespace
