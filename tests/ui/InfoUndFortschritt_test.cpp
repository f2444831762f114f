// The about dialog and the progress window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <chrono>
#include <fstream>
#include <regex>
#include <thread>

#include "Gui.h"
#include "ui/anwendung/TAboutDlg.h"
#include "ui/anwendung/TAboutDlgKennungen.h"
#include "ui/hauptdialog/TGaugeDlg.h"
#include "ui/hauptdialog/TGaugeDlgKennungen.h"

// Checks the about dialog's picture, texts and OK button, the progress window's layout and labels,
// and finally the repainting while MitFortschritt runs slow work. The expected version is read
// from the source tree when the test runs, so SPINDORA_QUELLE must name a folder that exists then.
// The last test compares the window's pixels on the screen with a fresh rendering at each step.
TEST(TAboutDlg, BildDankUndOk) {
    TAboutDlg dialog(nullptr);
    EXPECT_EQ(dialog.windowTitle(), " ");
    auto* bild = dialog.findChild<QLabel*>("bild");
    ASSERT_NE(bild, nullptr);
    EXPECT_EQ(bild->pixmap().deviceIndependentSize().toSize(), QSize(450, 300));
    QStringList texte;
    for (QLabel* l : dialog.findChildren<QLabel*>())
        if (!l->text().isEmpty()) texte << l->text();
    ASSERT_GE(texte.size(), 3);
    EXPECT_EQ(texte[0], "Besonderer Dank für ausführliche Beratung an:");
    // The version is the project's, as its top CMakeLists.txt declares it.
    std::ifstream liste(SPINDORA_QUELLE "/CMakeLists.txt");
    // The extra parentheses keep this from being parsed as a function declaration. If the file
    // cannot be opened the text is empty, and the search below fails the test.
    const std::string text((std::istreambuf_iterator<char>(liste)), std::istreambuf_iterator<char>());
    std::smatch treffer;
    ASSERT_TRUE(std::regex_search(text, treffer, std::regex(R"(project\(spindora VERSION ([0-9.]+))")));
    auto* version = dialog.findChild<QLabel*>("version");
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->text().toStdString(), "Version " + treffer[1].str());
    auto* ok = Element<QPushButton>(dialog, info::Ok);
    EXPECT_EQ(ok->text(), "&OK");
    EXPECT_TRUE(ok->isDefault());
    dialog.show();
    ok->click();
    // A dialog not yet finished reports Rejected, so Accepted shows that the click closed it.
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST(TGaugeDlg, BalkenUndBeschriftung) {
    TGaugeDlg dialog(nullptr);
    EXPECT_EQ(dialog.windowTitle(), "Speichermanagement");
    EXPECT_FALSE(dialog.isModal());
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(dialog.findChildren<QPushButton*>().isEmpty());
    auto* balken = Element<QProgressBar>(dialog, fortschritt::Balken);
    EXPECT_EQ(balken->geometry(), QRect(10, 60, 240, 20));
    // Before the first SetzeFortschritt the text is "0" without a percent sign; setting 0 turns it
    // into "0%".
    EXPECT_EQ(balken->text(), "0");
    EXPECT_EQ(Element<QLabel>(dialog, fortschritt::Zusatz)->text(), "");
    for (int p : {0, 13, 88}) {
        dialog.SetzeFortschritt(p);
        EXPECT_EQ(balken->value(), p);
        EXPECT_EQ(balken->text(), QString::number(p) + "%");
    }
}

// The window is painted before the work's first step and again at each
// step, though nothing else runs while a step works: the screen shows it as
// it stands during a deliberately slow step.
TEST(TGaugeDlg, GemaltVorUndZwischenDenSchritten) {
    QStringList gesehen;
    const Ergebnis ergebnis = MitFortschritt(nullptr, [&](const Fortschritt& zeigen) {
        TGaugeDlg* fenster = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* g = qobject_cast<TGaugeDlg*>(w); g && g->isVisible()) fenster = g;
        EXPECT_NE(fenster, nullptr);
        // EXPECT does not stop the function, and ASSERT cannot be used in a lambda that returns a
        // value, so the null case leaves by hand.
        if (!fenster) return Ergebnis{};
        auto* balken = Element<QProgressBar>(*fenster, fortschritt::Balken);
        auto langsamerSchritt = [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            EXPECT_EQ(AufDemBildschirm(*fenster), WieEsSichMalt(*fenster)) << balken->text().toStdString();
            gesehen.push_back(balken->text());
        };
        langsamerSchritt();
        for (int k = 0; k < 8; ++k) {
            // Adding 4 before dividing by 8 rounds to the nearest percent: k = 1 gives 104 / 8 =
            // 13, k = 3 gives 304 / 8 = 38. The last step, k = 7, gives 88, so 100 is not shown.
            zeigen((k * 100 + 4) / 8);
            langsamerSchritt();
        }
        return Ergebnis{};
    });
    EXPECT_TRUE(ergebnis);
    EXPECT_EQ(gesehen, QStringList({"0", "0%", "13%", "25%", "38%", "50%", "63%", "75%", "88%"}));
    for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_FALSE(qobject_cast<TGaugeDlg*>(w) && w->isVisible());
}
