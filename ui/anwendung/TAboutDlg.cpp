// Layout of the about dialog.
#include "TAboutDlg.h"

#include "TAboutDlgKennungen.h"

#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/gemeinsam/Bilder.h"
#include "ui/gemeinsam/Steuerelemente.h"

// The dialog has no caption text. An empty title would let the window
// system show the program's name instead; a blank shows nothing.
TAboutDlg::TAboutDlg(QWidget* eltern) : PlanorDialog(eltern, QStringLiteral(" ")) {
    const Dialogeinheiten du = Einheiten();
    // Built with the dialog as parent, this becomes its layout; the two panels and the button
    // stand in it in the order they are added.
    auto* spalten = new QVBoxLayout(this);

    auto* oben = new QFrame(this);
    oben->setFrameShape(QFrame::StyledPanel);
    // A minimum of its own keeps the upper panel's place even if the picture comes out empty.
    oben->setMinimumSize(du.Groesse(307, 190));
    auto* obenSpalte = new QVBoxLayout(oben);
    // Without margins the picture reaches right up to the panel's frame.
    obenSpalte->setContentsMargins(0, 0, 0, 0);
    auto* bild = new QLabel(oben);
    bild->setObjectName(QStringLiteral("bild"));
    bild->setPixmap(Startbild().pixmap(Startbildgroesse));
    bild->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    obenSpalte->addWidget(bild);
    spalten->addWidget(oben);

    auto* unten = new QFrame(this);
    unten->setFrameShape(QFrame::StyledPanel);
    auto* untenSpalte = new QVBoxLayout(unten);
    untenSpalte->addWidget(Text(QStringLiteral("Besonderer Dank für ausführliche Beratung an:"), unten));
    // Plain char strings, hence the conversion from UTF-8 below; one label per line keeps the
    // break where it is written.
    for (const char* zeile : {"die Dozentinnen und Dozenten, die das Planspiel im Unterricht erprobt haben,",
                              "und die Teilnehmerinnen und Teilnehmer ihrer Seminare"}) {
        QLabel* label = Text(QString::fromUtf8(zeile), unten, true);
        label->setIndent(du.X(12));
        untenSpalte->addWidget(label);
    }
    // The literals are joined at compile time, so SPINDORA_VERSION must be a string literal, not a
    // number or a variable.
    QLabel* version = Text(QStringLiteral("Version " SPINDORA_VERSION), unten);
    version->setObjectName(QStringLiteral("version"));
    untenSpalte->addWidget(version);
    spalten->addWidget(unten);

    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(Kennung(info::Ok));
    // As the default button it also answers the Enter key.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    spalten->addWidget(ok, 0, Qt::AlignHCenter);
    GroesseFestlegen(309, 265);
}
