// The command line at the edges: a folder an interrupted step left behind,
// read errors while a backup is put back, special files where files are read
// or written, links among the output files, control characters from outside,
// a failure after a step has landed, and who holds the folder. Each row runs
// the built program and checks its message, its exit status and that the
// folder and the files outside it are as they must be.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

#include "CliAufruf.h"
#include "support/TempOrdner.h"

namespace fs = std::filesystem;

namespace {

using Stand = std::map<std::string, std::string>;

const std::string Strace = "/usr/bin/strace";
// A call that waits where it must not is ended after a minute: the row then
// fails instead of the whole test hanging.
const std::vector<std::string> MitFrist{"/usr/bin/timeout", "-k", "5", "60"};

void Erfolgreich(const fs::path& ordner, const std::vector<std::string>& args) {
    const CliErgebnis e = Cli(ordner, args);
    ASSERT_EQ(e.Status, 0) << args.front() << ": " << e.Fehler;
}

// Standard error without the tracer's own notes.
std::string OhneTracer(const std::string& fehler) {
    std::istringstream zeilen(fehler);
    std::string ohne;
    for (std::string z; std::getline(zeilen, z);)
        if (z.rfind("strace: ", 0) != 0) ohne += z + "\n";
    return ohne;
}

void Enthaelt(const std::string& text, const std::vector<std::string>& teile) {
    for (const std::string& t : teile) EXPECT_NE(text.find(t), std::string::npos) << "'" << t << "' in:\n" << text;
}

// A copy of a prepared folder for each row, so that the rows run at once.
class Kopien {
public:
    fs::path Neu(const fs::path& vorlage) {
        auto ordner = std::make_unique<TempOrdner>();
        const fs::path ziel = ordner->Pfad() / vorlage.filename();
        fs::copy(vorlage, ziel, fs::copy_options::recursive);
        const std::lock_guard<std::mutex> sperre(zugriff_);
        ordner_.push_back(std::move(ordner));
        return ziel;
    }

private:
    std::mutex zugriff_;
    std::vector<std::unique_ptr<TempOrdner>> ordner_;
};

// A game of three companies, period 1 computed.
void Berechnetes(const fs::path& ordner) {
    Erfolgreich(ordner, {"new", "--companies", "3"});
    Erfolgreich(ordner, {"compute"});
}

// Such a game in the folder "kurs" of vorlage (the course's name in the
// handout's file names).
fs::path Kurs(const TempOrdner& vorlage) {
    const fs::path kurs = vorlage / "kurs";
    fs::create_directory(kurs);
    Berechnetes(kurs);
    return kurs;
}

}  // namespace

