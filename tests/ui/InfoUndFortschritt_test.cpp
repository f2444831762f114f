// The about dialog and the progress window.
#include <gtest/gtest.h>

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <fstream>
#include <regex>

#include "Gui.h"
#include "ui/anwendung/TAboutDlg.h"
#include "ui/anwendung/TAboutDlgKennungen.h"
#include "ui/hauptdialog/TGaugeDlg.h"
#include "ui/hauptdialog/TGaugeDlgKennungen.h"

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
    EXPECT_EQ(balken->text(), "0");
    EXPECT_EQ(Element<QLabel>(dialog, fortschritt::Zusatz)->text(), "");
    for (int p : {0, 13, 88}) {
        dialog.SetzeFortschritt(p);
        EXPECT_EQ(balken->value(), p);
        EXPECT_EQ(balken->text(), QString::number(p) + "%");
    }
}
