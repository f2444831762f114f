// The data files under damage and failure: the exact messages, what a record
// keeps after a failed read, a failed save that keeps the previous file, and
// clearing an old simulation.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <stdexcept>

#include <sys/stat.h>

#include "Bytebauer.h"
#include "Landen.h"
#include "persistence/Datendateien.h"
#include "support/Meldungsrekorder.h"
#include "support/TempOrdner.h"

namespace fs = std::filesystem;

namespace {

// Feeds damaged, missing, oversized and overlong files to the readers and makes saves fail on
// purpose, then checks the exact message and what is left of the record or the old file. Valid
// files are first produced through Landen; Schaeden supplies ways to alter their bytes, each tried
// in a fresh TempOrdner, and GenauEine checks the single message. SchnappschussLesen differs:
// errors in the content come back as a flag, without a message. An unregistered class name leaves
// the other readers as an exception, while StartdatenLesen turns it into a message. The last tests
// deal with change sets that fail, succeed or delete.
std::string Inhalt(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

void GenauEine(const Meldungsrekorder& m, const std::string& text, const std::string& titel, Symbol symbol) {
    // Protects the accesses to Liste[0] below. A failed ASSERT leaves just this helper; the
    // calling test goes on.
    ASSERT_EQ(m.Liste.size(), 1u);
    EXPECT_EQ(m.Liste[0].Text, text);
    EXPECT_EQ(m.Liste[0].Titel, titel);
    EXPECT_EQ(m.Liste[0].Icon, symbol);
    EXPECT_EQ(m.Liste[0].Buttons, Knoepfe::Ok);
}

// Variants of a valid file: the documented damages.
struct Schaden {
    const char* name;
    // Takes the valid file by value and returns the altered copy, so one set of bytes serves all
    // cases.
    std::function<std::string(std::string)> anwenden;
    bool bisZumEnde = false;  // every value was read before the damage
};

// The offsets fit all three kinds of single file, which begin alike: header in bytes 0 to 4, the
// bracket at 5, the name length at 6 to 9, the name from 10. A cut at 12 thus leaves two letters
// of the name. The cut at 40 falls inside the second value of a parameter record, and inside the
// first text length of the start file.
std::vector<Schaden> Schaeden() {
    // The inner lambda copies n, because it is called long after kuerzen has returned.
    auto kuerzen = [](std::size_t n) { return [n](std::string s) { return s.substr(0, n); }; };
    return {
        {"leer", kuerzen(0)},
        {"nur Kopf", kuerzen(5)},
        {"im Namen abgeschnitten", kuerzen(12)},
        {"in den Basisdaten abgeschnitten", kuerzen(29)},
        {"in den Werten abgeschnitten", kuerzen(40)},
        {"ohne schliessende Klammer",
         [](std::string s) {
             // The data stay complete and just the last byte is lost; the readers must still
             // report an error, although the values have all arrived.
             s.pop_back();
             return s;
         },
         true},
        {"falsche schliessende Klammer",
         [](std::string s) {
             s.back() = ')';
             return s;
         },
         true},
        {"falsche Marke statt [",
         [](std::string s) {
             // Byte 5 is the opening bracket, the first byte after the header.
             s[5] = 0x02;
             return s;
         }},
        {"riesige Namenslaenge", [](std::string s) { return s.replace(6, 4, "\xF0\xFF\xFF\x7F"); }},
        {"Name laenger als der Puffer",
         [](std::string s) { return s.replace(6, 4, std::string("\x80\x00\x00\x00", 4)); }},
    };
}

}  // namespace

TEST(Datendateien, BeschaedigteSpielleitungsdatei) {
    TSLParameter gut{LeerFuerLeser{}};
    Fuellen(gut, 1);
    TempOrdner quelle;
    Meldungsrekorder stumm;
    ASSERT_TRUE(Landen(quelle.Pfad(), stumm, [&](Aenderungssatz& satz) { SLDateiVormerken(satz, gut, 0); }));
    const std::string datei = Inhalt(quelle / "leitung0.dat");
    for (const Schaden& s : Schaeden()) {
        SCOPED_TRACE(s.name);
        TempOrdner ordner;
        // Written as number 0 and read as number 2: the file name comes from the argument, and the
        // content does not depend on it.
        ordner.Schreiben("leitung2.dat", s.anwenden(datei));
        TSLParameter sl{LeerFuerLeser{}};
        Fuellen(sl, 2000);
        // Keeps the pattern from start 2000. It differs from that of gut, so the check of Reserve
        // can tell old values from values read.
        const TSLParameter vorher = sl;
        Meldungsrekorder m;
        SLDateiLesen(ordner.Pfad(), sl, 2, m);
        GenauEine(m, "Lesefehler in Spielleitungsdatei.", "Fehler", Symbol::Ausrufezeichen);
        // Unless the damage lies behind the data, the tail of the record was
        // never reached and keeps its old values.
        EXPECT_EQ(std::memcmp(sl.Reserve, (s.bisZumEnde ? gut : vorher).Reserve, sizeof sl.Reserve), 0);
    }
}

TEST(Datendateien, AbgeschnitteneDateiLiestBisZumFehler) {
    TempOrdner ordner;
    Meldungsrekorder m;
    TSLParameter gut{LeerFuerLeser{}};
    Fuellen(gut, 1);
    ASSERT_TRUE(Landen(ordner.Pfad(), m, [&](Aenderungssatz& satz) { SLDateiVormerken(satz, gut, 1); }));
    // Cut inside Periodenverlauf: the block before it is read, what follows
    // keeps the values of the work record.
    ordner.Schreiben("leitung1.dat", Inhalt(ordner / "leitung1.dat").substr(0, 1000));
    // The cut at 1000 lies past the block, which ends at 34 + 59 * 4 = 270. The remaining 730
    // bytes hold 182 whole values of Periodenverlauf and half of another.
    TSLParameter sl{LeerFuerLeser{}};
    Fuellen(sl, 3000);
    const TSLParameter vorher = sl;
    EXPECT_FALSE(SLDateiLesen(ordner.Pfad(), sl, 1, m));
    GenauEine(m, "Lesefehler in Spielleitungsdatei.", "Fehler", Symbol::Ausrufezeichen);
    EXPECT_EQ(sl.IniNummer, gut.IniNummer);
    // Compares the base part alone, 59 values, as raw memory; the derived record continues behind
    // it with fields that were not all read.
    EXPECT_EQ(std::memcmp(static_cast<TSLBlock*>(&sl), static_cast<const TSLBlock*>(&gut), sizeof(TSLBlock)), 0);
    // Compared through Bits because this value is a NaN: it has pattern number 101, and 101 % 4 =
    // 1 gives a signalling one, which == would call unequal to itself. The first element was read;
    // the last one, checked next, lies far behind the cut.
    EXPECT_EQ(Bits(sl.Periodenverlauf[0][0][0]), Bits(gut.Periodenverlauf[0][0][0]));
    EXPECT_EQ(Bits(sl.Periodenverlauf[7][11][5]), Bits(vorher.Periodenverlauf[7][11][5]));
    EXPECT_EQ(std::memcmp(&sl.Altanlagenblock, &vorher.Altanlagenblock, sizeof(TSLBlock)), 0);
}

TEST(Datendateien, BeschaedigteUnternehmensUndStartdatei) {
    TempOrdner quelle;
    Meldungsrekorder stumm;
    TUNParameter un{LeerFuerLeser{}};
    Fuellen(un);
    ASSERT_TRUE(Landen(quelle.Pfad(), stumm, [&](Aenderungssatz& satz) { UNDateiVormerken(satz, un, 2, 1); }));
    // The name has eight letters, which gives the length word 08 00 00 00 that the check below
    // looks for before the damages rely on its place.
    const TPeriodenData d{3, 1, 2, true, "Dozentin", "Ort"};
    ASSERT_TRUE(Landen(quelle.Pfad(), stumm, [&](Aenderungssatz& satz) { StartdatenVormerken(satz, d); }));
    const std::string undatei = Inhalt(quelle / "untern21.dat");
    const std::string startdatei = Inhalt(quelle / "start.dat");
    // The lecturer's name length stands at byte 37 of the start file.
    ASSERT_EQ(startdatei.substr(37, 4), std::string("\x08\x00\x00\x00", 4));
    for (const Schaden& s : Schaeden()) {
        SCOPED_TRACE(s.name);
        TempOrdner ordner;
        ordner.Schreiben("untern21.dat", s.anwenden(undatei));
        Meldungsrekorder m;
        TUNParameter gelesen{LeerFuerLeser{}};
        EXPECT_FALSE(UNDateiLesen(ordner.Pfad(), gelesen, 2, 1, m));
        GenauEine(m, "Lesefehler in Unternehmensdatei.", "Fehler", Symbol::Ausrufezeichen);
    }
    // A list of its own, because the two damages added here aim at the texts of the start file and
    // their offsets mean something else in a company file.
    auto schaeden = Schaeden();
    schaeden.push_back(
        {"Textlaenge ueber das Dateiende", [](std::string s) { return s.replace(37, 4, "\xFF\xFF\xFF\x7F"); }});
    // The first text starts at byte 41, after its length, so a cut at 44 leaves three of its eight
    // letters.
    schaeden.push_back({"im Text abgeschnitten", [](std::string s) { return s.substr(0, 44); }});
    for (const Schaden& s : schaeden) {
        SCOPED_TRACE(s.name);
        TempOrdner ordner;
        ordner.Schreiben("start.dat", s.anwenden(startdatei));
        Meldungsrekorder m;
        TPeriodenData start;
        EXPECT_FALSE(StartdatenLesen(ordner.Pfad(), start, m));
        // Damaged start data are shown with Symbol::Fehler, whereas a damaged company or
        // game-leader file gets the exclamation mark.
        GenauEine(m, "Lesefehler in Startdatei.", "Fehler", Symbol::Fehler);
    }
}

// A file that cannot be opened: the message alone when it is missing; for
// anything else at its name (never opened for reading, so a pipe does not
// make the reader wait) the message and a line with the name and what
// stands there. A file far beyond any data file's size is not read at all.
TEST(Datendateien, DateiFehltOderIstKeineDatei) {
    const struct {
        const char* Name;
        // Puts the obstacle at the given path; for the missing file it does nothing.
        std::function<void(const fs::path&)> Anlegen;
        std::string Grund;  // the second line after "name: "; empty: no second line
    } faelle[] = {
        {"fehlt", [](const fs::path&) {}, ""},
        {"Ordner", [](const fs::path& p) { fs::create_directory(p); }, "das ist ein Ordner, keine Datei"},
        {"FIFO", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); },
         "das ist eine benannte Pipe (FIFO), keine Datei"},
        {"1 GB, dünn",
         [](const fs::path& p) {
             std::ofstream(p).put('x');
             // Enlarging the file sets its size to 2^30 = 1073741824 bytes without writing them;
             // where the file system supports sparse files, hardly any disk space is used. The
             // limit named in the message is 2^20.
             fs::resize_file(p, 1u << 30);
         },
         "die Datei ist mit 1073741824 Bytes zu groß (gelesen werden Dateien bis 1048576 Bytes)"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.Name);
        TempOrdner ordner;
        // The same obstacle stands at all four names, so one round covers all four readers.
        for (const char* n : {"leitung3.dat", "untern43.dat", "start.dat", "temp.dat"}) fall.Anlegen(ordner / n);
        // Appends the second line with file name and reason; an empty Grund leaves the message
        // alone, as for the missing file.
        const auto mit = [&](const std::string& text, const char* datei) {
            return fall.Grund.empty() ? text : text + "\n" + datei + ": " + fall.Grund;
        };
        Meldungsrekorder m1, m2, m3, m4;
        TSLParameter sl{LeerFuerLeser{}};
        Fuellen(sl);
        const TSLParameter vorher = sl;
        EXPECT_FALSE(SLDateiLesen(ordner.Pfad(), sl, 3, m1));
        GenauEine(m1, mit("Spielleitungsdatei kann nicht geöffnet werden.", "leitung3.dat"), "Fehler",
                  Symbol::Ausrufezeichen);
        // With nothing opened, no part of the record may have been touched.
        EXPECT_TRUE(Gleich(sl, vorher));
        TUNParameter un{LeerFuerLeser{}};
        EXPECT_FALSE(UNDateiLesen(ordner.Pfad(), un, 4, 3, m2));
        GenauEine(m2, mit("Unternehmensdatei 'untern43.dat' kann nicht geöffnet werden.", "untern43.dat"), "Fehler",
                  Symbol::Ausrufezeichen);
        TPeriodenData d;
        EXPECT_FALSE(StartdatenLesen(ordner.Pfad(), d, m3));
        GenauEine(m3, mit("Startdatei 'start.dat' kann nicht geöffnet werden.", "start.dat"), "Fehler", Symbol::Fehler);
        // An empty result means that the snapshot could not be opened. One that opens but has bad
        // content gives a result with Lesefehler set instead.
        EXPECT_FALSE(SchnappschussLesen(ordner.Pfad(), 2, m4));
        GenauEine(m4, mit("Spielleitungsdatei kann nicht geöffnet werden.", "temp.dat"), "Dateifehler", Symbol::Fehler);
    }
}

