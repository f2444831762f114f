// "&Abgabe im Kursraum...": the window of the teams' web server beside the
// main dialog.
#include "Befehle.h"
#include "SpindoraDlgClient.h"
#include "ui/abgabe/AbgabeDlg.h"

void SpindoraDlgClient::AbgabeImKursraum() {
    if (Erlaubnis e = spiel_->DarfAbgabeAnnehmen(); !e) return Melden(e);
    if (!abgabe_) {
        abgabe_ = std::make_unique<AbgabeDlg>(*spiel_, meldungen_, this);
        // A take-over changes and saves the inputs: the buttons follow.
        abgabe_->Uebernommen = [this] {
            ZustandZeigen();
            emit Ausgefuehrt(befehl::AbgabeImKursraum);
        };
        // Whatever the game leader does here, the teams' pages follow.
        connect(this, &SpindoraDlgClient::Ausgefuehrt, abgabe_.get(), [this](int id) {
            if (id != befehl::AbgabeImKursraum) abgabe_->Aktualisieren();
        });
    }
    abgabe_->show();
    abgabe_->raise();
    abgabe_->activateWindow();
}
