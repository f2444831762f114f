// The main dialog's own controls: its state right after the start and the
// selection of reports with "Alle" and the small buttons. The ids are listed
// as the numbers each control must have, so that a wrong one in the
// dialog's id header (Befehle.h) or report rows (Berichtszeilen.h) shows.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <set>

#include "Gui.h"
#include "support/Meldungsrekorder.h"
#include "support/TempOrdner.h"
#include "ui/hauptdialog/SpindoraDlgClient.h"

namespace {

// A main dialog on an empty folder, before any simulation.
struct Dialog {
    // Members are built in the order they are declared: dialog takes the recorder and the folder's
    // path, so it must stay last. It is also destroyed first, while both still exist.
    Meldungsrekorder meldungen;
    TempOrdner ordner;
    SpindoraDlgClient dialog{meldungen, QString::fromStdString(ordner.Pfad().string())};
};

}  // namespace

TEST(Hauptdialog, NachDemStart) {
    Dialog d;
    SpindoraDlgClient& dialog = d.dialog;
    const std::set<int> ids = {507, 213, 1,   502, 503, 505, 506, 319, 320, 321, 322, 323, 324, 312, 313,
                               314, 315, 316, 317, 318, 302, 308, 307, 303, 304, 305, 306, 309, 310, 311,
                               205, 206, 207, 208, 212, 211, 209, 210, 214, 702, 300, 301, 501, 500, 512};
    for (int id : ids) {
        SCOPED_TRACE(id);
        QAbstractButton* element = dialog.Steuerelement(id);
        // ASSERT ends the whole test at the first missing control, since the lines below
        // dereference it; the trace names the id.
        ASSERT_NE(element, nullptr);
        EXPECT_EQ(element->objectName(), Kennung(id));
        // Before a simulation only 507 (start) and 1 (end) can be used; the period and report
        // controls are disabled too.
        EXPECT_EQ(element->isEnabled(), id == 507 || id == 1);
        // One button is checked in each of the runs 312 to 318 and 319 to 324: the first, labelled
        // "0" and "1".
        EXPECT_EQ(element->isChecked(), id == 312 || id == 319);
    }
    // Steuerelement returns a QAbstractButton, which has no isDefault; the cast holds only while
    // control 1 is a QPushButton.
    EXPECT_TRUE(static_cast<QPushButton*>(dialog.Steuerelement(1))->isDefault());
    struct Text {
        int id;
        QString text;
    };
    // The list type is spelled out because a range-for cannot deduce one from nested braces. The
    // "&" in a text marks the shortcut letter and is part of what text() returns.
    for (const Text& t : std::initializer_list<Text>{
             {507, "S&tart ..."},
             {213, "&Speichern"},
             {1, "&Ende"},
             {502, "&Spielleitungsdaten..."},
             {503, "&Unternehmensdaten..."},
             {505, "Periode &berechnen"},
             {506, "Periode &abschließen"},
             {302, "Markt-, Personal-, Lager- und Fertigungsbericht"},
             {308, "GuV / Ergebnisverwendung"},
             {307, "Finanzbericht / Bilanz"},
             {303, "Kostenartenrechnung"},
             {304, "Kostenstellen- Kostenträgerrechnung"},
             {305, "Deckungsbeitragsrechung"},
             {306, "Marktforschungsbericht"},
             {309, "Spielleitungsbericht"},
             {310, "Bilanzanalyse und Bilanzkritik"},
             {311, "Auswertung ausgewählter Daten"},
             {300, "Unt. Berichte"},
             {301, "Spl. Berichte"},
             {501, "&Anzeigen..."},
             {500, "&Drucken..."},
             {512, "Ausgewählte Berichte sämt- licher Unter- nehmen drucken"},
             {312, "0"},
             {318, "6"},
             {319, "1"},
             {324, "6"},
         }) {
        SCOPED_TRACE(t.id);
        EXPECT_EQ(dialog.Steuerelement(t.id)->text(), t.text);
    }
}

// Two rules are checked. Switching 300 or 301 on checks its own group and clears the other, and
// switching it off leaves nothing checked, not even a stray box of the other group. A small button
// leaves exactly one report: with 302 and 303 checked before, 214 leaves only 310.
TEST(Hauptdialog, Berichtsauswahl) {
    // Each case: the boxes checked before, the command, the boxes checked
    // after (among 300 to 311).
    struct Fall {
        const char* name;
        std::set<int> vorher;
        int befehl;
        std::set<int> nachher;
    };
    const std::set<int> unternehmen = {302, 303, 304, 305, 306, 307, 308};
    // Takes the set by value, so unternehmen itself stays as it is for the next case; with {300}
    // added the copy holds 300 and 302 to 308.
    auto mit = [](std::set<int> s, std::initializer_list<int> dazu) {
        s.insert(dazu);
        return s;
    };
    const Fall faelle[] = {
        {"Unt. Berichte on", {309, 301, 311}, 300, mit(unternehmen, {300})},
        {"Unt. Berichte off", mit(unternehmen, {300, 310}), 300, {}},
        {"Spl. Berichte on", {302, 300, 305}, 301, {301, 309, 310, 311}},
        {"Spl. Berichte off", {301, 309, 310, 311, 303}, 301, {}},
        {"205 only market report", {300, 301, 308, 309}, 205, {302}},
        {"206 only profit and loss", {}, 206, {308}},
        {"207 only finance", {}, 207, {307}},
        {"208 only cost types", {}, 208, {303}},
        {"212 only cost centres", {}, 212, {304}},
        {"211 only contribution margin", {}, 211, {305}},
        {"209 only market research", {}, 209, {306}},
        {"210 only game-leader report", {}, 210, {309}},
        {"702 only evaluation", {}, 702, {311}},
        {"214 only balance analysis", {302, 303}, 214, {310}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // A new dialog for each case, so no selection carries over from the one before.
        Dialog d;
        SpindoraDlgClient& dialog = d.dialog;
        // All of these are disabled right after the start, and click() does nothing on a disabled
        // button. The boxes 302 to 311 can stay disabled, because setChecked works on them all the
        // same.
        for (int id : {300, 301, 205, 206, 207, 208, 209, 210, 211, 212, 214, 702})
            dialog.Steuerelement(id)->setEnabled(true);
        for (int id = 300; id <= 311; ++id) {
            // Without the blocker, checking 300 or 301 here would already run its command and
            // change boxes set earlier in this loop. It ends with each pass, so the real command
            // below is heard.
            const QSignalBlocker still(dialog.Steuerelement(id));
            dialog.Steuerelement(id)->setChecked(fall.vorher.count(id) > 0);
        }
        // An "Alle" box's change of state is its command, a small button's
        // click.
        if (fall.befehl == 300 || fall.befehl == 301) dialog.Steuerelement(fall.befehl)->toggle();
        else dialog.Steuerelement(fall.befehl)->click();
        // The whole range is read back, so a box wrongly left checked shows as well as one
        // missing.
        std::set<int> nachher;
        for (int id = 300; id <= 311; ++id)
            if (dialog.Steuerelement(id)->isChecked()) nachher.insert(id);
        EXPECT_EQ(nachher, fall.nachher);
    }
}
