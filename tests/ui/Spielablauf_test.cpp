// The game leader's workflow through the widgets: a new simulation through
// the setup dialog, the enabled controls in every state, decisions in the
// company dialog, computing twice, closing, saving, ending and continuing in
// a new program instance, and the records that result.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QScrollBar>
#include <set>
#include <string>

#include <unistd.h>

#include "Spielleiter.h"

namespace {

const std::set<int> alleIds = {507, 213, 1,   502, 503, 505, 506, 319, 320, 321, 322, 323, 324, 312, 313,
                               314, 315, 316, 317, 318, 302, 308, 307, 303, 304, 305, 306, 309, 310, 311,
                               205, 206, 207, 208, 212, 211, 209, 210, 214, 702, 300, 301, 501, 500, 512};

std::set<int> Ohne(std::initializer_list<int> weg) {
    std::set<int> ids = alleIds;
    for (int id : weg) ids.erase(id);
    return ids;
}

std::string Datei(const TempOrdner& ordner, const std::string& name) { return (ordner / name).string(); }

}  // namespace

TEST(Spielablauf, FreigabenInJedemZustand) {
    // Each state is reached from a fresh program by the steps given; then
    // exactly the listed controls are enabled and checked, and the menu and
    // toolbar commands follow the dialog's buttons.
    struct Zustand {
        const char* name;
        std::function<void(Spielleiter&)> schritte;
        std::set<int> aktiv;
        std::set<int> markiert;
    };
    const auto modifiziert = [](Spielleiter& s) { s.Neu(3, false); };
    const auto berechnet = [&](Spielleiter& s) {
        modifiziert(s);
        s.Klick(505);
    };
    const auto abgeschlossen = [&](Spielleiter& s) {
        berechnet(s);
        s.Klick(506);
    };
    const Zustand zustaende[] = {
        {"after the dialog is created", [](Spielleiter&) {}, {507, 1}, {312, 319}},
        {"period 0 open, three companies", modifiziert, Ohne({507, 506, 213, 322, 323, 324}), {312, 319}},
        {"period 0 computed", berechnet, Ohne({507, 322, 323, 324}), {312, 319}},
        // Its results no longer belong to its decisions: closing waits for a
        // new computation, and the change is offered for saving.
        {"period 0 computed, then a decision changed",
         [&](Spielleiter& s) {
             berechnet(s);
             s.Klick(213);  // saved, so that only the change enables it again
             s.Entscheidungen(2, {{403, "6.1"}});
         },
         Ohne({507, 506, 322, 323, 324}),
         {312, 320}},
        {"period 0 computed, a decision typed as it was",
         [&](Spielleiter& s) {
             berechnet(s);
             s.Klick(213);
             s.Entscheidungen(1, {{403, "5.7"}});
         },
         Ohne({507, 213, 322, 323, 324}),
         {312, 319}},
        {"period 0 closed, period 1 open", abgeschlossen, Ohne({507, 506, 213, 312, 322, 323, 324}), {313, 319}},
        {"initial solution kept: period 1 open",
         [](Spielleiter& s) { s.Neu(3, true); },
         Ohne({507, 506, 213, 312, 322, 323, 324}),
         {313, 319}},
        // It can be computed, but its inputs wait until it is in turn.
        {"a later period selected out of turn",
         [&](Spielleiter& s) {
             abgeschlossen(s);
             s.Klick(316);
         },
         Ohne({507, 506, 213, 502, 503, 312, 322, 323, 324}),
         {316, 319}},
        {"finished: period 6 closed",
         [](Spielleiter& s) {
             s.Neu(6, true);
             for (int q = 1; q <= 6; ++q) {
                 s.Klick(505);
                 s.Klick(506);
             }
         },
         Ohne({507, 505, 506, 213, 502, 503, 312, 313, 314, 315, 316, 317, 318}),
         {319}},
    };
    for (const Zustand& z : zustaende) {
        SCOPED_TRACE(z.name);
        TempOrdner ordner;
        Spielleiter s(ordner.Pfad());
        z.schritte(s);
        EXPECT_TRUE(s.AlleSchritteGetan());
        std::set<int> aktiv, markiert;
        for (int id : alleIds) {
            if (s.Dialog().Steuerelement(id)->isEnabled()) aktiv.insert(id);
            if (s.Dialog().Steuerelement(id)->isChecked()) markiert.insert(id);
        }
        EXPECT_EQ(aktiv, z.aktiv);
        EXPECT_EQ(markiert, z.markiert);
        for (int befehl : {507, 213, 502, 505, 506, 501, 500})
            EXPECT_EQ(s.Fenster().Aktion(befehl)->isEnabled(), z.aktiv.count(befehl) > 0) << befehl;
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(s.Fenster().Aktion(20001 + i)->isEnabled(), z.aktiv.count(319 + i) > 0 && z.aktiv.count(503) > 0)
                << 20001 + i;
        EXPECT_TRUE(s.Fenster().Aktion(1)->isEnabled());
        EXPECT_TRUE(s.Fenster().Aktion(2009)->isEnabled());
    }
}

