// Sets of file changes: they land whole or leave the folder as it was, and a
// folder left by an interruption is put right at the next start.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "persistence/Aenderungssatz.h"
#include "persistence/Pruefsummen.h"
#include "support/TempOrdner.h"

namespace fs = std::filesystem;

namespace {

// Everything in a folder: files with their bytes, folders as "<Ordner>".
using Bestand = std::map<std::string, std::string>;

Bestand Lesen(const fs::path& ordner) {
    Bestand b;
    for (const auto& e : fs::recursive_directory_iterator(ordner)) {
        const std::string name = fs::relative(e.path(), ordner).string();
        if (e.is_directory()) {
            b[name] = "<Ordner>";
        } else {
            std::ifstream f(e.path(), std::ios::binary);
            b[name] = std::string(std::istreambuf_iterator<char>(f), {});
        }
    }
    return b;
}

void Anlegen(const fs::path& ordner, const Bestand& bestand) {
    for (const auto& [name, inhalt] : bestand) {
        if (inhalt == "<Ordner>") {
            fs::create_directories(ordner / name);
        } else {
            fs::create_directories((ordner / name).parent_path());
            std::ofstream(ordner / name, std::ios::binary) << inhalt;
        }
    }
}

// The rule of the tests' folders: any name but those of "geschuetzt" files,
// which stand for what the game does not write (its lock file, the user's
// notes).
bool Testnamen(std::string_view name) { return name.find("geschuetzt") == std::string_view::npos; }

const Fehlermeldung MeldungA{"A kann nicht gesichert werden.", "Dateifehler", Symbol::Ausrufezeichen};
const Fehlermeldung MeldungB{"B kann nicht gesichert werden.", "Dateifehler", Symbol::Fehler};

// The set of the tests: a.dat and b.dat written, c.dat removed.
void Vormerken(Aenderungssatz& satz) {
    satz.Schreiben("a.dat", "neu a", MeldungA);
    satz.Schreiben("b.dat", "neu b", MeldungB);
    satz.Entfernen("c.dat");
}

const Bestand Vorher{{"a.dat", "alt a"}, {"c.dat", "alt c"}, {"x.dat", "bleibt"}};
// The hashes of "neu a", "neu b", "a", "b" and "Kopie" as sha256sum gives them.
const std::string HashNeuA = "65ac1be26ad9baf3c2ee8a0f1b691d835fa2e2f09b3ec29bc04c320aeccb94bd";
const std::string HashNeuB = "0631b0f018c1a5df8f657e427e730779912f0cc2dca190f3fc6ad434f5970d01";
const std::string HashA = "ca978112ca1bbdcafac231b39a23dc4da786eff8147c4e72b9807785afee48bb";
const std::string HashB = "3e23e8160039594a33894f6564e1b1348bbd7a0088d42c4acb73eeaed59c009d";
const std::string HashKopie = "eb2fa324263845e55ef68be67afee2df6d9b97fee97c0eb2d5c53950d4495ebc";
// The set's check record lists the files it wrote, not x.dat, which it left.
const Bestand Nachher{{"a.dat", "neu a"},
                      {"b.dat", "neu b"},
                      {"x.dat", "bleibt"},
                      {"pruefsummen.sha256", HashNeuA + "  a.dat\n" + HashNeuB + "  b.dat\n"}};

std::string Protokoll(const std::string& zustand, const std::string& eintraege, int anzahl) {
    return "Spindora-Aenderungssatz 1\n" + zustand + "\n" + eintraege + "ende " + std::to_string(anzahl) + "\n";
}

}  // namespace

