// Entry of the desktop program: reads the command line, keeps the program's
// desktop entry up to date, shows the splash picture and the main window.
#include <QApplication>
#include <QStandardPaths>
#include <QTimer>
#include <cstdio>
#include <memory>

#include "Anmeldung.h"
#include "Anwendungsname.h"
#include "Konsole.h"
#include "Konsolenmeldungen.h"
#include "Meldungsboxen.h"
#include "Programm.h"
#include "Programmstil.h"
#include "Signalwaechter.h"
#include "Simulationsordner.h"
#include "Startfenster.h"
#include "Startoptionen.h"
#include "Uebersetzung.h"
#include "ui/gemeinsam/Bilder.h"
#include "ui/hauptdialog/SpindoraDlgClient.h"

namespace {

QStringList Argumente(int argc, char** argv) {
    QStringList liste;
    for (int i = 1; i < argc; ++i) liste << QString::fromLocal8Bit(argv[i]);
    return liste;
}

// Whether Qt has a screen to open windows on; without one it would abort
// with a long message of its own.
bool BildschirmDa() {
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

}  // namespace

int main(int argc, char** argv) {
    // Read before Qt sees the arguments, so that --help works without a
    // screen; Qt's own options ("-platform ...") are left to Qt.
    const Startoptionen vorab = StartoptionenLesen(Argumente(argc, argv));
    if (vorab.Hilfe) {
        std::fputs(Aufrufhilfe().toLocal8Bit().constData(), stdout);
        return 0;
    }
    if (vorab.Version) {
        std::fputs("spindora " SPINDORA_VERSION "\n", stdout);
        return 0;
    }
    if (!BildschirmDa()) {
        std::fputs(
            "spindora: kein Bildschirm (weder DISPLAY noch WAYLAND_DISPLAY gesetzt); "
            "ohne Bildschirm steht die Kommandozeile spindora-cli bereit.\n",
            stderr);
        return 1;
    }

    AnwendungBenennen();
    QApplication anwendung(argc, argv);
    Signalwaechter waechter;
    const Startoptionen optionen = StartoptionenLesen(QApplication::arguments().mid(1));
    if (!optionen.Fehler.isEmpty()) {
        std::fprintf(stderr, "spindora: %s\n%s", optionen.Fehler.toLocal8Bit().constData(),
                     "Aufruf: spindora [OPTIONEN] [ORDNER]; spindora --help zeigt die Optionen.\n");
        return 2;
    }
    RessourcenLaden();
    QtAufDeutsch();
    ProgrammstilSetzen();

    Meldungsboxen boxen;
    std::unique_ptr<Konsole> konsole;
    std::unique_ptr<Konsolenmeldungen> konsolenmeldungen;
    if (optionen.Konsolenmeldungen) {
        konsole = std::make_unique<Konsole>();
        konsolenmeldungen = std::make_unique<Konsolenmeldungen>(stdout, [&konsole] { return konsole->Zeile(); });
    }
    Meldungen& meldungen = konsolenmeldungen ? static_cast<Meldungen&>(*konsolenmeldungen) : boxen;
    Programm programm(meldungen, AnfangsOrdner(optionen.Ordner));
    Hauptfenster& fenster = programm.Fenster();
    boxen.RueckfallSetzen(&fenster);
    if (konsole)
        QObject::connect(konsole.get(), &Konsole::Befehl, &fenster,
                         [&fenster](int id) { fenster.Dialog().Befehl(id); });
    // Asked to end by the system: at once, without a question, saving the
    // simulation first.
    QObject::connect(&waechter, &Signalwaechter::Beenden, &anwendung, [&fenster] {
        fenster.Dialog().Beenden();
        QCoreApplication::exit(0);
    });

    // The desktop entry is no part of the window: it is written (or removed)
    // once the window is on the screen. An installed program has the
    // system's entry and writes none of its own; one a start from a build
    // left would hide the system's, and goes.
    QObject::connect(&fenster, &Hauptfenster::Gezeigt, &anwendung, [abmelden = optionen.Abmelden] {
        const QString datenordner = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        const QString programm = QApplication::applicationFilePath();
        QStringList systemordner = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
        systemordner.removeAll(datenordner);
        QString fehler;
        bool gut = true;
        if (abmelden) gut = Abmelden(datenordner, fehler);
        else if (!SystemweitAngemeldet(systemordner, programm)) gut = Anmelden(datenordner, programm, fehler);
        else if (VonEinemBauAngemeldet(datenordner)) gut = Abmelden(datenordner, fehler);
        if (!gut) std::fprintf(stderr, "spindora: %s\n", fehler.toLocal8Bit().constData());
    });
    if (optionen.BeendenWennGezeigt)
        // exit, not quit: quit would ask the closing question.
        QObject::connect(
            &fenster, &Hauptfenster::Gezeigt, &anwendung, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    fenster.show();
    if (!optionen.OhneStartbild) StartfensterZeigen();
    return anwendung.exec();
}
