// Context help: F1 opens the help's contents; Shift+F1 (or F1 in an open
// menu) switches to help mode with its own cursor, in which the next command
// chosen (a button, a menu item, a toolbar button) opens its help topic
// instead of running; Escape leaves the mode.
#pragma once

#include <QObject>
#include <memory>

class Hilfefenster;
class QWidget;

class Kontexthilfe : public QObject {
    Q_OBJECT
public:
    Kontexthilfe();
    ~Kontexthilfe() override;

    // Called for every command before it runs: true when help took it (the
    // mode is on, or F1 is held down), and the topic is open.
    bool Abfangen(int befehl);

    // Leaves help mode and closes the help window if it is open.
    void Schliessen();

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;

private:
    void Einschalten();
    void Ausschalten();
    Hilfefenster& Fenster();
    bool Taste(QObject* ziel, QEvent* ereignis);
    bool Maus(QObject* ziel, QEvent* ereignis);
    void ThemaOeffnen(int befehl);

    std::unique_ptr<Hilfefenster> fenster_;
    bool aktiv_ = false;
    bool f1Gedrueckt_ = false;
    bool loslassenSchlucken_ = false;
};
