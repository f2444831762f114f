// Steps of the game cut short or failing. A call killed at any one of its
// writes or renames, or failing at any one of its files, leaves the folder
// holding exactly the state before the call or the state the same call
// leaves when nothing goes wrong; the folder then opens, and the call run
// again gives the uncut result. A failure says what and why, once. The
// cuts are made with strace, which stops the call at its k-th write or
// rename for every k the uncut call reaches.
#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "CliAufruf.h"
#include "support/TempOrdner.h"

namespace fs = std::filesystem;

namespace {

using Stand = std::map<std::string, std::string>;

const std::string Strace = "/usr/bin/strace";

// Which of the two states a folder holds, for the trace of a failing row.
std::string Welcher(const Stand& s, const Stand& vorher, const Stand& nachher) {
    if (s == vorher) return "vorher";
    if (s == nachher) return "nachher";
    std::string unterschiede;
    for (const auto& [name, inhalt] : s) {
        const bool wieVorher = vorher.count(name) && vorher.at(name) == inhalt;
        const bool wieNachher = nachher.count(name) && nachher.at(name) == inhalt;
        if (!wieVorher || !wieNachher)
            unterschiede += " " + name + (wieVorher ? "(vorher)" : wieNachher ? "(nachher)" : "(fremd)");
    }
    for (const auto& [name, inhalt] : vorher)
        if (!s.count(name)) unterschiede += " -" + name;
    return "gemischt:" + unterschiede;
}

std::size_t Vorkommen(const std::string& text, const std::string& teil) {
    std::size_t n = 0;
    for (std::size_t p = text.find(teil); p != std::string::npos; p = text.find(teil, p + 1)) ++n;
    return n;
}

struct Schritt {
    const char* Name;
    std::vector<std::vector<std::string>> Vorbereitung;  // calls that make the folder before the step
    std::vector<std::string> Aufruf;                     // "@name" stands for the file name in the folder
    std::string Bogen = "";                              // bogen.csv in the folder, if any
    // A file of the folder changed after the preparation, behind the
    // program's back (one byte flipped, as a disk might): its check record
    // no longer matches it.
    std::string Verfaelscht = "";
};

// Names the step in the test's name and trace.
void PrintTo(const Schritt& s, std::ostream* aus) { *aus << s.Name; }

// The call for one folder.
std::vector<std::string> Aufruf(const Schritt& s, const fs::path& ordner) {
    std::vector<std::string> a = s.Aufruf;
    for (std::string& arg : a)
        if (arg.front() == '@') arg = (ordner / arg.substr(1)).string();
    return a;
}

// What the uncut call does in the folder: its syscalls of each kind there,
// the names they touch, the files it puts in place (renamed from their
// temporary names), and the folder before and after. Only the folder's
// syscalls count: the sanitizers write to pipes of their own, and a cut or a
// failure there would test nothing of the program.
struct Verlauf {
    int Schreibvorgaenge = 0;
    int Umbenennungen = 0;
    int Loeschungen = 0;
    int Verknuepfungen = 0;  // the backups' files, linked to the game's
    std::set<std::string> Namen;
    std::vector<std::string> Dateien;
    std::map<std::string, std::string> Temporaer;    // the temporary name of each of Dateien
    std::set<std::string> Verknuepft;                // the temporary names made as links
    std::map<std::string, std::uintmax_t> Groessen;  // of each of Dateien, the backups' included
    Stand Vorher, Nachher;
};

// The paths in a line of strace -y: the file of a descriptor in <...>, the
// arguments in quotes.
std::vector<std::string> Pfade(const std::string& zeile) {
    std::vector<std::string> pfade;
    for (std::size_t p = 0; p < zeile.size(); ++p) {
        const char auf = zeile[p];
        if (auf != '"' && auf != '<') continue;
        const std::size_t zu = zeile.find(auf == '"' ? '"' : '>', p + 1);
        if (zu == std::string::npos) break;
        pfade.push_back(zeile.substr(p + 1, zu - p - 1));
        p = zu;
    }
    return pfade;
}

class Schrittpruefung {
public:
    explicit Schrittpruefung(const Schritt& schritt) : schritt_(schritt) {
        if (!schritt_.Bogen.empty()) basis_.Schreiben("bogen.csv", schritt_.Bogen);
        for (const auto& aufruf : schritt_.Vorbereitung) {
            const CliErgebnis e = Cli(basis_.Pfad(), aufruf);
            EXPECT_EQ(e.Status, 0) << aufruf.front() << ": " << e.Fehler;
        }
        if (!schritt_.Verfaelscht.empty()) {
            std::string bytes = DateiInhalt(basis_ / schritt_.Verfaelscht);
            bytes.at(bytes.size() - 3) ^= 1;
            std::ofstream(basis_ / schritt_.Verfaelscht, std::ios::binary | std::ios::in) << bytes;
        }
        verlauf_.Vorher = Ordnerinhalt(basis_.Pfad());
        const fs::path kopie = Kopie("ungeschnitten");
        const fs::path protokoll = arbeit_ / "strace.log";
        const CliErgebnis e =
            CliUnter({Strace, "-f", "-qq", "-y", "-o", protokoll.string(), "-e", "trace=write,rename,unlink,link"},
                     kopie, Aufruf(schritt_, kopie));
        EXPECT_EQ(e.Status, 0) << e.Fehler;
        verlauf_.Nachher = Ordnerinhalt(kopie);
        const std::string innen = kopie.string() + "/";
        std::istringstream zeilen(DateiInhalt(protokoll));
        for (std::string zeile; std::getline(zeilen, zeile);) {
            std::vector<std::string> namen;
            for (const std::string& pfad : Pfade(zeile))
                if (pfad.compare(0, innen.size(), innen) == 0) namen.push_back(pfad.substr(innen.size()));
            if (namen.empty()) continue;
            verlauf_.Namen.insert(namen.begin(), namen.end());
            if (zeile.find(" write(") != std::string::npos) ++verlauf_.Schreibvorgaenge;
            if (zeile.find(" unlink(") != std::string::npos) ++verlauf_.Loeschungen;
            if (zeile.find(" link(") != std::string::npos) {
                ++verlauf_.Verknuepfungen;
                if (namen.size() == 2) verlauf_.Verknuepft.insert(namen[1]);
            }
            if (zeile.find(" rename(") == std::string::npos) continue;
            ++verlauf_.Umbenennungen;
            // rename("<folder>/aenderungssatz.K.neu", "<folder>/X") = 0
            if (namen.size() == 2 && namen[1] != "aenderungssatz.txt") {
                verlauf_.Dateien.push_back(namen[1]);
                verlauf_.Temporaer[namen[1]] = namen[0];
            }
        }
        for (const std::string& datei : verlauf_.Dateien) verlauf_.Groessen[datei] = fs::file_size(kopie / datei);
        EXPECT_NE(verlauf_.Vorher, verlauf_.Nachher) << "the step changes the folder";
    }

