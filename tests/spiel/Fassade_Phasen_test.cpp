// The façade's phases and what each allows, as the main dialog enables its
// buttons and the command line refuses its commands; and the results of the
// lifecycle commands.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Fassadenhilfen.h"
#include "Simulationshilfen.h"
#include "support/TempOrdner.h"

// The rows are the stages of one game played on the same Partie: a step acts on what the rows
// above it left behind, so rows cannot be reordered, dropped or run alone.
TEST(FassadePhasen, ErlaubnisseInJederPhase) {
    TempOrdner o;
    Partie p(o.Pfad());
    const std::string keine = "es ist keine Simulation begonnen oder fortgesetzt";
    const std::string beendet = "die Periode 6 ist abgeschlossen, das Spiel ist beendet";
    struct Zeile {
        const char* Schritt;
        std::function<void()> Tun;
        Phase Stand;
        int Periode;
        // The texts are the reasons for refusal expected from Grund; an empty one means the action
        // is allowed. Saving and showing reports share a column because they are refused in the
        // same row for the same reason.
        std::string Starten, Berechnen, Abschliessen, Eingeben, SpeichernUndBerichte;
        // Asked for the neighbours of Periode. In period 0 that is -1, which does not exist; after
        // a close it is the period just closed, which can no longer be chosen.
        std::string VorigePeriodeWaehlen, NaechstePeriodeWaehlen;
    };
    const std::vector<Zeile> zeilen = {
        {"program start", [] {}, Phase::KeineSimulation, 0, "", keine, keine, keine, keine, keine, keine},
        {"new, initial situation to be modified", [&] { ASSERT_TRUE(p.S.Neu(Angaben(3, false))); }, Phase::PeriodeOffen,
         0, "die Simulation ist schon begonnen", "", "die Periode 0 ist nicht berechnet", "", "",
         "eine Periode -1 gibt es nicht", ""},
        {"computed", [&] { ASSERT_TRUE(p.S.Berechnen()); }, Phase::PeriodeBerechnet, 0,
         "die Simulation ist schon begonnen", "", "", "", "", "eine Periode -1 gibt es nicht", ""},
        {"an input changed after the computation",
         [&] {
             // The phase stays PeriodeBerechnet after the change; only the close is held up. The
             // next row computes again and with that clears the reason.
             ASSERT_TRUE(p.S.UNEingabenSetzen(2, std::vector<Texteingabe>{{"Preis", "6.5"}}));
         },
         Phase::PeriodeBerechnet, 0, "die Simulation ist schon begonnen", "",
         "die Eingaben der Periode 0 wurden nach der Berechnung geändert", "", "", "eine Periode -1 gibt es nicht", ""},
        {"computed again", [&] { ASSERT_TRUE(p.S.Berechnen()); }, Phase::PeriodeBerechnet, 0,
         "die Simulation ist schon begonnen", "", "", "", "", "eine Periode -1 gibt es nicht", ""},
        {"closed", [&] { ASSERT_TRUE(p.S.Abschliessen()); }, Phase::PeriodeOffen, 1,
         "die Simulation ist schon begonnen", "", "die Periode 1 ist nicht berechnet", "", "",
         "die Periode 0 ist abgeschlossen", ""},
        {"periods 1 to 6 played",
         [&] {
             // Period 0 was closed by the row above, so six rounds close periods 1 to 6. The
             // current period then counts on to 7, which is why the last row expects 7 and asks
             // for period 8 as the next one.
             for (int k = 1; k <= 6; ++k) {
                 ASSERT_TRUE(p.S.Berechnen());
                 ASSERT_TRUE(p.S.Abschliessen());
             }
         },
         Phase::Beendet, 7, "die Simulation ist schon begonnen", beendet, beendet, beendet, "",
         "die Periode 6 ist abgeschlossen", "eine Periode 8 gibt es nicht"},
    };
    for (const Zeile& z : zeilen) {
        SCOPED_TRACE(z.Schritt);
        // A failed ASSERT in a step leaves only the lambda, not the test. The row's expectations
        // still run and later rows go on from the state reached, so the first failure reported is
        // the one to look at.
        z.Tun();
        EXPECT_EQ(p.S.AktuellePhase(), z.Stand);
        EXPECT_EQ(p.S.AktuellePeriode(), z.Periode);
        EXPECT_EQ(Grund(p.S.DarfStarten()), z.Starten);
        EXPECT_EQ(Grund(p.S.DarfBerechnen()), z.Berechnen);
        EXPECT_EQ(Grund(p.S.DarfAbschliessen()), z.Abschliessen);
        EXPECT_EQ(Grund(p.S.DarfEingeben()), z.Eingeben);
        EXPECT_EQ(Grund(p.S.DarfSpeichern()), z.SpeichernUndBerichte);
        EXPECT_EQ(Grund(p.S.DarfBerichteZeigen()), z.SpeichernUndBerichte);
        // In the first row this asks for period -1, yet the expected reason is the missing
        // simulation: that check comes before the one for the period's range.
        EXPECT_EQ(Grund(p.S.DarfPeriodeWaehlen(z.Periode - 1)), z.VorigePeriodeWaehlen);
        EXPECT_EQ(Grund(p.S.DarfPeriodeWaehlen(z.Periode + 1)), z.NaechstePeriodeWaehlen);
        if (z.Stand != Phase::KeineSimulation) {
            EXPECT_EQ(Grund(p.S.DarfUnternehmenWaehlen(2)), "");
            // The argument counts from 0 and the message from 1. With three companies index 2 is
            // the last one taking part, and index 3 is reported as company 4.
            EXPECT_EQ(Grund(p.S.DarfUnternehmenWaehlen(3)), "das Unternehmen 4 nimmt nicht teil (1 bis 3)");
        }
    }
    EXPECT_TRUE(p.Meldungen.Liste.empty());
}

