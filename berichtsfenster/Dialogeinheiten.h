// Dialog units: sizes in quarters of the font's average character width and
// eighths of its height, so that a window grows with its font.
#pragma once

#include <QFont>

class Dialogeinheiten {
public:
    explicit Dialogeinheiten(const QFont& schrift);
    int X(int einheiten) const { return einheiten * zeichenbreite_ / 4; }
    int Y(int einheiten) const { return einheiten * zeichenhoehe_ / 8; }

private:
    int zeichenbreite_;
    int zeichenhoehe_;
};
