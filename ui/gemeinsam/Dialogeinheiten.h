// Dialog units: the sizes the dialogs are laid out in, converted to pixels
// with the metrics of the dialog's font, so that a dialog grows with its font
// instead of clipping its labels.
#pragma once

#include <QFont>
#include <QRect>
#include <QSize>

// A control's place in a dialog's template, in dialog units.
struct Vorlagenrechteck {
    int X;
    int Y;
    int Breite;
    int Hoehe;
};

// The heights the templates give their controls: a line of text, an edit, a
// push button.
inline constexpr int kTextzeile = 8;
inline constexpr int kFeldhoehe = 12;
inline constexpr int kKnopfhoehe = 14;

class Dialogeinheiten {
public:
    explicit Dialogeinheiten(const QFont& schrift);

    // A horizontal unit is a quarter of the average character width, a
    // vertical one an eighth of the character height.
    int X(int einheiten) const;
    int Y(int einheiten) const;
    QSize Groesse(int breite, int hoehe) const { return {X(breite), Y(hoehe)}; }
    // Each edge converted on its own, so that controls that meet in the
    // template meet on the screen.
    QRect Rechteck(const Vorlagenrechteck& r) const {
        return QRect(QPoint(X(r.X), Y(r.Y)), QPoint(X(r.X + r.Breite) - 1, Y(r.Y + r.Hoehe) - 1));
    }

private:
    int zeichenbreite_;
    int zeichenhoehe_;
};
