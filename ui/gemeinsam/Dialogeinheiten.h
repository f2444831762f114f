// Dialog units: the sizes the dialogs are laid out in, converted to pixels
// with the metrics of the dialog's font, so that a dialog grows with its font
// instead of clipping its labels.
#pragma once

#include <QFont>
#include <QSize>

class Dialogeinheiten {
public:
    explicit Dialogeinheiten(const QFont& schrift);

    // A horizontal unit is a quarter of the average character width, a
    // vertical one an eighth of the character height.
    int X(int einheiten) const;
    int Y(int einheiten) const;
    QSize Groesse(int breite, int hoehe) const { return {X(breite), Y(hoehe)}; }

private:
    int zeichenbreite_;
    int zeichenhoehe_;
};