// 1. Whoever takes the folder first puts right what an interrupted step left:
// a new killed after its commit in an empty folder is finished by every
// program, reading or not, before it asks whether there is a game; one killed
// before the commit is discarded, and the folder holds no game. A new whose
// finish fails after the commit says the step landed, with status 3.
TEST(Raender, JederAufrufBringtDenOrdnerZuerstInOrdnung) {
    TempOrdner vorlage, fertig, arbeit;
    const fs::path leer = vorlage / "kurs";
    fs::create_directory(leer);
    const fs::path ungeschnitten = fertig / "kurs";
    fs::copy(leer, ungeschnitten);
    Erfolgreich(ungeschnitten, {"new", "--companies", "5"});
    const Stand nachher = Ordnerinhalt(ungeschnitten);

    // The renames of a set: the commit (its record put in place), then the
    // files.
    const auto neuUnter = [&](const fs::path& ordner, const std::string& injektion) {
        return CliUnter(
            {Strace, "-f", "-qq", "-o", "/dev/null", "-e", "trace=rename", "-e", "inject=rename:" + injektion}, ordner,
            {"new", "--companies", "5"});
    };
    const struct {
        const char* Name;
        std::vector<std::string> Aufruf;
        bool Liest;  // only reads: the folder afterwards is exactly the finished new
    } aufrufe[] = {
        {"status", {"status"}, true},
        {"dump", {"dump"}, true},
        {"show", {"show"}, true},
        {"sheet", {"sheet"}, true},
        {"export", {"export"}, true},
        {"report", {"report", "guv"}, true},
        {"backups", {"backups"}, true},
        {"ranking", {"ranking"}, true},
        {"set", {"set", "--company", "5", "Preis=6"}, false},
        {"compute", {"compute"}, false},
    };
    Kopien kopien;
    std::vector<std::function<void()>> aufgaben;
    for (const auto& a : aufrufe)
        aufgaben.push_back([&, a] {
            SCOPED_TRACE(a.Name);
            const fs::path ordner = kopien.Neu(leer);
            const CliErgebnis neu = neuUnter(ordner, "signal=SIGKILL:when=2");
            ASSERT_EQ(neu.Status, -1) << "killed after the commit";
            ASSERT_TRUE(fs::exists(ordner / "aenderungssatz.txt"));
            const CliErgebnis e = Cli(ordner, a.Aufruf);
            EXPECT_EQ(e.Status, 0) << e.Fehler;
            EXPECT_EQ(e.Fehler, "");
            EXPECT_FALSE(fs::exists(ordner / "aenderungssatz.txt"));
            if (a.Liest) {
                EXPECT_TRUE(Ordnerinhalt(ordner) == nachher);
            }
        });
    // Killed before the commit: discarded, whoever comes next.
    aufgaben.push_back([&] {
        SCOPED_TRACE("before the commit");
        const fs::path ordner = kopien.Neu(leer);
        ASSERT_EQ(neuUnter(ordner, "signal=SIGKILL:when=1").Status, -1);
        const CliErgebnis e = Cli(ordner, {"status"});
        EXPECT_EQ(e.Status, 2);
        Enthaelt(e.Fehler, {"gibt es keine Simulation (start.dat fehlt)"});
        EXPECT_TRUE(Ordnerinhalt(ordner).empty()) << "the new's files and record are gone";
    });
    // The finish fails after the commit: the step has landed.
    aufgaben.push_back([&] {
        SCOPED_TRACE("finish failing");
        const fs::path ordner = kopien.Neu(leer);
        const CliErgebnis neu = neuUnter(ordner, "error=EIO:when=2");
        EXPECT_EQ(neu.Status, 3);
        EXPECT_EQ(neu.Aus, "Neue Simulation mit 5 Unternehmen; Periode 1 ist offen.\n");
        EXPECT_EQ(OhneTracer(neu.Fehler),
                  "Dateifehler: Der Schritt ist gespeichert, aber noch nicht abgeschlossen; das Programm, das den "
                  "Ordner als nächstes öffnet, schließt ihn ab.\ntemp.dat: Ein-/Ausgabefehler des Datenträgers\n");
        const CliErgebnis status = Cli(ordner, {"status"});
        EXPECT_EQ(status.Status, 0) << status.Fehler;
        Enthaelt(status.Aus, {"Unternehmen: 5"});
        EXPECT_TRUE(Ordnerinhalt(ordner) == nachher);
    });
    Gleichzeitig(aufgaben);
}

