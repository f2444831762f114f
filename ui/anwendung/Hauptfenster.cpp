// Menu, toolbar and status bar of the main window.
#include "Hauptfenster.h"

#include <QAction>
#include <QCloseEvent>
#include <QLayout>
#include <QMenuBar>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTimer>
#include <QToolBar>

#include "ui/gemeinsam/Bilder.h"
#include "ui/gemeinsam/Steuerelemente.h"
#include "ui/hauptdialog/Befehle.h"
#include "ui/hauptdialog/SpindoraDlgClient.h"

const QString Hauptfenster::Titel = QStringLiteral("Computergestützte Unternehmenssimulation 'Spindora 2.0'");

Hauptfenster::Hauptfenster(Meldungen& meldungen, const QString& ordner, QWidget* eltern)
    : QMainWindow(eltern), dialog_(new SpindoraDlgClient(meldungen, ordner, this)) {
    setWindowTitle(Titel);
    setWindowIcon(Programmsymbol());
    setCentralWidget(dialog_);
    MenueAnlegen();
    WerkzeugleisteAnlegen();
    statusBar()->setSizeGripEnabled(false);
    setFixedSize(520, 489);
    SchriftEinpassen();
    connect(dialog_, &SpindoraDlgClient::Ausgefuehrt, this, &Hauptfenster::BefehleAbgleichen);
    BefehleAbgleichen();
}

QAction* Hauptfenster::Aktion(int befehl) const {
    auto it = aktionen_.find(befehl);
    return it == aktionen_.end() ? nullptr : it->second;
}

QAction* Hauptfenster::AktionAnlegen(int befehl, const QString& text) {
    auto* aktion = new QAction(Befehlssymbol(befehl), text, this);
    aktion->setObjectName(Kennung(befehl));
    aktion->setStatusTip(Befehlshinweis(befehl));
    connect(aktion, &QAction::triggered, this, [this, befehl] { dialog_->Befehl(befehl); });
    aktionen_[befehl] = aktion;
    return aktion;
}

void Hauptfenster::MenueAnlegen() {
    menuBar()->setObjectName(Kennung(hauptfenster::Menue));
    QMenu* datei = menuBar()->addMenu(QStringLiteral("&Datei"));
    datei->setObjectName(QStringLiteral("datei"));
    datei->addAction(AktionAnlegen(befehl::Start, QStringLiteral("&Starten")));
    datei->addSeparator();
    datei->addAction(AktionAnlegen(befehl::Speichern, QStringLiteral("&Speichern")));
    datei->addAction(AktionAnlegen(befehl::BoegenSchreiben, QStringLiteral("&Entscheidungsbögen schreiben...")));
    datei->addAction(AktionAnlegen(befehl::BoegenEinlesen, QStringLiteral("Bögen &einlesen...")));
    datei->addAction(AktionAnlegen(befehl::BerichteAlsPdf, QStringLiteral("&Berichte als PDF...")));
    datei->addAction(AktionAnlegen(befehl::AbgabeImKursraum, QStringLiteral("&Abgabe im Kursraum...")));
    datei->addAction(AktionAnlegen(befehl::Nachbesprechung, QStringLiteral("&Nachbesprechung...")));
    datei->addSeparator();
    datei->addAction(AktionAnlegen(befehl::Korrigieren, QStringLiteral("Frühere Periode &korrigieren...")));
    datei->addAction(AktionAnlegen(befehl::WasWaereWenn, QStringLiteral("Was wäre &wenn...")));
    datei->addSeparator();
    QAction* ende = AktionAnlegen(befehl::Ende, QStringLiteral("&Ende"));
    ende->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    datei->addAction(ende);
    // The menu's hints stay in the status bar while the menu is open.
    datei->setToolTipsVisible(false);
}