TEST(Spielablauf, EinSpielMitDreiUnternehmen) {
    TempOrdner ordner;
    std::string unternehmen2;
    {
        Spielleiter s(ordner.Pfad());
        s.Neu(3, true, "Dr. Müller", "Köln");
        ASSERT_TRUE(s.AlleSchritteGetan());
        ASSERT_EQ(s.Spielstand().AktuellePeriode(), 1);
        EXPECT_EQ(s.Spielstand().AnzahlUnternehmen(), 3);
        EXPECT_EQ(s.Spielstand().Startdaten(1).Dozent, "Dr. M\xfcller");  // Windows-1252 in the files
        EXPECT_EQ(s.Spielstand().Startdaten(1).Veranstaltungsort, "K\xf6ln");

        // Company 2's decisions through its toolbar button.
        s.Entscheidungen(2, {{403, "6.2"}, {401, "1.5"}, {402, "32"}, {414, "4.4"}, {410, "3"}}, 0);
        EXPECT_TRUE(s.Dialog().Steuerelement(320)->isChecked());
        EXPECT_TRUE(s.Dialog().Steuerelement(213)->isEnabled());
        const TUNParameter& un = s.Spielstand().UNParameter(1, 1);
        EXPECT_EQ(un.Preis, 6.2f);
        EXPECT_EQ(un.Werbung, 1.5f);
        EXPECT_EQ(un.Vertrieb, 32u);
        EXPECT_EQ(un.Menge, 4.4f);
        EXPECT_EQ(un.Einstellung, 3u);
        EXPECT_EQ(un.Marktforschung, 0);
        // Abbruch stores nothing.
        s.Entscheidungen(2, {{403, "9.9"}}, -1, 2);
        EXPECT_EQ(s.Spielstand().UNParameter(1, 1).Preis, 6.2f);

        // Computing twice without a change gives the same records.
        s.Klick(505);
        std::vector<std::string> erstes;
        for (int i = 0; i < 3; ++i) erstes.push_back(Bytes<TUNWerte>(s.Spielstand().UNParameter(1, i)));
        const std::string leitung = Bytes<TSLParameter>(s.Spielstand().SLParameter(1));
        s.Klick(505);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(Bytes<TUNWerte>(s.Spielstand().UNParameter(1, i)), erstes[i]) << i;
        EXPECT_EQ(Bytes<TSLParameter>(s.Spielstand().SLParameter(1)), leitung);
        EXPECT_GT(s.Spielstand().UNParameter(1, 1).Absatz, 0.0f);

        // Closing carries the results into period 2 and saves.
        s.Klick(506);
        EXPECT_EQ(s.Spielstand().AktuellePeriode(), 2);
        EXPECT_FALSE(s.Dialog().Steuerelement(213)->isEnabled());
        EXPECT_TRUE(s.Dialog().Steuerelement(314)->isChecked());
        EXPECT_FALSE(s.Dialog().Steuerelement(313)->isEnabled());
        for (int i = 0; i < 3; ++i) EXPECT_EQ(Bytes<TUNWerte>(s.Spielstand().UNParameter(2, i)), erstes[i]) << i;
        for (const char* name : {"start.dat", "leitung0.dat", "leitung1.dat", "leitung2.dat", "untern00.dat",
                                 "untern21.dat", "untern22.dat"})
            EXPECT_TRUE(std::filesystem::exists(Datei(ordner, name))) << name;
        EXPECT_FALSE(std::filesystem::exists(Datei(ordner, "untern30.dat")));

        // A decision of period 2, saved with "&Speichern", then the end.
        s.Entscheidungen(3, {{403, "5.5"}});
        s.Klick(213);
        EXPECT_FALSE(s.Dialog().Steuerelement(213)->isEnabled());
        s.Entscheidungen(2, {{407, "0.5"}});
        unternehmen2 = Bytes<TUNWerte>(s.Spielstand().UNParameter(2, 1));
        s.meldungen.Liste.clear();
        s.Beenden();
        ASSERT_EQ(s.meldungen.Liste.size(), 1u);
        EXPECT_EQ(s.meldungen.Liste[0].Text, "Wollen Sie die Simulation wirklich beenden?");
        EXPECT_FALSE(s.Fenster().isVisible());
    }

    // The next program instance continues where the first ended, with the
    // decision typed just before the end.
    Spielleiter s(ordner.Pfad());
    s.Fortsetzen();
    ASSERT_TRUE(s.AlleSchritteGetan());
    EXPECT_EQ(s.Spielstand().AktuellePeriode(), 2);
    EXPECT_EQ(s.Spielstand().AnzahlUnternehmen(), 3);
    EXPECT_EQ(Bytes<TUNWerte>(s.Spielstand().UNParameter(2, 1)), unternehmen2);
    EXPECT_EQ(s.Spielstand().UNParameter(2, 2).Preis, 5.5f);
    EXPECT_EQ(s.Spielstand().UNParameter(2, 1).Wertpapiere, 0.5f);
    EXPECT_EQ(s.Spielstand().Startdaten(2).Dozent, "Dr. M\xfcller");
    EXPECT_TRUE(s.Dialog().Steuerelement(314)->isChecked());
    EXPECT_TRUE(s.Dialog().Steuerelement(319)->isChecked());
    EXPECT_FALSE(s.Dialog().Steuerelement(507)->isEnabled());
    EXPECT_FALSE(s.Dialog().Steuerelement(506)->isEnabled());
    EXPECT_FALSE(s.Dialog().Steuerelement(322)->isEnabled());
}