// Bytes after a complete record: the record is read whole, and the message
// says how many bytes more the file holds.
TEST(Datendateien, UeberzaehligeBytesMitWarnung) {
    TempOrdner ordner;
    Meldungsrekorder still;
    TUNParameter un{LeerFuerLeser{}};
    Fuellen(un);
    const TPeriodenData d{3, 1, 2, true, "Dozentin", "Ort"};
    // Both files are noted in one set and written by one call of Landen.
    ASSERT_TRUE(Landen(ordner.Pfad(), still, [&](Aenderungssatz& satz) {
        UNDateiVormerken(satz, un, 1, 1);
        StartdatenVormerken(satz, d);
    }));
    // Lengthens each file by zero bytes behind its closing bracket: seven for the company, one for
    // the start data. The counts return in the expected messages.
    for (const auto& [datei, mehr] : {std::pair{"untern11.dat", 7}, std::pair{"start.dat", 1}})
        ordner.Schreiben(datei, Inhalt(ordner / datei) + std::string(static_cast<std::size_t>(mehr), '\0'));
    const auto warnung = [](const std::string& datei, const std::string& mehr) {
        return "Die Datei '" + datei + "' ist " + mehr +
               " Bytes länger als ihr Datensatz. Der Datensatz ist vollständig und wird gelesen, der Rest nicht; die "
               "nächste Sicherung schreibt die Datei in ihrer richtigen Länge.";
    };
    TUNParameter gelesen{LeerFuerLeser{}};
    Meldungsrekorder m1, m2;
    // The result is true although a message appears: surplus bytes are a warning, not a read
    // error.
    EXPECT_TRUE(UNDateiLesen(ordner.Pfad(), gelesen, 1, 1, m1));
    EXPECT_TRUE(Gleich(gelesen, un));
    GenauEine(m1, warnung("untern11.dat", "7"), "Dateifehler", Symbol::Ausrufezeichen);
    TPeriodenData start;
    EXPECT_TRUE(StartdatenLesen(ordner.Pfad(), start, m2));
    EXPECT_EQ(start.Dozent, "Dozentin");
    GenauEine(m2, warnung("start.dat", "1"), "Dateifehler", Symbol::Ausrufezeichen);
}

