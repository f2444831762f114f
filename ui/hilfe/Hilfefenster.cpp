// The help window and the pages of the topics.
#include "Hilfefenster.h"

#include <QFile>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "ui/gemeinsam/Bilder.h"
#include "ui/hauptdialog/Befehle.h"
#include "ui/hauptdialog/Berichtszeilen.h"

namespace {

// Shows help pages from the program's resources in a text browser and maps command numbers to
// pages. ThemaVon folds a grouped control onto the first of its group, looks for a page of that
// number, and falls back to the contents if there is none. InhaltZeigen and ThemaZeigen both end
// in Zeigen, which loads the page and brings the window forward.
const QString inhalt = QStringLiteral("qrc:/hilfe/index.html");

// Controls of one group share the topic of the first of them.
int Gruppenthema(int id) {
    // The first group that matches decides; a number in none of them comes back unchanged.
    if (befehl::PeriodeVonKnopf(id)) return befehl::Periodenknopf(0);
    if (befehl::UnternehmenVonKnopf(id)) return befehl::Unternehmensknopf(0);
    if (befehl::UnternehmenVonBefehl(id)) return befehl::Unternehmensbefehl(0);
    // The report rows: the check boxes, and the buttons that select one alone.
    if (ZeileMitKasten(id)) return kBerichtszeilen.front().Kasten;
    if (ZeileMitKnopf(id)) return kBerichtszeilen.front().Knopf;
    return id;
}

}  // namespace

Hilfefenster::Hilfefenster(QWidget* eltern) : QWidget(eltern, Qt::Window), browser_(new QTextBrowser(this)) {
    setWindowTitle(QStringLiteral("Hilfe zu Spindora"));
    setWindowIcon(Programmsymbol());
    setObjectName(QStringLiteral("hilfe"));
    auto* spalte = new QVBoxLayout(this);
    auto* leiste = new QHBoxLayout;
    auto* zurueck = new QPushButton(QStringLiteral("&Zurück"), this);
    auto* start = new QPushButton(QStringLiteral("&Inhalt"), this);
    leiste->addWidget(zurueck);
    leiste->addWidget(start);
    leiste->addStretch();
    spalte->addLayout(leiste);
    spalte->addWidget(browser_);
    browser_->setOpenExternalLinks(false);
    connect(zurueck, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(browser_, &QTextBrowser::backwardAvailable, zurueck, &QPushButton::setEnabled);
    connect(start, &QPushButton::clicked, this, &Hilfefenster::InhaltZeigen);
    // The browser signals backwardAvailable when its history changes, so the starting state has to
    // be set by hand.
    zurueck->setEnabled(false);
    resize(620, 520);
}

QUrl Hilfefenster::ThemaVon(int befehl) {
    // QFile wants the form ":/hilfe/57.html", the browser's URL "qrc:/hilfe/57.html"; hence the
    // prefix added after the test.
    const QString name = QStringLiteral(":/hilfe/%1.html").arg(Gruppenthema(befehl));
    return QFile::exists(name) ? QUrl(QStringLiteral("qrc") + name) : QUrl(inhalt);
}

void Hilfefenster::InhaltZeigen() { Zeigen(QUrl(inhalt)); }

void Hilfefenster::ThemaZeigen(int befehl) { Zeigen(ThemaVon(befehl)); }

void Hilfefenster::Zeigen(const QUrl& seite) {
    browser_->setSource(seite);
    // show does nothing for a window already open behind others; raise and activateWindow bring
    // that one forward.
    show();
    raise();
    activateWindow();
}
