// The cancel window of a print job.
#include "Druckabbruchdialog.h"

#include "DruckabbruchdialogKennungen.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/gemeinsam/Sofortmalen.h"
#include "ui/gemeinsam/Steuerelemente.h"

namespace {
QLabel* Zeile(QWidget* eltern, QVBoxLayout* spalte, const QString& text) {
    auto* zeile = new QLabel(text, eltern);
    zeile->setAlignment(Qt::AlignHCenter);
    spalte->addWidget(zeile);
    return zeile;
}

QLabel* Zeile(QWidget* eltern, QVBoxLayout* spalte, int id, const QString& text) {
    QLabel* zeile = Zeile(eltern, spalte, text);
    zeile->setObjectName(Kennung(id));
    return zeile;
}
}  // namespace

Druckabbruchdialog::Druckabbruchdialog(QWidget* eltern, const QString& titel, const QString& drucker,
                                       const QString& anschluss, int seitenzahl)
    : QDialog(eltern) {
    setWindowTitle(QStringLiteral("Printing"));
    setModal(true);
    auto* spalte = new QVBoxLayout(this);
    Zeile(this, spalte, QStringLiteral("Drucke nun"));
    seite_ = Zeile(this, spalte, druckabbruch::Seite, QStringLiteral("Drucke Seite %1").arg(1));
    Zeile(this, spalte, druckabbruch::Seitenzahl, QStringLiteral("von %1 an").arg(seitenzahl));
    Zeile(this, spalte, druckabbruch::Titel, QStringLiteral("'%1' auf").arg(titel));
    Zeile(this, spalte, druckabbruch::Drucker, QStringLiteral("%1 an %2").arg(drucker, anschluss));
    auto* abbruch = new QPushButton(QStringLiteral("&Abbruch"), this);
    abbruch->setObjectName(Kennung(druckabbruch::Abbruch));
    connect(abbruch, &QPushButton::clicked, this, [this] { abgebrochen_ = true; });
    spalte->addWidget(abbruch, 0, Qt::AlignHCenter);
}

void Druckabbruchdialog::Zeigen() { ZeigenUndMalen(*this); }

bool Druckabbruchdialog::Seite(int seite) {
    seite_->setText(QStringLiteral("Drucke Seite %1").arg(seite));
    // A click on "&Abbruch" is taken between two pages, and the window is
    // painted before the page, after the click (which may have moved the
    // focus) so that the screen shows the window as it stands.
    QCoreApplication::processEvents();
    JetztMalen(*this);
    return !abgebrochen_;
}
