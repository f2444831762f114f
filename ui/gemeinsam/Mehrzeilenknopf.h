// A push button whose caption is wrapped at its blanks to the button's width
// (the main dialog's "Ausgewählte Berichte sämtlicher Unternehmen drucken").
#pragma once

#include <QPushButton>
#include <QString>

// text() stays the caption as given.
class Mehrzeilenknopf : public QPushButton {
    Q_OBJECT
public:
    Mehrzeilenknopf(const QString& text, int breite, QWidget* eltern);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    int breite_;
    QRect Textflaeche() const;
};
