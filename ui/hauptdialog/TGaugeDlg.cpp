// Layout of the progress window, and the work it accompanies.
#include "TGaugeDlg.h"

#include "TGaugeDlgKennungen.h"

#include <QLabel>
#include <QProgressBar>

#include "ui/gemeinsam/Sofortmalen.h"
#include "ui/gemeinsam/Steuerelemente.h"

// Shows a small progress window while a piece of work runs synchronously. MitFortschritt builds
// the window on the stack, has it painted, and hands the work a callback that moves the bar and
// repaints. When the work returns, the window is closed and the work's result is passed on
// unchanged.
TGaugeDlg::TGaugeDlg(QWidget* eltern) : PlanorDialog(eltern, QStringLiteral("Speichermanagement")) {
    // A caption bar and a fixed frame, but nothing to close it with: it
    // closes itself.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(false);
    const int breite = 260;
    auto* titel = new QLabel(QStringLiteral("Lege Datensätze an:"), this);
    titel->setAlignment(Qt::AlignCenter);
    titel->setGeometry(10, 8, breite - 20, titel->sizeHint().height());
    auto* zusatz = new QLabel(this);
    zusatz->setObjectName(Kennung(fortschritt::Zusatz));
    zusatz->setAlignment(Qt::AlignCenter);
    zusatz->setGeometry(10, 8 + titel->height() + 4, breite - 20, titel->height());
    balken_ = new QProgressBar(this);
    balken_->setObjectName(Kennung(fortschritt::Balken));
    balken_->setRange(0, 100);
    balken_->setValue(0);
    balken_->setFormat(QStringLiteral("0"));
    balken_->setAlignment(Qt::AlignCenter);
    balken_->setGeometry(10, 60, 240, 20);
    setFixedSize(breite, 90);
}

void TGaugeDlg::SetzeFortschritt(int p) {
    balken_->setValue(p);
    // The label is rebuilt from p on each call, so 45 reads "45%". QProgressBar replaces %p, %v
    // and %m, while a percent sign at the end stays as it is.
    balken_->setFormat(QString::number(p) + QLatin1Char('%'));
}

Ergebnis MitFortschritt(QWidget* eltern, const std::function<Ergebnis(const Fortschritt&)>& arbeit) {
    TGaugeDlg fenster(eltern);
    ZeigenUndMalen(fenster);
    // The callback refers to the local window, so arbeit must not keep it beyond its own return.
    const Ergebnis ergebnis = arbeit([&fenster](int prozent) {
        fenster.SetzeFortschritt(prozent);
        JetztMalen(fenster);
    });
    fenster.close();
    return ergebnis;
}