    const Verlauf& Uncut() const { return verlauf_; }

    // strace for the copy in ordner: its syscalls of the kind on the folder's
    // names, with the injection at one of them.
    std::vector<std::string> Verfolgung(const fs::path& ordner, const std::string& art,
                                        const std::string& injektion) const {
        std::vector<std::string> v{Strace, "-f", "-qq", "-o", "/dev/null"};
        for (const std::string& name : verlauf_.Namen) {
            v.push_back("-P");
            v.push_back((ordner / name).string());
        }
        v.insert(v.end(), {"-e", "trace=" + art, "-e", "inject=" + art + ":" + injektion});
        return v;
    }

    // A fresh copy of the folder before the step.
    fs::path Kopie(const std::string& name) {
        const fs::path ziel = arbeit_ / name;
        fs::copy(basis_.Pfad(), ziel, fs::copy_options::recursive);
        return ziel;
    }

    // The folder opens, holds the state before or after; from before, the
    // step gives the state after.
    void GanzOderGarNicht(const fs::path& ordner, const std::string& wo) {
        const CliErgebnis offen = Cli(ordner, {"status"});
        EXPECT_EQ(offen.Status, 0) << wo << ": the folder does not open: " << offen.Fehler;
        const Stand s = Ordnerinhalt(ordner);
        const std::string welcher = Welcher(s, verlauf_.Vorher, verlauf_.Nachher);
        EXPECT_TRUE(welcher == "vorher" || welcher == "nachher") << wo << ": " << welcher;
        if (welcher != "vorher") return;
        const CliErgebnis wieder = Cli(ordner, Aufruf(schritt_, ordner));
        EXPECT_EQ(wieder.Status, 0) << wo << ": again: " << wieder.Fehler;
        EXPECT_EQ(Welcher(Ordnerinhalt(ordner), verlauf_.Vorher, verlauf_.Nachher), "nachher") << wo << ": again";
    }

