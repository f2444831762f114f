// The main dialog's report commands: "&Anzeigen...", "&Drucken...", printing
// for every company, "&Berichte als PDF..." and "&Nachbesprechung...".
#include <QRadioButton>

#include "Befehle.h"
#include "Berichtszeilen.h"
#include "Dialogberichte.h"
#include "SpindoraDlgClient.h"
#include "spiel/Spielberichte.h"
#include "spiel/Verlauf.h"
#include "ui/berichtsfenster/Berichtsanzeige.h"
#include "ui/drucken/Handoutbefehl.h"
#include "ui/nachbesprechung/Nachbesprechungsfenster.h"

Berichtsauswahl SpindoraDlgClient::Angekreuzt() const {
    Berichtsauswahl auswahl;
    for (const Berichtszeile& b : kBerichtszeilen) auswahl.Setzen(b.Art, Steuerelement(b.Kasten)->isChecked());
    return auswahl;
}

void SpindoraDlgClient::BerichteZeigen() {
    // The report slot supplies the data; the windows are those of the
    // selected period and company.
    Dialogberichte quelle(*spiel_);
    Berichtsanzeige(berichtsfenster_, meldungen_, this)
        .Zeigen(Angekreuzt(), spiel_->AktuellePeriode(), spiel_->AktuellesUnternehmen(), quelle);
}

void SpindoraDlgClient::BerichteDrucken() {
    Dialogberichte quelle(*spiel_);
    const Berichtsauswahl angekreuzt = Angekreuzt();
    druck_.Drucken(angekreuzt, quelle, window()->windowTitle() + QStringLiteral(" Berichte"),
                   quelle.Druckdatei(angekreuzt), *Druckerdialog);
}

void SpindoraDlgClient::AlleBerichteDrucken() {
    // One print job per company, each with its own printer dialog, as if its
    // radio button had been chosen.
    for (int i = 0; i < spiel_->AnzahlUnternehmen(); ++i) {
        for (int k = 0; k < HoechstzahlUnternehmen; ++k)
            static_cast<QRadioButton*>(Steuerelement(befehl::Unternehmensknopf(k)))->setChecked(k == i);
        AuswahlLesen();
        BerichteDrucken();
    }
}

void SpindoraDlgClient::BerichteAlsPdf() {
    Spielberichte quelle(*spiel_);
    ::BerichteAlsPdf(meldungen_, *Ordnerdialog, this, spiel_->Ordner(), quelle.Angaben(), quelle);
}

// The window reads the game's figures again each time, so that it shows a
// computation made since.
void SpindoraDlgClient::Nachbesprechen() {
    if (!nachbesprechung_) nachbesprechung_ = new Nachbesprechungsfenster(*spiel_, meldungen_, this);
    nachbesprechung_->Oeffnen();
}
