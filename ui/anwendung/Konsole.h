// Standard input and output of an automated run: each line read while no
// question waits is a command number, run as if its button had been
// pressed ("1" for "&Ende"); a question reads its answer from the next line.
#pragma once

#include <QObject>
#include <optional>
#include <string>

class QSocketNotifier;

class Konsole : public QObject {
    Q_OBJECT
public:
    explicit Konsole(int ein = 0);

    // The next line, waiting for it; nullopt at the end of the input.
    std::optional<std::string> Zeile();

signals:
    void Befehl(int id);

private:
    void Verfuegbar();
    std::optional<std::string> ZeileImPuffer();
    bool Nachlesen();

    int ein_;
    std::string puffer_;
    bool ende_ = false;
    QSocketNotifier* melder_;
};
