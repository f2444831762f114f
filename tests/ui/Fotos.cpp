// Draws the program's windows into PNG files, as they look under the
// offscreen platform: for the README and for looking at a layout without a
// screen. Usage: spindora_fotos FOLDER
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QPushButton>
#include <QTemporaryDir>

#include "model/Meldungen.h"
#include "ui/Bilder.h"
#include "ui/EinrichtenDlg.h"
#include "ui/Programm.h"
#include "ui/SLParErtUndAufDlg.h"
#include "ui/SLParameterDlg.h"
#include "ui/TAboutDlg.h"
#include "ui/TGaugeDlg.h"
#include "ui/UNParameterDlg.h"
#include "ui/Uebersetzung.h"

namespace {

void Foto(QWidget& fenster, const QDir& ordner, const QString& name) {
    fenster.show();
    QApplication::processEvents();
    fenster.grab().save(ordner.filePath(name + QStringLiteral(".png")));
    fenster.hide();
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication anwendung(argc, argv);
    if (argc < 2) return 2;
    const QDir ordner(QString::fromLocal8Bit(argv[1]));
    RessourcenLaden();
    QtAufDeutsch();
    StilleMeldungen still;

    QTemporaryDir simulation;
    Programm programm(still, simulation.path());
    Foto(programm.Fenster(), ordner, QStringLiteral("hauptfenster"));
    EinrichtenDlg einrichten(nullptr, still, QStringLiteral("/home/dozent/Dokumente/Spindora"));
    Foto(einrichten, ordner, QStringLiteral("einrichten"));
    einrichten.Knopf(403)->click();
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
