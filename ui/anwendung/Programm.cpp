// Wiring the main window, the help and the closing question.
#include "Programm.h"

#include "model/Meldungen.h"
#include "ui/hauptdialog/SpindoraDlgClient.h"

Programm::Programm(Meldungen& meldungen, const QString& ordner)
    : meldungen_(meldungen), fenster_(std::make_unique<Hauptfenster>(meldungen, ordner)) {
    fenster_->Dialog().Abfangen = [this](int befehl) { return hilfe_.Abfangen(befehl); };
    fenster_->DarfSchliessen = [this] {
        return meldungen_.Zeigen("Wollen Sie die Simulation wirklich beenden?", "Frage", Symbol::Frage,
                                 Knoepfe::JaNein) == Antwort::Ja;
    };
    // Once the main window is closed the simulation is saved, and the help
    // goes with it, so that the program ends.
    QObject::connect(fenster_.get(), &Hauptfenster::Geschlossen, [this] {
        fenster_->Dialog().Beenden();
        hilfe_.Schliessen();
    });
}

Programm::~Programm() = default;