// 2. restore under read errors never crashes, and every failure names the
// file and the reason; the folder is then as it was. Every file the call
// opens is made to fail in turn, as are chosen files with their message.
TEST(Raender, ZurueckholenUnterLesefehlern) {
    TempOrdner vorlage, zaehlung, fertig;
    const fs::path spiel = Kurs(vorlage);
    Erfolgreich(spiel, {"close"});
    Erfolgreich(spiel, {"set", "--company", "1", "Preis=6"});
    const Stand vorher = Ordnerbaum(spiel);
    const fs::path ungeschnitten = fertig / "kurs";
    fs::copy(spiel, ungeschnitten, fs::copy_options::recursive);
    const std::vector<std::string> restore{"restore", "vor-Abschluss-Periode-1"};
    const fs::path spur = zaehlung / "spur";
    ASSERT_EQ(CliUnter({Strace, "-f", "-qq", "-o", spur.string(), "-e", "trace=openat"}, ungeschnitten, restore).Status,
              0);
    const Stand nachher = Ordnerbaum(ungeschnitten);
    // The files the call opens in the folder (the libraries it loads are not
    // the program's concern), and how often.
    int oeffnungen = 0;
    std::set<std::string> namen;
    const std::string innen = ungeschnitten.string();
    std::istringstream zeilen(DateiInhalt(spur));
    for (std::string z; std::getline(zeilen, z);) {
        const std::size_t anfang = z.find(" openat(AT_FDCWD, \"");
        if (anfang == std::string::npos) continue;
        const std::size_t von = anfang + 19, bis = z.find('"', von);
        const std::string pfad = z.substr(von, bis - von);
        if (pfad.compare(0, innen.size(), innen) != 0) continue;
        ++oeffnungen;
        namen.insert(pfad.size() > innen.size() ? pfad.substr(innen.size() + 1) : "");
    }
    ASSERT_GT(oeffnungen, 30);
    const auto verfolgung = [&](const fs::path& ordner, int k) {
        std::vector<std::string> v{Strace, "-f", "-qq", "-o", "/dev/null"};
        for (const std::string& n : namen) {
            v.push_back("-P");
            v.push_back(n.empty() ? ordner.string() : (ordner / n).string());
        }
        v.insert(v.end(), {"-e", "trace=openat", "-e", "inject=openat:error=EACCES:when=" + std::to_string(k)});
        return v;
    };

    const auto pruefen = [&](const fs::path& ordner, const CliErgebnis& e, const std::string& wo) {
        const std::string fehler = OhneTracer(e.Fehler);
        ASSERT_GE(e.Status, 0) << wo << ": crashed: " << fehler;
        ASSERT_LE(e.Status, 3) << wo << ": " << fehler;
        if (e.Status == 0 || e.Status == 3) {
            EXPECT_TRUE(Ordnerbaum(ordner) == nachher) << wo;
        } else {
            EXPECT_NE(fehler, "") << wo << ": a failure without a word";
            EXPECT_NE(fehler.find(": "), std::string::npos) << wo << ": " << fehler;
            EXPECT_EQ(e.Aus, "") << wo;
            EXPECT_TRUE(Ordnerbaum(ordner) == vorher) << wo << ": " << fehler;
        }
    };
    Kopien kopien;
    std::vector<std::function<void()>> aufgaben;
    for (int k = 1; k <= oeffnungen; ++k)
        aufgaben.push_back([&, k] {
            const fs::path ordner = kopien.Neu(spiel);
            const CliErgebnis e = CliUnter(verfolgung(ordner, k), ordner, restore);
            pruefen(ordner, e, "open " + std::to_string(k) + " failing");
        });
    const struct {
        const char* Name;
        std::string Datei;  // relative to the folder
        std::string Fehler;
        int Status;
        std::vector<std::string> Meldung;
        const char* Aufruf = "openat";  // the call that fails
    } faelle[] = {
        {"the folder of backups",
         "Sicherungen",
         "EACCES",
         2,
         {"restore: die Sicherungen lassen sich nicht lesen (Sicherungen: keine Berechtigung)"}},
        {"the backup's start data",
         "Sicherungen/vor-Abschluss-Periode-1/start.dat",
         "EACCES",
         2,
         {"lässt sich nicht als Spiel öffnen: Startdatei 'start.dat' kann nicht geöffnet werden. start.dat: keine "
          "Berechtigung"}},
        {"a company file of the backup",
         "Sicherungen/vor-Abschluss-Periode-1/untern11.dat",
         "EIO",
         2,
         {"untern11.dat: Ein-/Ausgabefehler des Datenträgers"}},
        // The backup before the restore links the game's files.
        {"a file of the game, kept before the restore",
         "untern11.dat",
         "EACCES",
         1,
         {"Dateifehler: Der Stand vor dem Zurückholen kann nicht gesichert werden", "untern11.dat: keine Berechtigung"},
         "link"},
    };
    for (const auto& f : faelle)
        aufgaben.push_back([&] {
            SCOPED_TRACE(f.Name);
            const fs::path ordner = kopien.Neu(spiel);
            const CliErgebnis e = CliUnter(
                {Strace, "-f", "-qq", "-o", "/dev/null", "-P", (ordner / f.Datei).string(), "-e",
                 std::string("trace=") + f.Aufruf, "-e", std::string("inject=") + f.Aufruf + ":error=" + f.Fehler},
                ordner, restore);
            EXPECT_EQ(e.Status, f.Status) << e.Fehler;
            Enthaelt(OhneTracer(e.Fehler), f.Meldung);
            pruefen(ordner, e, f.Name);
        });
    Gleichzeitig(aufgaben);
}

