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
#include "ui/eingabe/SLParErtUndAufDlgKennungen.h"
#include "ui/eingabe/SLParameterDlgKennungen.h"
#include "ui/hauptdialog/Befehle.h"
#include "ui/hauptdialog/Berichtszeilen.h"

namespace {

// Every control of the main dialog that the game enables or disables, and
// "&Ende".
std::set<int> AlleIds() {
    std::set<int> ids = {befehl::Start,
                         befehl::Speichern,
                         befehl::Ende,
                         befehl::Spielleitungsdaten,
                         befehl::Unternehmensdaten,
                         befehl::Berechnen,
                         befehl::Abschliessen,
                         befehl::UnternehmenBerichte,
                         befehl::SpielleitungBerichte,
                         befehl::Anzeigen,
                         befehl::Drucken,
                         befehl::AlleDrucken};
    for (int i = 0; i < HoechstzahlUnternehmen; ++i) ids.insert(befehl::Unternehmensknopf(i));
    for (int k = 0; k < befehl::Periodenknoepfe; ++k) ids.insert(befehl::Periodenknopf(k));
    for (const Berichtszeile& z : kBerichtszeilen) ids.insert({z.Kasten, z.Knopf});
    return ids;
}

// The radio buttons of the companies from number nummer to 6, and of the
// periods from 0 to bis.
std::vector<int> UnternehmenAb(int nummer) {
    std::vector<int> ids;
    for (int i = nummer - 1; i < HoechstzahlUnternehmen; ++i) ids.push_back(befehl::Unternehmensknopf(i));
    return ids;
}
std::vector<int> PeriodenBis(int bis) {
    std::vector<int> ids;
    for (int k = 0; k <= bis; ++k) ids.push_back(befehl::Periodenknopf(k));
    return ids;
}

std::set<int> Ohne(std::initializer_list<std::vector<int>> weg) {
    std::set<int> ids = AlleIds();
    for (const std::vector<int>& teil : weg)
        for (int id : teil) ids.erase(id);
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
        s.Klick(befehl::Berechnen);
    };
    const auto abgeschlossen = [&](Spielleiter& s) {
        berechnet(s);
        s.Klick(befehl::Abschliessen);
    };
    const Zustand zustaende[] = {
        {"after the dialog is created",
         [](Spielleiter&) {},
         {befehl::Start, befehl::Ende},
         {befehl::Periodenknopf(0), befehl::Unternehmensknopf(0)}},
        {"period 0 open, three companies",
         modifiziert,
         Ohne({{befehl::Start, befehl::Abschliessen, befehl::Speichern}, UnternehmenAb(4)}),
         {befehl::Periodenknopf(0), befehl::Unternehmensknopf(0)}},
        {"period 0 computed",
         berechnet,
         Ohne({{befehl::Start}, UnternehmenAb(4)}),
         {befehl::Periodenknopf(0), befehl::Unternehmensknopf(0)}},
        // Its results no longer belong to its decisions: closing waits for a
        // new computation, and the change is offered for saving.
        {"period 0 computed, then a decision changed",
         [&](Spielleiter& s) {
             berechnet(s);
             s.Klick(befehl::Speichern);  // saved, so that only the change enables it again
             s.Entscheidungen(2, {{"Preis", "6.1"}});
         },
         Ohne({{befehl::Start, befehl::Abschliessen}, UnternehmenAb(4)}),
         {befehl::Periodenknopf(0), befehl::Unternehmensknopf(1)}},
        {"period 0 computed, a decision typed as it was",
         [&](Spielleiter& s) {
             berechnet(s);
             s.Klick(befehl::Speichern);
             s.Entscheidungen(1, {{"Preis", "5.7"}});
         },
         Ohne({{befehl::Start, befehl::Speichern}, UnternehmenAb(4)}),
         {befehl::Periodenknopf(0), befehl::Unternehmensknopf(0)}},
        {"period 0 closed, period 1 open",
         abgeschlossen,
         Ohne({{befehl::Start, befehl::Abschliessen, befehl::Speichern}, PeriodenBis(0), UnternehmenAb(4)}),
         {befehl::Periodenknopf(1), befehl::Unternehmensknopf(0)}},
        {"initial solution kept: period 1 open",
         [](Spielleiter& s) { s.Neu(3, true); },
         Ohne({{befehl::Start, befehl::Abschliessen, befehl::Speichern}, PeriodenBis(0), UnternehmenAb(4)}),
         {befehl::Periodenknopf(1), befehl::Unternehmensknopf(0)}},
        // It can be computed, but its inputs wait until it is in turn: they
        // are shown read-only.
        {"a later period selected out of turn",
         [&](Spielleiter& s) {
             abgeschlossen(s);
             s.Klick(befehl::Periodenknopf(4));
         },
         Ohne({{befehl::Start, befehl::Abschliessen, befehl::Speichern}, PeriodenBis(0), UnternehmenAb(4)}),
         {befehl::Periodenknopf(4), befehl::Unternehmensknopf(0)}},
        {"finished: period 6 closed",
         [](Spielleiter& s) {
             s.Neu(6, true);
             for (int q = 1; q <= 6; ++q) {
                 s.Klick(befehl::Berechnen);
                 s.Klick(befehl::Abschliessen);
             }
         },
         Ohne({{befehl::Start, befehl::Berechnen, befehl::Abschliessen, befehl::Speichern}, PeriodenBis(6)}),
         {befehl::Unternehmensknopf(0)}},
    };
    for (const Zustand& z : zustaende) {
        SCOPED_TRACE(z.name);
        TempOrdner ordner;
        Spielleiter s(ordner.Pfad());
        z.schritte(s);
        EXPECT_TRUE(s.AlleSchritteGetan());
        std::set<int> aktiv, markiert;
        for (int id : AlleIds()) {
            if (s.Dialog().Steuerelement(id)->isEnabled()) aktiv.insert(id);
            if (s.Dialog().Steuerelement(id)->isChecked()) markiert.insert(id);
        }
        EXPECT_EQ(aktiv, z.aktiv);
        EXPECT_EQ(markiert, z.markiert);
        for (int id : {befehl::Start, befehl::Speichern, befehl::Spielleitungsdaten, befehl::Berechnen,
                       befehl::Abschliessen, befehl::Anzeigen, befehl::Drucken})
            EXPECT_EQ(s.Fenster().Aktion(id)->isEnabled(), z.aktiv.count(id) > 0) << id;
        for (int i = 0; i < HoechstzahlUnternehmen; ++i)
            EXPECT_EQ(s.Fenster().Aktion(befehl::Unternehmensbefehl(i))->isEnabled(),
                      z.aktiv.count(befehl::Unternehmensknopf(i)) > 0 && z.aktiv.count(befehl::Unternehmensdaten) > 0)
                << i;
        EXPECT_TRUE(s.Fenster().Aktion(befehl::Ende)->isEnabled());
        EXPECT_TRUE(s.Fenster().Aktion(befehl::Info)->isEnabled());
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
        s.Entscheidungen(
            2, {{"Preis", "6.2"}, {"Werbung", "1.5"}, {"Vertrieb", "32"}, {"Menge", "4.4"}, {"Einstellung", "3"}}, 0);
        EXPECT_TRUE(s.Dialog().Steuerelement(befehl::Unternehmensknopf(1))->isChecked());
        EXPECT_TRUE(s.Dialog().Steuerelement(befehl::Speichern)->isEnabled());
        const TUNParameter& un = s.Spielstand().UNParameter(1, 1);
        EXPECT_EQ(un.Preis, 6.2f);
        EXPECT_EQ(un.Werbung, 1.5f);
        EXPECT_EQ(un.Vertrieb, 32u);
        EXPECT_EQ(un.Menge, 4.4f);
        EXPECT_EQ(un.Einstellung, 3u);
        EXPECT_EQ(un.Marktforschung, 0);
        // Abbruch stores nothing.
        s.Entscheidungen(2, {{"Preis", "9.9"}}, -1, unparameter::Abbruch);
        EXPECT_EQ(s.Spielstand().UNParameter(1, 1).Preis, 6.2f);

        // Computing twice without a change gives the same records.
        s.Klick(befehl::Berechnen);
        std::vector<std::string> erstes;
        for (int i = 0; i < 3; ++i) erstes.push_back(Bytes<TUNWerte>(s.Spielstand().UNParameter(1, i)));
        const std::string leitung = Bytes<TSLParameter>(s.Spielstand().SLParameter(1));
        s.Klick(befehl::Berechnen);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(Bytes<TUNWerte>(s.Spielstand().UNParameter(1, i)), erstes[i]) << i;
        EXPECT_EQ(Bytes<TSLParameter>(s.Spielstand().SLParameter(1)), leitung);
        EXPECT_GT(s.Spielstand().UNParameter(1, 1).Absatz, 0.0f);

        // Closing carries the results into period 2 and saves.
        s.Klick(befehl::Abschliessen);
        EXPECT_EQ(s.Spielstand().AktuellePeriode(), 2);
        EXPECT_FALSE(s.Dialog().Steuerelement(befehl::Speichern)->isEnabled());
        EXPECT_TRUE(s.Dialog().Steuerelement(befehl::Periodenknopf(2))->isChecked());
        EXPECT_FALSE(s.Dialog().Steuerelement(befehl::Periodenknopf(1))->isEnabled());
        for (int i = 0; i < 3; ++i) EXPECT_EQ(Bytes<TUNWerte>(s.Spielstand().UNParameter(2, i)), erstes[i]) << i;
        for (const char* name : {"start.dat", "leitung0.dat", "leitung1.dat", "leitung2.dat", "untern00.dat",
                                 "untern21.dat", "untern22.dat"})
            EXPECT_TRUE(std::filesystem::exists(Datei(ordner, name))) << name;
        EXPECT_FALSE(std::filesystem::exists(Datei(ordner, "untern30.dat")));

        // A decision of period 2, saved with "&Speichern", then the end.
        s.Entscheidungen(3, {{"Preis", "5.5"}});
        s.Klick(befehl::Speichern);
        EXPECT_FALSE(s.Dialog().Steuerelement(befehl::Speichern)->isEnabled());
        s.Entscheidungen(2, {{"Wertpapiere", "0.5"}});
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
    EXPECT_TRUE(s.Dialog().Steuerelement(befehl::Periodenknopf(2))->isChecked());
    EXPECT_TRUE(s.Dialog().Steuerelement(befehl::Unternehmensknopf(0))->isChecked());
    EXPECT_FALSE(s.Dialog().Steuerelement(befehl::Start)->isEnabled());
    EXPECT_FALSE(s.Dialog().Steuerelement(befehl::Abschliessen)->isEnabled());
    EXPECT_FALSE(s.Dialog().Steuerelement(befehl::Unternehmensknopf(3))->isEnabled());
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
        {"12,345", 12.345f, "12.3", 12.3f},  // the keypad's decimal key types a comma
        {"5.7549", 5.7549f, "5.75", 5.75f},
        {"123,715", 123.715f, "124", 124.0f},
        {"0.0004", 0.0004f, "0", 0.0f},
    };
    TempOrdner ordner;
    Spielleiter s(ordner.Pfad());
    s.Neu(2, false);
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.getippt.toStdString());
        s.Entscheidungen(1, {{"Preis", fall.getippt}});
        EXPECT_EQ(s.Spielstand().UNParameter(0, 0).Preis, fall.gespeichert);
        QString gezeigt;
        s.Dann([&](QDialog& d) {
            gezeigt = Element<QLineEdit>(d, UNSteuerelement("Preis"))->text();
            Element<QPushButton>(d, unparameter::Ok)->click();
        });
        s.Klick(befehl::Unternehmensdaten);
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
    std::map<std::string, QString> texte;
    QString periode, unternehmen;
    bool marktforschung = false;
    s.Dann([&](QDialog& d) {
        for (const char* feld : {"Preis", "Werbung", "Vertrieb", "Menge", "ZukaufMenge", "StundenProTag"})
            texte[feld] = Element<QLineEdit>(d, UNSteuerelement(feld))->text();
        marktforschung = Element<QCheckBox>(d, UNSteuerelement("Marktforschung"))->isChecked();
        periode = Element<QLabel>(d, unparameter::Periode)->text();
        unternehmen = Element<QLabel>(d, unparameter::Unternehmen)->text();
        Element<QPushButton>(d, unparameter::Ok)->click();
    });
    s.Fenster().Aktion(befehl::Unternehmensbefehl(1))->trigger();
    EXPECT_EQ(texte, (std::map<std::string, QString>{{"Preis", "5.7"},
                                                     {"Werbung", "1"},
                                                     {"Vertrieb", "30"},
                                                     {"Menge", "4"},
                                                     {"ZukaufMenge", "0"},
                                                     {"StundenProTag", "24"}}));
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
        volumen = Element<QLineEdit>(d, SLSteuerelement("Marktvolumen"))->text();
        position = Element<QScrollBar>(d, SLSteuerelement("Elastizitaet"))->value();
        Element<QPushButton>(d, slparameter::Ok)->click();
    });
    s.Klick(befehl::Spielleitungsdaten);
    EXPECT_EQ(volumen, "124");
    EXPECT_EQ(position, 2);
    TSLBlock erwartet = vorher;
    erwartet.Marktvolumen = 124.0f;
    EXPECT_EQ(Bytes(static_cast<const TSLBlock&>(s.Spielstand().SLParameter(0))), Bytes(erwartet));

    // One step of the elasticity towards "+" stores 0.01.
    s.Dann([](QDialog& d) {
        Element<QScrollBar>(d, SLSteuerelement("Elastizitaet"))->triggerAction(QAbstractSlider::SliderSingleStepSub);
        Element<QPushButton>(d, slparameter::Ok)->click();
    });
    s.Klick(befehl::Spielleitungsdaten);
    EXPECT_EQ(s.Spielstand().SLParameter(0).Elastizitaet, 0.01f);

    // The extraordinary items confirmed in their own dialog stay, also when
    // the game-leader dialog is then left with "Abbruch".
    s.Dann([&](QDialog& d) {
        Tippen(*Element<QLineEdit>(d, SLSteuerelement("Marktvolumen")), "200");
        Element<QPushButton>(d, slparameter::ErtraegeEingabe)->click();
        Element<QPushButton>(d, slparameter::Abbruch)->click();
    });
    s.Dann([](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "Außerordentliche Erträge und Aufwendungen");
        EXPECT_EQ(Element<QLabel>(d, ertraege::Periode)->text(), "0");
        // Two companies play: the edits of companies 3 to 6 show their
        // values but take none.
        for (const char* feld : {"aoErtraege", "aoAufwendungen"})
            for (int i = 1; i <= 6; ++i) {
                const std::string name = std::string(feld) + "[" + std::to_string(i) + "]";
                EXPECT_EQ(Element<QLineEdit>(d, SLSteuerelement(name))->isEnabled(), i <= 2) << name;
            }
        Tippen(*Element<QLineEdit>(d, SLSteuerelement("aoErtraege[2]")), "0.5");
        Tippen(*Element<QLineEdit>(d, SLSteuerelement("aoAufwendungen[1]")), "1.25");
        Element<QPushButton>(d, ertraege::Ok)->click();
    });
    s.Klick(befehl::Spielleitungsdaten);
    ASSERT_TRUE(s.AlleSchritteGetan());
    const TSLParameter& sl = s.Spielstand().SLParameter(0);
    EXPECT_EQ(sl.aoErtraege[1], 0.5f);
    EXPECT_EQ(sl.aoAufwendungen[0], 1.25f);
    EXPECT_EQ(sl.Marktvolumen, 124.0f);
}