TEST(Datendateien, UnregistrierteKlasseWirdAlsFehlerGeworfen) {
    TempOrdner ordner;
    Bytebauer e;
    // The frame is well formed and just the class name is unknown, so the readers fail on the name
    // and not on broken bytes.
    e.Kopf().Auf("TSLParameterX").W32(1).W16(0).Zu();
    ordner.Schreiben("leitung0.dat", e.b);
    ordner.Schreiben("untern00.dat", e.b);
    // In a snapshot the byte 2 for a full object comes before the frame, and the header stands
    // once at the front, hence substr(5).
    ordner.Schreiben("temp.dat", Bytebauer().Kopf().B(2).Zeichen(e.b.substr(5)).b);
    ordner.Schreiben("start.dat", e.b);
    const std::string text = "Attempt to stream unregistered type 'TSLParameterX'";
    Meldungsrekorder m;
    TSLParameter sl{LeerFuerLeser{}};
    TUNParameter un{LeerFuerLeser{}};
    // Wrapped as functions without a result, so that one loop can check the same exception for all
    // three readers.
    const std::function<void()> leser[] = {
        [&] { SLDateiLesen(ordner.Pfad(), sl, 0, m); },
        [&] { UNDateiLesen(ordner.Pfad(), un, 0, 0, m); },
        [&] { SchnappschussLesen(ordner.Pfad(), 1, m); },
    };
    for (const auto& lesen : leser) {
        try {
            lesen();
            // Reached when nothing was thrown; without it, a reader that returned quietly would
            // pass.
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& f) {
            EXPECT_EQ(std::string(f.what()), text);
        }
    }
    EXPECT_TRUE(m.Liste.empty());
    // The start data cannot be used either; the continuation is refused.
    TPeriodenData d;
    EXPECT_FALSE(StartdatenLesen(ordner.Pfad(), d, m));
    GenauEine(m, "Lesefehler in Startdatei.", "Fehler", Symbol::Fehler);
}

