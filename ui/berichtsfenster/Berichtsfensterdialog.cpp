// Building and showing a report's screen window.
#include "Berichtsfensterdialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "Berichtssatz.h"
#include "Berichtsschrift.h"
#include "PlanorBerichtDlgKennungen.h"
#include "ui/gemeinsam/Dialogeinheiten.h"
#include "ui/gemeinsam/Steuerelemente.h"

namespace {

// Builds a report's window from the table entry that Fenster() gives for its kind: title, object
// name, sizes, text field id and tab stops. The four entries of kopf are the business year,
// company, lecturer and place, in that order. The constructor only prepares the text and keeps it;
// the first showEvent puts it into the field, when the width is known.
QString AlsQString(std::string_view utf8) {
    // The length is passed along because a string_view need not end in a null byte.
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QLabel* Anzeige(QWidget* eltern, int id, const QString& text) {
    auto* anzeige = new QLabel(text, eltern);
    anzeige->setObjectName(Kennung(id));
    anzeige->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return anzeige;
}

// A label and its display side by side.
QHBoxLayout* Paar(QWidget* eltern, const QString& beschriftung, QLabel* anzeige) {
    // Has no parent yet; the addLayout it is passed to takes it over. The stretch keeps label and
    // display together on the left.
    auto* paar = new QHBoxLayout;
    paar->addWidget(new QLabel(beschriftung, eltern));
    paar->addWidget(anzeige);
    paar->addStretch();
    return paar;
}

}  // namespace

Berichtsfensterdialog::Berichtsfensterdialog(QWidget* eltern, Berichtsart bericht, const std::array<QString, 4>& kopf,
                                             const QString& text)
    : PlanorDialog(eltern, AlsQString(Fenster(bericht).Titel)), art_(bericht) {
    const Berichtsfenster& art = Fenster(bericht);
    // Closing destroys the window, so it must be created with new, and a pointer to it does not
    // outlive the closing.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setObjectName(AlsQString(art.Klasse));
    const Dialogeinheiten einheiten(font());

    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(einheiten.X(7), einheiten.Y(7), einheiten.X(7), einheiten.Y(7));
    spalte->setSpacing(einheiten.Y(3));

    auto* oben = new QHBoxLayout;
    oben->addLayout(
        Paar(this, QStringLiteral("Geschäftsjahr:"), Anzeige(this, berichtsfenster::Geschaeftsjahr, kopf[0])));
    // Made for both groups of kinds, so the control can be found by its id in either.
    QLabel* firma = Anzeige(this, berichtsfenster::Unternehmen, kopf[1]);
    if (IstUnternehmensbericht(bericht)) {
        oben->addLayout(Paar(this, QStringLiteral("Unternehmen:"), firma));
    } else {
        // The game leader's windows keep the control but do not show it.
        firma->hide();
    }
    spalte->addLayout(oben);

    auto* textfeld = new QPlainTextEdit(this);
    textfeld->setObjectName(Kennung(art.Textfeld));
    textfeld->setFont(Berichtsschrift(font()));
    textfeld->setReadOnly(true);
    textfeld->setUndoRedoEnabled(false);
    // Report lines are rows of a table: they are never wrapped; set to fit
    // the field at the window's size (below), none scrolls sideways.
    textfeld->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Always there, so the width left for the lines does not depend on how long the report is.
    textfeld->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    textfeld->setMinimumHeight(einheiten.Y(art.Texthoehe));
    // The only row with a stretch factor: extra height goes to the text.
    spalte->addWidget(textfeld, 1);

    auto* unten = new QGridLayout;
    unten->addLayout(Paar(this, QStringLiteral("Dozent:"), Anzeige(this, berichtsfenster::Dozent, kopf[2])), 0, 0);
    unten->addLayout(
        Paar(this, QStringLiteral("Veranstaltungsort:"), Anzeige(this, berichtsfenster::Veranstaltungsort, kopf[3])), 1,
        0);
    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(Kennung(berichtsfenster::Ok));
    ok->setDefault(true);
    // Goes through close(), so OK destroys the window just as its title bar does.
    connect(ok, &QPushButton::clicked, this, &QDialog::close);
    unten->addWidget(ok, 1, 1, Qt::AlignRight | Qt::AlignBottom);
    spalte->addLayout(unten);

    resize(einheiten.X(art.Breite), einheiten.Y(art.Hoehe));
    feld_ = textfeld;
    text_ = Fenstertext(text);
}

void Berichtsfensterdialog::showEvent(QShowEvent* ereignis) {
    PlanorDialog::showEvent(ereignis);
    // The field's width is known once the window stands at its size.
    if (!feld_ || gefuellt_) return;
    // A window hidden and shown again gets another show event; the flag keeps the text from being
    // fitted a second time.
    gefuellt_ = true;
    Einpassen(*feld_, text_, Fenster(art_).Tabstopps);
}