TEST(Spielablauf, DreistelligeAnzeigeUndSpeicherung) {
    // A price typed is stored as typed; the dialog opened again shows it with
    // at most three significant digits, cut to three decimals, and its OK
    // stores what it shows.
    struct Fall {
        QString getippt;
        float gespeichert;
        QString gezeigt;
        float danach;
    };
    const Fall faelle[] = {
        {"12.345", 12.345f, "12.3", 12.3f},
        {"5.7549", 5.7549f, "5.75", 5.75f},
        {"123.715", 123.715f, "124", 124.0f},
        {"0.0004", 0.0004f, "0", 0.0f},
        {"", 0.0f, "0", 0.0f},  // an empty edit stores 0
    };
    TempOrdner ordner;
    Spielleiter s(ordner.Pfad());
    s.Neu(2, false);
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.getippt.toStdString());
        s.Entscheidungen(1, {{403, fall.getippt}});
        EXPECT_EQ(s.Spielstand().UNParameter(0, 0).Preis, fall.gespeichert);
        QString gezeigt;
        s.Dann([&](QDialog& d) {
            gezeigt = Element<QLineEdit>(d, 403)->text();
            Element<QPushButton>(d, 1)->click();
        });
        s.Klick(503);
        EXPECT_EQ(gezeigt, fall.gezeigt);
        EXPECT_EQ(s.Spielstand().UNParameter(0, 0).Preis, fall.danach);
    }
}

TEST(Spielablauf, VorgabenImUnternehmensdialog) {
    // The default record opens with its values and OK stores them unchanged.
    TempOrdner ordner;
    Spielleiter s(ordner.Pfad());
    s.Neu(2, false);
    const std::string vorher = Bytes<TUNWerte>(s.Spielstand().UNParameter(0, 1));
    std::map<int, QString> texte;
    QString periode, unternehmen;
    bool marktforschung = false;
    s.Dann([&](QDialog& d) {
        for (int id : {403, 401, 402, 414, 413, 222}) texte[id] = Element<QLineEdit>(d, id)->text();
        marktforschung = Element<QCheckBox>(d, 306)->isChecked();
        periode = Element<QLabel>(d, 220)->text();
        unternehmen = Element<QLabel>(d, 221)->text();
        Element<QPushButton>(d, 1)->click();
    });
    s.Fenster().Aktion(20002)->trigger();
    EXPECT_EQ(texte,
              (std::map<int, QString>{{403, "5.7"}, {401, "1"}, {402, "30"}, {414, "4"}, {413, "0"}, {222, "24"}}));
    EXPECT_TRUE(marktforschung);
    EXPECT_EQ(periode, "0");
    EXPECT_EQ(unternehmen, "2");
    EXPECT_EQ(Bytes<TUNWerte>(s.Spielstand().UNParameter(0, 1)), vorher);
    EXPECT_FALSE(s.Spielstand().Geaendert());
}

