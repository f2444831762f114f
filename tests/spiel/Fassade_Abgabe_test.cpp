// The hand-in through the façade: a submission lands as its pending sheet and
// a line of the audit log and leaves the records alone; a refused one stores
// nothing; the take-over sets the inputs and saves in one step; the codes
// belong to the game.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "Fassadenhilfen.h"
#include "model/Dateilesen.h"
#include "persistence/Datendateien.h"
#include "persistence/Ordnersperre.h"
#include "support/TempOrdner.h"

namespace {

std::vector<Texteingabe> Formular(const char* preis = "5,9", const char* vertrieb = "31") {
    return {{"Preis", preis},          {"Werbung", "1"},        {"Vertrieb", vertrieb}, {"Marktforschung", "0"},
            {"Technologie", "0,4"},    {"Oekologie", "0,1"},    {"Menge", "4"},         {"Investitionen", "0"},
            {"Desinvestitionen", "0"}, {"Einstellung", "3"},    {"Entlassung", "0"},    {"Zusatzkosten", "5"},
            {"Wertpapiere", "1,5"},    {"GeplanteDivid", "0,2"}};
}

// Every file of the folder with its bytes.
std::map<std::string, std::string> Dateien(const std::filesystem::path& ordner) {
    std::map<std::string, std::string> d;
    for (const auto& e : std::filesystem::recursive_directory_iterator(ordner))
        if (e.is_regular_file() && e.path().filename() != Sperrdatei)
            d[std::filesystem::relative(e.path(), ordner).string()] = DateiLesen(e.path()).value_or("?");
    return d;
}

float Wert(const Spiel& s, int slot, int u, float TUNWerte::*feld) { return s.UNParameter(slot, u).*feld; }

}  // namespace

TEST(FassadeAbgabe, AbgabeAlsBogenUndProtokollOhneDieDatensaetze) {
    TempOrdner o;
    Partie p(o.Pfad());
    ASSERT_TRUE(p.S.Neu(Angaben(3)));  // period 1 in turn
    ASSERT_TRUE(p.S.Speichern());
    auto vorher = Dateien(o.Pfad());

    const Abgabeausgang a = p.S.AbgabeSpeichern(1, Formular(), "192.168.1.23");
    ASSERT_TRUE(a.Ausgang) << a.Ausgang.Text;
    EXPECT_EQ(a.Zeit.size(), 5u);
    auto nachher = Dateien(o.Pfad());
    const std::string bogen = nachher.at("abgabe11.csv");
    EXPECT_NE(bogen.find("\r\n2;;5,9;1;31;0;0,4;0,1;4;0;0;3;0;5;1,5;0,2\r\n"), std::string::npos) << bogen;
    const std::string log = nachher.at("abgabeprotokoll1.txt");
    EXPECT_NE(log.find("\tabgegeben\t2\t192.168.1.23\tPreis=5,9; Werbung=1; Vertrieb=31;"), std::string::npos) << log;
    // Nothing else in the folder has changed, nor the company's inputs.
    // (The check record lists the two new files as well.)
    for (auto* d : {&nachher, &vorher})
        for (const char* name : {"abgabe11.csv", "abgabeprotokoll1.txt", "pruefsummen.sha256"}) d->erase(name);
    EXPECT_TRUE(nachher == vorher);
    EXPECT_FLOAT_EQ(Wert(p.S, 1, 1, &TUNWerte::Preis), 5.7f);
    EXPECT_FALSE(p.S.Geaendert());

    const std::vector<Abgabe> abgaben = p.S.Abgaben();
    ASSERT_EQ(abgaben.size(), 3u);
    EXPECT_FALSE(abgaben[0].Wartet);
    ASSERT_TRUE(abgaben[1].Wartet);
    EXPECT_EQ(abgaben[1].Stand.Abgaben, 1);
    // 5.7 -> 5,9; 30 -> 31; the market research order 1 -> 0; the dividend stays.
    ASSERT_EQ(abgaben[1].Unterschiede.size(), 3u);
    EXPECT_EQ(abgaben[1].Unterschiede[0].Feld->Name, "Preis");
    EXPECT_EQ(abgaben[1].Unterschiede[0].Bisher, "5,7");
    EXPECT_EQ(abgaben[1].Unterschiede[0].Abgegeben, "5,9");
    EXPECT_EQ(abgaben[1].Unterschiede[1].Feld->Name, "Vertrieb");
    EXPECT_EQ(abgaben[1].Unterschiede[2].Feld->Name, "Marktforschung");

    // Handed in again: the sheet holds the latest whole, the log both.
    ASSERT_TRUE(p.S.AbgabeSpeichern(1, Formular("6.1", "32"), "192.168.1.23").Ausgang);
    EXPECT_NE(DateiLesen(o / "abgabe11.csv")->find("\r\n2;;6,1;1;32;"), std::string::npos);
    EXPECT_EQ(p.S.Abgaben()[1].Stand.Abgaben, 2);
}