// A refused command hands its reason back in the Ergebnis and shows no message, so the recorder
// must still be empty at the end.
TEST(FassadePhasen, EinAbgelehnterBefehlNenntDenGrundUndAendertNichts) {
    TempOrdner o;
    Partie p(o.Pfad());
    EXPECT_EQ(p.S.Berechnen().Text, "es ist keine Simulation begonnen oder fortgesetzt");
    ASSERT_TRUE(p.S.Neu(Angaben(2, false)));
    const Ergebnis e = p.S.Abschliessen();
    EXPECT_FALSE(e);
    EXPECT_EQ(e.Text, "die Periode 0 ist nicht berechnet");
    EXPECT_EQ(p.S.AktuellePeriode(), 0);
    // A new game with period 0 left open writes no file of its own, so an empty folder also shows
    // that the refused close wrote nothing.
    EXPECT_TRUE(Dateien(o.Pfad()).empty()) << "nothing computed, closed or saved";
    EXPECT_EQ(p.S.Neu(Angaben(2, true)).Text, "die Simulation ist schon begonnen");
    EXPECT_EQ(p.S.Fortsetzen().Text, "die Simulation ist schon begonnen");
    EXPECT_TRUE(p.Meldungen.Liste.empty());
}

TEST(FassadePhasen, StartangabenWerdenGeprueft) {
    // Some literals below are split after a hex escape because the escape takes in every hex digit
    // that follows: "\xB6" directly before "chstens" would be read as \xB6c. Before letters such
    // as g or l no split is needed.
    const struct {
        const char* Name;
        Startangaben Angaben;
        const char* Grund;
    } faelle[] = {
        {"no company", {0, "", "", true}, "Unternehmen: erwartet 1 bis 6"},
        {"seven companies", {7, "", "", true}, "Unternehmen: erwartet 1 bis 6"},
        {"lecturer of 50 characters",
         {2, std::string(50, 'x'), "", true},
         "Dozent: h\xC3\xB6"
         "chstens 49 Zeichen, nicht 50"},
        {"line break in the venue",
         {2, "", "K\xC3\xB6ln\nDeutz", true},
         "Veranstaltungsort: Steuerzeichen (etwa Zeilenumbr\xC3\xBC"
         "che) sind nicht m\xC3\xB6glich"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.Name);
        TempOrdner o;
        Partie p(o.Pfad());
        EXPECT_EQ(p.S.Neu(f.Angaben).Text, f.Grund);
        EXPECT_EQ(p.S.AktuellePhase(), Phase::KeineSimulation);
    }
    // 49 characters of Windows-1252 (an umlaut is one) are what the files hold.
    TempOrdner o;
    Partie p(o.Pfad());
    // The name is 50 bytes long in UTF-8, two for the umlaut and 48 for the rest, but 49
    // characters. A check that counted bytes would refuse it.
    ASSERT_TRUE(p.S.Neu({1, "\xC3\x84" + std::string(48, 'x'), "", false}));
    // The record holds the name converted, with the umlaut as the single byte C4.
    EXPECT_EQ(p.S.Startdaten(0).Dozent, "\xC4" + std::string(48, 'x'));
}

