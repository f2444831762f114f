// SIGTERM, SIGINT and SIGHUP: the program is asked to end by the system or
// the terminal, where nobody may be there to answer a question. It ends at
// once (saving what it has), instead of dying with unsaved results.
#pragma once

#include <QObject>

class QSocketNotifier;

class Signalwaechter : public QObject {
    Q_OBJECT
public:
    // Installed at the very start, so that no such signal kills the program
    // before it can save.
    Signalwaechter();
    ~Signalwaechter() override;

signals:
    void Beenden();

private:
    QSocketNotifier* melder_ = nullptr;
};
