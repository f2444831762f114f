// The desktop program put together: the main window with its dialog, the
// context help on every command, the closing question and the save at the
// end, all talking to the user through one message interface.
#pragma once

#include <memory>

#include "Hauptfenster.h"
#include "ui/hilfe/Kontexthilfe.h"

class Meldungen;

class Programm {
public:
    Programm(Meldungen& meldungen, const QString& ordner);
    ~Programm();

    Hauptfenster& Fenster() { return *fenster_; }

private:
    Meldungen& meldungen_;
    Kontexthilfe hilfe_;
    std::unique_ptr<Hauptfenster> fenster_;
};