TEST(Spielablauf, Spielleitungsdaten) {
    TempOrdner ordner;
    Spielleiter s(ordner.Pfad());
    s.Neu(2, false);
    TSLBlock vorher = s.Spielstand().SLParameter(0);

    // OK at once: the market volume 123.715 becomes 124, nothing else changes.
    QString volumen;
    int position = -1;
    s.Dann([&](QDialog& d) {
        volumen = Element<QLineEdit>(d, 207)->text();
        position = Element<QScrollBar>(d, 101)->value();
        Element<QPushButton>(d, 1)->click();
    });
    s.Klick(502);
    EXPECT_EQ(volumen, "124");
    EXPECT_EQ(position, 2);
    TSLBlock erwartet = vorher;
    erwartet.Marktvolumen = 124.0f;
    EXPECT_EQ(Bytes(static_cast<const TSLBlock&>(s.Spielstand().SLParameter(0))), Bytes(erwartet));

    // One step of the elasticity towards "+" stores 0.01.
    s.Dann([](QDialog& d) {
        Element<QScrollBar>(d, 101)->triggerAction(QAbstractSlider::SliderSingleStepSub);
        Element<QPushButton>(d, 1)->click();
    });
    s.Klick(502);
    EXPECT_EQ(s.Spielstand().SLParameter(0).Elastizitaet, 0.01f);

    // The extraordinary items confirmed in their own dialog stay, also when
    // the game-leader dialog is then left with "Abbruch".
    s.Dann([&](QDialog& d) {
        Tippen(*Element<QLineEdit>(d, 207), "200");
        Element<QPushButton>(d, 237)->click();
        Element<QPushButton>(d, 2)->click();
    });
    s.Dann([](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Außerordentliche Erträge und Aufwendungen");
        EXPECT_EQ(Element<QLabel>(d, 220)->text(), "0");
        Tippen(*Element<QLineEdit>(d, 107), "0.5");
        Tippen(*Element<QLineEdit>(d, 100), "1.25");
        Element<QPushButton>(d, 1)->click();
    });
    s.Klick(502);
    ASSERT_TRUE(s.AlleSchritteGetan());
    const TSLParameter& sl = s.Spielstand().SLParameter(0);
    EXPECT_EQ(sl.aoErtraege[1], 0.5f);
    EXPECT_EQ(sl.aoAufwendungen[0], 1.25f);
    EXPECT_EQ(sl.Marktvolumen, 124.0f);
}

TEST(Spielablauf, StartOhneErfolg) {
    struct Fall {
        const char* name;
        std::function<void(Spielleiter&)> schritte;
        std::string letzteMeldung;
    };
    const Fall faelle[] = {
        {"no simulation to continue", [](Spielleiter& s) { s.Fortsetzen(); },
         "Es gab ein Problem beim laden einer alten Simulation.\nBetätigen sie den 'Start'-Schalter erneut und "
         "legen Sie eine neue Simulation an"},
        {"a name Windows-1252 cannot hold", [](Spielleiter& s) { s.Neu(3, true, "Łukasz"); },
         "Dozent: das Zeichen 'Ł' gibt es in Windows-1252 nicht (die Dateien halten nur Windows-1252-Zeichen)."},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        TempOrdner ordner;
        Spielleiter s(ordner.Pfad());
        fall.schritte(s);
        ASSERT_FALSE(s.meldungen.Liste.empty());
        EXPECT_EQ(s.meldungen.Liste.back().Text, fall.letzteMeldung);
        EXPECT_EQ(s.meldungen.Liste.back().Titel, "Information");
        // Nothing else changed: start can be pressed again.
        EXPECT_EQ(s.Spielstand().AktuellePhase(), Phase::KeineSimulation);
        EXPECT_TRUE(s.Dialog().Steuerelement(507)->isEnabled());
        EXPECT_FALSE(s.Dialog().Steuerelement(505)->isEnabled());
    }
}