TEST(Aenderungssatz, LandetGanz) {
    TempOrdner ordner;
    Anlegen(ordner.Pfad(), Vorher);
    Aenderungssatz satz(ordner.Pfad(), Testnamen);
    satz.Schreiben("b.dat", "erst", MeldungB);
    satz.Entfernen("a.dat");
    Vormerken(satz);  // the later entry of a name replaces the earlier one
    satz.Entfernen("fehlt.dat");
    EXPECT_TRUE(satz.Festschreiben());
    EXPECT_EQ(Lesen(ordner.Pfad()), Nachher);
    // The set is empty once it has landed: landing it again changes nothing,
    // not even a file written since.
    Anlegen(ordner.Pfad(), {{"b.dat", "danach"}});
    EXPECT_TRUE(satz.Festschreiben()) << "an empty set changes nothing";
    Bestand danach = Nachher;
    danach["b.dat"] = "danach";
    EXPECT_EQ(Lesen(ordner.Pfad()), danach);
}

TEST(Aenderungssatz, UnterordnerUndReste) {
    TempOrdner ordner;
    Anlegen(ordner.Pfad(), {{"sich/1", "<Ordner>"}, {"c.dat", "alt"}, {"c.dat.neu", "Rest"}, {"d.dat", "<Ordner>"}});
    Aenderungssatz satz(ordner.Pfad(), Testnamen);
    satz.Schreiben("sich/1/a.dat", "a", MeldungA);
    satz.Schreiben("sich/2/x/b.dat", "b", MeldungB);  // the sub-folders are made
    satz.Entfernen("c.dat");                          // with what an interrupted save left beside it
    satz.Entfernen("d.dat");                          // a folder at the name stays
    EXPECT_TRUE(satz.Festschreiben());
    // Each folder with a file of the set has its check record; the folder
    // where the set only removed files has none.
    EXPECT_EQ(Lesen(ordner.Pfad()), (Bestand{{"sich", "<Ordner>"},
                                             {"sich/1", "<Ordner>"},
                                             {"sich/1/a.dat", "a"},
                                             {"sich/1/pruefsummen.sha256", HashA + "  a.dat\n"},
                                             {"sich/2", "<Ordner>"},
                                             {"sich/2/x", "<Ordner>"},
                                             {"sich/2/x/b.dat", "b"},
                                             {"sich/2/x/pruefsummen.sha256", HashB + "  b.dat\n"},
                                             {"d.dat", "<Ordner>"}}));

    // A failing set takes the sub-folders it made away again; a file where a
    // sub-folder must go fails the set.
    const Bestand vorher = Lesen(ordner.Pfad());
    satz.Schreiben("sich/3/c.dat", "c", MeldungA);
    satz.Schreiben("d.dat/drin/e.dat", "e", MeldungB);
    satz.Schreiben("sich/1/a.dat/f.dat", "f", MeldungB);
    const Ergebnis fehler = satz.Festschreiben();
    ASSERT_FALSE(fehler);
    EXPECT_EQ(fehler.Text,
              "B kann nicht gesichert werden.\nsich/1/a.dat/f.dat: ein Teil des Weges dorthin ist kein Ordner");
    EXPECT_EQ(Lesen(ordner.Pfad()), vorher);
}

TEST(Aenderungssatz, UngueltigeNamen) {
    TempOrdner ordner;
    Aenderungssatz satz(ordner.Pfad(), Testnamen);
    for (const char* name :
         {"", "/etc/passwd", "../a.dat", "a/../../b", "a//b", "./a", "a b", "a.dat.neu", "aenderungssatz.txt",
          "a\nschreiben b", "geschuetzt.txt", "sich/geschuetzt.dat", "pruefsummen.sha256", "sich/pruefsummen.sha256"}) {
        SCOPED_TRACE(name);
        EXPECT_THROW(satz.Schreiben(name, "x", MeldungA), std::invalid_argument);
        EXPECT_THROW(satz.Entfernen(name), std::invalid_argument);
    }
    // Nothing refused went into the set: it lands without writing anything.
    EXPECT_TRUE(satz.Festschreiben());
    EXPECT_TRUE(Lesen(ordner.Pfad()).empty());
}

