// The debrief for the projector: the chart of one measure on the whole
// screen, in large letters; the arrow keys (and Page Up/Down, Space) step
// through the measures, Home and End go to the first and last, Escape
// leaves.
#pragma once

#include <QWidget>
#include <functional>

class Diagrammanzeige;
struct Diagramm;

class Praesentation : public QWidget {
    Q_OBJECT
public:
    // anzahl measures; diagramm(i) builds the chart of measure i.
    Praesentation(int anzahl, std::function<Diagramm(int)> diagramm, QWidget* eltern = nullptr);

    // Full screen from measure i.
    void Beginnen(int i);

signals:
    // The measure shown changed.
    void Gewechselt(int i);

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    void Zeigen(int i);
    int anzahl_;
    std::function<Diagramm(int)> diagramm_;
    Diagrammanzeige* anzeige_;
    int gezeigt_ = 0;
};
