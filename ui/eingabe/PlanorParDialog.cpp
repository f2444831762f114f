// Fields from the input table, their binding to the texts, and the bottom bar
// of the parameter dialogs.
#include "PlanorParDialog.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <algorithm>
#include <stdexcept>

#include "PlanorParDialogKennungen.h"
#include "ui/gemeinsam/Steuerelemente.h"

namespace {

QString AlsQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace

PlanorParDialog::PlanorParDialog(QWidget* eltern, const QString& titel, std::span<const Eingabefeld> tabelle,
                                 int dialog)
    : PlanorDialog(eltern, titel) {
    for (const Eingabefeld& f : tabelle)
        if (f.Dialog == dialog) felder_.push_back(&f);
}

void PlanorParDialog::PeriodeZeigen(int periode) {
    if (periode_) periode_->setText(QString::number(periode));
}

void PlanorParDialog::TexteFuellen(const Feldtexte& texte) {
    for (const Bindung& b : bindungen_)
        if (const std::string* text = TextVon(texte, b.Feld)) b.Setzen(QString::fromStdString(*text));
}

Feldtexte PlanorParDialog::Texte() const {
    Feldtexte texte;
    for (const Eingabefeld* f : felder_) {
        auto b =
            std::find_if(bindungen_.begin(), bindungen_.end(), [f](const Bindung& b) { return b.Feld == f->Name; });
        if (b != bindungen_.end()) texte.push_back({b->Feld, b->Lesen().toStdString()});
    }
    return texte;
}

const Eingabefeld& PlanorParDialog::Zeile(std::string_view feld) const {
    for (const Eingabefeld* f : felder_)
        if (f->Name == feld) return *f;
    throw std::logic_error("the dialog has no input " + std::string(feld));
}

QLineEdit* PlanorParDialog::Eingabe(std::string_view feld) {
    const Eingabefeld& zeile = Zeile(feld);
    auto* edit = new QLineEdit(this);
    edit->setObjectName(Kennung(zeile.Steuerelement));
    edit->setMaxLength(9);
    // Digits, and for a decimal the point and the comma, either of which is
    // the decimal separator (the keypad's key types a comma on a German
    // layout); there is no sign, so no value of these dialogs can become
    // negative.
    const QRegularExpression zeichen(zeile.Art == Eingabeart::Anzahl ? QStringLiteral("[0-9]*")
                                                                     : QStringLiteral("[0-9.,]*"));
    edit->setValidator(new QRegularExpressionValidator(zeichen, edit));
    edit->setFixedWidth(Eingabebreite(*edit));
    edit->setAlignment(Qt::AlignRight);
    // Shown but not to be changed here; OK hands the text back like the others.
    edit->setEnabled(!zeile.Gesperrt);
    Binden(
        feld, [edit] { return edit->text(); }, [edit](const QString& t) { edit->setText(t); });
    return edit;
}

QCheckBox* PlanorParDialog::Schalter(std::string_view feld) {
    const Eingabefeld& zeile = Zeile(feld);
    auto* kasten = new QCheckBox(AlsQString(zeile.Beschriftung), this);
    kasten->setObjectName(Kennung(zeile.Steuerelement));
    Binden(
        feld, [kasten] { return QString::fromLatin1(kasten->isChecked() ? "1" : "0"); },
        [kasten](const QString& t) { kasten->setChecked(t == QLatin1String("1")); });
    return kasten;
}

QLabel* PlanorParDialog::Einheit(std::string_view feld) { return Text(AlsQString(Zeile(feld).Einheit), this); }

QLabel* PlanorParDialog::Feldzeile(QGridLayout& raster, int zeile, std::string_view feld) {
    const Eingabefeld& f = Zeile(feld);
    if (f.Art == Eingabeart::Schalter) {
        raster.addWidget(Schalter(feld), zeile, 0, 1, 3);
        return nullptr;
    }
    return Feldzeile(raster, zeile, AlsQString(f.Beschriftung) + QLatin1Char(':'), feld);
}

QLabel* PlanorParDialog::Feldzeile(QGridLayout& raster, int zeile, const QString& beschriftung, std::string_view feld) {
    const Eingabefeld& f = Zeile(feld);
    QLineEdit* edit = Eingabe(feld);
    QLabel* label = Text(beschriftung, this);
    label->setBuddy(edit);
    raster.addWidget(label, zeile, 0);
    raster.addWidget(edit, zeile, 1);
    if (f.Einheit.empty()) return nullptr;
    QLabel* einheit = Einheit(feld);
    raster.addWidget(einheit, zeile, 2);
    return einheit;
}

void PlanorParDialog::Binden(std::string_view feld, std::function<QString()> lesen,
                             std::function<void(const QString&)> setzen) {
    bindungen_.push_back({std::string(feld), std::move(lesen), std::move(setzen)});
}

QBoxLayout* PlanorParDialog::Fussleiste(bool okZuerst) {
    auto* leiste = new QHBoxLayout;
    leiste->addWidget(new QLabel(QStringLiteral("Periode:"), this));
    periode_ = new QLabel(this);
    periode_->setObjectName(Kennung(parameterdialog::Periode));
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
        ok = knopf(parameterdialog::Ok, QStringLiteral("OK"));
        abbruch = knopf(parameterdialog::Abbruch, QStringLiteral("Abbruch"));
    } else {
        abbruch = knopf(parameterdialog::Abbruch, QStringLiteral("Abbruch"));
        ok = knopf(parameterdialog::Ok, QStringLiteral("OK"));
    }
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] {
        if (!pruefen_ || pruefen_(Texte())) accept();
    });
    connect(abbruch, &QPushButton::clicked, this, &QDialog::reject);
    return leiste;
}