TEST(Datendateien, BeschaedigterSchnappschuss) {
    TSLParameter sl{LeerFuerLeser{}};
    TUNParameter a{LeerFuerLeser{}}, b{LeerFuerLeser{}};
    Fuellen(sl, 1);
    Fuellen(a, 2);
    Fuellen(b, 3);
    TempOrdner quelle;
    Meldungsrekorder stumm;
    const TUNParameter* zwei[] = {&a, &b};
    ASSERT_TRUE(Landen(quelle.Pfad(), stumm, [&](Aenderungssatz& satz) { SchnappschussVormerken(satz, sl, zwei); }));
    const std::string datei = Inhalt(quelle / "temp.dat");
    // Offsets: header 5, then 1 + 3574 for the game leader, 1 + 1178 per company.
    const std::size_t firma1 = 5 + 3575 + 1179;
    struct Fall {
        const char* name;
        std::string daten;
        // What is expected to be present after reading. An object read before the error stays
        // available, so spielleitung and firma0 can be true together with lesefehler.
        bool spielleitung, firma0, firma1, lesefehler;
    };
    // The second company starts at byte 5 + 3575 + 1179 = 4759, and most cases replace what stands
    // there. Number 1 is the game leader and so the wrong type, number 7 was never given out, and
    // number 2 is the first company and valid. A null pointer leaves the slot empty without an
    // error. In the last case a company stands first, and then nothing at all is taken over, not
    // even that company.
    const Fall faelle[] = {
        {"leer", "", false, false, false, true},
        {"nur Kopf", datei.substr(0, 5), false, false, false, true},
        {"zweite Firma abgeschnitten", datei.substr(0, firma1 + 500), true, true, false, true},
        {"zweite Firma verweist auf die Spielleitung", datei.substr(0, firma1) + Bytebauer().B(1).W32(1).b, true, true,
         false, true},
        {"zweite Firma verweist auf Nummer 7", datei.substr(0, firma1) + Bytebauer().B(1).W32(7).b, true, true, false,
         true},
        {"zweite Firma wiederholt die erste", datei.substr(0, firma1) + Bytebauer().B(1).W32(2).b, true, true, true,
         false},
        {"zweite Firma fehlt (Nullzeiger)", datei.substr(0, firma1) + Bytebauer().B(0).b, true, true, false, false},
        {"unbekannte Marke", datei.substr(0, firma1) + Bytebauer().B(9).b, true, true, false, true},
        {"Firma an der Stelle der Spielleitung", Bytebauer().Kopf().b + datei.substr(5 + 3575), false, false, false,
         true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TempOrdner ordner;
        ordner.Schreiben("temp.dat", f.daten);
        Meldungsrekorder m;
        auto s = SchnappschussLesen(ordner.Pfad(), 2, m);
        // Even an empty file gives a result; the caller has to look at Lesefehler.
        ASSERT_TRUE(s);
        EXPECT_TRUE(m.Liste.empty());
        EXPECT_EQ(s->Lesefehler, f.lesefehler);
        // There are as many slots as companies asked for, however early the reading stopped.
        ASSERT_EQ(s->Firmen.size(), 2u);
        EXPECT_EQ(bool(s->Spielleitung), f.spielleitung);
        EXPECT_EQ(bool(s->Firmen[0]), f.firma0);
        EXPECT_EQ(bool(s->Firmen[1]), f.firma1);
        if (s->Spielleitung) {
            EXPECT_TRUE(Gleich(*s->Spielleitung, sl));
        }
        if (s->Firmen[0]) {
            EXPECT_TRUE(Gleich(*s->Firmen[0], a));
        }
        if (s->Firmen[1]) {
            // Compared with a, not b: the one case that fills this slot is the reference back to
            // the first company.
            EXPECT_TRUE(Gleich(*s->Firmen[1], a));
        }
    }
}

// A save that cannot be completed shows its message and leaves the previous
// file exactly as it was; no temporary file stays behind. A file written in a
// set of its own: its failure shows the file's message and, on a line of its
// own, where and why.
TEST(Datendateien, FehlgeschlagenesSichernBehaeltAlteDatei) {
    TSLParameter sl{LeerFuerLeser{}};
    TUNParameter un{LeerFuerLeser{}};
    Fuellen(sl);
    Fuellen(un);
    const TPeriodenData d{2, 1, 1, false, "a", "b"};
    const TUNParameter* firmen[] = {&un};
    // Each case runs through the same three obstacles below; text and symbol are what the message
    // must show for this file.
    struct Fall {
        const char* datei;
        std::function<void(Aenderungssatz&)> vormerken;
        std::string text;
        Symbol symbol;
    };
    const Fall faelle[] = {
        {"leitung1.dat", [&](Aenderungssatz& satz) { SLDateiVormerken(satz, sl, 1); },
         "Spielleitungsdaten können nicht gesichert werden.", Symbol::Ausrufezeichen},
        {"untern31.dat", [&](Aenderungssatz& satz) { UNDateiVormerken(satz, un, 3, 1); },
         "Unternehmensdaten können nicht gesichert werden.", Symbol::Ausrufezeichen},
        {"start.dat", [&](Aenderungssatz& satz) { StartdatenVormerken(satz, d); },
         "Startdaten können nicht gesichert werden.", Symbol::Fehler},
        {"temp.dat", [&](Aenderungssatz& satz) { SchnappschussVormerken(satz, sl, firmen); },
         "Spielleitungsdaten können nicht gesichert werden.", Symbol::Fehler},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.datei);
        TempOrdner ordner;
        Meldungsrekorder m;
        const std::string ordnerImWeg = ": an dieser Stelle steht ein Ordner";
        {
            SCOPED_TRACE("Ordner fehlt");
            // The set is aimed at a folder that does not exist, so the message names the whole
            // path of that folder and not a single file.
            EXPECT_FALSE(Landen(ordner / "fehlt", m, f.vormerken));
            GenauEine(m, f.text + "\n" + (ordner / "fehlt").string() + ": der Ordner fehlt", "Dateifehler", f.symbol);
        }
        {
            SCOPED_TRACE("Ordner an der Stelle der Datei");
            m.Liste.clear();
            fs::create_directory(ordner / f.datei);
            // The content makes the folder one that a plain remove would refuse to delete.
            ordner.Schreiben(std::string(f.datei) + "/drin", "x");
            EXPECT_FALSE(Landen(ordner.Pfad(), m, f.vormerken));
            GenauEine(m, f.text + "\n" + f.datei + ordnerImWeg, "Dateifehler", f.symbol);
            EXPECT_TRUE(fs::is_directory(ordner / f.datei));
            // Clears the way, since the next part needs an ordinary file at this name.
            fs::remove_all(ordner / f.datei);
        }
        {
            SCOPED_TRACE("alte Datei bleibt");
            m.Liste.clear();
            ordner.Schreiben(f.datei, "alter Stand");
            // Something that cannot be replaced stands where the new file is
            // written first.
            const fs::path neu = ordner / (std::string(f.datei) + ".neu");
            fs::create_directory(neu);
            ordner.Schreiben(std::string(f.datei) + ".neu/drin", "x");
            EXPECT_FALSE(Landen(ordner.Pfad(), m, f.vormerken));
            GenauEine(m, f.text + "\n" + f.datei + ".neu" + ordnerImWeg, "Dateifehler", f.symbol);
            // The new content goes to the .neu file first, so a failure there has not yet touched
            // the data file.
            EXPECT_EQ(Inhalt(ordner / f.datei), "alter Stand");
            fs::remove_all(neu);
            // A leftover of an interrupted save does not block the next one.
            ordner.Schreiben(std::string(f.datei) + ".neu", "Rest");
            m.Liste.clear();
            // This time an ordinary file stands at the .neu name. It is replaced, and the save
            // goes through.
            EXPECT_TRUE(Landen(ordner.Pfad(), m, f.vormerken));
            EXPECT_TRUE(m.Liste.empty());
            EXPECT_NE(Inhalt(ordner / f.datei), "alter Stand");
        }
        // Only the data file and its check record are left: no temporary
        // file or record of the set behind.
        std::set<std::string> namen;
        // Collects all names in the folder; the comparison with the exact set would also show a
        // .neu file that stayed behind.
        for (const auto& e : fs::directory_iterator(ordner.Pfad())) namen.insert(e.path().filename().string());
        EXPECT_EQ(namen, (std::set<std::string>{f.datei, "pruefsummen.sha256"}));
    }
}

