// The report window objects of the main dialog's cache.
#include "PlanorBerichtDlg.h"

#include <QDialog>
#include <QWidget>

#include "Berichtsfensterdialog.h"
#include "model/Zeichensatz.h"

namespace {

QString AlsQString(const std::string& cp1252) { return QString::fromStdString(Cp1252NachUtf8(cp1252)); }

}  // namespace

PlanorBerichtDlg::PlanorBerichtDlg(Berichtsart art) : art_(art) {}

PlanorBerichtDlg::~PlanorBerichtDlg() { delete fenster_.data(); }

void PlanorBerichtDlg::SetHeader(const TUNParameter& firma, const TPeriodenData& daten) {
    kopf_ = {std::to_string(daten.Periodennummer + 1998), std::to_string(firma.Unternehmen + 1), daten.Dozent,
             daten.Veranstaltungsort};
}

void PlanorBerichtDlg::SetText(std::string text) { puffer_ = std::move(text); }

void PlanorBerichtDlg::Zeigen(QWidget* eltern) {
    // A window closed a moment ago may still wait for its deletion.
    delete fenster_.data();
    fenster_ = new Berichtsfensterdialog(
        eltern, art_, {AlsQString(kopf_[0]), AlsQString(kopf_[1]), AlsQString(kopf_[2]), AlsQString(kopf_[3])},
        AlsQString(puffer_));
    fenster_->show();
}

bool PlanorBerichtDlg::Sichtbar() const { return fenster_ && fenster_->isVisible(); }

void PlanorBerichtDlg::Schliessen() {
    if (fenster_) fenster_->close();
}

void PlanorBerichtDlg::NachVorn() {
    if (!Sichtbar()) return;
    // A window laid down in the task bar comes back as it was.
    if (fenster_->isMinimized()) fenster_->showNormal();
    fenster_->raise();
    fenster_->activateWindow();
}