TEST(Spielablauf, OrdnerNeuAngelegtUndGesperrt) {
    TempOrdner oben;
    const std::filesystem::path kurs = oben.Pfad() / "kurse" / "bwl";
    Spielleiter erster(kurs);
    EXPECT_FALSE(std::filesystem::exists(kurs));  // only a start creates it
    erster.Neu(2, true);
    EXPECT_TRUE(std::filesystem::exists(kurs / "start.dat"));

    // A second program on the same folder is refused while the first runs,
    // with the game's words, naming the first.
    Spielleiter zweiter(kurs);
    zweiter.Fortsetzen();
    ASSERT_FALSE(zweiter.meldungen.Liste.empty());
    const Meldung& m = zweiter.meldungen.Liste.back();
    const std::string anfang = "Der Simulationsordner '" + kurs.string() +
                               "' wird gerade von einem anderen Programm benutzt (spindora, Prozess " +
                               std::to_string(::getpid()) + " auf ";
    EXPECT_EQ(m.Text.substr(0, anfang.size()), anfang) << m.Text;
    EXPECT_EQ(m.Titel, "Fehler");
    EXPECT_EQ(m.Icon, Symbol::Fehler);
    EXPECT_EQ(zweiter.Spielstand().AktuellePhase(), Phase::KeineSimulation);
    EXPECT_TRUE(zweiter.Dialog().Steuerelement(507)->isEnabled());

    // Once the first has ended, the folder is free.
    erster.Beenden();
    zweiter.Fortsetzen();
    EXPECT_EQ(zweiter.Spielstand().AktuellePhase(), Phase::PeriodeOffen);
}

TEST(Spielablauf, NeueSimulationInEinemOrdnerMitSpiel) {
    // After the setup dialog's own question, a second one names the game in
    // the folder and where it is kept; only yes replaces it.
    TempOrdner ordner;
    {
        Spielleiter alt(ordner.Pfad());
        alt.Neu(2, true, "Dr. Müller", "Köln");
        alt.Beenden();
    }
    const auto altesSpiel = Ordnerdateien(ordner.Pfad());
    const std::string frage =
        "Im Ordner '" + ordner.Pfad().string() +
        "' liegt schon ein Spiel (2 Unternehmen, Periode 1 offen, Dozent: Dr. Müller).\n\nDie neue Simulation "
        "ersetzt es; das alte Spiel wird vorher unter 'Sicherungen/vor-Neubeginn' im Ordner aufbewahrt "
        "(zurückzuholen mit: spindora-cli restore vor-Neubeginn).\n\nNeue Simulation beginnen?";

    Spielleiter s(ordner.Pfad());
    s.meldungen.Antworten = {Antwort::Ja, Antwort::Nein};
    s.Neu(3, false, "Dr. Schmidt", "Bonn");
    ASSERT_TRUE(s.AlleSchritteGetan());
    ASSERT_EQ(s.meldungen.Liste.size(), 2u);
    EXPECT_EQ(s.meldungen.Liste[0].Titel, "Warnung");
    const Meldung& m = s.meldungen.Liste[1];
    EXPECT_EQ(m.Text, frage);
    EXPECT_EQ(m.Titel, "Frage");
    EXPECT_EQ(m.Icon, Symbol::Frage);
    EXPECT_EQ(m.Buttons, Knoepfe::JaNein);
    // No: everything as it was, and the folder free for another program.
    EXPECT_EQ(s.Spielstand().AktuellePhase(), Phase::KeineSimulation);
    EXPECT_TRUE(s.Dialog().Steuerelement(507)->isEnabled());
    EXPECT_EQ(Ordnerdateien(ordner.Pfad()), altesSpiel);
    {
        Meldungsrekorder still;
        Spiel anderes(ordner.Pfad(), still);
        EXPECT_TRUE(anderes.OrdnerSperren(Ordnernutzung::Aendern, "test"));
    }

    // Yes: the new game, the old one among the backups.
    s.meldungen.Liste.clear();
    s.meldungen.Antworten = {Antwort::Ja, Antwort::Ja};
    s.Neu(3, false, "Dr. Schmidt", "Bonn");
    ASSERT_EQ(s.meldungen.Liste.size(), 2u);
    EXPECT_EQ(s.meldungen.Liste[1].Text, frage);
    EXPECT_EQ(s.Spielstand().AktuellePhase(), Phase::PeriodeOffen);
    EXPECT_EQ(s.Spielstand().AnzahlUnternehmen(), 3);
    const auto sicherung = Ordnerdateien(ordner / "Sicherungen" / "vor-Neubeginn");
    for (const auto& [name, inhalt] : altesSpiel) {
        if (name.find('/') != std::string::npos) continue;  // the old game's own backups
        EXPECT_EQ(sicherung.at(name), inhalt) << name;
    }
}