// Whatever stands in the way, the set fails as a whole: the folder is exactly
// as it was, and the message of the file that failed says where and why.
TEST(Aenderungssatz, FehlerLaesstDenOrdnerWieVorher) {
    const struct {
        const char* Name;
        Bestand ImWeg;
        std::string Erwartet;  // the message's text
        std::string Titel;
    } faelle[] = {
        {"Ordner an der Datei",
         {{"b.dat", "<Ordner>"}},
         "B kann nicht gesichert werden.\nb.dat: an dieser Stelle steht ein Ordner",
         "Dateifehler"},
        {"Ordner mit Inhalt an der Datei",
         {{"b.dat/x", "1"}},
         "B kann nicht gesichert werden.\nb.dat: an dieser Stelle steht ein Ordner",
         "Dateifehler"},
        {"Ordner an der temporaeren ersten Datei",
         {{"a.dat.neu/x", "1"}},
         "A kann nicht gesichert werden.\na.dat.neu: an dieser Stelle steht ein Ordner",
         "Dateifehler"},
        {"Ordner an der temporaeren Datei",
         {{"b.dat.neu", "<Ordner>"}},
         "B kann nicht gesichert werden.\nb.dat.neu: an dieser Stelle steht ein Ordner",
         "Dateifehler"},
        {"Ordner am Protokoll",
         {{"aenderungssatz.txt.neu", "<Ordner>"}},
         "B kann nicht gesichert werden.\naenderungssatz.txt.neu: an dieser Stelle steht ein Ordner",
         "Dateifehler"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.Name);
        TempOrdner ordner;
        Anlegen(ordner.Pfad(), Vorher);
        Anlegen(ordner.Pfad(), f.ImWeg);
        const Bestand vorher = Lesen(ordner.Pfad());
        Aenderungssatz satz(ordner.Pfad(), Testnamen);
        Vormerken(satz);
        const Ergebnis fehler = satz.Festschreiben();
        ASSERT_FALSE(fehler);
        EXPECT_EQ(fehler.Text, f.Erwartet);
        EXPECT_EQ(fehler.Titel, f.Titel);
        EXPECT_EQ(Lesen(ordner.Pfad()), vorher);
    }
}

TEST(Aenderungssatz, OhneOrdner) {
    TempOrdner ordner;
    Aenderungssatz satz(ordner / "fehlt", Testnamen);
    Vormerken(satz);
    const Ergebnis fehler = satz.Festschreiben();
    ASSERT_FALSE(fehler);
    EXPECT_EQ(fehler.Text, "B kann nicht gesichert werden.\n" + (ordner / "fehlt").string() + ": der Ordner fehlt");
    EXPECT_FALSE(fs::exists(ordner / "fehlt"));
}

// A file-size limit of 200 bytes stops the write of b.dat (300 bytes) but not
// of the record before it: in a child process, with SIGXFSZ ignored, as a full
// disk would. After the limit is gone, the same set lands.
TEST(Aenderungssatz, DateigroessenGrenze) {
    TempOrdner ordner;
    Anlegen(ordner.Pfad(), Vorher);
    const Bestand vorher = Lesen(ordner.Pfad());
    int rohr[2];
    ASSERT_EQ(pipe(rohr), 0);
    const pid_t kind = fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit grenze{200, 200};
        setrlimit(RLIMIT_FSIZE, &grenze);
        Aenderungssatz satz(ordner.Pfad(), Testnamen);
        satz.Schreiben("a.dat", "1234", MeldungA);
        satz.Schreiben("b.dat", std::string(300, 'b'), MeldungB);
        const Ergebnis festgeschrieben = satz.Festschreiben();
        const std::string text = festgeschrieben ? "kein Fehler" : festgeschrieben.Text;
        if (write(rohr[1], text.data(), text.size()) < 0) _exit(2);
        _exit(0);
    }
    close(rohr[1]);
    std::string text;
    char puffer[256];
    for (ssize_t n; (n = read(rohr[0], puffer, sizeof puffer)) > 0;) text.append(puffer, static_cast<std::size_t>(n));
    close(rohr[0]);
    int status = 0;
    waitpid(kind, &status, 0);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(text, "B kann nicht gesichert werden.\nb.dat: die Datei würde größer, als das System erlaubt");
    EXPECT_EQ(Lesen(ordner.Pfad()), vorher);

    Aenderungssatz satz(ordner.Pfad(), Testnamen);
    Vormerken(satz);
    EXPECT_TRUE(satz.Festschreiben());
    EXPECT_EQ(Lesen(ordner.Pfad()), Nachher);
}