// 3. What is not a regular file is never opened as one: a pipe, a folder at a
// name the program reads or writes is refused at once with the name and what
// stands there, and nothing changes.
TEST(Raender, SonderdateienWerdenAbgelehnt) {
    TempOrdner vorlage, draussen;
    const fs::path spiel = Kurs(vorlage);
    const fs::path fifo = draussen / "fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string pipe = "das ist eine benannte Pipe (FIFO), keine Datei";
    const std::string handoutdatei = "kurs_Spielleitung_Geschaeftsjahr2001.pdf";
    const auto nichts = [](const fs::path&) {};
    const auto fifoAn = [](const std::string& name) {
        return [name](const fs::path& ordner) {
            fs::remove(ordner / name);
            ASSERT_EQ(mkfifo((ordner / name).c_str(), 0600), 0);
        };
    };
    const struct {
        const char* Name;
        std::function<void(const fs::path&)> Vorbereiten;
        std::vector<std::string> Aufruf;  // "@" stands for the game's folder
        int Status;
        std::vector<std::string> Meldung;
    } faelle[] = {
        {"status, a FIFO as lock file",
         fifoAn(".spindora-sperre"),
         {"status"},
         1,
         {"kann nicht gesperrt werden.\n.spindora-sperre: " + pipe}},
        {"dump, a FIFO as lock file", fifoAn(".spindora-sperre"), {"dump"}, 1, {".spindora-sperre: " + pipe}},
        {"compute, a FIFO as lock file", fifoAn(".spindora-sperre"), {"compute"}, 1, {".spindora-sperre: " + pipe}},
        {"status, a FIFO as company file",
         fifoAn("untern11.dat"),
         {"status"},
         1,
         {"Unternehmensdatei 'untern11.dat' kann nicht geöffnet werden.\nuntern11.dat: " + pipe}},
        {"import of a folder",
         nichts,
         {"import", draussen.Pfad().string()},
         2,
         {"import: '" + draussen.Pfad().string() + "' kann nicht gelesen werden: das ist ein Ordner, keine Datei"}},
        {"import of a FIFO",
         nichts,
         {"import", fifo.string()},
         2,
         {"import: '" + fifo.string() + "' kann nicht gelesen werden: " + pipe}},
        {"sheet -o FIFO",
         nichts,
         {"sheet", "-o", fifo.string()},
         2,
         {"sheet: in '" + fifo.string() + "' wird nicht geschrieben: " + pipe}},
        {"export -o FIFO",
         nichts,
         {"export", "-o", fifo.string(), "--force"},
         2,
         {"export: in '" + fifo.string() + "' wird nicht geschrieben: " + pipe}},
        {"report -o FIFO",
         nichts,
         {"report", "guv", "-o", fifo.string()},
         2,
         {"report: in '" + fifo.string() + "' wird nicht geschrieben: " + pipe}},
        {"report --pdf -o FIFO",
         nichts,
         {"report", "guv", "--pdf", "-o", fifo.string(), "--force"},
         2,
         {"report: in '" + fifo.string() + "' wird nicht geschrieben: " + pipe}},
        {"sheet -o folder", nichts, {"sheet", "-o", draussen.Pfad().string()}, 2, {"das ist ein Ordner, keine Datei"}},
        {"handout with a FIFO at a file's name",
         fifoAn(handoutdatei),
         {"handout", "-o", "@", "--force"},
         2,
         {"handout: in '", handoutdatei + "' wird nicht geschrieben: " + pipe}},
    };
    Kopien kopien;
    std::vector<std::function<void()>> aufgaben;
    for (const auto& f : faelle)
        aufgaben.push_back([&] {
            SCOPED_TRACE(f.Name);
            const fs::path ordner = kopien.Neu(spiel);
            f.Vorbereiten(ordner);
            const Stand vorher = Ordnerbaum(ordner);
            std::vector<std::string> aufruf = f.Aufruf;
            for (std::string& a : aufruf)
                if (a == "@") a = ordner.string();
            const CliErgebnis e = CliUnter(MitFrist, ordner, aufruf);
            EXPECT_EQ(e.Status, f.Status) << "124: it waited; " << e.Fehler;
            Enthaelt(e.Fehler, f.Meldung);
            EXPECT_EQ(e.Aus, "");
            EXPECT_TRUE(Ordnerbaum(ordner) == vorher);
        });
    Gleichzeitig(aufgaben);
    EXPECT_EQ(fs::status(fifo).type(), fs::file_type::fifo);
}