// The game a new simulation would replace, as a front end names it in its
// question, and the backup it would be kept as; the refusal of a new
// simulation without the consent says the same.
TEST(FassadePhasen, ZuErsetzendesSpiel) {
    namespace fs = std::filesystem;
    // The Partie is destroyed on return, so the game remains only as files in the folder, and the
    // description checked below has to come from those. Period 0 is already closed by the start,
    // hence "Periode 1 offen".
    const auto spiel = [](const fs::path& o) {
        Partie alt(o);
        ASSERT_TRUE(alt.S.Neu({2, "Dr. M\xC3\xBCller", "Aula", true}));
    };
    const struct {
        const char* Name;
        std::function<void(const fs::path&)> Ordner;
        // No value means that there is nothing to replace, and then a new game needs no consent.
        std::optional<std::string> Beschreibung;  // after "im Ordner '<folder>' "
        const char* Sicherung;
    } faelle[] = {
        {"an empty folder", [](const fs::path&) {}, std::nullopt, ""},
        {"a game in period 1", spiel,
         "liegt schon ein Spiel (2 Unternehmen, Periode 1 offen, Dozent: Dr. M\xC3\xBCller)", "vor-Neubeginn"},
        {"one replaced before",
         [&](const fs::path& o) {
             // The first game is moved to the backup "vor-Neubeginn" by the consented restart. The
             // folder now describes the second game, with three companies and no lecturer, and
             // since the plain name is taken its backup would get the suffix -2.
             spiel(o);
             Partie zweite(o);
             Startangaben a = Angaben(3);
             a.VorhandenesSpielErsetzen = true;
             ASSERT_TRUE(zweite.S.Neu(a));
         },
         "liegt schon ein Spiel (3 Unternehmen, Periode 1 offen, ohne Dozent)", "vor-Neubeginn-2"},
        {"company files without their start data",
         [&](const fs::path& o) {
             spiel(o);
             // Without start.dat the number of companies, the period and the lecturer cannot be
             // told, but the remaining files still count as a game that must not be replaced
             // without consent.
             fs::remove(o / "start.dat");
         },
         "liegen Dateien eines Spiels (start.dat fehlt oder ist nicht lesbar)", "vor-Neubeginn"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.Name);
        TempOrdner o;
        f.Ordner(o.Pfad());
        Partie p(o.Pfad());
        const auto vorhanden = p.S.ZuErsetzendesSpiel();
        const Startangaben ohneZustimmung = Angaben(2);
        Startangaben mitZustimmung = ohneZustimmung;
        mitZustimmung.VorhandenesSpielErsetzen = true;
        // DarfNeuBeginnen only asks and starts nothing, so both variants can be tried on the same
        // Partie.
        EXPECT_TRUE(p.S.DarfNeuBeginnen(mitZustimmung));
        if (!f.Beschreibung) {
            EXPECT_FALSE(vorhanden);
            EXPECT_TRUE(p.S.DarfNeuBeginnen(ohneZustimmung));
            continue;
        }
        ASSERT_TRUE(vorhanden);
        EXPECT_EQ(vorhanden->Beschreibung, "im Ordner '" + o.Pfad().string() + "' " + *f.Beschreibung);
        EXPECT_EQ(vorhanden->Sicherung, f.Sicherung);
        EXPECT_EQ(Grund(p.S.DarfNeuBeginnen(ohneZustimmung)), vorhanden->Beschreibung);
        EXPECT_TRUE(p.Meldungen.Liste.empty()) << "describing the folder shows nothing";
    }
}