// The states an interruption can leave, put right at the next start: a
// committed set is finished from wherever it stopped, an uncommitted one
// discarded.
TEST(Aenderungssatz, VollendenNachUnterbrechung) {
    const std::string eintraege = "schreiben a.dat\nschreiben b.dat\nentfernen c.dat\n";
    const std::string festgeschrieben = Protokoll("festgeschrieben", eintraege, 3);
    const std::string offen = Protokoll("offen", eintraege, 3);
    const struct {
        const char* Name;
        Bestand Ordner;
        Bestand Erwartet;
    } faelle[] = {
        {"nichts offen", Vorher, Vorher},
        {"Absicht halb geschrieben",
         {{"a.dat", "alt a"}, {"aenderungssatz.txt.neu", "Spindora-Aend"}},
         {{"a.dat", "alt a"}}},
        {"offen, nichts angelegt",
         {{"a.dat", "alt a"}, {"c.dat", "alt c"}, {"aenderungssatz.txt", offen}},
         {{"a.dat", "alt a"}, {"c.dat", "alt c"}}},
        {"offen, angelegt",
         {{"a.dat", "alt a"},
          {"a.dat.neu", "neu a"},
          {"b.dat.neu", "ne"},
          {"c.dat", "alt c"},
          {"aenderungssatz.txt", offen}},
         {{"a.dat", "alt a"}, {"c.dat", "alt c"}}},
        {"Festschreiben halb geschrieben",
         {{"a.dat", "alt a"},
          {"a.dat.neu", "neu a"},
          {"b.dat.neu", "neu b"},
          {"c.dat", "alt c"},
          {"aenderungssatz.txt", offen},
          {"aenderungssatz.txt.neu", "Spindora"}},
         {{"a.dat", "alt a"}, {"c.dat", "alt c"}}},
        {"festgeschrieben, nichts umbenannt",
         {{"a.dat", "alt a"},
          {"a.dat.neu", "neu a"},
          {"b.dat.neu", "neu b"},
          {"c.dat", "alt c"},
          {"aenderungssatz.txt", festgeschrieben}},
         {{"a.dat", "neu a"}, {"b.dat", "neu b"}}},
        {"festgeschrieben, halb umbenannt",
         {{"a.dat", "neu a"}, {"b.dat.neu", "neu b"}, {"c.dat", "alt c"}, {"aenderungssatz.txt", festgeschrieben}},
         {{"a.dat", "neu a"}, {"b.dat", "neu b"}}},
        {"festgeschrieben mit Prüfliste, nichts umbenannt",
         {{"a.dat.neu", "neu a"},
          {"pruefsummen.sha256.neu", "Liste"},
          {"aenderungssatz.txt", Protokoll("festgeschrieben", "schreiben a.dat\nschreiben pruefsummen.sha256\n", 2)}},
         {{"a.dat", "neu a"}, {"pruefsummen.sha256", "Liste"}}},
        {"festgeschrieben, nur das Protokoll fehlt noch",
         {{"a.dat", "neu a"}, {"b.dat", "neu b"}, {"aenderungssatz.txt", festgeschrieben}},
         {{"a.dat", "neu a"}, {"b.dat", "neu b"}}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.Name);
        TempOrdner ordner;
        Anlegen(ordner.Pfad(), f.Ordner);
        EXPECT_TRUE(AenderungenVollenden(ordner.Pfad(), Testnamen));
        EXPECT_EQ(Lesen(ordner.Pfad()), f.Erwartet);
    }
}

