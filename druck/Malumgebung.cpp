// The offscreen GUI application of the command line.
#include "druck/Malumgebung.h"

#include <QGuiApplication>
#include <cstdio>

namespace {

// Warnings of Qt itself (a missing runtime folder, font cache notes) say
// nothing a user of the command line can act on.
void QtMeldung(QtMsgType art, const QMessageLogContext&, const QString& text) {
    if (art == QtCriticalMsg || art == QtFatalMsg) std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

int argc = 3;
char programm[] = "spindora";
char option[] = "-platform";
char plattform[] = "offscreen";
char* argv[] = {programm, option, plattform, nullptr};

}  // namespace

Malumgebung::Malumgebung() {
    if (QCoreApplication::instance()) return;
    qInstallMessageHandler(QtMeldung);
    // The application takes its options out of argc and argv: set them
    // afresh, so that an environment made after an earlier one has ended
    // is offscreen as well.
    argc = 3;
    argv[1] = option;
    argv[2] = plattform;
    argv[3] = nullptr;
    anwendung_ = std::make_unique<QGuiApplication>(argc, argv);
}

Malumgebung::~Malumgebung() {
    if (!anwendung_) return;
    anwendung_.reset();
    qInstallMessageHandler(nullptr);
}
