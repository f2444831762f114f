// The GUI tests' main: one QApplication for all tests, on the offscreen
// platform unless one is given, with Qt's German texts as in the program.
#include <gtest/gtest.h>

#include <QApplication>

#include "ui/Bilder.h"
#include "ui/Uebersetzung.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication anwendung(argc, argv);
    RessourcenLaden();
    QtAufDeutsch();
    return RUN_ALL_TESTS();
}