TEST(Datendateien, AlteDateienEntfernen) {
    TempOrdner ordner;
    std::vector<std::string> alt = {"start.dat", "temp.dat"};
    // Eight periods with one game-leader file and six company files each, and the two single
    // files: 8 * 7 + 2 = 58 names.
    for (int k = 0; k < 8; ++k) {
        alt.push_back("leitung" + std::to_string(k) + ".dat");
        for (int i = 0; i < 6; ++i) alt.push_back("untern" + std::to_string(i) + std::to_string(k) + ".dat");
    }
    for (const auto& n : alt) ordner.Schreiben(n, "x");
    ordner.Schreiben("leitung4.dat.neu", "Rest eines abgebrochenen Sicherns");
    // Shaped like a company file, but 6 and 8 lie outside the companies 0 to 5 and periods 0 to 7,
    // so it has to stay.
    ordner.Schreiben("untern68.dat", "fremd");
    ordner.Schreiben("planor.ini", "ini");
    // Noting the removals changes nothing by itself; Festschreiben carries them out and reports
    // success. Each call builds a new set, which is why the second run below starts from the
    // folder as it then is.
    const auto entfernen = [](const fs::path& o) {
        Aenderungssatz satz(o, IstDatendatei);
        AlteDateienEntfernen(satz);
        return satz.Festschreiben();
    };
    EXPECT_TRUE(entfernen(ordner.Pfad()));
    for (const auto& n : alt) EXPECT_FALSE(fs::exists(ordner / n)) << n;
    // The leftover of an interrupted save goes too, although it was not among the names noted in
    // alt.
    EXPECT_FALSE(fs::exists(ordner / "leitung4.dat.neu"));
    EXPECT_TRUE(fs::exists(ordner / "untern68.dat"));
    EXPECT_TRUE(fs::exists(ordner / "planor.ini"));
    EXPECT_TRUE(entfernen(ordner.Pfad())) << "nothing left to remove: no error";
}