TEST(FassadeAbgabe, AbgelehnteAbgabeSpeichertNichts) {
    TempOrdner o;
    Partie p(o.Pfad());
    ASSERT_TRUE(p.S.Neu(Angaben(2)));
    ASSERT_TRUE(p.S.Speichern());
    const auto vorher = Dateien(o.Pfad());
    const Abgabeausgang a = p.S.AbgabeSpeichern(0, Formular("5,9,1", "-2"), "10.0.0.9");
    EXPECT_FALSE(a.Ausgang);
    ASSERT_EQ(a.Fehler.size(), 2u);
    EXPECT_EQ(a.Fehler[0].Feld->Name, "Preis");
    EXPECT_EQ(a.Fehler[1].Feld->Name, "Vertrieb");
    EXPECT_FALSE(p.S.AbgabeSpeichern(2, Formular(), "10.0.0.9").Ausgang);  // no third company
    EXPECT_TRUE(Dateien(o.Pfad()) == vorher);
}

TEST(FassadeAbgabe, UebernahmeSetztDieEingabenUndSpeichert) {
    TempOrdner o;
    {
        Partie p(o.Pfad());
        ASSERT_TRUE(p.S.Neu(Angaben(3)));
        ASSERT_TRUE(p.S.Berechnen());  // period 1 computed
        ASSERT_TRUE(p.S.Speichern());
        ASSERT_TRUE(p.S.AbgabeSpeichern(0, Formular("5,9"), "10.0.0.1").Ausgang);
        ASSERT_TRUE(p.S.AbgabeSpeichern(2, Formular("6,3"), "10.0.0.3").Ausgang);
        EXPECT_EQ(Grund(p.S.AbgabenUebernehmen(std::vector<int>{1})),
                  "für das Unternehmen 2 liegt keine Abgabe der Periode 1 vor");
        // An unusual value is taken over with import's warning.
        std::vector<Texteingabe> ungewoehnlich = Formular("6,3");
        ungewoehnlich[1].Text = "12";  // Werbung
        ASSERT_TRUE(p.S.AbgabeSpeichern(2, ungewoehnlich, "10.0.0.3").Ausgang);
        const Wertergebnis<Warnungen> uebernommen = p.S.AbgabenUebernehmen(std::vector<int>{2});
        ASSERT_TRUE(uebernommen);
        EXPECT_EQ(
            uebernommen.Wert(),
            Warnungen{"Unternehmen 3, Feld Werbung: 12 Mio DM liegt außerhalb des üblichen Bereichs (0 bis 10 Mio "
                      "DM)"});
        EXPECT_FLOAT_EQ(Wert(p.S, 1, 2, &TUNWerte::Preis), 6.3f);
        EXPECT_FLOAT_EQ(Wert(p.S, 1, 0, &TUNWerte::Preis), 5.7f);  // not ticked, still waiting
        EXPECT_TRUE(p.S.SeitBerechnungGeaendert());
        EXPECT_FALSE(p.S.Geaendert());  // saved with the take-over
        EXPECT_FALSE(std::filesystem::exists(o / "abgabe21.csv"));
        EXPECT_TRUE(std::filesystem::exists(o / "abgabe01.csv"));
        const std::vector<Abgabe> abgaben = p.S.Abgaben();
        EXPECT_EQ(abgaben[2].Stand.Uebernommen.size(), 5u);
        EXPECT_FALSE(abgaben[2].Wartet);
        // Without a choice, every company that waits.
        ASSERT_TRUE(p.S.AbgabenUebernehmen({}));
        EXPECT_EQ(Grund(p.S.AbgabenUebernehmen({})), "für die Periode 1 liegt keine Abgabe vor");
    }
    // On disk as well: a new program run finds the inputs and the log.
    Partie neu(o.Pfad());
    ASSERT_TRUE(neu.S.Fortsetzen());
    EXPECT_FLOAT_EQ(Wert(neu.S, 1, 0, &TUNWerte::Preis), 5.9f);
    EXPECT_EQ(neu.S.UNParameter(1, 0).Vertrieb, 31u);
    EXPECT_FLOAT_EQ(Wert(neu.S, 1, 2, &TUNWerte::Preis), 6.3f);
    const std::string log = neu.S.Abgabeprotokoll(1);
    EXPECT_EQ(ProtokollLesen(log).size(), 5u);  // three submissions, two take-overs
    EXPECT_NE(log.find("\tuebernommen\t3\t\tPreis=6,3;"), std::string::npos) << log;
}