// Unlike a refusal, a command that was begun and then failed has already shown its messages. Its
// Ergebnis is false with an empty Text, and the reason is found in the recorder.
TEST(FassadePhasen, FehlschlaegeKommenAlsErgebnisOhneText) {
    // A folder at the name of a company file: the save cannot replace it.
    TempOrdner o;
    Partie p(o.Pfad());
    ASSERT_TRUE(p.S.Neu(Angaben(2, false)));
    ASSERT_TRUE(p.S.Berechnen());
    std::filesystem::create_directory(o / "untern01.dat");
    const Ergebnis gespeichert = p.S.Speichern();
    EXPECT_FALSE(gespeichert);
    EXPECT_EQ(gespeichert.Text, "");
    ASSERT_EQ(p.Meldungen.Liste.size(), 1u);
    EXPECT_EQ(p.Meldungen.Liste[0].Text,
              "Unternehmensdaten können nicht gesichert werden.\nuntern01.dat: an dieser Stelle steht ein Ordner");
    EXPECT_TRUE(p.S.Geaendert()) << "what could not be written is still unsaved";
    std::filesystem::remove(o / "untern01.dat");
    // The failed save left the game in memory untouched, so once the obstacle is gone the same
    // call succeeds and clears the unsaved state.
    EXPECT_TRUE(p.S.Speichern());
    EXPECT_FALSE(p.S.Geaendert());

    // Nothing saved in the folder: the start data's message, then the main
    // dialog's information; the program may start again.
    TempOrdner l;
    Partie leer(l.Pfad());
    EXPECT_EQ(Grund(leer.S.DarfFortsetzen()),
              "im Ordner '" + l.Pfad().string() + "' gibt es keine Simulation (start.dat fehlt)");
    // DarfFortsetzen has just named a reason, but Fortsetzen does not return it: it tries to load
    // and reports the failure through the two messages checked below.
    const Ergebnis fortgesetzt = leer.S.Fortsetzen();
    EXPECT_FALSE(fortgesetzt);
    EXPECT_EQ(fortgesetzt.Text, "");
    ASSERT_EQ(leer.Meldungen.Liste.size(), 2u);
    EXPECT_EQ(leer.Meldungen.Liste[0].Text, "Startdatei 'start.dat' kann nicht geöffnet werden.");
    EXPECT_EQ(leer.Meldungen.Liste[1].Titel, "Information");
    EXPECT_EQ(leer.Meldungen.Liste[1].Text,
              "Es gab ein Problem beim laden einer alten Simulation.\nBetätigen sie den 'Start'-Schalter erneut und "
              "legen Sie eine neue Simulation an");
    EXPECT_EQ(leer.S.AktuellePhase(), Phase::KeineSimulation);
    EXPECT_TRUE(leer.S.DarfStarten());

    // A company file cut short: the simulation runs, with the message shown,
    // and the continuation says it failed; the check record names the file,
    // which is no longer what the program wrote.
    Meldungsrekorder m;
    // A second game on the first folder, where the save above left period 0 computed. The file is
    // cut only after this construction and before Fortsetzen, which is what reads it.
    Spiel weiter(o.Pfad(), IniOrte({o.Pfad()}), m);
    const std::filesystem::path datei = o / "untern10.dat";
    std::filesystem::resize_file(datei, std::filesystem::file_size(datei) / 2);
    EXPECT_FALSE(weiter.Fortsetzen());
    EXPECT_EQ(weiter.AktuellePhase(), Phase::PeriodeBerechnet);
    ASSERT_EQ(m.Liste.size(), 2u);
    EXPECT_EQ(m.Liste[0].Text, "Lesefehler in Unternehmensdatei.");
    // Only the beginning of the message is compared. The 94 is the length of the expected text in
    // bytes, with the umlaut of "verändert" counting as two; another file name or wording needs
    // another number.
    EXPECT_EQ(m.Liste[1].Text.substr(0, 94),
              "Dateien des Spiels haben sich verändert, seit das Programm sie geschrieben hat: untern10.dat.");
}

