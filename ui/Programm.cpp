// Wiring the main window, the help and the closing question.
#include "Programm.h"

#include "SpindoraDlgClient.h"
#include "model/Meldungen.h"

Programm::Programm(Meldungen& meldungen) : meldungen_(meldungen), fenster_(std::make_unique<Hauptfenster>()) {
    fenster_->Dialog().Abfangen = [this](int befehl) { return hilfe_.Abfangen(befehl); };
    fenster_->DarfSchliessen = [this] {
        return meldungen_.Zeigen("Wollen Sie die Simulation wirklich beenden?", "Frage", Symbol::Frage,
                                 Knoepfe::JaNein) == Antwort::Ja;
    };
    // The help goes with the main window, so that the program ends.
    QObject::connect(fenster_.get(), &Hauptfenster::Geschlossen, [this] { hilfe_.Schliessen(); });
}

Programm::~Programm() = default;
