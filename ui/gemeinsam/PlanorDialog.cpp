// Centring, sizing, field binding and the bottom bar of the input dialogs.
#include "PlanorDialog.h"

#include <QBoxLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>

#include "Steuerelemente.h"

PlanorDialog::PlanorDialog(QWidget* eltern, const QString& titel) : QDialog(eltern) {
    setWindowTitle(titel);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

QPushButton* PlanorDialog::Knopf(int id) const { return findChild<QPushButton*>(Kennung(id)); }

void PlanorDialog::GroesseFestlegen(int breite, int hoehe) {
    setFixedSize(Einheiten().Groesse(breite, hoehe).expandedTo(sizeHint()));
}

void PlanorDialog::showEvent(QShowEvent* ereignis) {
    QDialog::showEvent(ereignis);
    // Centred on the screen the dialog opens on, size unchanged.
    QScreen* bildschirm = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!bildschirm) return;
    const QRect flaeche = bildschirm->availableGeometry();
    move(flaeche.x() + flaeche.width() / 2 - width() / 2, flaeche.y() + flaeche.height() / 2 - height() / 2);
}

PlanorParDialog::PlanorParDialog(QWidget* eltern, const QString& titel) : PlanorDialog(eltern, titel) {}

void PlanorParDialog::PeriodeZeigen(int periode) {
    if (periode_) periode_->setText(QString::number(periode));
}

void PlanorParDialog::TexteFuellen(const Feldtexte& texte) {
    for (const Bindung& b : bindungen_)
        if (const std::string* text = TextVon(texte, b.Feld)) b.Setzen(QString::fromStdString(*text));
}

Feldtexte PlanorParDialog::Texte() const {
    Feldtexte texte;
    for (const Bindung& b : bindungen_) texte.push_back({b.Feld, b.Lesen().toStdString()});
    return texte;
}

QLineEdit* PlanorParDialog::Eingabe(int id, const char* feld, Filter filter) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(Kennung(id));
    edit->setMaxLength(9);
    const QRegularExpression zeichen(filter == Filter::Ziffern ? QStringLiteral("[0-9]*") : QStringLiteral("[0-9.]*"));
    edit->setValidator(new QRegularExpressionValidator(zeichen, edit));
    edit->setFixedWidth(Eingabebreite(*edit));
    edit->setAlignment(Qt::AlignRight);
    Binden(
        feld, [edit] { return edit->text(); }, [edit](const QString& t) { edit->setText(t); });
    return edit;
}

void PlanorParDialog::Binden(std::string feld, std::function<QString()> lesen,
                             std::function<void(const QString&)> setzen) {
    bindungen_.push_back({std::move(feld), std::move(lesen), std::move(setzen)});
}

QBoxLayout* PlanorParDialog::Fussleiste(bool okZuerst) {
    auto* leiste = new QHBoxLayout;
    leiste->addWidget(new QLabel(QStringLiteral("Periode:"), this));
    periode_ = new QLabel(this);
    periode_->setObjectName(Kennung(220));
    periode_->setMinimumWidth(Einheiten().X(10));
    leiste->addWidget(periode_);
    leiste->addStretch();
    // Created in the order they stand, so that Tab walks them left to right.
    auto knopf = [&](int id, const QString& text) {
        auto* k = new QPushButton(text, this);
        k->setObjectName(Kennung(id));
        leiste->addWidget(k);
        return k;
    };
    QPushButton* ok = nullptr;
    QPushButton* abbruch = nullptr;
    if (okZuerst) {
        ok = knopf(1, QStringLiteral("OK"));
        abbruch = knopf(2, QStringLiteral("Abbruch"));
    } else {
        abbruch = knopf(2, QStringLiteral("Abbruch"));
        ok = knopf(1, QStringLiteral("OK"));
    }
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(abbruch, &QPushButton::clicked, this, &QDialog::reject);
    return leiste;
}