    // A failed call: status 1, the state before, the message once with its
    // reason, and the step succeeds once the cause is gone.
    void Fehlgeschlagen(const CliErgebnis& e, const fs::path& ordner, const std::string& grund, const std::string& wo,
                        const std::function<void()>& beheben) {
        EXPECT_EQ(e.Status, 1) << wo << ": " << e.Fehler;
        EXPECT_EQ(Vorkommen(e.Fehler, "Dateifehler: "), 1u) << wo << ": " << e.Fehler;
        EXPECT_EQ(Vorkommen(e.Fehler, grund), 1u) << wo << ": " << e.Fehler;
        EXPECT_EQ(e.Aus, "") << wo;
        if (beheben) beheben();
        EXPECT_EQ(Welcher(Ordnerinhalt(ordner), verlauf_.Vorher, verlauf_.Nachher), "vorher") << wo;
        const CliErgebnis wieder = Cli(ordner, Aufruf(schritt_, ordner));
        EXPECT_EQ(wieder.Status, 0) << wo << ": again: " << wieder.Fehler;
        EXPECT_EQ(Welcher(Ordnerinhalt(ordner), verlauf_.Vorher, verlauf_.Nachher), "nachher") << wo << ": again";
    }

    const Schritt& Aufgabe() const { return schritt_; }

private:
    const Schritt& schritt_;
    TempOrdner basis_, arbeitOrdner_;
    const fs::path arbeit_ = arbeitOrdner_.Pfad();
    Verlauf verlauf_;
};

// Counts of the rows run, for the report at the end of each step.
struct Zaehler {
    std::atomic<int> Schnitte{0}, Fehler{0};
};

void Schneiden(Schrittpruefung& p, Zaehler& z) {
    std::vector<std::function<void()>> faelle;
    const Verlauf& v = p.Uncut();
    for (const char* art : {"write", "rename", "unlink", "link"}) {
        const std::string a = art;
        const int anzahl = a == "write"    ? v.Schreibvorgaenge
                           : a == "rename" ? v.Umbenennungen
                           : a == "unlink" ? v.Loeschungen
                                           : v.Verknuepfungen;
        for (int k = 1; k <= anzahl; ++k)
            faelle.push_back([&p, &z, art, k] {
                const std::string wo = std::string("killed at ") + art + " " + std::to_string(k);
                const fs::path ordner = p.Kopie(std::string(art) + std::to_string(k));
                const CliErgebnis e = CliUnter(p.Verfolgung(ordner, art, "signal=SIGKILL:when=" + std::to_string(k)),
                                               ordner, Aufruf(p.Aufgabe(), ordner));
                EXPECT_EQ(e.Status, -1) << wo << ": not killed: " << e.Fehler;
                p.GanzOderGarNicht(ordner, wo);
                ++z.Schnitte;
            });
    }
    Gleichzeitig(faelle);
}

void Versagen(Schrittpruefung& p, Zaehler& z) {
    std::vector<std::function<void()>> faelle;
    const Verlauf& v = p.Uncut();
    // A full disk at each write.
    for (int k = 1; k <= v.Schreibvorgaenge; ++k)
        faelle.push_back([&p, &z, k] {
            const std::string wo = "disk full at write " + std::to_string(k);
            const fs::path ordner = p.Kopie("voll" + std::to_string(k));
            const CliErgebnis e = CliUnter(p.Verfolgung(ordner, "write", "error=ENOSPC:when=" + std::to_string(k)),
                                           ordner, Aufruf(p.Aufgabe(), ordner));
            p.Fehlgeschlagen(e, ordner, "kein Platz mehr auf dem Datenträger", wo, {});
            ++z.Fehler;
        });
    // A rename that fails: before the commit the step fails as a whole;
    // after it the step has landed, which the call says with a status of its
    // own, and the next start finishes it.
    for (int k = 1; k <= v.Umbenennungen; ++k)
        faelle.push_back([&p, &z, k] {
            const std::string wo = "rename failing at " + std::to_string(k);
            const fs::path ordner = p.Kopie("umbenennen" + std::to_string(k));
            const CliErgebnis e = CliUnter(p.Verfolgung(ordner, "rename", "error=EIO:when=" + std::to_string(k)),
                                           ordner, Aufruf(p.Aufgabe(), ordner));
            if (e.Status == 3) {
                EXPECT_EQ(Vorkommen(e.Fehler,
                                    "Dateifehler: Der Schritt ist gespeichert, aber noch nicht "
                                    "abgeschlossen"),
                          1u)
                    << wo << ": " << e.Fehler;
                EXPECT_EQ(Vorkommen(e.Fehler, "Ein-/Ausgabefehler des Datenträgers"), 1u) << wo << ": " << e.Fehler;
                EXPECT_NE(e.Aus, "") << wo << ": the step landed, and its confirmation says what it did";
                p.GanzOderGarNicht(ordner, wo);
                EXPECT_EQ(Welcher(Ordnerinhalt(ordner), p.Uncut().Vorher, p.Uncut().Nachher), "nachher") << wo;
            } else {
                p.Fehlgeschlagen(e, ordner, "Ein-/Ausgabefehler des Datenträgers", wo, {});
            }
            ++z.Fehler;
        });
    // A file system without links: the backups are copies, and the step
    // lands as with links.
    if (v.Verknuepfungen > 0)
        faelle.push_back([&p, &z] {
            const fs::path ordner = p.Kopie("ohne-links");
            const CliErgebnis e =
                CliUnter(p.Verfolgung(ordner, "link", "error=EXDEV"), ordner, Aufruf(p.Aufgabe(), ordner));
            EXPECT_EQ(e.Status, 0) << "without links: " << e.Fehler;
            EXPECT_EQ(Welcher(Ordnerinhalt(ordner), p.Uncut().Vorher, p.Uncut().Nachher), "nachher") << "without links";
            for (const std::string& datei : p.Uncut().Dateien)
                EXPECT_EQ(fs::file_size(ordner / datei), p.Uncut().Groessen.at(datei)) << "without links: " << datei;
            ++z.Fehler;
        });
    // A folder where a file or its temporary file goes.
    for (const std::string& datei : v.Dateien)
        for (const bool temporaer : {true, false}) {
            // A backup goes into a folder of a name not taken: nothing can stand in its way.
            if (datei.find('/') != std::string::npos && !temporaer) continue;
            const std::string weg = temporaer ? v.Temporaer.at(datei) : datei;
            if (!temporaer && v.Vorher.count(datei)) continue;  // the file exists before the step
            faelle.push_back([&p, &z, weg] {
                const std::string wo = "a folder at " + weg;
                const fs::path ordner = p.Kopie("ordner-" + weg);
                fs::create_directory(ordner / weg);
                const CliErgebnis e = Cli(ordner, Aufruf(p.Aufgabe(), ordner));
                p.Fehlgeschlagen(e, ordner, weg + ": an dieser Stelle steht ein Ordner", wo,
                                 [&] { fs::remove(ordner / weg); });
                ++z.Fehler;
            });
        }
    // A file-size limit: the first file larger than the limit fails.
    for (const int kib : {1, 2, 8}) {
        faelle.push_back([&p, &z, kib] {
            const std::string wo = "file-size limit " + std::to_string(kib) + " KiB";
            const fs::path ordner = p.Kopie("grenze" + std::to_string(kib));
            const CliErgebnis e =
                CliUnter({"/bin/sh", "-c", "trap '' XFSZ; ulimit -f " + std::to_string(kib) + "; exec \"$0\" \"$@\""},
                         ordner, Aufruf(p.Aufgabe(), ordner));
            // The set's record lists every name it writes, and grows with a
            // step that also takes a backup: it can be the file that is too big.
            bool zuGross = e.Status != 0;
            // A backup's file linked to the game's is not written.
            for (const std::string& datei : p.Uncut().Dateien)
                zuGross = zuGross || (p.Uncut().Groessen.at(datei) > static_cast<std::size_t>(kib) * 1024 &&
                                      !p.Uncut().Verknuepft.count(p.Uncut().Temporaer.at(datei)));
            if (zuGross) {
                p.Fehlgeschlagen(e, ordner, "die Datei würde größer, als das System erlaubt", wo, {});
            } else {
                EXPECT_EQ(e.Status, 0) << wo << ": " << e.Fehler;
                EXPECT_EQ(Welcher(Ordnerinhalt(ordner), p.Uncut().Vorher, p.Uncut().Nachher), "nachher") << wo;
            }
            ++z.Fehler;
        });
    }
    Gleichzeitig(faelle);
}

const std::vector<std::string> Neu6{"new", "--companies", "6"};

std::vector<std::vector<std::string>> BisPeriode6() {
    std::vector<std::vector<std::string>> aufrufe{{"new", "--companies", "2"}};
    for (int p = 1; p <= 5; ++p) {
        aufrufe.push_back({"compute"});
        aufrufe.push_back({"close"});
    }
    aufrufe.push_back({"compute"});
    return aufrufe;
}

const Schritt Schritte[] = {
    {"compute", {Neu6}, {"compute"}},
    {"recompute", {Neu6, {"compute"}, {"set", "--company", "3", "Preis=6.3"}}, {"compute"}},
    {"close", {Neu6, {"compute"}}, {"close"}},
    {"close6", BisPeriode6(), {"close"}},
    {"set", {Neu6}, {"set", "--company", "4", "Preis=6.05", "Werbung=1.3"}},
    {"import",
     {Neu6},
     {"import", "@bogen.csv"},
     "Unternehmen;Preis;Werbung;Geplante Menge\n1;5,9;1,2;4,2\n2;5,5;0,9;4,4\n3;6,1;1,5;3,9\n4;6;1;4\n5;5,8;1;4\n"
     "6;5,7;1,1;4,1\n"},
    {"new",
     {{"new", "--companies", "3"}, {"compute"}, {"close"}},
     {"new", "--companies", "5", "--ort", "Bonn", "--force"}},
    {"restore",
     {{"new", "--companies", "3"}, {"compute"}, {"close"}, {"compute"}, {"close"}},
     {"restore", "vor-Abschluss-Periode-1"}},
    // Periods 1 and 2 computed again, the computed period 3 too, with the
    // backup, in one step.
    {"revise",
     {{"new", "--companies", "3"}, {"compute"}, {"close"}, {"compute"}, {"close"}, {"compute"}},
     {"revise", "--period", "1", "--company", "2", "Preis=6.3"}},
};

class Unterbrechung : public testing::TestWithParam<Schritt> {};

TEST_P(Unterbrechung, GeschnittenUndGescheitert) {
    Schrittpruefung p(GetParam());
    Zaehler z;
    Schneiden(p, z);
    Versagen(p, z);
    std::printf("%s: %d writes, %d renames, %d removals, %d files; %d cuts, %d failures\n", GetParam().Name,
                p.Uncut().Schreibvorgaenge, p.Uncut().Umbenennungen, p.Uncut().Loeschungen,
                static_cast<int>(p.Uncut().Dateien.size()), z.Schnitte.load(), z.Fehler.load());
}

INSTANTIATE_TEST_SUITE_P(Schritte, Unterbrechung, testing::ValuesIn(Schritte),
                         [](const testing::TestParamInfo<Schritt>& info) { return std::string(info.param.Name); });

// A file damaged behind the program's back goes into the next backup as it
// is, by a link, while its check record still says what the program wrote.
// A step that makes such a backup, cut at any write, rename, removal or link, is still
// finished or discarded as a whole, never refused for good; and once it has
// said it is saved (a rename failing after its commit), the next start
// finishes it.
const Schritt MitBeschaedigterDatei[] = {
    {"close", {{"new", "--companies", "3"}, {"compute"}}, {"close"}, "", "eingaben0.dat"},
    {"restore",
     {{"new", "--companies", "3"}, {"compute"}, {"close"}, {"compute"}, {"close"}},
     {"restore", "vor-Abschluss-Periode-1"},
     "",
     "eingaben0.dat"},
};

class UnterbrechungBeschaedigt : public testing::TestWithParam<Schritt> {};

TEST_P(UnterbrechungBeschaedigt, WirdVollendet) {
    Schrittpruefung p(GetParam());
    Zaehler z;
    Schneiden(p, z);
    const Verlauf& v = p.Uncut();
    std::vector<std::function<void()>> faelle;
    for (int k = 1; k <= v.Umbenennungen; ++k)
        faelle.push_back([&p, &v, k] {
            const std::string wo = "rename failing at " + std::to_string(k);
            const fs::path ordner = p.Kopie("umbenennen" + std::to_string(k));
            const CliErgebnis e = CliUnter(p.Verfolgung(ordner, "rename", "error=EIO:when=" + std::to_string(k)),
                                           ordner, Aufruf(p.Aufgabe(), ordner));
            EXPECT_NE(e.Status, 0) << wo;
            const bool gespeichert = e.Status == 3;
            p.GanzOderGarNicht(ordner, wo);
            if (gespeichert) {
                EXPECT_EQ(Welcher(Ordnerinhalt(ordner), v.Vorher, v.Nachher), "nachher") << wo << ": said saved";
            }
        });
    Gleichzeitig(faelle);
}

INSTANTIATE_TEST_SUITE_P(Schritte, UnterbrechungBeschaedigt, testing::ValuesIn(MitBeschaedigterDatei),
                         [](const testing::TestParamInfo<Schritt>& info) { return std::string(info.param.Name); });

// A step cut short and then a different one: the next step finds the folder
// put right first, so the backup it takes holds the game as the cut left it
// (the state before the cut step or after it), never files of both. A step
// the state found does not allow is refused and changes nothing.
struct Folge {
    Schritt Erster;
    std::vector<std::string> Danach;
    std::string Sicherung;  // the backup Danach takes of the game as it stands
};

void PrintTo(const Folge& f, std::ostream* aus) { *aus << f.Erster.Name; }

const Folge Folgen[] = {
    {{"close_then_new", {{"new", "--companies", "3"}, {"compute"}}, {"close"}},
     {"new", "--companies", "3", "--force"},
     "vor-Neubeginn"},
    {{"close_then_restore", {{"new", "--companies", "3"}, {"compute"}, {"close"}, {"compute"}}, {"close"}},
     {"restore", "vor-Abschluss-Periode-1"},
     "vor-Wiederherstellung"},
    {{"compute_then_close", {{"new", "--companies", "3"}}, {"compute"}}, {"close"}, "vor-Abschluss-Periode-1"},
};

class UnterbrechungDanach : public testing::TestWithParam<Folge> {};

TEST_P(UnterbrechungDanach, DerNaechsteSchrittSichertDasSpielWieEsSteht) {
    const Folge& folge = GetParam();
    Schrittpruefung p(folge.Erster);
    const Verlauf& v = p.Uncut();
    std::vector<std::function<void()>> faelle;
    std::atomic<int> schnitte{0};
    for (const char* art : {"write", "rename", "unlink", "link"}) {
        const std::string a = art;
        const int anzahl = a == "write"    ? v.Schreibvorgaenge
                           : a == "rename" ? v.Umbenennungen
                           : a == "unlink" ? v.Loeschungen
                                           : v.Verknuepfungen;
        for (int k = 1; k <= anzahl; ++k)
            faelle.push_back([&, art, k] {
                const std::string wo = std::string("killed at ") + art + " " + std::to_string(k);
                const fs::path ordner = p.Kopie(std::string(art) + std::to_string(k));
                const CliErgebnis e = CliUnter(p.Verfolgung(ordner, art, "signal=SIGKILL:when=" + std::to_string(k)),
                                               ordner, Aufruf(p.Aufgabe(), ordner));
                EXPECT_EQ(e.Status, -1) << wo << ": not killed: " << e.Fehler;
                // Which state the cut left, as a copy of the folder opened shows.
                const fs::path probe = p.Kopie(std::string("probe-") + art + std::to_string(k));
                fs::remove_all(probe);
                fs::copy(ordner, probe, fs::copy_options::recursive);
                EXPECT_EQ(Cli(probe, {"status"}).Status, 0) << wo;
                const Stand stand = Ordnerinhalt(probe);
                const std::string welcher = Welcher(stand, v.Vorher, v.Nachher);
                ASSERT_TRUE(welcher == "vorher" || welcher == "nachher") << wo << ": " << welcher;

                const CliErgebnis danach = Cli(ordner, folge.Danach);
                const fs::path sicherung = ordner / "Sicherungen" / folge.Sicherung;
                if (danach.Status == 2) {
                    EXPECT_TRUE(Ordnerinhalt(ordner) == stand) << wo << ": a refused step changed the game";
                    EXPECT_FALSE(fs::exists(sicherung)) << wo;
                } else {
                    EXPECT_EQ(danach.Status, 0) << wo << ": " << danach.Fehler;
                    EXPECT_TRUE(Ordnerbaum(sicherung) == stand)
                        << wo << ": the backup holds " << Welcher(Ordnerbaum(sicherung), v.Vorher, v.Nachher)
                        << ", the game stood " << welcher;
                }
                ++schnitte;
            });
    }
    Gleichzeitig(faelle);
    std::printf("%s: %d cuts\n", folge.Erster.Name, schnitte.load());
}

INSTANTIATE_TEST_SUITE_P(Folgen, UnterbrechungDanach, testing::ValuesIn(Folgen),
                         [](const testing::TestParamInfo<Folge>& info) { return std::string(info.param.Erster.Name); });

}  // namespace