// The same for a record of this version, which is written only at the
// commit and names each file's hash; the files wait under numbered names in
// the set's folder. The commit's sync of the folder comes before the first
// file is put in place: a file neither in place nor waiting means it never
// completed, and the set goes, unless a file is in place already, which no
// interruption can leave (the start is then refused).
TEST(Aenderungssatz, VollendenNachUnterbrechungZweiteFassung) {
    const std::string satz = "Spindora-Aenderungssatz 2\nfestgeschrieben\nschreiben " + HashNeuA +
                             " a.dat\nschreiben " + HashNeuB + " b.dat\nentfernen c.dat\nende 3\n";
    const std::string verknuepft = "Spindora-Aenderungssatz 2\nfestgeschrieben\nschreiben " + HashKopie +
                                   " sich/k.dat\nschreiben " + HashNeuA + " a.dat\nende 2\n";
    const struct {
        const char* Name;
        Bestand Ordner;
        Bestand Erwartet;
        bool Gelingt = true;
    } faelle[] = {
        {"nichts eingesetzt",
         {{"a.dat", "alt a"},
          {"a.dat.neu", "neu a"},
          {"b.dat.neu", "neu b"},
          {"c.dat", "alt c"},
          {"aenderungssatz.txt", satz}},
         {{"a.dat", "neu a"}, {"b.dat", "neu b"}}},
        {"halb eingesetzt",
         {{"a.dat", "neu a"}, {"b.dat.neu", "neu b"}, {"c.dat", "alt c"}, {"aenderungssatz.txt", satz}},
         {{"a.dat", "neu a"}, {"b.dat", "neu b"}}},
        {"nur das Protokoll fehlt noch",
         {{"a.dat", "neu a"}, {"b.dat", "neu b"}, {"aenderungssatz.txt", satz}},
         {{"a.dat", "neu a"}, {"b.dat", "neu b"}}},
        {"Festschreiben nicht dauerhaft geworden",
         {{"a.dat", "alt a"}, {"a.dat.neu", "neu a"}, {"c.dat", "alt c"}, {"aenderungssatz.txt", satz}},
         {{"a.dat", "alt a"}, {"c.dat", "alt c"}}},
        {"eine wartende Datei mit anderen Bytes",
         {{"a.dat", "alt a"},
          {"a.dat.neu", "neu a"},
          {"b.dat.neu", "neu"},
          {"c.dat", "alt c"},
          {"aenderungssatz.txt", satz}},
         {{"a.dat", "alt a"}, {"c.dat", "alt c"}}},
        {"ein späterer Satz wartet neben dem Protokoll eines früheren",
         {{"a.dat", "neu a"}, {"b.dat", "neu b"}, {"a.dat.neu", "später"}, {"aenderungssatz.txt", satz}},
         {{"a.dat", "neu a"}, {"b.dat", "neu b"}}},
        {"in einen Ordner, den es noch nicht gibt",
         {{"aenderungssatz.1.neu", "Kopie"}, {"a.dat.neu", "neu a"}, {"aenderungssatz.txt", verknuepft}},
         {{"sich", "<Ordner>"}, {"sich/k.dat", "Kopie"}, {"a.dat", "neu a"}}},
        {"wartende Dateien ohne Protokoll",
         {{"a.dat", "alt a"}, {"aenderungssatz.7.neu", "x"}, {"b.dat.neu", "y"}},
         {{"a.dat", "alt a"}}},
        {"eingesetzt und verloren zugleich",
         {{"a.dat", "neu a"}, {"c.dat", "alt c"}, {"aenderungssatz.txt", satz}},
         {{"a.dat", "neu a"}, {"c.dat", "alt c"}, {"aenderungssatz.txt", satz}},
         false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.Name);
        TempOrdner ordner;
        Anlegen(ordner.Pfad(), f.Ordner);
        EXPECT_EQ(static_cast<bool>(AenderungenVollenden(ordner.Pfad(), Testnamen)), f.Gelingt);
        EXPECT_EQ(Lesen(ordner.Pfad()), f.Erwartet);
    }
}