// 4. One rule for every -o: a link is neither followed nor replaced, with or
// without --force; an existing file is replaced only with --force; a device
// and the program's own standard output are written into.
TEST(Raender, AusgabedateienNachEinerRegel) {
    TempOrdner vorlage, draussen;
    const fs::path spiel = Kurs(vorlage);
    const fs::path opfer = draussen / "opfer.txt";
    std::ofstream(opfer) << "unberührt";
    const std::string handoutdatei = "kurs_Spielleitung_Geschaeftsjahr2001.pdf";
    const std::string bom = "\xEF\xBB\xBF";
    const struct {
        const char* Name;
        std::string Datei;  // in the game's folder: a link to the file outside, or an existing file
        bool Verweis;
        std::vector<std::string> Aufruf;  // "@" stands for the game's folder, "#" for Datei
        int Status;
        std::string Meldung;
        std::string Inhalt;  // what the file (or standard output) holds afterwards, in part
    } faelle[] = {
        {"sheet --force over a link",
         "aus.csv",
         true,
         {"sheet", "-o", "#", "--force"},
         2,
         "ist ein symbolischer Verweis auf '" + opfer.string() + "'",
         ""},
        {"export --force over a link",
         "aus.csv",
         true,
         {"export", "-o", "#", "--force"},
         2,
         "symbolischer Verweis",
         ""},
        {"report over a link", "aus.txt", true, {"report", "guv", "-o", "#"}, 2, "symbolischer Verweis", ""},
        {"report --force over a link",
         "aus.txt",
         true,
         {"report", "guv", "-o", "#", "--force"},
         2,
         "auch mit --force nicht",
         ""},
        {"report --pdf over a link",
         "aus.pdf",
         true,
         {"report", "guv", "--pdf", "-o", "#", "--force"},
         2,
         "symbolischer Verweis",
         ""},
        {"handout over a link", handoutdatei, true, {"handout", "-o", "@", "--force"}, 2, "symbolischer Verweis", ""},
        {"debrief --force over a link",
         "aus.pdf",
         true,
         {"debrief", "-o", "#", "--force"},
         2,
         "symbolischer Verweis",
         ""},
        {"report over a file",
         "alt.txt",
         false,
         {"report", "guv", "-o", "#"},
         2,
         "report: die Datei '#' gibt es schon; --force ersetzt sie",
         "alt"},
        {"report --force over a file",
         "alt.txt",
         false,
         {"report", "guv", "-o", "#", "--force"},
         0,
         "",
         "Gewinn- und Verlustrechnung"},
        {"sheet --force over a file",
         "alt.csv",
         false,
         {"sheet", "-o", "#", "--force"},
         0,
         "",
         bom + "Entscheidungsbogen;Kurs;"},
        {"sheet into a new file", "", false, {"sheet", "-o", "@/neu.csv"}, 0, "", bom + "Entscheidungsbogen;Kurs;"},
        {"sheet to /dev/stdout", "", false, {"sheet", "-o", "/dev/stdout"}, 0, "", bom + "Entscheidungsbogen;Kurs;"},
        {"report to /dev/null", "", false, {"report", "guv", "-o", "/dev/null"}, 0, "", ""},
    };
    Kopien kopien;
    std::vector<std::function<void()>> aufgaben;
    for (const auto& f : faelle)
        aufgaben.push_back([&] {
            SCOPED_TRACE(f.Name);
            const fs::path ordner = kopien.Neu(spiel);
            const fs::path datei = ordner / f.Datei;
            if (f.Verweis) fs::create_symlink(opfer, datei);
            else if (!f.Datei.empty()) std::ofstream(datei) << "alt";
            std::vector<std::string> aufruf = f.Aufruf;
            for (std::string& a : aufruf) {
                if (a == "#") a = datei.string();
                if (a.rfind("@", 0) == 0) a = ordner.string() + a.substr(1);
            }
            const Stand vorher = Ordnerbaum(ordner);
            const CliErgebnis e = Cli(ordner, aufruf);
            EXPECT_EQ(e.Status, f.Status) << e.Fehler;
            std::string meldung = f.Meldung;
            if (const std::size_t p = meldung.find('#'); p != std::string::npos) meldung.replace(p, 1, datei.string());
            if (f.Status != 0) {
                Enthaelt(e.Fehler, {meldung});
                EXPECT_TRUE(Ordnerbaum(ordner) == vorher);
            } else {
                EXPECT_EQ(e.Fehler, "");
            }
            EXPECT_EQ(DateiInhalt(opfer), "unberührt");
            if (f.Verweis) {
                EXPECT_TRUE(fs::is_symlink(datei));
            }
            const std::string ziel = aufruf.back() == "--force" ? aufruf[aufruf.size() - 2] : aufruf.back();
            const std::string inhalt = ziel == "/dev/stdout" ? e.Aus : ziel == "/dev/null" ? "" : DateiInhalt(ziel);
            if (!f.Verweis) {
                EXPECT_NE(inhalt.find(f.Inhalt), std::string::npos) << inhalt.substr(0, 200);
            }
            // No temporary file is left behind beside the output.
            for (const auto& eintrag : fs::directory_iterator(ordner))
                EXPECT_NE(eintrag.path().extension(), ".neu") << eintrag.path();
        });
    Gleichzeitig(aufgaben);
}

