// Layout of the list of what a correction changes.
#include "KorrekturlisteDlg.h"

#include <QBoxLayout>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QPushButton>

#include "KorrekturlisteDlgKennungen.h"
#include "ui/gemeinsam/Steuerelemente.h"

// Shows a given text read-only and asks whether to go ahead. The dialog applies nothing itself:
// its two buttons end it with accept or reject, and the answer is left in the dialog's result.
KorrekturlisteDlg::KorrekturlisteDlg(QWidget* eltern, const QString& titel, const std::string& liste,
                                     const QString& uebernehmen)
    : PlanorDialog(eltern, titel) {
    auto* spalten = new QVBoxLayout(this);
    auto* text = new QPlainTextEdit(QString::fromStdString(liste), this);
    text->setObjectName(Kennung(korrekturliste::Liste));
    text->setReadOnly(true);
    // The list lines its values up in columns of characters.
    text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // A wrapped line would break the columns; long lines scroll sideways instead.
    text->setLineWrapMode(QPlainTextEdit::NoWrap);
    spalten->addWidget(text);
    auto* fuss = new QHBoxLayout;
    spalten->addLayout(fuss);
    fuss->addStretch();
    auto* ja = new QPushButton(uebernehmen, this);
    ja->setObjectName(Kennung(korrekturliste::Uebernehmen));
    // Nothing is corrected by a stray Enter.
    auto* nein = new QPushButton(QStringLiteral("&Verwerfen"), this);
    nein->setObjectName(Kennung(korrekturliste::Verwerfen));
    // Push buttons in a QDialog are auto-default. Without this line, Enter in the text would press
    // the first button in the tab order, which is the accepting one.
    nein->setDefault(true);
    fuss->addWidget(ja);
    fuss->addWidget(nein);
    connect(ja, &QPushButton::clicked, this, &QDialog::accept);
    connect(nein, &QPushButton::clicked, this, &QDialog::reject);
    GroesseFestlegen(330, 240);
}