// A record that is damaged or comes from elsewhere is never acted on: the
// folder stays as it is, and the start is refused with a message.
TEST(Aenderungssatz, FremdesProtokoll) {
    const struct {
        const char* Name;
        std::string Protokoll;
    } faelle[] = {
        {"abgeschnitten", Protokoll("festgeschrieben", "schreiben a.dat\n", 1).substr(0, 50)},
        {"Anzahl falsch", Protokoll("festgeschrieben", "schreiben a.dat\n", 2)},
        {"unbekannter Zustand", Protokoll("fertig", "schreiben a.dat\n", 1)},
        {"unbekannte Art", Protokoll("festgeschrieben", "kopieren a.dat\n", 1)},
        {"aus dem Ordner hinaus", Protokoll("festgeschrieben", "entfernen ../aussen.dat\n", 1)},
        {"absoluter Weg", Protokoll("festgeschrieben", "entfernen /tmp/aussen.dat\n", 1)},
        {"temporaerer Name", Protokoll("festgeschrieben", "entfernen a.dat.neu\n", 1)},
        {"das Protokoll selbst", Protokoll("festgeschrieben", "entfernen aenderungssatz.txt\n", 1)},
        {"ein Name, den der Ordner nicht erlaubt",
         Protokoll("festgeschrieben", "schreiben a.dat\nentfernen geschuetzt.txt\n", 2)},
        {"in einem Unterordner, den der Ordner nicht erlaubt",
         Protokoll("festgeschrieben", "schreiben a.dat\nschreiben geschuetzt/a.dat\n", 2)},
        {"eine Prüfliste in einem Ordner ohne eine Datei des Satzes",
         Protokoll("festgeschrieben", "schreiben a.dat\nschreiben sich/pruefsummen.sha256\n", 2)},
        {"andere Kopfzeile", "Spindora-Aenderungssatz 3\nfestgeschrieben\nentfernen a.dat\nende 1\n"},
        {"zweite Fassung ohne Hash", "Spindora-Aenderungssatz 2\nfestgeschrieben\nschreiben a.dat\nende 1\n"},
        {"zweite Fassung offen", "Spindora-Aenderungssatz 2\noffen\nentfernen a.dat\nende 1\n"},
        {"leer", ""},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.Name);
        TempOrdner ordner;
        Anlegen(ordner.Pfad(), {{"a.dat", "alt a"},
                                {"a.dat.neu", "neu a"},
                                {"geschuetzt.txt", "bleibt"},
                                {"geschuetzt/a.dat.neu", "bleibt"},
                                {"aenderungssatz.txt", f.Protokoll}});
        const Bestand vorher = Lesen(ordner.Pfad());
        const Ergebnis fehler = AenderungenVollenden(ordner.Pfad(), Testnamen);
        ASSERT_FALSE(fehler);
        EXPECT_EQ(fehler.Text,
                  "Eine unterbrochene Sicherung kann nicht abgeschlossen werden.\n"
                  "aenderungssatz.txt: die Datei ist beschädigt");
        EXPECT_EQ(fehler.Titel, "Dateifehler");
        EXPECT_TRUE(SatzBeschaedigt(ordner.Pfad(), Testnamen));
        EXPECT_EQ(Lesen(ordner.Pfad()), vorher);
        // A set waits for the folder to be put right, too.
        Aenderungssatz satz(ordner.Pfad(), Testnamen);
        Vormerken(satz);
        ASSERT_FALSE(satz.Festschreiben());
        EXPECT_EQ(Lesen(ordner.Pfad()), vorher);
    }
}

