// The GUI tests' main: one QApplication for all tests, on the offscreen
// platform unless one is given, with Qt's German texts as in the program and
// settings of its own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include "ui/anwendung/Anwendungsname.h"
#include "ui/anwendung/Programmstil.h"
#include "ui/anwendung/Uebersetzung.h"
#include "ui/gemeinsam/Bilder.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The settings the program remembers go to a folder of the test run, not
    // to the user's.
    QTemporaryDir konfiguration;
    qputenv("XDG_CONFIG_HOME", konfiguration.path().toLocal8Bit());
    // Named as the program is, but with settings of its own.
    AnwendungBenennen();
    QApplication anwendung(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("spindora-test"));
    RessourcenLaden();
    QtAufDeutsch();
    ProgrammstilSetzen();
    return RUN_ALL_TESTS();
}