TEST(FassadeAbgabe, EineVeraenderteAbgabedateiWirdNichtUebernommen) {
    TempOrdner o;
    Partie p(o.Pfad());
    ASSERT_TRUE(p.S.Neu(Angaben(2)));
    ASSERT_TRUE(p.S.AbgabeSpeichern(0, Formular(), "10.0.0.1").Ausgang);
    std::string bogen = *DateiLesen(o / "abgabe01.csv");
    bogen.replace(bogen.find("5,9"), 3, "-59");
    o.Schreiben("abgabe01.csv", bogen);
    o.Schreiben("abgabe11.csv", "Unternehmen;Preis\r\n2;1\r\n");
    EXPECT_TRUE(p.S.Abgaben()[0].Unlesbar);
    EXPECT_TRUE(p.S.Abgaben()[1].Unlesbar);
    EXPECT_EQ(Grund(p.S.AbgabenUebernehmen(std::vector<int>{1})), "abgabe11.csv ist keine Abgabe des Unternehmens 2");
    const Ergebnis e = p.S.AbgabenUebernehmen({});
    EXPECT_FALSE(e);
    EXPECT_NE(e.Text.find("abgabe01.csv: Preis: '-59' ist nicht zulässig"), std::string::npos) << e.Text;
    EXPECT_FLOAT_EQ(Wert(p.S, 1, 0, &TUNWerte::Preis), 5.7f);
    EXPECT_TRUE(std::filesystem::exists(o / "abgabe01.csv"));
}

TEST(FassadeAbgabe, CodesGehoerenZumSpiel) {
    TempOrdner o;
    Partie p(o.Pfad());
    ASSERT_TRUE(p.S.Neu(Angaben(4)));
    const Wertergebnis<Teamcodes> codes = p.S.TeamcodesHolen();
    ASSERT_TRUE(codes);
    ASSERT_EQ(codes.Wert().Codes.size(), 4u);
    EXPECT_EQ(*DateiLesen(o / "teamcodes.txt"), TeamcodesText(codes.Wert()));
    EXPECT_EQ(p.S.TeamcodesHolen().Wert().Codes, codes.Wert().Codes);  // the same again
    ASSERT_TRUE(p.S.TeamcodesErneuern());
    const std::vector<std::string> neu = p.S.TeamcodesHolen().Wert().Codes;
    for (int u = 0; u < 4; ++u) EXPECT_NE(neu[u], codes.Wert().Codes[u]);
    // A damaged file gives new codes rather than none.
    o.Schreiben("teamcodes.txt", "1\tAAA-BBB-CCC\n");
    EXPECT_EQ(p.S.TeamcodesHolen().Wert().Codes.size(), 4u);
}

TEST(FassadeAbgabe, EinNeuesSpielNimmtCodesUndAbgabenNichtMit) {
    TempOrdner o;
    {
        Partie p(o.Pfad());
        ASSERT_TRUE(p.S.Neu(Angaben(2)));
        ASSERT_TRUE(p.S.TeamcodesHolen());
        ASSERT_TRUE(p.S.AbgabeSpeichern(0, Formular(), "10.0.0.1").Ausgang);
    }
    Partie p(o.Pfad());
    Startangaben ersetzen = Angaben(2);
    ersetzen.VorhandenesSpielErsetzen = true;
    ASSERT_TRUE(p.S.Neu(ersetzen));
    for (const char* name : {"teamcodes.txt", "abgabe01.csv", "abgabeprotokoll1.txt"}) {
        EXPECT_FALSE(std::filesystem::exists(o / name)) << name;
        // ... but the backup of the game it replaced keeps them.
        EXPECT_TRUE(std::filesystem::exists(o / "Sicherungen" / "vor-Neubeginn" / name)) << name;
    }
}