// A damaged record set aside is kept as it was, under a name of its own;
// the folder then opens as its files stand.
TEST(Aenderungssatz, BeschaedigtesProtokollBeiseitelegen) {
    TempOrdner ordner;
    const std::string kaputt = Protokoll("festgeschrieben", "entfernen ../x\n", 1);
    Anlegen(ordner.Pfad(), {{"a.dat", "alt a"}, {"a.dat.neu", "neu a"}, {"aenderungssatz.txt", kaputt}});
    for (const std::string name : {"aenderungssatz-beschaedigt.txt", "aenderungssatz-beschaedigt-2.txt"}) {
        SCOPED_TRACE(name);
        Anlegen(ordner.Pfad(), {{"aenderungssatz.txt", kaputt}});
        ASSERT_FALSE(AenderungenVollenden(ordner.Pfad(), Testnamen));
        ASSERT_TRUE(SatzBeschaedigt(ordner.Pfad(), Testnamen));
        const Wertergebnis<std::string> beiseite = SatzBeiseitelegen(ordner.Pfad());
        ASSERT_TRUE(beiseite) << beiseite.Text;
        EXPECT_EQ(beiseite.Wert(), name);
        EXPECT_TRUE(AenderungenVollenden(ordner.Pfad(), Testnamen));
        EXPECT_FALSE(SatzBeschaedigt(ordner.Pfad(), Testnamen));
    }
    // The data file as it stood; a temporary file is none, and the start
    // after the record was set aside removes it.
    EXPECT_EQ(Lesen(ordner.Pfad()), (Bestand{{"a.dat", "alt a"},
                                             {"aenderungssatz-beschaedigt.txt", kaputt},
                                             {"aenderungssatz-beschaedigt-2.txt", kaputt}}));
}

// The check record of a folder follows the sets that write there: a file
// written gets the hash of its new bytes, one removed loses its line, the
// others keep theirs, an emptied record goes, one that cannot be read is
// begun afresh; and sha256sum accepts every record and its files.
TEST(Aenderungssatz, PruefsummenFolgenDenDateien) {
    TempOrdner ordner;
    const struct {
        const char* Name;
        std::function<void(Aenderungssatz&)> Vormerken;
        std::optional<std::string> Liste;  // the record afterwards; nothing: no record
    } schritte[] = {
        {"a und b geschrieben",
         [](Aenderungssatz& s) {
             s.Schreiben("a.dat", "a", MeldungA);
             s.Schreiben("b.dat", "b", MeldungB);
         },
         HashA + "  a.dat\n" + HashB + "  b.dat\n"},
        {"a neu, b bleibt", [](Aenderungssatz& s) { s.Schreiben("a.dat", "neu a", MeldungA); },
         HashNeuA + "  a.dat\n" + HashB + "  b.dat\n"},
        {"b entfernt", [](Aenderungssatz& s) { s.Entfernen("b.dat"); }, HashNeuA + "  a.dat\n"},
        {"a entfernt", [](Aenderungssatz& s) { s.Entfernen("a.dat"); }, std::nullopt},
        {"b neben einer unlesbaren Liste",
         [&](Aenderungssatz& s) {
             Anlegen(ordner.Pfad(), {{"a.dat", "neu a"}, {"pruefsummen.sha256", "kaputt"}});
             s.Schreiben("b.dat", "neu b", MeldungB);
         },
         HashNeuB + "  b.dat\n"},
    };
    for (const auto& schritt : schritte) {
        SCOPED_TRACE(schritt.Name);
        Aenderungssatz satz(ordner.Pfad(), Testnamen);
        schritt.Vormerken(satz);
        ASSERT_TRUE(satz.Festschreiben());
        const Bestand b = Lesen(ordner.Pfad());
        if (!schritt.Liste) {
            EXPECT_FALSE(b.count("pruefsummen.sha256"));
            continue;
        }
        EXPECT_EQ(b.count("pruefsummen.sha256") ? b.at("pruefsummen.sha256") : "", *schritt.Liste);
        const std::string aufruf =
            "cd '" + ordner.Pfad().string() + "' && sha256sum --check --strict --quiet pruefsummen.sha256";
        EXPECT_EQ(std::system(aufruf.c_str()), 0);
    }
}

