// A chart on the screen: the one painting of the PDF and the pictures
// (druck/Diagrammmaler), filling the widget and keeping its proportions.
#pragma once

#include <QWidget>

#include "druck/Diagramm.h"

class Diagrammanzeige : public QWidget {
    Q_OBJECT
public:
    explicit Diagrammanzeige(QWidget* eltern = nullptr);

    void Zeigen(Diagramm diagramm);
    const Diagramm& Gezeigt() const { return diagramm_; }
    // Larger letters, for the projector.
    void GrossSetzen(bool gross);

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    Diagramm diagramm_;
    bool gross_ = false;
};