TEST(FassadeAbgabe, DasProtokollWirdNieErsetzt) {
    TempOrdner o;
    Partie p(o.Pfad());
    ASSERT_TRUE(p.S.Neu(Angaben(2)));
    ASSERT_TRUE(p.S.AbgabeSpeichern(0, Formular(), "10.0.0.1").Ausgang);  // waits for the take-over
    const auto zeilen = [](std::size_t bytes) {
        std::string text;
        // Lines the reader passes over, as many bytes as asked.
        while (text.size() < bytes)
            text += std::string(std::min<std::size_t>(999, bytes - text.size() - 1), 'x') + "\n";
        return text;
    };

    // A log larger than the reader takes stays as it is, and so does the game:
    // a submission or a take-over would have replaced it by its one line.
    const std::string gross = zeilen(GroessteDatei + 5000);
    o.Schreiben("abgabeprotokoll1.txt", gross);
    const Abgabeausgang a = p.S.AbgabeSpeichern(1, Formular(), "10.0.0.2");
    EXPECT_FALSE(a.Ausgang);
    EXPECT_NE(a.Ausgang.Text.find("abgabeprotokoll1.txt"), std::string::npos) << a.Ausgang.Text;
    EXPECT_FALSE(p.S.AbgabenUebernehmen({}));
    EXPECT_EQ(std::filesystem::file_size(o / "abgabeprotokoll1.txt"), gross.size());
    EXPECT_FALSE(std::filesystem::exists(o / "abgabe11.csv"));
    EXPECT_TRUE(std::filesystem::exists(o / "abgabe01.csv"));
    EXPECT_FLOAT_EQ(Wert(p.S, 1, 0, &TUNWerte::Preis), 5.7f);

    // Near that bound it takes no further submission, but keeps room for the
    // take-over's lines of every company.
    const std::string voll = zeilen(GroessteDatei - HoechstzahlUnternehmen * GroessteProtokollzeile - 100);
    o.Schreiben("abgabeprotokoll1.txt", voll);
    EXPECT_EQ(Grund(p.S.AbgabeSpeichern(1, Formular(), "10.0.0.2").Ausgang),
              "das Protokoll der Abgaben dieser Periode ist voll; bitte an die Spielleitung wenden");
    ASSERT_TRUE(p.S.AbgabenUebernehmen({}));
    EXPECT_FLOAT_EQ(Wert(p.S, 1, 0, &TUNWerte::Preis), 5.9f);
    const std::string log = DateiLesen(o / "abgabeprotokoll1.txt").value_or("");
    EXPECT_TRUE(log.starts_with(voll));
    EXPECT_NE(log.find("\tuebernommen\t1\t\tPreis=5,9;", voll.size()), std::string::npos);
}

TEST(FassadeAbgabe, EineSicherungHoltKeineAltenCodesZurueck) {
    // The codes only go forward: a restore brings back the game, not a code
    // renewed since (one that went round the class), and keeps the slips the
    // teams hold now valid.
    TempOrdner o;
    std::string jetzt;
    {
        Partie p(o.Pfad());
        ASSERT_TRUE(p.S.Neu(Angaben(2)));
        ASSERT_TRUE(p.S.Berechnen());
        ASSERT_TRUE(p.S.Abschliessen());  // its backup holds no codes
        ASSERT_TRUE(p.S.TeamcodesHolen());
        ASSERT_TRUE(p.S.Berechnen());
        ASSERT_TRUE(p.S.Abschliessen());  // its backup holds these codes
        ASSERT_TRUE(p.S.TeamcodesErneuern());
        jetzt = DateiLesen(o / "teamcodes.txt").value();
    }
    for (const char* sicherung : {"vor-Abschluss-Periode-2", "vor-Abschluss-Periode-1"}) {
        Partie p(o.Pfad());
        ASSERT_TRUE(p.S.Zurueckholen(sicherung)) << sicherung;
        EXPECT_EQ(DateiLesen(o / "teamcodes.txt").value_or("(keine)"), jetzt) << sicherung;
    }
    Partie p(o.Pfad());
    ASSERT_TRUE(p.S.Fortsetzen());
    EXPECT_EQ(p.S.PeriodeAnDerReihe(), 1);  // the game is the backup's
}