// What a call read is checked against the record once, and serves a set of
// the same call in place of a second read only while the file at the name is
// still the one read: a file put there since (the same size, another node)
// is compared by its bytes and written.
TEST(Aenderungssatz, GelesenesGiltNurFuerDieGeleseneDatei) {
    TempOrdner ordner;
    Anlegen(ordner.Pfad(),
            {{"a.dat", "a"}, {"b.dat", "x"}, {"pruefsummen.sha256", HashA + "  a.dat\n" + HashB + "  b.dat\n"}});
    Pruefstelle pruefstelle(ordner.Pfad());
    for (const char* name : {"a.dat", "b.dat", "b.dat"}) {
        const Gelesen g = DateiEinlesen(ordner / name);
        ASSERT_TRUE(g);
        pruefstelle.Gelesen(name, *g.Inhalt, g.Kennung);
    }
    // b.dat is not what the record says, and is named once.
    EXPECT_EQ(pruefstelle.NeueAbweichungen(), std::vector<std::string>{"b.dat"});
    EXPECT_TRUE(pruefstelle.NeueAbweichungen().empty());

    Aenderungssatz gleich(ordner.Pfad(), Testnamen, &pruefstelle);
    gleich.Schreiben("a.dat", "a", MeldungA);
    ASSERT_TRUE(gleich.Festschreiben());
    EXPECT_TRUE(gleich.Unveraendert());

    // Another file of the same size at the name, as another program would put it.
    Anlegen(ordner.Pfad(), {{"anders", "b"}});
    fs::rename(ordner / "anders", ordner / "a.dat");
    Aenderungssatz wieder(ordner.Pfad(), Testnamen, &pruefstelle);
    wieder.Schreiben("a.dat", "a", MeldungA);
    ASSERT_TRUE(wieder.Festschreiben());
    EXPECT_FALSE(wieder.Unveraendert());
    EXPECT_EQ(Lesen(ordner.Pfad()).at("a.dat"), "a");
}

// A sub-folder that is a link to elsewhere is never followed: a set does not
// write through it, and a committed set is finished without it.
TEST(Aenderungssatz, VerknuepfterUnterordner) {
    TempOrdner ordner, aussen;
    Anlegen(aussen.Pfad(), {{"a.dat", "aussen"}, {"a.dat.neu", "aussen neu"}});
    fs::create_directory_symlink(aussen.Pfad(), ordner / "sich");
    Anlegen(ordner.Pfad(), {{"b.dat.neu", "neu b"},
                            {"aenderungssatz.txt", Protokoll("festgeschrieben",
                                                             "entfernen sich/a.dat\nschreiben sich/a.dat\n"
                                                             "entfernen fehlt/x.dat\nschreiben b.dat\n",
                                                             4)}});
    EXPECT_TRUE(AenderungenVollenden(ordner.Pfad(), Testnamen));
    EXPECT_EQ(Lesen(aussen.Pfad()), (Bestand{{"a.dat", "aussen"}, {"a.dat.neu", "aussen neu"}}));
    EXPECT_TRUE(fs::is_symlink(ordner / "sich"));
    fs::remove(ordner / "sich");
    EXPECT_EQ(Lesen(ordner.Pfad()), (Bestand{{"b.dat", "neu b"}}));
    fs::create_directory_symlink(aussen.Pfad(), ordner / "sich");

    Aenderungssatz hinein(ordner.Pfad(), Testnamen);
    hinein.Schreiben("sich/b.dat", "x", MeldungA);
    const Ergebnis verweigert = hinein.Festschreiben();
    ASSERT_FALSE(verweigert);
    EXPECT_EQ(verweigert.Text,
              "A kann nicht gesichert werden.\nsich/b.dat: ein Teil des Weges dorthin ist kein Ordner");
    EXPECT_EQ(Lesen(aussen.Pfad()), (Bestand{{"a.dat", "aussen"}, {"a.dat.neu", "aussen neu"}}));
}

TEST(Aenderungssatz, Systemgruende) {
    EXPECT_EQ(Systemgrund(ENOSPC), "kein Platz mehr auf dem Datenträger");
    EXPECT_EQ(Systemgrund(EROFS), "der Datenträger ist schreibgeschützt");
    EXPECT_EQ(Systemgrund(EACCES), "keine Berechtigung");
    EXPECT_EQ(Systemgrund(EISDIR), "an dieser Stelle steht ein Ordner");
}