// 5. Text from outside reaches the terminal escaped: a team's cell, a file
// name, a backup's folder name, a name in the start data.
TEST(Raender, SteuerzeichenErscheinenMaskiert) {
    TempOrdner vorlage, draussen;
    const fs::path spiel = vorlage / "kurs";
    fs::create_directory(spiel);
    Erfolgreich(spiel, {"new", "--companies", "1", "--dozent", "QQQQQQQQ"});
    const std::string zelle = "\x1b[31mROT \x1b[2J \x07";
    draussen.Schreiben("bogen.csv", "Unternehmen;Preis\n1;" + zelle + "\n");
    const std::string name = (draussen / "fehlt\x1b[2J.csv").string();
    fs::create_directories(spiel / "Sicherungen" / "alt\x1b]0;x\x07");
    fs::copy_file(spiel / "start.dat", spiel / "Sicherungen" / "alt\x1b]0;x\x07" / "start.dat");
    // A lecturer's name with control characters, as a foreign program may
    // have written it into start.dat.
    std::string start = DateiInhalt(spiel / "start.dat");
    start.replace(start.find("QQQQQQQQ"), 8, "\x1b[2J\x1b[H\x07");
    std::ofstream(spiel / "start.dat", std::ios::binary) << start;

    const struct {
        const char* Name;
        std::vector<std::string> Aufruf;
        bool AufStandardfehler;
        std::string Maskiert;
    } faelle[] = {
        {"a cell", {"import", (draussen / "bogen.csv").string()}, true, "\\x1B[31mROT \\x1B[2J \\x07"},
        {"a file name", {"import", name}, true, "fehlt\\x1B[2J.csv"},
        {"a backup's name", {"backups"}, false, "alt\\x1B]0;x\\x07"},
        {"the lecturer", {"status"}, false, "Dozent: \\x1B[2J\\x1B[H\\x07\n"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.Name);
        const CliErgebnis e = Cli(spiel, f.Aufruf);
        const std::string& text = f.AufStandardfehler ? e.Fehler : e.Aus;
        Enthaelt(text, {f.Maskiert});
        for (const std::string& ausgabe : {e.Aus, e.Fehler})
            for (const char roh : {'\x1b', '\x07'}) EXPECT_EQ(ausgabe.find(roh), std::string::npos) << ausgabe;
    }
}

// 7. A failure after the step has landed (its confirmation cannot be
// written) says that the step is saved, with status 3; the folder holds the
// step's result.
TEST(Raender, FehlerNachDerLandung) {
    TempOrdner vorlage, fertig;
    const fs::path spiel = Kurs(vorlage);
    const struct {
        const char* Name;
        std::vector<std::string> Aufruf;
        std::string Bestaetigung;
    } faelle[] = {
        {"compute", {"compute"}, "Periode 1 berechnet."},
        {"set", {"set", "--company", "2", "Preis=6.1"}, "1 Wert(e) für Periode 1 gesetzt."},
        {"close", {"close"}, "Periode 1 abgeschlossen; Periode 2 ist offen."},
    };
    Kopien kopien;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.Name);
        const fs::path ordner = kopien.Neu(spiel), vergleich = kopien.Neu(spiel);
        Erfolgreich(vergleich, f.Aufruf);
        const CliErgebnis e = CliUnter({"/bin/sh", "-c", "exec \"$0\" \"$@\" >/dev/full"}, ordner, f.Aufruf);
        EXPECT_EQ(e.Status, 3);
        Enthaelt(e.Fehler, {"spindora-cli: die Standardausgabe kann nicht geschrieben werden; der Schritt ist "
                            "trotzdem gespeichert: " +
                            f.Bestaetigung});
        EXPECT_TRUE(Ordnerinhalt(ordner) == Ordnerinhalt(vergleich));
    }
}

