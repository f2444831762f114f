// Draws the program's windows into PNG files, as they look under the
// offscreen platform: for the README and for looking at a layout without a
// screen. Usage: spindora_fotos FOLDER
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include "model/Meldungen.h"
#include "ui/anwendung/Programm.h"
#include "ui/anwendung/Programmstil.h"
#include "ui/anwendung/TAboutDlg.h"
#include "ui/anwendung/Uebersetzung.h"
#include "ui/eingabe/EinrichtenDlg.h"
#include "ui/eingabe/SLParErtUndAufDlg.h"
#include "ui/eingabe/SLParameterDlg.h"
#include "ui/eingabe/UNParameterDlg.h"
#include "ui/gemeinsam/Bilder.h"
#include "ui/gemeinsam/Steuerelemente.h"
#include "ui/hauptdialog/Befehle.h"
#include "ui/hauptdialog/SpindoraDlgClient.h"
#include "ui/hauptdialog/TGaugeDlg.h"

namespace {

// Takes pictures of the windows one after another, playing a short game without a user to get the
// main window filled. The environment is set before Qt starts, and resources, language and style
// are loaded before the first window is built, so that they show in the pictures. Each window then
// passes through Foto, which shows it, lets pending events run, saves its picture and hides it
// again.
void Foto(QWidget& fenster, const QDir& ordner, const QString& name) {
    fenster.show();
    QApplication::processEvents();
    fenster.grab().save(ordner.filePath(name + QStringLiteral(".png")));
    fenster.hide();
}

}  // namespace

int main(int argc, char** argv) {
    // Qt picks its platform when the QApplication is constructed, so this must come earlier. A
    // platform already chosen in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir konfiguration;  // the folder the program remembers stays here
    qputenv("XDG_CONFIG_HOME", konfiguration.path().toLocal8Bit());
    QApplication anwendung(argc, argv);
    // Checked after the QApplication has removed Qt's own options from argc and argv, so argv[1]
    // is the folder even when such options precede it.
    if (argc < 2) return 2;
    const QDir ordner(QString::fromLocal8Bit(argv[1]));
    RessourcenLaden();
    QtAufDeutsch();
    ProgrammstilSetzen();
    StilleMeldungen still;

    QTemporaryDir simulation;
    Programm programm(still, simulation.path());
    Foto(programm.Fenster(), ordner, QStringLiteral("hauptfenster"));
    // A game with three companies in period 1, computed, the company reports
    // selected: what the README shows.
    SpindoraDlgClient& dialog = programm.Fenster().Dialog();
    // Replaces the modal run, which would wait for a user, and must be in place before the start
    // command. The setup dialog is operated by clicks; another dialog returns its result
    // untouched.
    dialog.Modallauf = [](QDialog& d) {
        if (auto* einrichten = dynamic_cast<EinrichtenDlg*>(&d)) {
            // Before "::" the compiler looks only for namespaces and types, so einrichten there is
            // the namespace despite the variable of that name.
            einrichten->Knopf(einrichten::Aufklappen)->click();
            einrichten->findChild<QRadioButton*>(Kennung(einrichten::Anzahlknopf(3)))->click();
            einrichten->Knopf(einrichten::Ok)->click();
        }
        return d.result();
    };
    dialog.Befehl(befehl::Start);
    dialog.Befehl(befehl::Berechnen);
    dialog.Steuerelement(befehl::UnternehmenBerichte)->click();
    Foto(programm.Fenster(), ordner, QStringLiteral("hauptfenster-berechnet"));
    EinrichtenDlg einrichten(nullptr, still, QStringLiteral("/home/dozent/Dokumente/Spindora"));
    Foto(einrichten, ordner, QStringLiteral("einrichten"));
    // The same dialog is photographed twice; the click works while it is hidden, and Foto shows it
    // again unfolded.
    einrichten.Knopf(einrichten::Aufklappen)->click();
    Foto(einrichten, ordner, QStringLiteral("einrichten-offen"));
    SLParameterDlg sl(nullptr);
    Foto(sl, ordner, QStringLiteral("spielleitungsdaten"));
    SLParErtUndAufDlg ea(nullptr);
    Foto(ea, ordner, QStringLiteral("ertraege"));
    UNParameterDlg un(nullptr);
    Foto(un, ordner, QStringLiteral("unternehmensdaten"));
    TAboutDlg info(nullptr);
    Foto(info, ordner, QStringLiteral("info"));
    TGaugeDlg fortschritt(nullptr);
    fortschritt.SetzeFortschritt(38);
    Foto(fortschritt, ordner, QStringLiteral("fortschritt"));
    return 0;
}