namespace {

// A compute held at its first rename by the tracer's SIGSTOP, until Weiter
// (or the end of the test, whatever failed) sends it SIGCONT.
class AngehaltenesRechnen {
public:
    AngehaltenesRechnen(const std::filesystem::path& ordner, const std::filesystem::path& protokoll)
        : protokoll_(protokoll), faden_([this, ordner] {
              ergebnis_ = CliUnter({Strace, "-f", "-qq", "-o", protokoll_.string(), "-e", "trace=rename", "-e",
                                    "inject=rename:signal=SIGSTOP:when=1"},
                                   ordner, {"compute"});
              fertig_ = true;
          }) {}
    ~AngehaltenesRechnen() { Ende(); }

    // Waits until the tracer reports the compute stopped and returns its
    // process id; 0 if the compute ended without stopping. However long that
    // takes: the bound only keeps a tracer that never reports from hanging
    // the test.
    pid_t WartenBisAngehalten() {
        for (int i = 0; i < 60000 && !fertig_; ++i) {
            const std::string spur = DateiInhalt(protokoll_);
            const std::size_t stelle = spur.find(" --- stopped by SIGSTOP ---");
            if (stelle != std::string::npos) {
                pid_ = std::stoi(spur.substr(spur.rfind('\n', stelle) + 1));
                return pid_;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return 0;
    }
    CliErgebnis Weiter() {
        Ende();
        return ergebnis_;
    }

private:
    void Ende() {
        if (pid_ > 0) kill(pid_, SIGCONT);
        pid_ = 0;
        if (faden_.joinable()) faden_.join();
    }
    std::filesystem::path protokoll_;
    CliErgebnis ergebnis_;
    std::atomic<bool> fertig_{false};
    pid_t pid_ = 0;
    std::thread faden_;
};

// Two programs on one folder: while a compute holds it, stopped in the middle
// of its step (its first file renamed), a set, a status and a close are
// turned away, naming the compute, and change nothing, neither the folder nor
// the step's files; continued, the compute ends as usual.
TEST(Ordnersperre, ZweiProgrammeAufEinemOrdner) {
    TempOrdner o, vergleich, spur;
    ASSERT_EQ(Cli(o.Pfad(), {"new", "--companies", "3"}).Status, 0);
    ASSERT_EQ(Cli(vergleich.Pfad(), {"new", "--companies", "3"}).Status, 0);
    ASSERT_EQ(Cli(vergleich.Pfad(), {"compute"}).Status, 0);

    AngehaltenesRechnen rechnen(o.Pfad(), spur / "strace.txt");
    const pid_t prozess = rechnen.WartenBisAngehalten();
    ASSERT_GT(prozess, 0) << "the compute ended without stopping at a rename";
    const std::string inhaber = DateiInhalt(o / ".spindora-sperre");
    EXPECT_EQ(inhaber.substr(0, inhaber.find('\n') + 1), "spindora-cli compute\n");
    const std::size_t zeile2 = inhaber.find('\n') + 1;
    EXPECT_EQ(inhaber.substr(zeile2, inhaber.find('\n', zeile2) - zeile2), std::to_string(prozess));
    const auto vorher = Ordnerinhalt(o.Pfad());
    EXPECT_TRUE(vorher.count("aenderungssatz.txt")) << "the compute stands inside its step";
    for (const std::vector<std::string>& aufruf :
         {std::vector<std::string>{"set", "--company", "1", "Preis=6"}, {"status"}, {"close"}}) {
        SCOPED_TRACE(aufruf.front());
        const CliErgebnis zweiter = Cli(o.Pfad(), aufruf);
        EXPECT_EQ(zweiter.Status, 1);
        const std::string erwartet = "Fehler: Der Simulationsordner '" + o.Pfad().string() +
                                     "' wird gerade von einem anderen Programm benutzt (spindora-cli compute, "
                                     "Prozess " +
                                     std::to_string(prozess) + " auf ";
        EXPECT_EQ(zweiter.Fehler.substr(0, erwartet.size()), erwartet) << zweiter.Fehler;
        EXPECT_EQ(zweiter.Aus, "");
        EXPECT_TRUE(Ordnerinhalt(o.Pfad()) == vorher) << "the refused call changed the folder";
    }
    const CliErgebnis erster = rechnen.Weiter();
    EXPECT_EQ(erster.Status, 0) << erster.Fehler;
    EXPECT_TRUE(Ordnerinhalt(o.Pfad()) == Ordnerinhalt(vergleich.Pfad()));
    EXPECT_EQ(DateiInhalt(o / ".spindora-sperre"), "") << "nobody is named once the compute has ended";
}

}  // namespace