// A continuation that could not read every file fills the unread record with
// what the work record held (the company read before it): saving would
// overwrite the unread file with another company's record. So nothing that
// changes the game is allowed then, and the files stay as they are; the
// reports may still be shown.
TEST(FassadePhasen, NachUnvollstaendigemFortsetzenBleibtDasSpielWieEsIst) {
    TempOrdner o, weg;
    {
        Partie p(o.Pfad());
        ASSERT_TRUE(p.S.Neu(Angaben(2)));
        ASSERT_TRUE(p.S.Berechnen());
        ASSERT_TRUE(p.S.Abschliessen());  // period 2 open
    }
    // The file is moved to a second folder, out of the game's reach, so that its name turning up
    // again in the first one would mean that a command had written it.
    std::filesystem::rename(o / "untern11.dat", weg / "untern11.dat");
    // Maps the names of the regular files directly in the folder to their bytes. Subfolders are
    // skipped, and binary mode keeps line ends as they are on disk.
    const auto dateien = [&] {
        std::map<std::string, std::string> d;
        for (const auto& e : std::filesystem::directory_iterator(o.Pfad()))
            if (e.is_regular_file()) {
                std::ifstream f(e.path(), std::ios::binary);
                d[e.path().filename().string()] = std::string(std::istreambuf_iterator<char>(f), {});
            }
        return d;
    };
    // Taken before the continuation, so the comparison at the end covers Fortsetzen itself as well
    // as the refused commands.
    const auto vorher = dateien();
    Partie p(o.Pfad());
    // False does not mean that nothing was loaded: period 2 is open afterwards, and only the
    // changing actions are barred.
    EXPECT_FALSE(p.S.Fortsetzen());
    ASSERT_EQ(p.S.AktuellePhase(), Phase::PeriodeOffen);
    const std::string grund =
        "beim Fortsetzen ließen sich nicht alle Dateien des Spiels lesen; damit keine davon mit falschen Werten "
        "überschrieben wird, lässt sich nichts ändern, nur Berichte zeigen";
    EXPECT_EQ(Grund(p.S.DarfBerechnen()), grund);
    EXPECT_EQ(Grund(p.S.DarfAbschliessen()), grund);
    EXPECT_EQ(Grund(p.S.DarfSpeichern()), grund);
    EXPECT_EQ(Grund(p.S.DarfEingeben()), grund);
    EXPECT_EQ(Grund(p.S.DarfBerichteZeigen()), "");
    const std::vector<Texteingabe> preis{{"Preis", "6.5"}};
    // The commands are called directly because the permission queries above only tell a front end
    // what to offer; a command has to refuse by itself, with the same reason.
    const struct {
        const char* Name;
        std::function<Ergebnis()> Befehl;
    } befehle[] = {
        {"compute", [&] { return p.S.Berechnen(); }},
        {"close", [&] { return p.S.Abschliessen(); }},
        {"save", [&] { return p.S.Speichern(); }},
        {"decisions", [&] { return p.S.UNEingabenSetzen(0, preis); }},
        {"game leader",
         [&] {
             return p.S.SLEingabenSetzen(std::vector<Texteingabe>{{"RHB", "30"}});
         }},
        {"sheet",
         [&] {
             return p.S.BogenUebernehmen(
                 Entscheidungsbogen{{{1, {"Unternehmen", "Preis"}}, {2, {"1", "6"}}, {3, {"2", "6"}}}});
         }},
    };
    for (const auto& b : befehle) {
        SCOPED_TRACE(b.Name);
        const Ergebnis e = b.Befehl();
        EXPECT_FALSE(e);
        EXPECT_EQ(e.Text, grund);
    }
    EXPECT_EQ(dateien(), vorher);
    EXPECT_FALSE(std::filesystem::exists(o / "untern11.dat"));
    // Reports stay available, here the one on the closed period 1 for the first company.
    EXPECT_TRUE(p.S.BerichtDerPeriode(Berichtsart::Lager, 0, 1));
}

// An order of the market research report is any non-zero Marktforschung, as
// the computation charges it (a planor.ini may say 2), the main dialog reads
// it and the printing takes it.
TEST(FassadePhasen, MarktforschungIstBestelltWennNichtNull) {
    // The value 2 is the telling case: a comparison with 1 would pass for 0 and 1 and fail only
    // there.
    for (const int wert : {0, 1, 2}) {
        SCOPED_TRACE(wert);
        TempOrdner o;
        // The file has to be in place before the game is created, since the new game takes the
        // companies' defaults from it.
        o.Schreiben("planor.ini", "[Unternehmenparameter default]\nMarktforschung=" + std::to_string(wert) + "\n");
        Partie p(o.Pfad());
        ASSERT_TRUE(p.S.Neu(Angaben(2, false)));
        // Makes sure that the value from planor.ini reached the second company's record. Without
        // this the case 0 could pass although the file was never read.
        ASSERT_EQ(p.S.UNParameter(0, 1).Marktforschung, wert);
        EXPECT_EQ(p.S.MarktforschungBestellt(0, 1), wert != 0);
    }
}
