// Fields from the input table, their binding to the texts, and the bottom bar
// of the parameter dialogs.
#include "PlanorParDialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <algorithm>
#include <stdexcept>

#include "PlanorParDialogKennungen.h"
#include "ui/gemeinsam/Steuerelemente.h"

namespace {

// Creates the controls of a parameter dialog from rows of the input table and moves their contents
// in and out as texts. A derived constructor places its fields, and each placement registers a
// pair of functions under the field's name; TexteFuellen and Texte work through these pairs
// without knowing the kind of control. Fussleiste adds the buttons, where OK passes the texts to
// the check before closing. NurTeilnehmende and NurAnsehen act on controls that exist already, so
// they must come after the placing.
QString AlsQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace

PlanorParDialog::PlanorParDialog(QWidget* eltern, const QString& titel, std::span<const Eingabefeld> tabelle,
                                 int dialog)
    : PlanorDialog(eltern, titel) {
    // Only the addresses of the rows are kept, so the table must outlive the dialog.
    for (const Eingabefeld& f : tabelle)
        if (f.Dialog == dialog) felder_.push_back(&f);
}

void PlanorParDialog::PeriodeZeigen(int periode) {
    // The display exists only after Fussleiste; before that the call does nothing.
    if (periode_) periode_->setText(QString::number(periode));
}

// Fields excluded or locked are filled too, since setting a text from code is not stopped by a
// disabled or read-only edit. The validator is not consulted here either, but the edit's maximum
// length still cuts the text.
void PlanorParDialog::TexteFuellen(const Feldtexte& texte) {
    for (const Bindung& b : bindungen_)
        if (const std::string* text = TextVon(texte, b.Feld)) b.Setzen(QString::fromStdString(*text));
}

// Walks the table's rows and not the bindings, so the order does not depend on the order in which
// the controls were placed. A row without a binding is left out.
Feldtexte PlanorParDialog::Texte() const {
    Feldtexte texte;
    for (const Eingabefeld* f : felder_) {
        if (std::find(ausgenommen_.begin(), ausgenommen_.end(), f) != ausgenommen_.end()) continue;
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

QLineEdit* PlanorParDialog::Eingabe(std::string_view feld, const Vorlagenrechteck& rechteck) {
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
    // The filter limits the characters, not the form: an empty text or "1.2,3" gets through in a
    // decimal field, and judging it is left to the check set by OkPruefen. The edit owns the
    // validator.
    edit->setValidator(new QRegularExpressionValidator(zeichen, edit));
    edit->setAlignment(Qt::AlignRight);
    // Shown but not to be changed here; OK hands the text back like the others.
    edit->setEnabled(!zeile.Gesperrt);
    Platzieren(edit, rechteck);
    // The functions hold a bare pointer to the edit. That holds because the edit is a child of the
    // dialog, and children are deleted only after the bindings are gone.
    Binden(
        feld, [edit] { return edit->text(); }, [edit](const QString& t) { edit->setText(t); });
    return edit;
}

QCheckBox* PlanorParDialog::Schalter(std::string_view feld, const Vorlagenrechteck& rechteck) {
    const Eingabefeld& zeile = Zeile(feld);
    auto* kasten = new QCheckBox(AlsQString(zeile.Beschriftung), this);
    kasten->setObjectName(Kennung(zeile.Steuerelement));
    Platzieren(kasten, rechteck);
    // The texts of a switch are "1" and "0"; any other text, an empty one included, clears the
    // box.
    Binden(
        feld, [kasten] { return QString::fromLatin1(kasten->isChecked() ? "1" : "0"); },
        [kasten](const QString& t) { kasten->setChecked(t == QLatin1String("1")); });
    return kasten;
}

QLabel* PlanorParDialog::Einheit(std::string_view feld, const Vorlagenrechteck& rechteck, Qt::Alignment ausrichtung) {
    return TextPlatzieren(AlsQString(Zeile(feld).Einheit), rechteck, ausrichtung);
}

// Puts the middle of the text block at the middle of the control: a second line raises the top by
// half a line and adds a whole one to the height.
Vorlagenrechteck PlanorParDialog::Neben(int x, int breite, int y, int zeilen) {
    return {x, y + kFeldhoehe / 2 - zeilen * kTextzeile / 2, breite, zeilen * kTextzeile};
}

int PlanorParDialog::Zeilen(const QString& text) { return static_cast<int>(text.count(QLatin1Char('\n'))) + 1; }

QLabel* PlanorParDialog::Feldzeile(const Spalten& s, int y, std::string_view feld, int zeilen) {
    const Eingabefeld& f = Zeile(feld);
    if (f.Art == Eingabeart::Schalter) {
        // The box reaches from the label's left edge to the unit's right edge. With columns 7, 48,
        // 58, 32, 93, 20 its width is 93 + 20 - 7 = 106.
        Schalter(feld, {s.Beschriftung, y, s.Einheit + s.EinheitBreite - s.Beschriftung, kFeldhoehe});
        return nullptr;
    }
    return Feldzeile(s, y, AlsQString(f.Beschriftung) + QLatin1Char(':'), feld, zeilen);
}

QLabel* PlanorParDialog::Feldzeile(const Spalten& s, int y, const QString& beschriftung, std::string_view feld,
                                   int zeilen) {
    const Eingabefeld& f = Zeile(feld);
    QLabel* label = TextPlatzieren(beschriftung, Neben(s.Beschriftung, s.BeschriftungBreite, y, zeilen));
    label->setWordWrap(zeilen > 1);
    QLineEdit* edit = Eingabe(feld, {s.Feld, y, s.FeldBreite, kFeldhoehe});
    label->setBuddy(edit);
    if (f.Einheit.empty()) return nullptr;
    const QString einheit = AlsQString(f.Einheit);
    // The unit's height follows its own line breaks; zeilen counts for the label only.
    return Einheit(feld, Neben(s.Einheit, s.EinheitBreite, y, Zeilen(einheit)));
}

// The name is copied because callers may pass a view of a local string. Of two bindings for one
// field both are filled, but Texte reads the first.
void PlanorParDialog::Binden(std::string_view feld, std::function<QString()> lesen,
                             std::function<void(const QString&)> setzen) {
    bindungen_.push_back({std::string(feld), std::move(lesen), std::move(setzen)});
}

void PlanorParDialog::Fussleiste(bool okZuerst, int breite, int y) {
    TextPlatzieren(QStringLiteral("Periode:"), {7, y + 3, 30, kTextzeile});
    periode_ = TextPlatzieren(QString(), {38, y + 3, 12, kTextzeile});
    periode_->setObjectName(Kennung(parameterdialog::Periode));
    // Created in the order they stand, so that Tab walks them left to right.
    constexpr int knopfbreite = 50, abstand = 4;
    // With breite 276 the first button starts at 276 - 4 - 100 - 4 = 168 and the second at 222,
    // ending 4 units before the edge. Each call of knopf moves x on, so the order of the calls is
    // the order on screen.
    int x = breite - 4 - 2 * knopfbreite - abstand;
    auto knopf = [&](int id, const QString& text) {
        auto* k = new QPushButton(text, this);
        k->setObjectName(Kennung(id));
        Platzieren(k, {x, y, knopfbreite, kKnopfhoehe});
        x += knopfbreite + abstand;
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
        // What is only shown is not checked: it is not taken.
        if (nurAnsehen_ || !pruefen_ || pruefen_(Texte())) accept();
    });
    connect(abbruch, &QPushButton::clicked, this, &QDialog::reject);
}

// Exclusions add up: a later call with a larger number brings no field back. The control is found
// by its object name, and a row without one is still left out of Texte().
void PlanorParDialog::NurTeilnehmende(int anzahlUnternehmen) {
    for (const Eingabefeld* f : felder_) {
        if (BetrifftSpiel(*f, anzahlUnternehmen)) continue;
        ausgenommen_.push_back(f);
        if (auto* control = findChild<QWidget*>(Kennung(f->Steuerelement))) control->setEnabled(false);
    }
}

void PlanorParDialog::NurAnsehen() {
    nurAnsehen_ = true;
    // The texts stay readable and can be selected; the other controls are
    // greyed.
    for (QLineEdit* edit : findChildren<QLineEdit*>()) edit->setReadOnly(true);
    for (QCheckBox* kasten : findChildren<QCheckBox*>()) kasten->setEnabled(false);
    for (QScrollBar* balken : findChildren<QScrollBar*>()) balken->setEnabled(false);
}