// A command the game holds back says why in its tooltip, as a sentence.
TEST(Spielablauf, GesperrteBefehleSagenWarum) {
    TempOrdner ordner;
    Spielleiter s(ordner.Pfad());
    s.Neu(2, false);
    EXPECT_FALSE(s.Dialog().Steuerelement(befehl::Abschliessen)->isEnabled());
    EXPECT_EQ(s.Dialog().Steuerelement(befehl::Abschliessen)->toolTip(), "Die Periode 0 ist nicht berechnet.");
    s.Klick(befehl::Berechnen);
    EXPECT_EQ(s.Dialog().Steuerelement(befehl::Abschliessen)->toolTip(), "");
}

// After period 6 is closed only the computation goes: the input dialogs
// still open, read-only, on the inputs of period 6 (the game leader's as kept
// at its close, not the defaults that close put into slot 7), and OK changes
// nothing.
TEST(Spielablauf, NachDemSpielendeEingabenNurAnsehen) {
    TempOrdner ordner;
    Spielleiter s(ordner.Pfad());
    s.Neu(2, true);
    for (int q = 1; q <= 6; ++q) {
        if (q == 6) {
            s.Entscheidungen(1, {{"Preis", "6.5"}});
            s.Dann([](QDialog& d) {
                Tippen(*Element<QLineEdit>(d, SLSteuerelement("Marktvolumen")), "150");
                Element<QPushButton>(d, slparameter::ErtraegeEingabe)->click();
                Element<QPushButton>(d, slparameter::Ok)->click();
            });
            s.Dann([](QDialog& d) {
                Tippen(*Element<QLineEdit>(d, SLSteuerelement("aoErtraege[1]")), "2");
                Element<QPushButton>(d, ertraege::Ok)->click();
            });
            s.Klick(befehl::Spielleitungsdaten);
            ASSERT_TRUE(s.AlleSchritteGetan());
        }
        s.Klick(befehl::Berechnen);
        s.Klick(befehl::Abschliessen);
    }
    ASSERT_EQ(s.Spielstand().AktuellePhase(), Phase::Beendet);
    // Slot 7 holds other values: what the dialogs show below is period 6's.
    ASSERT_NE(s.Spielstand().SLParameter(7).Marktvolumen, 150.0f);
    ASSERT_NE(s.Spielstand().SLParameter(7).aoErtraege[1], 2.0f);
    s.meldungen.Liste.clear();
    const auto dateien = Ordnerdateien(ordner.Pfad());
    for (int id : {befehl::Spielleitungsdaten, befehl::Unternehmensdaten})
        EXPECT_EQ(s.Dialog().Steuerelement(id)->toolTip(),
                  "Nur zum Ansehen: Die Periode 6 ist abgeschlossen, das Spiel ist beendet.");
    EXPECT_FALSE(s.Dialog().Steuerelement(befehl::Berechnen)->isEnabled());

    s.Dann([](QDialog& d) {
        EXPECT_EQ(Element<QLabel>(d, slparameter::Periode)->text(), "6");
        auto* volumen = Element<QLineEdit>(d, SLSteuerelement("Marktvolumen"));
        EXPECT_EQ(volumen->text(), "150");
        EXPECT_TRUE(volumen->isReadOnly());
        QTest::keyClicks(volumen, "3");
        EXPECT_EQ(volumen->text(), "150");
        EXPECT_FALSE(Element<QScrollBar>(d, SLSteuerelement("Elastizitaet"))->isEnabled());
        Element<QPushButton>(d, slparameter::ErtraegeEingabe)->click();
        Element<QPushButton>(d, slparameter::Ok)->click();
    });
    s.Dann([](QDialog& d) {
        EXPECT_EQ(Element<QLabel>(d, ertraege::Periode)->text(), "6");
        auto* ertrag = Element<QLineEdit>(d, SLSteuerelement("aoErtraege[1]"));
        EXPECT_EQ(ertrag->text(), "2");
        EXPECT_TRUE(ertrag->isReadOnly());
        Element<QPushButton>(d, ertraege::Ok)->click();
    });
    s.Klick(befehl::Spielleitungsdaten);
    s.Dann([](QDialog& d) {
        EXPECT_EQ(Element<QLabel>(d, unparameter::Periode)->text(), "6");
        EXPECT_EQ(Element<QLineEdit>(d, UNSteuerelement("Preis"))->text(), "6.5");
        EXPECT_TRUE(Element<QLineEdit>(d, UNSteuerelement("Preis"))->isReadOnly());
        EXPECT_FALSE(Element<QCheckBox>(d, UNSteuerelement("Marktforschung"))->isEnabled());
        Element<QPushButton>(d, unparameter::Ok)->click();
    });
    s.Fenster().Aktion(befehl::Unternehmensbefehl(0))->trigger();
    EXPECT_TRUE(s.AlleSchritteGetan());
    EXPECT_TRUE(s.meldungen.Liste.empty());
    EXPECT_FALSE(s.Spielstand().Geaendert());
    EXPECT_EQ(Ordnerdateien(ordner.Pfad()), dateien);

    // The next program run reads them from the file kept at the close.
    s.Beenden();
    s.Oeffnen(ordner.Pfad());
    s.Fortsetzen();
    s.Dann([](QDialog& d) {
        EXPECT_EQ(Element<QLabel>(d, slparameter::Periode)->text(), "6");
        EXPECT_EQ(Element<QLineEdit>(d, SLSteuerelement("Marktvolumen"))->text(), "150");
        Element<QPushButton>(d, slparameter::Abbruch)->click();
    });
    s.Klick(befehl::Spielleitungsdaten);
    EXPECT_TRUE(s.AlleSchritteGetan());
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
        EXPECT_TRUE(s.Dialog().Steuerelement(befehl::Start)->isEnabled());
        EXPECT_FALSE(s.Dialog().Steuerelement(befehl::Berechnen)->isEnabled());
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
    EXPECT_TRUE(zweiter.Dialog().Steuerelement(befehl::Start)->isEnabled());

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
    EXPECT_TRUE(s.Dialog().Steuerelement(befehl::Start)->isEnabled());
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