void Hauptfenster::WerkzeugleisteAnlegen() {
    auto* leiste = new QToolBar(QStringLiteral("Toolbar"), this);
    werkzeugleiste_ = leiste;
    leiste->setObjectName(Kennung(hauptfenster::Werkzeugleiste));
    QFont schrift = leiste->font();
    schrift.setPointSize(10);
    leiste->setFont(schrift);
    leiste->setIconSize(QSize(20, 20));
    leiste->setMovable(true);
    leiste->setFloatable(true);
    addToolBar(Qt::TopToolBarArea, leiste);
    // Its buttons' hints go to the status bar also while it floats as a
    // window of its own, where Qt stops passing them on (eventFilter).
    leiste->installEventFilter(this);

    auto trenner = [leiste](int breite) {
        QWidget* strich = leiste->widgetForAction(leiste->addSeparator());
        if (strich) strich->setFixedWidth(breite);
    };
    // Actions already made for the menu are shared; the others are made
    // here. The texts are the buttons' tooltips.
    auto knopf = [&](int befehl, const QString& text) {
        QAction* aktion = Aktion(befehl);
        if (!aktion) aktion = AktionAnlegen(befehl, text);
        leiste->addAction(aktion);
    };
    knopf(befehl::Start, {});
    knopf(befehl::Speichern, {});
    knopf(befehl::Ende, {});
    trenner(6);
    for (int i = 0; i < HoechstzahlUnternehmen; ++i)
        knopf(befehl::Unternehmensbefehl(i), QStringLiteral("Unternehmensdaten Unternehmen %1").arg(i + 1));
    knopf(befehl::Spielleitungsdaten, QStringLiteral("Spielleitungsdaten"));
    trenner(6);
    knopf(befehl::Berechnen, QStringLiteral("Periode berechnen"));
    knopf(befehl::Abschliessen, QStringLiteral("Periode abschließen"));
    trenner(6);
    knopf(befehl::Anzeigen, QStringLiteral("Berichte anzeigen"));
    knopf(befehl::Drucken, QStringLiteral("Berichte drucken"));
    knopf(befehl::Nachbesprechung, {});
    // The window keeps its width: the debrief's button, the one the toolbar
    // of the main dialog's commands does not have, is a little narrower, so
    // that the about button still fits beside it.
    if (QWidget* schmal = leiste->widgetForAction(Aktion(befehl::Nachbesprechung))) schmal->setFixedWidth(26);
    trenner(20);
    knopf(befehl::Info, QStringLiteral("Info"));
}

void Hauptfenster::SchriftEinpassen() {
    // The window keeps its size; a desktop font too large for it makes the
    // main dialog's font smaller, half a point at a time, until the dialog
    // fits between toolbar and status bar.
    const int hoehe = height() - menuBar()->sizeHint().height() - werkzeugleiste_->sizeHint().height() -
                      statusBar()->sizeHint().height();
    QFont schrift = dialog_->font();
    if (schrift.pointSizeF() <= 0) return;
    auto passt = [&] {
        const QSize noetig = dialog_->minimumSizeHint();
        return noetig.height() <= hoehe && noetig.width() <= width();
    };
    while (!passt() && schrift.pointSizeF() > 6.5) {
        schrift.setPointSizeF(schrift.pointSizeF() - 0.5);
        dialog_->setFont(schrift);
        // The layouts keep the sizes of the old font until told.
        for (QLayout* l : dialog_->findChildren<QLayout*>()) l->invalidate();
    }
}

void Hauptfenster::BefehleAbgleichen() {
    for (auto& [befehl, aktion] : aktionen_) aktion->setEnabled(dialog_->BefehlAktiv(befehl));
}

void Hauptfenster::closeEvent(QCloseEvent* ereignis) {
    if (DarfSchliessen && !DarfSchliessen()) {
        ereignis->ignore();
        return;
    }
    ereignis->accept();
    emit Geschlossen();
}

bool Hauptfenster::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (objekt == werkzeugleiste_ && ereignis->type() == QEvent::StatusTip) {
        statusBar()->showMessage(static_cast<QStatusTipEvent*>(ereignis)->tip());
        return true;
    }
    return QMainWindow::eventFilter(objekt, ereignis);
}

void Hauptfenster::paintEvent(QPaintEvent* ereignis) {
    QMainWindow::paintEvent(ereignis);
    if (gezeigt_) return;
    gezeigt_ = true;
    // After this paint has reached the screen.
    QTimer::singleShot(0, this, &Hauptfenster::Gezeigt);
}