// 8. The folder's holder is always named, a reader too: in a race of two
// writers and a reader every refusal names who has the folder, and a reader
// stopped while it holds the folder is named to a writer.
TEST(Raender, DerInhaberWirdImmerGenannt) {
    TempOrdner kurs, spuren;
    Berechnetes(kurs.Pfad());
    std::atomic<int> abgelehnt{0};
    const auto runden = [&](std::vector<std::string> aufruf) {
        return [&, aufruf] {
            for (int r = 0; r < 25; ++r) {
                const CliErgebnis e = Cli(kurs.Pfad(), aufruf);
                if (e.Status == 0) continue;
                ++abgelehnt;
                EXPECT_EQ(e.Status, 1) << e.Fehler;
                EXPECT_NE(e.Fehler.find("benutzt (spindora-cli "), std::string::npos) << e.Fehler;
            }
        };
    };
    Gleichzeitig({runden({"set", "--company", "1", "Preis=6"}), runden({"set", "--company", "2", "Preis=6.2"}),
                  runden({"status"})});
    std::printf("%d of 75 calls turned away\n", abgelehnt.load());

    // A status stopped by the tracer when it opens the start data: it holds
    // the folder then.
    const fs::path spur = spuren / "spur";
    CliErgebnis leser;
    std::thread faden([&] {
        leser = CliUnter({Strace, "-f", "-qq", "-o", spur.string(), "-P", (kurs / "start.dat").string(), "-e",
                          "trace=openat", "-e", "inject=openat:signal=SIGSTOP:when=1"},
                         kurs.Pfad(), {"status"});
    });
    pid_t pid = 0;
    for (int i = 0; i < 12000 && pid == 0; ++i) {
        const std::string s = DateiInhalt(spur);
        const std::size_t stelle = s.find(" --- stopped by SIGSTOP ---");
        if (stelle != std::string::npos) pid = std::stoi(s.substr(s.rfind('\n', stelle) + 1));
        else std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_GT(pid, 0);
    const CliErgebnis schreiber = Cli(kurs.Pfad(), {"compute"});
    kill(pid, SIGCONT);
    faden.join();
    EXPECT_EQ(schreiber.Status, 1);
    Enthaelt(schreiber.Fehler, {"benutzt (spindora-cli status, Prozess " + std::to_string(pid) + " auf "});
    EXPECT_EQ(leser.Status, 0) << leser.Fehler;
}

// 6. A change record that cannot be read, or names files that are not the
// game's, is never acted on: every call stops before anything else, says so
// and how to go on (no advice that would then be refused), and changes
// nothing; repair keeps the record aside, after which the game opens as its
// files stand.
TEST(Raender, BeschaedigterAenderungssatz) {
    TempOrdner vorlage;
    const fs::path spiel = Kurs(vorlage);
    Erfolgreich(spiel, {"close"});
    const struct {
        const char* Name;
        std::string Inhalt;
    } saetze[] = {
        {"a name outside the folder", "Spindora-Aenderungssatz 1\nfestgeschrieben\nentfernen ../x\nende 1\n"},
        {"cut off", "Spindora-Aenderungssatz 1\nfestgeschr"},
        {"another program's file", "<html>\n"},
    };
    const std::vector<std::vector<std::string>> aufrufe = {
        {"status"}, {"new", "--force"}, {"compute"}, {"backups"}, {"restore", "vor-Abschluss-Periode-1"}};
    Kopien kopien;
    std::vector<std::function<void()>> aufgaben;
    for (const auto& satz : saetze)
        for (const auto& aufruf : aufrufe)
            aufgaben.push_back([&] {
                SCOPED_TRACE(std::string(satz.Name) + ", " + aufruf.front());
                const fs::path ordner = kopien.Neu(spiel);
                std::ofstream(ordner / "aenderungssatz.txt", std::ios::binary) << satz.Inhalt;
                const Stand vorher = Ordnerbaum(ordner);
                const CliErgebnis e = Cli(ordner, aufruf);
                EXPECT_EQ(e.Status, 1);
                EXPECT_EQ(e.Aus, "");
                Enthaelt(e.Fehler, {"Dateifehler: Eine unterbrochene Sicherung kann nicht abgeschlossen werden.\n"
                                    "aenderungssatz.txt: die Datei ist beschädigt\n",
                                    "Mit spindora-cli -C '" + ordner.string() + "' repair wird"});
                EXPECT_EQ(e.Fehler.find("Start"), std::string::npos) << e.Fehler;
                EXPECT_TRUE(Ordnerbaum(ordner) == vorher);
            });
    Gleichzeitig(aufgaben);

    const fs::path ordner = kopien.Neu(spiel);
    const std::string kaputt = saetze[0].Inhalt;
    std::ofstream(ordner / "aenderungssatz.txt", std::ios::binary) << kaputt;
    const Stand vorher = Ordnerbaum(ordner);
    const CliErgebnis repariert = Cli(ordner, {"repair"});
    EXPECT_EQ(repariert.Status, 0) << repariert.Fehler;
    EXPECT_EQ(repariert.Aus,
              "Der beschädigte Änderungssatz liegt jetzt unter aenderungssatz-beschaedigt.txt. Das Spiel steht, wie "
              "seine Dateien es beschreiben: Periode 2 offen.\n");
    Stand erwartet = vorher;
    erwartet.erase("aenderungssatz.txt");
    erwartet["aenderungssatz-beschaedigt.txt"] = kaputt;
    EXPECT_TRUE(Ordnerbaum(ordner) == erwartet);
    Erfolgreich(ordner, {"status"});
    const CliErgebnis nochmal = Cli(ordner, {"repair"});
    EXPECT_EQ(nochmal.Status, 0);
    EXPECT_EQ(nochmal.Aus, "Im Ordner liegt kein beschädigter Änderungssatz; nichts zu tun.\n");
    EXPECT_TRUE(Ordnerbaum(ordner) == erwartet);
}

// 9. The check record: sha256sum accepts the folder's and each backup's; a
// file changed, removed or replaced behind the program's back is named when
// the game is opened,
// with the last backup, and the game still opens; a data file longer than
// its record is read with a warning, one far too large is not read at all.
TEST(Raender, Pruefsummen) {
    TempOrdner vorlage;
    const fs::path spiel = Kurs(vorlage);
    Erfolgreich(spiel, {"close"});
    for (const fs::path& o : {spiel, spiel / "Sicherungen" / "vor-Abschluss-Periode-1"}) {
        SCOPED_TRACE(o.string());
        const std::string aufruf = "cd '" + o.string() + "' && sha256sum --check --strict --quiet pruefsummen.sha256";
        EXPECT_EQ(std::system(aufruf.c_str()), 0);
    }
    const std::string veraendert =
        "Dateifehler: Dateien des Spiels haben sich verändert, seit das Programm sie geschrieben hat: ";
    const std::string sicherung =
        ". Das Spiel wird geöffnet, wie diese Dateien es beschreiben. Die letzte Sicherung "
        "ist 'vor-Abschluss-Periode-1'; stimmen die Zahlen des Spiels nicht, holt sie "
        "zurück: spindora-cli -C '";
    const struct {
        const char* Name;
        std::function<void(const fs::path&)> Beschaedigen;
        int Status;
        std::vector<std::string> Meldung;
    } faelle[] = {
        {"two bytes of a company file changed",
         [](const fs::path& o) {
             std::string d = DateiInhalt(o / "untern11.dat");
             d[300] = static_cast<char>(d[300] ^ 0x10);
             d[700] = static_cast<char>(d[700] ^ 0x01);
             std::ofstream(o / "untern11.dat", std::ios::binary) << d;
         },
         0,
         {veraendert + "untern11.dat" + sicherung, "' restore vor-Abschluss-Periode-1\n"}},
        {"bytes after the record",
         [](const fs::path& o) { std::ofstream(o / "untern11.dat", std::ios::binary | std::ios::app) << "xxxxx"; },
         0,
         {"Dateifehler: Die Datei 'untern11.dat' ist 5 Bytes länger als ihr Datensatz.", veraendert + "untern11.dat."}},
        {"a sparse file beyond the bound",
         [](const fs::path& o) { fs::resize_file(o / "untern11.dat", 3u << 20); },
         1,
         {"Unternehmensdatei 'untern11.dat' kann nicht geöffnet werden.\nuntern11.dat: die Datei ist mit 3145728 "
          "Bytes zu groß (gelesen werden Dateien bis 1048576 Bytes)"}},
        // Files no reader misses when the game opens: their loss is told all
        // the same.
        {"the kept inputs of a closed period removed",
         [](const fs::path& o) { fs::remove(o / "eingaben1.dat"); },
         0,
         {veraendert + "eingaben1.dat (fehlt)" + sicherung}},
        {"a folder in their place",
         [](const fs::path& o) {
             fs::remove(o / "eingaben1.dat");
             fs::create_directory(o / "eingaben1.dat");
         },
         0,
         {veraendert + "eingaben1.dat (nicht lesbar: das ist ein Ordner, keine Datei)" + sicherung}},
        {"the check record itself damaged",
         [](const fs::path& o) { std::ofstream(o / "pruefsummen.sha256", std::ios::binary) << "kaputt"; },
         0,
         {veraendert + "pruefsummen.sha256."}},
    };
    Kopien kopien;
    std::vector<std::function<void()>> aufgaben;
    for (const auto& f : faelle)
        aufgaben.push_back([&] {
            SCOPED_TRACE(f.Name);
            const fs::path ordner = kopien.Neu(spiel);
            f.Beschaedigen(ordner);
            const Stand vorher = Ordnerbaum(ordner);
            // A command that opens the whole game (status reads the state of
            // play only).
            const CliErgebnis e = Cli(ordner, {"show"});
            EXPECT_EQ(e.Status, f.Status) << e.Fehler;
            Enthaelt(e.Fehler, f.Meldung);
            if (f.Status == 0) Enthaelt(e.Aus, {"Entscheidungen, Periode 2 offen\n"});
            EXPECT_TRUE(Ordnerbaum(ordner) == vorher) << "opening changes no file";
        });
    Gleichzeitig(aufgaben);
}
